#include "program/app_folders.h"

#include <SDL.h>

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

std::string default_data_dir() {
    // No organisation part: the folder is named after the app alone.
    return taken(SDL_GetPrefPath("", "rafilon"));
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
