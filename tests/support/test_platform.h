// A whole headless platform for the tests: a draw list, a hand-driven finger
// (the one the state record reads), ini files in a fresh folder, a recording
// OS, a scripted player, a recording share, the test ad network, a verse
// timer answering the times a test gives it and a scripted track keeper, all logging
// to `log`. TestPlatform adds a state record over it.
#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "platform/graphics.h"
#include "platform/ini_file_store.h"
#include "platform/simulated/recording_os.h"
#include "platform/simulated/recording_share.h"
#include "platform/simulated/simulated_ad_network.h"
#include "tests/support/fixed_verse_timer.h"
#include "tests/support/scripted_keeper.h"
#include "tests/support/scripted_player.h"
#include "tests/support/temp_folder.h"

namespace rafilon::testing {

// The test ad network, into which a test can also put events of its own.
class TestAdNetwork : public SimulatedAdNetwork {
  public:
    using SimulatedAdNetwork::SimulatedAdNetwork;
    void send(const char* type) { emit(AsyncEvent{std::string(type)}); }
    void send_without_type() { emit(AsyncEvent{}); }
};

struct TestDevices {
    explicit TestDevices(AdScenario scenario = AdScenario::test, bool online = true)
        : ads(scenario) {
        os.online = online;
        ini.set_log(&log);
        os.set_log(&log);
        audio.set_log(&log);
        share.set_log(&log);
        ads.set_log(&log);
    }

    // Puts the finger at (x, y) for the next frame: down, held or lifted.
    void finger_at(float x, float y, bool pressed, bool held, bool released) {
        finger.x = x;
        finger.y = y;
        finger.raw_y = y;
        finger.pressed = pressed;
        finger.held = held;
        finger.released = released;
    }
    // Calls of one name in the log, in order.
    std::vector<nlohmann::json> calls(const std::string& name) const {
        std::vector<nlohmann::json> found;
        for (const auto& entry : log.entries()) {
            if (entry["call"] == name) {
                found.push_back(entry);
            }
        }
        return found;
    }
    std::size_t count(const std::string& name) const { return calls(name).size(); }

    TempFolder data;
    CallLog log;
    Graphics gfx;
    Finger finger;
    IniFileStore ini{data.path()};
    RecordingOs os;
    ScriptedPlayer audio;
    RecordingShare share;
    TestAdNetwork ads;
    FixedVerseTimer timer;  // no times for any track until a test gives some
    ScriptedKeeper keeper;
    Platform platform{gfx, ini, os, audio, share, ads, timer, log, no_media_controls(), keeper};
};

struct TestPlatform : TestDevices {
    using TestDevices::TestDevices;
    App app{platform};
};

}  // namespace rafilon::testing
