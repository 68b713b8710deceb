// The share extension of the desktop, which has no share sheet: the text goes
// to the clipboard, and a short notice with the share's heading says so.
#pragma once

#include <functional>

#include "platform/graphics.h"
#include "platform/share.h"

namespace rafilon {

class SdlShare : public Share {
  public:
    // Frames the notice stays up: two seconds.
    static constexpr int notice_frames = 120;
    // The colours of the notices drawn over the app.
    static constexpr Colour notice_fill = make_colour(30, 30, 30);
    static constexpr Colour notice_text = make_colour(250, 250, 250);
    // Turns a raw text into the display string the notice draws.
    using DisplayForm = std::function<Text(const Text&)>;

    explicit SdlShare(DisplayForm display_form) : display_form_(std::move(display_form)) {}

    // Once a frame, over everything else: the notice while it is up.
    void draw_notice(Graphics& gfx);

  protected:
    void share(const std::string& heading, const std::string& text) override;

  private:
    DisplayForm display_form_;
    Text heading_;  // a display string
    Text copied_;   // the notice that the text is on the clipboard, a display string
    int notice_left_ = 0;
};

}  // namespace rafilon
