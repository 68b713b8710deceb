// The devices of a headless run: a draw list measured like the real canvas, ini files in the data
// folder, a recording OS and share, the simulated ad network, and the simulated audio player (or
// the real one), all logging to one call log.
#pragma once

#include <memory>

#include "platform/graphics.h"
#include "platform/ini_file_store.h"
#include "platform/platform.h"
#include "platform/simulated/no_verse_timer.h"
#include "platform/simulated/recording_os.h"
#include "platform/simulated/recording_share.h"
#include "platform/simulated/simulated_ad_network.h"
#include "program/headless_options.h"

namespace rafilon {

class Canvas;

struct HeadlessDevices {
    // CANVAS gives the sprites' sizes and the text measures; TIMER the verse times
    // (none known without one).
    HeadlessDevices(const HeadlessOptions& options, const Canvas& canvas,
                    std::unique_ptr<VerseTimer> verse_timer = nullptr);

    CallLog log;
    Graphics gfx;
    IniFileStore ini;
    RecordingOs os;
    std::unique_ptr<ExtAudio> audio;
    RecordingShare share;
    SimulatedAdNetwork ads;
    std::unique_ptr<VerseTimer> timer;
    Platform platform;
};

}  // namespace rafilon
