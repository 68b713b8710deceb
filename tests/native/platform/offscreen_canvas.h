// An offscreen canvas over a share folder of the installed fonts and a tiny
// sprite of our own, and a way to read its pixels.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/sdl/canvas.h"
#include "tests/support/temp_folder.h"

namespace rafilon::testing {

// "bar": 40 x 20, white left half, blue right half, origin at its left middle;
// two frames, the second all red.
inline void write_test_art(const std::string& art_dir) {
    std::filesystem::create_directories(art_dir);
    std::ofstream(art_dir + "/bar_0.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
        << R"(<rect x="0" y="0" width="20" height="20" fill="#ffffff"/>)"
        << R"(<rect x="20" y="0" width="20" height="20" fill="#0000ff"/></svg>)";
    std::ofstream(art_dir + "/bar_1.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
        << R"(<rect x="0" y="0" width="40" height="20" fill="#ff0000"/></svg>)";
    std::ofstream(art_dir + "/sprites.json")
        << R"({"sprites": {"bar": {"files": ["bar_0.svg", "bar_1.svg"], "origin": [0, 10]}}})";
}

// The fonts the desktop build installs.
inline std::string whole_fonts() {
    return std::string(RAFILON_BUILD_DIR) + "/share/rafilon/fonts";
}

inline void copy_fonts(const std::string& fonts_dir, const std::string& built = whole_fonts()) {
    std::filesystem::create_directories(fonts_dir);
    for (const char* name : {"Amiri-Regular.ttf", "DejaVuSans.ttf"}) {
        std::filesystem::copy_file(built + "/" + name, fonts_dir + "/" + std::string(name),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

// A share folder with the fonts of FONTS (the whole fonts unless told).
struct ShareFolder {
    explicit ShareFolder(const std::string& fonts = whole_fonts()) {
        write_test_art(folder.file("art"));
        copy_fonts(folder.file("fonts"), fonts);
    }
    TempFolder folder;
};

// A draw list over an offscreen canvas (on an output of the canvas's size
// unless told, with the fonts of FONTS): draw into g(), then take picture().
struct OffscreenCanvas {
    explicit OffscreenCanvas(int width = canvas_width, int height = canvas_height,
                             const std::string& fonts = whole_fonts())
        : share(fonts),
          canvas(Canvas::create_offscreen(share.folder.path(), error, width, height)),
          gfx(canvas ? canvas->metrics() : DrawMetrics{}) {}
    Graphics& g() { return gfx; }
    // The canvas with the commands drawn so far.
    SurfaceHandle picture() {
        canvas->begin_frame();
        canvas->draw(gfx.commands());
        return canvas->snapshot();
    }
    ShareFolder share;
    std::string error;
    std::unique_ptr<Canvas> canvas;
    Graphics gfx;
};

// The largest difference of one channel between two pictures of the same size.
inline int largest_difference(const SDL_Surface* a, const SDL_Surface* b) {
    int largest = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* row_a = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* row_b = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; ++x) {
            largest = std::max(largest, std::abs(row_a[x] - row_b[x]));
        }
    }
    return largest;
}

inline SDL_Color pixel(SDL_Surface* surface, int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      y * surface->pitch);
    SDL_Color c;
    SDL_GetRGBA(row[x], surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace rafilon::testing
