// Operating-system services in the browser (web_os.js): the display's power
// saving through a screen wake lock, web addresses in a new tab, the browser's
// own answer to whether it is online, and today's date from the page's clock.
#pragma once

#include "platform/os_services.h"

namespace rafilon {

class WebOs : public OsServices {
  public:
    bool network_connected() override;
    Date today() override;

  protected:
    void set_power_saving(bool on) override;
    void launch_url(const std::string& url) override;
};

}  // namespace rafilon
