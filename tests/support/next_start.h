// The next launch over the same data folder: a fresh ini store and state record
// on the first run's other platform pieces, started up.
#pragma once

#include "app/main_object.h"
#include "platform/ini_file_store.h"
#include "tests/support/test_platform.h"

namespace rafilon::testing {

struct NextStart {
    explicit NextStart(TestDevices& t) : NextStart(t, t.timer) {}
    // With a verse timer of the test's own.
    NextStart(TestDevices& t, VerseTimer& timer)
        : ini(t.data.path()),
          platform{t.gfx, ini, t.os, t.audio, t.share, t.ads, timer, t.log},
          app(platform) {
        ini.set_log(&t.log);
        MainObject(app).create();
    }
    IniFileStore ini;
    Platform platform;
    App app;
};

}  // namespace rafilon::testing
