// The reason a track cannot be heard, on the reading screen below the page:
// the text above stays open to be read.
#pragma once

#include "platform/ext_audio.h"
#include "screens/touch.h"

namespace rafilon {

// Draws and lists the reason for FAULT; nothing for TrackFault::none.
void draw_track_fault_notice(Ui& ui, TrackFault fault);

}  // namespace rafilon
