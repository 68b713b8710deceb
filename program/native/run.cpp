/*
 * Turns the command line into one run and its exit code. The arguments are parsed first, then the
 * folders are settled and the touch script is read, and last the chosen run is called. Its code
 * passes through a final flush of standard output, which can turn success into failure.
 */
#include "program/native/run.h"

#include <signal.h>

#include <iostream>
#include <string>
#include <vector>

#include "program/app_folders.h"
#include "program/native/align_track.h"
#include "program/native/check_audio.h"
#include "program/native/run_options.h"
#include "program/native/script_file.h"
#include "program/native/tour.h"
#include "program/native/window_run.h"

namespace rafilon {

namespace {

// What the run printed on standard output must reach it, or the run fails.
int with_output_written(int code) {
    // A run that has already failed keeps its own code, which says more than the failed flush.
    if (!std::cout.flush()) {
        std::cerr << "rafilon: cannot write standard output\n";
        return code == exit_code::ok ? exit_code::goal_not_reached : code;
    }
    return code;
}

int run_mode(RunOptions& options) {
    // Help needs no folders, so it is answered before any is looked for.
    if (options.mode == RunOptions::Mode::help) {
        std::cout << usage_text();
        return exit_code::ok;
    }
    HeadlessOptions& folders = options.headless;
    folders.share_dir = find_share_dir();
    if (folders.audio_dir.empty()) {
        folders.audio_dir = folders.share_dir + "/audio";
    }
    // The tour is left out: without --data-dir, run_tour receives an empty data_dir.
    const bool needs_data_dir =
        options.mode == RunOptions::Mode::window || options.mode == RunOptions::Mode::headless;
    if (needs_data_dir && folders.data_dir.empty()) {
        folders.data_dir = default_data_dir();
        if (folders.data_dir.empty()) {
            std::cerr << "rafilon: no per-user data folder on this system; give --data-dir DIR\n";
            return exit_code::failed;
        }
    }
    if (!options.script_path.empty()) {
        std::string error;
        const int code = read_script_file(options.script_path, folders.script, error);
        if (code != exit_code::ok) {
            std::cerr << "rafilon: --script: " << error << '\n';
            return code;
        }
    }
    switch (options.mode) {
        case RunOptions::Mode::headless:
            return run_headless(folders, std::cerr);
        case RunOptions::Mode::tour:
            return run_tour(options.tour_dir, folders, std::cout, std::cerr);
        case RunOptions::Mode::check_audio:
            return check_audio(folders.audio_dir, std::cout, std::cerr);
        case RunOptions::Mode::align:
            return align_track(options.align_file, options.align_surah, std::cout, std::cerr);
        // The windowed run comes here; help has already returned.
        default:
            return run_window(options.window, folders, std::cerr);
    }
}

}  // namespace

int run(int argc, char** argv) {
    // A reader of an output that goes away makes its write fail, which the run
    // reports (exit 3), instead of ending the process without a word.
    ::signal(SIGPIPE, SIG_IGN);
    // Skips the program's name; with argc 0 the smaller value keeps the range empty instead of
    // starting past its end.
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    std::string error;
    std::optional<RunOptions> options = parse_run_options(args, error);
    if (!options) {
        std::cerr << "rafilon: " << error << '\n';
        return exit_code::bad_usage;
    }
    return with_output_written(run_mode(*options));
}

}  // namespace rafilon
