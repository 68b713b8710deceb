// The share extension: hands a heading and a text to the system's share sheet.
#pragma once

#include <string>

#include "platform/call_log.h"

namespace rafilon {

class Share {
  public:
    virtual ~Share() = default;
    void share_android_text(const std::string& heading, const std::string& text) {
        if (log_) {
            log_->record("share_android_text", {heading, text});
        }
        share(heading, text);
    }
    void set_log(CallLog* log) { log_ = log; }

  protected:
    virtual void share(const std::string& heading, const std::string& text) = 0;

  private:
    CallLog* log_ = nullptr;
};

}  // namespace rafilon
