/*
 * Turns a frame count at 60 a second into minutes:seconds; 4500 frames are 75 seconds, "1:15".
 */
#include <cmath>
#include <cstdio>

#include "audio/playback.h"

namespace rafilon {

std::string get_realtimer(double frames) {
    constexpr double frames_per_second = 60;
    // NaN, infinite and negative counts show as "0:00".
    const double seconds = std::isfinite(frames) && frames > 0 ? frames / frames_per_second : 0;
    const long whole = static_cast<long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

}  // namespace rafilon
