// The command line of `rafilon`, read into what the run does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "program/native/headless_run.h"

namespace rafilon {

struct WindowOptions {
    int width = 405, height = 720;
    bool fullscreen = false;
    bool stats = false;  // frames a second and processor time a frame, once a second
};

struct RunOptions {
    enum class Mode { window, headless, tour, check_audio, align, help };
    Mode mode = Mode::window;
    WindowOptions window;
    // The headless run; its data_dir and audio_dir serve every mode (empty: the
    // defaults, filled in by the caller).
    HeadlessOptions headless;
    std::string tour_dir;
    std::string script_path;  // read into headless.script when the run starts
    // --align: the recitation file and the surah number it is timed for.
    std::string align_file;
    int align_surah = 0;
};

// ARGS without the program's name. Nothing, with ERROR naming the flag or the
// script line, when the command line is not valid.
std::optional<RunOptions> parse_run_options(const std::vector<std::string>& args,
                                            std::string& error);

// The help: every flag, the run it serves and what it does.
std::string usage_text();

}  // namespace rafilon
