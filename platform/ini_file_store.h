// Ini files kept as real files in the data folder.
#pragma once

#include <memory>
#include <string>

#include "platform/ini_store.h"

namespace rafilon {

struct IniDocument;

class IniFileStore : public IniStore {
  public:
    explicit IniFileStore(std::string folder);
    ~IniFileStore() override;

    void ini_open(const std::string& file) override;
    double ini_read_real(const std::string& section, const std::string& key,
                         double fallback) override;
    void ini_close() override;
    const std::string& folder() const { return folder_; }

  protected:
    std::string open_file() const override { return file_; }
    void write_real(const std::string& section, const std::string& key, double value) override;

  private:
    std::string folder_;
    std::string file_;
    std::unique_ptr<IniDocument> ini_;
    bool changed_ = false;
};

}  // namespace rafilon
