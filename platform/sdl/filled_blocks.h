// Which square blocks of a picture's pixels hold anything (alpha above zero),
// or let anything through (alpha below 255), kept as a table of sums so that
// any rectangle of the picture is asked about at once: a turned layer samples
// and blends only the parts of the output where its raster shows, and not
// those that an opaque picture drawn later covers.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace rafilon {

class FilledBlocks {
  public:
    static constexpr int block = 16;  // texels a side

    // The texels asked about: those that hold anything, or those that let through what lies under
    // them.
    enum class Counted { filled, see_through };

    // Made from PIXELS (ARGB8888).
    explicit FilledBlocks(const SDL_Surface& pixels, Counted counted = Counted::filled);
    // A picture of WIDTH x HEIGHT texels holding nothing yet, made a band at a time.
    FilledBlocks(int width, int height);

    // The first ROWS rows of BAND (ARGB8888) lie from row TOP of the picture down.
    void add_band(const SDL_Surface& band, int top, int rows);

    // Whether any texel in [x1, x2) x [y1, y2) may be counted (may hold
    // something, or let something through): true for every block the
    // rectangle touches that holds a counted texel.
    bool any(int x1, int y1, int x2, int y2) const;
    // Whether every texel of the picture is opaque (all of it added).
    bool opaque() const { return opaque_texels_ == static_cast<std::int64_t>(width_) * height_; }
    // How many of its texels are opaque (of those added).
    std::int64_t opaque_texels() const { return opaque_texels_; }

  private:
    Counted counted_ = Counted::filled;
    int width_ = 0, height_ = 0;
    int columns_ = 0, rows_ = 0;
    std::int64_t opaque_texels_ = 0;
    std::vector<std::uint8_t> filled_;  // per block
    // sums_[r * (columns_ + 1) + c]: the filled blocks above row r and left of column c.
    std::vector<std::uint32_t> sums_;
};

}  // namespace rafilon
