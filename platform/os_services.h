// Operating-system services the app calls on. Calls that change something
// outside the app (power saving, opening a web address) go to the call log.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>

#include "platform/call_log.h"

namespace rafilon {

struct Date {
    int year = 2026, month = 1, day = 1;
};

class OsServices {
  public:
    virtual ~OsServices() = default;

    // on = true lets the display dim and sleep; false keeps it awake.
    void power_saving(bool on) {
        if (log_) {
            log_->record("power_saving", {on ? "on" : "off"});
        }
        set_power_saving(on);
    }
    void open_url(const std::string& url) {
        if (log_) {
            log_->record("open_url", {url});
        }
        launch_url(url);
    }
    virtual bool network_connected() = 0;
    // Today's date as read once at start-up.
    virtual Date today() = 0;

    // A pick with equal likelihood from a short set of values.
    double choose(std::initializer_list<double> values) {
        std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
        return *(values.begin() + pick(random_));
    }
    void seed(std::uint32_t seed) { random_.seed(seed); }
    void set_log(CallLog* log) { log_ = log; }

  protected:
    virtual void set_power_saving(bool on) = 0;
    virtual void launch_url(const std::string& url) = 0;

  private:
    CallLog* log_ = nullptr;
    std::mt19937 random_{20261223u};
};

}  // namespace rafilon
