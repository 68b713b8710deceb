// Pictures as PNG files, written for speed: one fixed row filter, the fastest
// deflate level, bands of rows deflated in parallel; still lossless.
#pragma once

#include <SDL.h>

#include <string>

namespace rafilon {

// Writes PIXELS (ARGB8888) to PATH: RGB when every pixel is opaque, else RGBA.
// False when the file cannot be written.
bool write_png(const SDL_Surface& pixels, const std::string& path);

}  // namespace rafilon
