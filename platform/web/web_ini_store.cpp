#include "platform/web/web_ini_store.h"

#include <emscripten.h>

namespace rafilon {

namespace {
EM_JS(void, keep_data_folder, (), { Module['rafilonStorage'].flush(); });
}  // namespace

void WebIniStore::write_real(const std::string& section, const std::string& key, double value) {
    IniFileStore::write_real(section, key, value);
    wrote_ = true;
}

void WebIniStore::ini_close() {
    IniFileStore::ini_close();
    if (wrote_) {
        wrote_ = false;
        keep_data_folder();
    }
}

}  // namespace rafilon
