#include "program/native/check_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "catalogue/reciter_table.h"
#include "catalogue/surah_range.h"
#include "catalogue/track_names.h"
#include "platform/audio_files.h"
#include "platform/sdl/track_music.h"
#include "program/exit_codes.h"

namespace rafilon {

namespace {

namespace fs = std::filesystem;

// SDL_mixer opened on the silent dummy output, so that a file the scan found
// playable is also checked by the decoder that will play it. Without the mixer
// the scan decides alone.
class MixerProbe {
  public:
    MixerProbe() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_DEFAULT);
        sdl_audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open_ = sdl_audio_ && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
    }
    ~MixerProbe() {
        if (open_) {
            Mix_CloseAudio();
        }
        if (sdl_audio_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    MixerProbe(const MixerProbe&) = delete;
    MixerProbe& operator=(const MixerProbe&) = delete;

    bool loads(TrackFile file) const {
        if (!open_) {
            return true;
        }
        Mix_Music* music = load_track_music(std::move(file), TrackReads{});
        Mix_FreeMusic(music);
        return music != nullptr;
    }

  private:
    bool sdl_audio_ = false;
    bool open_ = false;
};

std::string minutes_and_seconds(double seconds) {
    const long whole = std::lround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

}  // namespace

int check_audio(const std::string& audio_dir, std::ostream& out, std::ostream& err) {
    out << "Recitations in " << audio_dir << "\n";
    std::error_code error;
    if (!fs::is_directory(audio_dir, error)) {
        out << "  the folder does not exist\n";
    }
    const MixerProbe probe;
    int tracks = 0;
    int failing = 0;
    for (const ReciterEntry& reciter : reciter_entries) {
        out << reciter.folder_key << " (" << reciter.name << ")\n";
        for (int surah = first_surah_number; surah <= last_surah_number; ++surah) {
            const std::string name = track_file_name(surah);
            const std::optional<fs::path> file =
                resolve_track_path(audio_dir, track_path(reciter.folder_key, surah));
            ++tracks;
            out << "  " << name << "  ";
            TrackFile track(file.value_or(fs::path()));
            const TrackScan scan = scan_ogg_vorbis(track);
            TrackState state = scan.state;
            if (state == TrackState::playable && !probe.loads(std::move(track))) {
                state = TrackState::damaged;
            }
            if (state != TrackState::playable) {
                out << describe(state) << "\n";
                ++failing;
                continue;
            }
            out << minutes_and_seconds(scan.seconds) << " (" << scan.seconds << " s)\n";
        }
    }
    if (failing == 0) {
        out << "All " << tracks << " tracks can be played.\n";
        return exit_code::ok;
    }
    err << "rafilon: " << failing << " of " << tracks
        << " tracks are missing or cannot be played.\n";
    return exit_code::goal_not_reached;
}

}  // namespace rafilon
