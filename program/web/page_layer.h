// What the page keeps beside the canvas for screen readers and the browser's
// history: the controls on screen, the screen's name, how many backs lead to
// the list, the keyboard's focus, the track's length, what the menu's step
// controls show (the sleep timer's time left) and where the canvas is shown on
// the page (in CSS pixels), handed to the page
// (platform/web/web_access_layer.js) whenever they differ from the last
// frame's.
#pragma once

#include <string>

#include "app/app.h"
#include "platform/sdl/sdl_renderer.h"

namespace rafilon {

class PageLayer {
  public:
    // After a frame drawn with the canvas shown at VIEW: tells the page what
    // changed, if anything did.
    void update(const App& app, const Viewport& view);

  private:
    std::string last_;
};

}  // namespace rafilon
