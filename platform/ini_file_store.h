// Ini files kept as real files in the data folder. Opening a file reads it
// whole; closing it writes it back, if anything changed, by replacing the file
// atomically. No file handle stays open between calls.
#pragma once

#include <memory>
#include <string>

#include "platform/ini_store.h"

namespace rafilon {

struct IniDocument;

class IniFileStore : public IniStore {
  public:
    // FOLDER is created when a file is first written into it.
    explicit IniFileStore(std::string folder);
    ~IniFileStore() override;

    // A file that is missing, unreadable, not text or a folder opens empty.
    // Opening another file first closes the one open.
    void ini_open(const std::string& file) override;
    // FALLBACK when nothing is open, the key is missing or its value is not a number.
    double ini_read_real(const std::string& section, const std::string& key,
                         double fallback) override;
    void ini_close() override;
    const std::string& folder() const { return folder_; }

  protected:
    std::string open_file() const override { return file_; }
    void write_real(const std::string& section, const std::string& key, double value) override;

  private:
    void save() const;

    std::string folder_;
    std::string file_;
    std::unique_ptr<IniDocument> ini_;
    bool changed_ = false;
};

}  // namespace rafilon
