#include "platform/web/web_ini_store.h"

#include <emscripten.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/ini_document.h"

namespace rafilon {

namespace {

EM_JS(void, keep_data_file, (const char* path),
      { Module['rafilonStorage'].flush(UTF8ToString(path)); });

std::string bytes_of(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

void WebIniStore::saved() {
    keep_data_file((folder() + "/" + open_file()).c_str());
}

}  // namespace rafilon

// The page's storage (web_storage.js) joins two copies of an ini file with
// this: the file at OURS becomes the copy at THEIRS with the values written in
// OURS since the copy at BASE.
extern "C" EMSCRIPTEN_KEEPALIVE void rafilon_join_ini(const char* base, const char* ours,
                                                      const char* theirs) {
    const std::string joined = rafilon::IniDocument::with_changes(
        rafilon::bytes_of(base), rafilon::bytes_of(ours), rafilon::bytes_of(theirs));
    std::ofstream(ours, std::ios::binary | std::ios::trunc) << joined;
}
