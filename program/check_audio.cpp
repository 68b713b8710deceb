/*
 * Walks every reciter and surah in the tables, prints one line per track and counts the failures,
 * which decide the exit code. A track passes three steps in turn: its path resolves to a regular
 * file, a length can be read from it, and SDL_mixer loads it. One probe serves the whole walk, so
 * the mixer is opened and closed once.
 */
#include "program/check_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "catalogue/reciter_table.h"
#include "catalogue/surah_range.h"
#include "catalogue/track_names.h"
#include "platform/audio_files.h"

namespace rafilon {

namespace {

namespace fs = std::filesystem;

// SDL_mixer opened on the silent dummy output, so that a file is checked by the
// decoder that will play it. Without the mixer the file's headers decide alone.
class MixerProbe {
  public:
    MixerProbe() {
        // The hint must be set before the audio subsystem starts, since SDL picks its driver then.
        // At default priority it gives way to a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_DEFAULT);
        sdl_audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open_ = sdl_audio_ && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
    }
    ~MixerProbe() {
        // Undone in reverse order, and only the steps that succeeded: the mixer needs the
        // subsystem until it is closed.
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

    bool loads(const fs::path& file) const {
        if (!open_) {
            return true;
        }
        Mix_Music* music = Mix_LoadMUS(file.c_str());
        // Freed at once, as loading is the whole test; SDL_mixer accepts null here, and afterwards
        // the pointer is only compared, not followed.
        Mix_FreeMusic(music);
        return music != nullptr;
    }

  private:
    bool sdl_audio_ = false;
    bool open_ = false;
};

std::string minutes_and_seconds(double seconds) {
    // Rounding comes before the split, so 59.6 s becomes 60 and prints as 1:00 rather than 0:60.
    const long whole = std::lround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

}  // namespace

int check_audio(const std::string& audio_dir, std::ostream& out) {
    out << "Recitations in " << audio_dir << "\n";
    std::error_code error;
    // A missing folder does not end the check: the walk goes on and lists its tracks as missing,
    // so the result is still 3.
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
            if (!file || !fs::is_regular_file(*file, error)) {
                out << "missing\n";
                ++failing;
                continue;
            }
            const std::optional<double> seconds = ogg_vorbis_seconds(*file);
            // The length is tested first, so the mixer is tried only on files whose length could
            // be read.
            if (!seconds || !probe.loads(*file)) {
                out << "cannot be played (not a sound Ogg Vorbis file)\n";
                ++failing;
                continue;
            }
            out << minutes_and_seconds(*seconds) << " (" << *seconds << " s)\n";
        }
    }
    if (failing == 0) {
        out << "All " << tracks << " tracks can be played.\n";
        return 0;
    }
    out << failing << " of " << tracks << " tracks are missing or cannot be played.\n";
    return 3;
}

}  // namespace rafilon
