// The share extension in the browser: the system's share sheet through the Web
// Share API where the browser has it; otherwise the text goes to the clipboard
// and NOTICE, the share the desktop uses, shows its notice.
#pragma once

#include <string>

#include "platform/share.h"

namespace rafilon {

class WebShare : public Share {
  public:
    explicit WebShare(Share& notice) : notice_(notice) {}

    // Once a frame: a share sheet that the browser refused to open sent the
    // text to the clipboard instead; the notice says so.
    void poll();

  protected:
    void share(const std::string& heading, const std::string& text) override;

  private:
    Share& notice_;
    std::string heading_, text_;  // the last share, for a late notice
};

}  // namespace rafilon
