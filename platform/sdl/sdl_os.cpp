/*
 * Asks the C library for the date and SDL for the screen saver and links.
 */
#include "platform/sdl/sdl_os.h"

#include <SDL.h>

#include <ctime>

namespace rafilon {

Date SdlOs::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return Date{};
    }
    // tm counts years from 1900 and months from 0: 124 and 0 mean January 2024.
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void SdlOs::set_power_saving(bool on) {
    if (on) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void SdlOs::launch_url(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

}  // namespace rafilon
