// Ini files in the browser's data folder, which lives in memory and is copied
// to IndexedDB (web_storage.js): every close that wrote a file starts that copy.
#pragma once

#include "platform/ini_file_store.h"

namespace rafilon {

class WebIniStore : public IniFileStore {
  public:
    using IniFileStore::IniFileStore;
    void ini_close() override;

  protected:
    void write_real(const std::string& section, const std::string& key, double value) override;

  private:
    bool wrote_ = false;
};

}  // namespace rafilon
