#include "program/app_folders.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace rafilon {

namespace {
std::string taken(char* sdl_text) {
    std::string out = sdl_text ? sdl_text : "";
    SDL_free(sdl_text);
    return out;
}
}  // namespace

std::string find_share_dir() {
    const std::string base = taken(SDL_GetBasePath());
    if (!base.empty()) {
        const std::filesystem::path beside =
            std::filesystem::path(base) / ".." / "share" / "rafilon";
        std::error_code failed;
        if (std::filesystem::is_directory(beside, failed)) {
            return beside.lexically_normal().string();
        }
    }
    return RAFILON_BUILD_SHARE_DIR;
}

std::string data_dir_from(const char* xdg_data_home, const char* home) {
    // The base directory rules take only an absolute XDG_DATA_HOME; an empty or
    // relative one is ignored, and so is a HOME that names no absolute folder.
    const auto absolute = [](const char* path) { return path && path[0] == '/'; };
    if (absolute(xdg_data_home)) {
        return std::string(xdg_data_home) + "/rafilon";
    }
    if (absolute(home)) {
        return std::string(home) + "/.local/share/rafilon";
    }
    return {};
}

std::string default_data_dir() {
#ifdef __EMSCRIPTEN__
    // No organisation part: the folder is named after the app alone.
    return taken(SDL_GetPrefPath("", "rafilon"));
#else
    return data_dir_from(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
}

bool make_data_dir(const std::string& data_dir, std::ostream& err) {
    std::error_code failed;
    std::filesystem::create_directories(data_dir, failed);
    if (failed || !std::filesystem::is_directory(data_dir)) {
        err << "rafilon: cannot create the data folder '" << data_dir << "'\n";
        return false;
    }
    return true;
}

}  // namespace rafilon
