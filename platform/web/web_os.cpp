/*
 * Carries out operating-system requests through the page's script and reads the date from the
 * browser's clock.
 */
#include "platform/web/web_os.h"

#include <emscripten.h>

namespace rafilon {

namespace {
// clang-format off
EM_JS(void, keep_screen_on, (int on), { Module['rafilonOs'].keepScreenOn(!!on); });
EM_JS(void, open_in_new_tab, (const char* url), { Module['rafilonOs'].openUrl(UTF8ToString(url)); });
EM_JS(int, browser_online, (), { return Module['rafilonOs'].online(); });
// The local date as year * 10000 + month * 100 + day.
EM_JS(int, local_date, (), {
    var now = new Date();
    return now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
});
// clang-format on
}  // namespace

bool WebOs::network_connected() {
    return browser_online() != 0;
}

Date WebOs::today() {
    // One int carries all three parts across the call: 20310407 splits into 2031, 203104 % 100 = 4
    // and 7.
    const int date = local_date();
    return Date{date / 10000, date / 100 % 100, date % 100};
}

void WebOs::set_power_saving(bool on) {
    // The sense turns round: power saving on means the screen need not be kept on.
    keep_screen_on(on ? 0 : 1);
}

void WebOs::launch_url(const std::string& url) {
    open_in_new_tab(url.c_str());
}

}  // namespace rafilon
