/*
 * Turns one recitation file into verse times in two stages. decode_envelope runs the track through
 * libvorbisfile on stdio callbacks, mixes each block to mono and adds it to a loudness envelope;
 * align_track_file then hands the finished decibels to align_verses. KEEP_GOING is asked inside
 * file reads as well as between blocks, so a stop first looks like the end of the file and is told
 * apart from a real end afterwards. That works only if KEEP_GOING, once it has said stop, goes on
 * saying so.
 */
#include "platform/timing/track_alignment.h"

#include <vorbis/vorbisfile.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/audio_files.h"
#include "platform/verse_alignment.h"

namespace rafilon {

namespace {

// A damaged stream reports each hole once; this many in a row is no stream.
constexpr int max_errors_in_a_row = 64;
constexpr int block_samples = 4096;
// Hours of recitation stay far below this; a larger file is mostly not sound (a
// hole the decoder would read through for minutes).
constexpr uint64_t max_track_bytes = uint64_t{1} << 30;

// The file the decoder reads, which reads as ended once KEEP_GOING says to stop.
struct Source {
    std::FILE* file;
    const std::function<bool()>& keep_going;
};

// Returning 0 tells the decoder that the file has ended, which also cuts short a long search for
// the next page inside a single decoder call.
size_t read_source(void* out, size_t size, size_t count, void* source) {
    const auto* from = static_cast<Source*>(source);
    return from->keep_going() ? std::fread(out, size, count, from->file) : 0;
}
int seek_source(void* source, ogg_int64_t offset, int whence) {
    return fseeko(static_cast<Source*>(source)->file, static_cast<off_t>(offset), whence);
}
long tell_source(void* source) {
    return static_cast<long>(ftello(static_cast<Source*>(source)->file));
}

}  // namespace

bool decode_envelope(const std::filesystem::path& path, std::vector<float>& decibels,
                     std::string& reason, const std::function<bool()>& keep_going) {
    TrackFile file(path);  // refuses a FIFO or a device without blocking on it
    if (!file.is_open() || file.size() > max_track_bytes) {
        reason = file.is_open() ? "too large for a recitation" : describe(file.state());
        return false;
    }
    // From here on the descriptor is closed here: directly when fdopen fails, otherwise by fclose
    // on the stream that took it over.
    const int descriptor = file.release();
    std::FILE* stream = fdopen(descriptor, "rb");
    if (!stream) {
        ::close(descriptor);
        reason = "cannot be opened";
        return false;
    }
    Source source{stream, keep_going};
    // With no close callback the decoder leaves the stream open, so both the failure path and the
    // normal end close it themselves.
    const ov_callbacks callbacks{read_source, seek_source, nullptr, tell_source};
    OggVorbis_File vorbis;
    if (ov_open_callbacks(&source, &vorbis, nullptr, 0, callbacks) != 0) {
        std::fclose(stream);
        reason = "not an Ogg Vorbis file";
        return false;
    }
    const vorbis_info* info = ov_info(&vorbis, -1);
    std::optional<LoudnessEnvelope> envelope;
    if (info && info->rate > 0 && info->channels > 0) {
        envelope.emplace(static_cast<int>(info->rate));
    }
    std::vector<float> mono(block_samples);
    int errors = 0;
    bool ok = envelope.has_value();
    while (ok) {
        if (!keep_going()) {
            reason = "stopped";
            ok = false;
            break;
        }
        float** pcm = nullptr;
        int section = 0;
        const long count = ov_read_float(&vorbis, &pcm, block_samples, &section);
        if (count == 0) {
            break;
        }
        // A negative count is a hole or a damaged section, and decoding goes on after it. With the
        // limit at 64, 63 in a row are passed over and the 64th ends the loop with REASON still
        // empty.
        if (count < 0) {
            ok = ++errors < max_errors_in_a_row;
            continue;
        }
        errors = 0;
        // A chained Ogg file may change its channel count from one section to the next, so it is
        // looked up for every block.
        const vorbis_info* now = ov_info(&vorbis, section);
        const int channels = now ? now->channels : 1;
        const auto samples = static_cast<size_t>(count);
        if (channels == 1) {
            envelope->add(pcm[0], samples);
            continue;
        }
        // Channels are averaged, not just summed, so that the level does not grow with their
        // number: 0.5 and 0.1 give 0.3. A block holds at most block_samples per channel, so it
        // fits in MONO.
        std::copy(pcm[0], pcm[0] + samples, mono.begin());
        for (int c = 1; c < channels; ++c) {
            for (size_t i = 0; i < samples; ++i) {
                mono[i] += pcm[c][i];
            }
        }
        const float share = 1.0f / static_cast<float>(channels);
        for (size_t i = 0; i < samples; ++i) {
            mono[i] *= share;
        }
        envelope->add(mono.data(), samples);
    }
    ov_clear(&vorbis);
    std::fclose(stream);
    // A stop inside read_source ends the loop as a normal end of file would; without this second
    // question a half-read track would pass as whole.
    if (ok && !keep_going()) {
        reason = "stopped";
        ok = false;
    }
    if (!ok) {
        if (reason.empty()) {
            reason = "cannot be decoded";
        }
        return false;
    }
    decibels = envelope->decibels();
    return true;
}

TrackAlignment align_track_file(const std::filesystem::path& path, const SurahVerses& surah,
                                const std::function<bool()>& keep_going) {
    TrackAlignment out;
    std::vector<float> decibels;
    if (!decode_envelope(path, decibels, out.reason, keep_going)) {
        // A stop while the file is being opened comes back as "not an Ogg Vorbis file", so the
        // result is chosen by asking again, not from the reason.
        out.result =
            keep_going() ? TrackAlignment::Result::unreadable : TrackAlignment::Result::stopped;
        return out;
    }
    // align_verses takes a reason that is not empty as a refusal; decode_envelope leaves it
    // untouched when it succeeds.
    if (std::optional<VerseTimes> verses = align_verses(decibels, surah, out.reason)) {
        out.result = TrackAlignment::Result::timed;
        out.verses = std::move(*verses);
    } else {
        out.result = TrackAlignment::Result::not_credible;
    }
    return out;
}

}  // namespace rafilon
