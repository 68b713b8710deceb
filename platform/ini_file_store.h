// Ini files kept as real files in the data folder. Opening a file reads it
// whole; closing it writes the keys changed since into the file as it is then,
// under a lock on its folder, by replacing the file atomically, so that two
// instances on one data folder keep each other's changes. No file handle stays
// open between calls.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/ini_document.h"
#include "platform/ini_store.h"

namespace rafilon {

class IniFileStore : public IniStore {
  public:
    // FOLDER is created when a file is first written into it.
    explicit IniFileStore(std::string folder);
    ~IniFileStore() override;

    // A missing file opens empty. A file that cannot be read, is larger than
    // max_file_size or is not a regular file (a folder, a FIFO, a device) opens
    // empty too, without blocking; of a damaged file the lines that read
    // cleanly are kept. Opening another file first closes the one open.
    void ini_open(const std::string& file) override;
    // FALLBACK when nothing is open, the key is missing or its value is not a number.
    double ini_read_real(const std::string& section, const std::string& key,
                         double fallback) override;
    // A failed write leaves the file as it was and prints one line on stderr.
    // A file whose lines do not all read is written with them kept as they are;
    // one that could not be read at all is kept beside it as NAME.damaged.
    void ini_close() override;
    const std::string& folder() const { return folder_; }

    // These files hold a few hundred bytes; anything much larger is damaged.
    static constexpr std::size_t max_file_size = 1 << 20;

  protected:
    std::string open_file() const override { return file_; }
    void write_real(const std::string& section, const std::string& key, double value) override;
    // Called after a close has written its file whole.
    virtual void saved() {}

  private:
    std::string folder_;
    std::string file_;
    std::unique_ptr<IniDocument> ini_;
    std::vector<IniEntry> changes_;  // written since the file was opened, in order
};

}  // namespace rafilon
