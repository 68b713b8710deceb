/*
 * Hands each share to the page's script and falls back on the notice when the script returns zero,
 * keeping the last heading and text so that poll() can still show them if the copy happens later.
 */
#include "platform/web/web_share.h"

#include <emscripten.h>

namespace rafilon {

namespace {
// clang-format off
EM_JS(int, share_in_page, (const char* heading, const char* text), {
    return Module['rafilonShare'].share(UTF8ToString(heading), UTF8ToString(text));
});
EM_JS(int, share_copied_late, (), { return Module['rafilonShare'].copiedLate(); });
// clang-format on
}  // namespace

void WebShare::share(const std::string& heading, const std::string& text) {
    heading_ = heading;
    text_ = text;
    if (!share_in_page(heading.c_str(), text.c_str())) {
        notice_.share_android_text(heading, text);
    }
}

void WebShare::poll() {
    if (share_copied_late()) {
        notice_.share_android_text(heading_, text_);
    }
}

}  // namespace rafilon
