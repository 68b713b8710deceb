// What a headless run is asked for: its frames, touch script, output files,
// simulated world and folders.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/os_services.h"
#include "platform/simulated/simulated_ad_network.h"
#include "platform/simulated/touch_script.h"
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

}  // namespace rafilon
