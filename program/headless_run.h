// A run of the app without a window: the launch screen until its gate opens,
// then exactly `frames` frames of the main screen, then the game-end call.
// Nothing reaches the real system but the real audio player when asked for,
// and only then does the run wait for real time: 60 frames a second, so that
// what plays is heard. SIGINT or SIGTERM ends the run after its current frame,
// with the game-end call.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/os_services.h"
#include "platform/simulated/simulated_ad_network.h"
#include "platform/simulated/touch_script.h"
#include "program/exit_codes.h"
#include "screens/screen_state.h"

namespace rafilon {

// A file written after the draw call of a main-screen frame.
struct FrameFile {
    int frame = 0;
    std::string path;
};

struct HeadlessOptions {
    int frames = 0;
    TouchScript script;
    std::vector<FrameFile> screenshots;
    std::vector<FrameFile> state_dumps;
    std::string log_path;  // empty: no call log file
    std::optional<std::uint32_t> seed;
    std::optional<Date> date;
    bool online = true;
    AdScenario ads = AdScenario::test;
    bool real_audio = false;
    std::optional<double> track_seconds;
    std::optional<Screen> open_screen;
    std::string data_dir;   // created if missing
    std::string audio_dir;  // one sub-folder per reciter folder key
    std::string share_dir;  // the app's art and fonts
};

// Runs the app as OPTIONS say; messages go to ERR. Returns the exit code
// (goal_not_reached for a run that a signal ended early).
int run_headless(const HeadlessOptions& options, std::ostream& err);

}  // namespace rafilon
