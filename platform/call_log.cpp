#include "platform/call_log.h"

namespace rafilon {

bool CallLog::open(const std::string& path) {
    file_.reset(std::fopen(path.c_str(), "w"));
    return file_ != nullptr;
}

void CallLog::record(const char* call, nlohmann::json args) {
    nlohmann::json entry = {{"frame", frame_}, {"call", call}, {"args", std::move(args)}};
    if (file_) {
        const std::string line = entry.dump() + "\n";
        std::fwrite(line.data(), 1, line.size(), file_.get());
        std::fflush(file_.get());
    }
    if (keep_entries_) {
        entries_.push_back(std::move(entry));
    }
}

}  // namespace rafilon
