// The devices of a windowed run: a draw list measured like the window's
// canvas, ini files in the data folder, the system's services and share, the
// real audio player, the simulated ad network, the verse timer that times
// tracks in the background and the desktop's media controls over D-Bus
// (from the list's first frame on).
#pragma once

#include "platform/call_log.h"
#include "platform/graphics.h"
#include "platform/ini_file_store.h"
#include "platform/platform.h"
#include "platform/sdl/mixer_player.h"
#include "platform/sdl/sdl_os.h"
#include "platform/sdl/sdl_share.h"
#include "platform/simulated/simulated_ad_network.h"
#include "platform/timing/track_timers.h"
#include "program/headless_options.h"
#include "program/native/later_media_controls.h"

namespace rafilon {

class Canvas;

struct WindowDevices {
    // FOLDERS gives the data and audio folders; CANVAS the sprites' sizes and the text measures.
    WindowDevices(const HeadlessOptions& folders, const Canvas& canvas);

    CallLog log;
    Graphics gfx;
    IniFileStore ini;
    SdlOs os;
    MixerPlayer audio;
    SdlShare share;
    SimulatedAdNetwork ads;
    BackgroundVerseTimer timer;
    LaterMediaControls media;
    Platform platform;
};

}  // namespace rafilon
