/*
 * Starts the page's flush of the data folder whenever saved() is called.
 */
#include "platform/web/web_ini_store.h"

#include <emscripten.h>

namespace rafilon {

namespace {
EM_JS(void, keep_data_folder, (), { Module['rafilonStorage'].flush(); });
}  // namespace

void WebIniStore::saved() {
    keep_data_folder();
}

}  // namespace rafilon
