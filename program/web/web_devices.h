// The devices of the browser's page: a draw list measured like the page's
// canvas, the data folder in IndexedDB, the page's services, its audio element
// and share sheet (with the desktop's notice drawn on the canvas), and the
// simulated ad network as on the desktop, and the verse times of the reciters'
// timings.json files or of the page's own timing of a track, and the keeper
// of tracks for listening without a network.
#pragma once

#include "platform/call_log.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_share.h"
#include "platform/simulated/simulated_ad_network.h"
#include "platform/web/html_audio_player.h"
#include "platform/web/web_ini_store.h"
#include "platform/web/web_os.h"
#include "platform/web/web_share.h"
#include "platform/web/web_track_keeper.h"
#include "platform/web/web_verse_timer.h"

namespace rafilon {

class Canvas;

struct WebDevices {
    // CANVAS gives the sprites' sizes and the text measures.
    explicit WebDevices(const Canvas& canvas);

    // What the devices draw over the app after each frame's draw call.
    void draw_over();

    CallLog log;
    Graphics gfx;
    WebIniStore ini;
    WebOs os;
    HtmlAudioPlayer audio;
    SdlShare notice;
    WebShare share;
    SimulatedAdNetwork ads;
    WebVerseTimer timer;
    WebTrackKeeper keeper;
    Platform platform;
};

}  // namespace rafilon
