// What the keys of a frame do, before its drawing: Tab and Shift+Tab move the
// focus through the controls of the last frame drawn; Enter and Space act on
// the focused control as a tap on it; back is the screen's own back; on the
// reading screen, with nothing focused, Space pauses and resumes, and the
// arrows seek five seconds either way.
#pragma once

#include "app/app.h"
#include "platform/keys.h"

namespace rafilon {

void take_keys(App& app, const KeyPresses& keys);

}  // namespace rafilon
