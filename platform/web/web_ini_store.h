// Ini files in the browser's data folder, which lives in memory and is copied
// to IndexedDB (web_storage.js): every file saved starts that copy, in which
// the keys it changed are joined with what other tabs stored meanwhile.
#pragma once

#include "platform/ini_file_store.h"

namespace rafilon {

class WebIniStore : public IniFileStore {
  public:
    using IniFileStore::IniFileStore;

  protected:
    void saved() override;
};

}  // namespace rafilon
