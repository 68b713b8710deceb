/*
 * Writes each entry as a JSON line, flushed at once, and optionally keeps it in memory.
 */
#include "platform/call_log.h"

namespace rafilon {

bool CallLog::open(const std::string& path) {
    file_.reset(std::fopen(path.c_str(), "w"));
    return file_ != nullptr;
}

bool CallLog::close() {
    if (file_) {
        // Release first, so that the unique_ptr cannot close the file again. fclose stands left of
        // || so that it runs even after an earlier failure.
        failed_ = std::fclose(file_.release()) != 0 || failed_;
    }
    return !failed_;
}

void CallLog::record(const char* call, nlohmann::json args) {
    nlohmann::json entry = {{"frame", frame_}, {"call", call}, {"args", std::move(args)}};
    if (file_ && !failed_) {
        const std::string line = entry.dump() + "\n";
        failed_ = std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() ||
                  std::fflush(file_.get()) != 0;
    }
    if (keep_entries_) {
        entries_.push_back(std::move(entry));
    }
}

}  // namespace rafilon
