// One JSON object a line for every call that leaves the app (the --log file).
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rafilon {

class CallLog {
  public:
    // Opens FILE for writing; false when it cannot be created.
    bool open(const std::string& path);
    // True once a line could not be written whole to the file; later lines are dropped.
    bool failed() const { return failed_; }
    // Closes the file; false when it, or a line before, could not be written.
    bool close();
    // The main-screen frame number stamped on each entry; -1 on the launch screen.
    void set_frame(int frame) { frame_ = frame; }
    int frame() const { return frame_; }
    void record(const char* call, nlohmann::json args);
    // Entries recorded so far, kept in memory only while asked for (tests do;
    // long runs write to the file alone).
    const std::vector<nlohmann::json>& entries() const { return entries_; }
    void keep_entries(bool keep) { keep_entries_ = keep; }
    void clear() { entries_.clear(); }

  private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> file_;
    bool failed_ = false;
    int frame_ = -1;
    bool keep_entries_ = true;
    std::vector<nlohmann::json> entries_;
};

}  // namespace rafilon
