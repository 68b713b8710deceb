// The notice over the reading screen of a window whose machine has no audio
// output: the text can still be read, and the notice says why nothing plays.
#pragma once

#include "platform/graphics.h"

namespace rafilon {

void draw_no_audio_notice(Graphics& gfx);

}  // namespace rafilon
