#include "program/native/tour.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "program/native/stop_signals.h"
#include "program/scratch_folder.h"

namespace rafilon {

namespace {

// One picture: a fresh run with this touch script (main-screen frames), or the
// screen opened directly, pictured after its last frame.
struct TourStep {
    const char* file;
    const char* shows;
    const char* script;
    std::optional<Screen> open_screen;
    int frames;
};

// The list settles in about 30 frames; every tap below comes at frame 90.
// Buttons: the first surah's centre (190, 316); the reading screen's menu button
// (80, 80); the settings, about and reader buttons at the foot of the list.
const TourStep tour_steps[] = {
    {"01-list.png", "the surah list, the home screen", "", std::nullopt, 90},
    {"02-reading.png",
     "the reading screen of the first surah, al-Mulk, its recitation playing (after a tap on it)",
     "90 tap 190 316", std::nullopt, 200},
    {"03-menu.png",
     "the reading screen with its slide-in menu open (after a tap on the menu button)",
     "90 tap 190 316\n200 tap 80 80", std::nullopt, 280},
    {"04-settings.png", "the settings screen (the list's settings button)", "90 tap 150 1180",
     std::nullopt, 180},
    {"05-about.png", "the about screen (the list's about button)", "90 tap 380 1180", std::nullopt,
     180},
    {"06-select-reader.png", "the reader selection screen (the list's reader button)",
     "90 tap 600 1180", std::nullopt, 180},
    {"07-counter.png", "the prayer-bead counter, which no control opens (opened directly)", "",
     Screen::tasbeeh, 90},
};

int picture(const TourStep& step, const std::string& path, const HeadlessOptions& base,
            std::ostream& err) {
    HeadlessOptions options = base;
    std::istringstream script(step.script);
    std::string error;
    options.script = *parse_touch_script(script, error);
    options.open_screen = step.open_screen;
    options.frames = step.frames;
    options.screenshots = {{step.frames - 1, path}};
    ScratchFolder data("rafilon-tour");
    if (base.data_dir.empty()) {
        if (data.path().empty()) {
            err << "rafilon: cannot make a temporary data folder for the tour\n";
            return exit_code::failed;
        }
        options.data_dir = data.path();
    }
    return run_headless(options, err);
}

bool display_found() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

int run_tour(const std::string& dir, const HeadlessOptions& base, std::ostream& out,
             std::ostream& err) {
    // The folder itself, not a missing tree above it: a mistyped path fails.
    std::error_code failed;
    std::filesystem::create_directory(dir, failed);
    if (failed || !std::filesystem::is_directory(dir, failed)) {
        err << "rafilon: cannot create the tour folder '" << dir << "'"
            << (failed ? ": " + failed.message() : std::string()) << '\n';
        return exit_code::goal_not_reached;
    }
    const std::filesystem::path folder = std::filesystem::absolute(dir, failed);
    out << "Pictures of every screen, in " << folder.string() << ":\n";
    // A stop between two pictures ends the tour too, its scratch folders removed.
    const StopSignals stop;
    for (const TourStep& step : tour_steps) {
        if (const int signal = stop.received()) {
            err << "rafilon: stopped by signal " << signal << " during the tour\n";
            return exit_code::goal_not_reached;
        }
        const std::string path = (folder / step.file).string();
        if (const int code = picture(step, path, base, err); code != exit_code::ok) {
            return code;
        }
        out << "  " << path << "  " << step.shows << '\n';
    }
    out << (display_found() ? "This was a headless tour"
                            : "No display was found, so this was a headless tour")
        << ": the app ran without a window, with its built-in defaults and test ads.\n"
           "To use the app in its window, run it where a display is available:\n"
           "  tools/run-app.sh   (or build/bin/rafilon; see build/bin/rafilon --help)\n";
    return exit_code::ok;
}

}  // namespace rafilon
