// The share extension of a headless run: the call log is all it does.
#pragma once

#include "platform/share.h"

namespace rafilon {

class RecordingShare : public Share {
  protected:
    void share(const std::string&, const std::string&) override {}
};

}  // namespace rafilon
