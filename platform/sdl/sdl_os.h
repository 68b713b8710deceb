// Operating-system services of a windowed run, through SDL and the C library.
#pragma once

#include "platform/os_services.h"

namespace rafilon {

class SdlOs : public OsServices {
  public:
    // The desktop app has no network question of its own to ask: it answers yes.
    bool network_connected() override { return true; }
    Date today() override;

  protected:
    void set_power_saving(bool on) override;
    void launch_url(const std::string& url) override;
};

}  // namespace rafilon
