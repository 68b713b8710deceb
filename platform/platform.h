// Everything the app's own code reaches of its platform.
#pragma once

#include <string>

#include "platform/ad_network.h"
#include "platform/call_log.h"
#include "platform/ext_audio.h"
#include "platform/graphics.h"
#include "platform/ini_store.h"
#include "platform/media_controls.h"
#include "platform/os_services.h"
#include "platform/share.h"
#include "platform/track_keeper.h"
#include "platform/verse_timer.h"

namespace rafilon {

// Holds references, so whatever is passed in must outlive this struct, and the struct cannot be
// assigned to. Initialiser lists follow the member order; the two members with defaults come last
// and may be omitted.
struct Platform {
    Graphics& gfx;
    IniStore& ini;
    OsServices& os;
    ExtAudio& audio;
    Share& share;
    AdNetwork& ads;
    VerseTimer& timer;
    CallLog& log;
    MediaControls& media = no_media_controls();
    TrackKeeper& keeper = no_track_keeper();
};

}  // namespace rafilon
