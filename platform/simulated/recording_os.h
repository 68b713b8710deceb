// OS services of a headless run: nothing reaches the real system. Power saving
// and web addresses only go to the call log; the date and the network answer
// are set by the run.
#pragma once

#include "platform/os_services.h"

namespace rafilon {

class RecordingOs : public OsServices {
  public:
    bool network_connected() override { return online; }
    Date today() override { return date; }

    bool online = true;
    Date date{2026, 12, 23};
    bool power_saving_on = true;  // as the display is before the app touches it

  protected:
    void set_power_saving(bool on) override { power_saving_on = on; }
    void launch_url(const std::string&) override {}
};

}  // namespace rafilon
