// The share extension of the desktop, which has no share sheet: the text goes
// to the clipboard, and a short notice with the share's heading says so.
#pragma once

#include "platform/graphics.h"
#include "platform/share.h"

namespace rafilon {

class SdlShare : public Share {
  public:
    // Frames the notice stays up: two seconds.
    static constexpr int notice_frames = 120;

    // Once a frame, over everything else: the notice while it is up.
    void draw_notice(Graphics& gfx);

  protected:
    void share(const std::string& heading, const std::string& text) override;

  private:
    Text heading_;  // a display string
    int notice_left_ = 0;
};

}  // namespace rafilon
