// Ini files in the data folder: open a named file, read and write reals under
// a section and key, close. At most one file is open at a time.
#pragma once

#include <string>

#include "platform/call_log.h"

namespace rafilon {

class IniStore {
  public:
    virtual ~IniStore() = default;
    virtual void ini_open(const std::string& file) = 0;
    virtual double ini_read_real(const std::string& section, const std::string& key,
                                 double fallback) = 0;
    // Logged as ini_write [file, section, key, value].
    void ini_write_real(const std::string& section, const std::string& key, double value) {
        if (log_) {
            log_->record("ini_write", {open_file(), section, key, value});
        }
        write_real(section, key, value);
    }
    virtual void ini_close() = 0;
    void set_log(CallLog* log) { log_ = log; }

  protected:
    virtual std::string open_file() const = 0;
    virtual void write_real(const std::string& section, const std::string& key, double value) = 0;

  private:
    CallLog* log_ = nullptr;
};

}  // namespace rafilon
