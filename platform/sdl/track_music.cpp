#include "platform/sdl/track_music.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace rafilon {

namespace {

struct Source {
    int descriptor;
    TrackReads reads;
};

Source& source_of(SDL_RWops* stream) {
    return *static_cast<Source*>(stream->hidden.unknown.data1);
}

Sint64 SDLCALL source_size(SDL_RWops* stream) {
    struct stat info {};
    return ::fstat(source_of(stream).descriptor, &info) == 0 ? info.st_size : -1;
}

Sint64 SDLCALL source_seek(SDL_RWops* stream, Sint64 offset, int whence) {
    const Source& source = source_of(stream);
    if (!source.reads.wanted()) {
        return -1;
    }
    const int from = whence == RW_SEEK_SET ? SEEK_SET : whence == RW_SEEK_CUR ? SEEK_CUR : SEEK_END;
    return ::lseek(source.descriptor, static_cast<off_t>(offset), from);
}

size_t SDLCALL source_read(SDL_RWops* stream, void* into, size_t size, size_t count) {
    const Source& source = source_of(stream);
    if (size == 0) {
        return 0;
    }
    const size_t wanted = size * count;
    size_t done = 0;
    while (done < wanted) {
        if (!source.reads.wanted()) {
            // The Vorbis decoder tells a read error from the end of the file by errno.
            errno = ECANCELED;
            break;
        }
        const ssize_t n = ::read(source.descriptor, static_cast<char*>(into) + done, wanted - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    return done / size;
}

size_t SDLCALL source_write(SDL_RWops*, const void*, size_t, size_t) {
    return 0;
}

int SDLCALL source_close(SDL_RWops* stream) {
    Source* source = &source_of(stream);
    ::close(source->descriptor);
    delete source;
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

Mix_Music* load_track_music(TrackFile file, TrackReads reads) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = source_size;
    stream->seek = source_seek;
    stream->read = source_read;
    stream->write = source_write;
    stream->close = source_close;
    stream->hidden.unknown.data1 = new Source{file.release(), reads};
    // The music closes the stream when it is freed, or at once when it cannot be made.
    return Mix_LoadMUS_RW(stream, 1);
}

std::optional<PlayableTrack> open_playable_track(const std::string& folder,
                                                 const std::string& track) {
    std::optional<std::filesystem::path> path = resolve_track_path(folder, track);
    if (!path) {
        return std::nullopt;
    }
    // The decoder sees only a file that the scan found playable: the scan's
    // reads are bounded, a decoder's on a damaged file may not be.
    TrackFile file(*path);
    const TrackScan scan = scan_ogg_vorbis(file);
    if (scan.state != TrackState::playable) {
        std::fprintf(stderr, "rafilon: %s: %s\n", path->c_str(), describe(scan.state));
        return std::nullopt;
    }
    return PlayableTrack{std::move(*path), std::move(file), scan.seconds};
}

}  // namespace rafilon
