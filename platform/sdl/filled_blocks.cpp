/*
 * Marks the blocks that hold a counted texel, then keeps two-dimensional running sums of the
 * marks, so that a query takes four lookups whatever the rectangle's size. Adding a band sets
 * marks, never clears them, and renews the sums that depend on them.
 */
#include "platform/sdl/filled_blocks.h"

#include <algorithm>

namespace rafilon {

FilledBlocks::FilledBlocks(const SDL_Surface& pixels, Counted counted)
    : FilledBlocks(pixels.w, pixels.h) {
    // Set before the band is added, since add_band picks the alpha it passes over by it.
    counted_ = counted;
    add_band(pixels, 0, pixels.h);
}

// Block counts round up: 20 texels take 2 columns. The sums' extra row and column stay zero, so
// edge blocks need no special case.
FilledBlocks::FilledBlocks(int width, int height)
    : width_(width),
      height_(height),
      columns_((width + block - 1) / block),
      rows_((height + block - 1) / block),
      filled_(static_cast<std::size_t>(columns_) * rows_, 0),
      sums_(static_cast<std::size_t>(columns_ + 1) * (rows_ + 1), 0) {}

void FilledBlocks::add_band(const SDL_Surface& band, int top, int rows) {
    for (int y = 0; y < rows && y < band.h; ++y) {
        const int block_row = (top + y) / block;
        if (top + y < 0 || top + y >= height_) {
            continue;
        }
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(band.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * band.pitch);
        std::uint8_t* blocks = &filled_[static_cast<std::size_t>(block_row) * columns_];
        // Counted: above zero alpha for what is filled, below 255 for what lets through.
        const std::uint32_t uncounted = counted_ == Counted::filled ? 0 : 255;
        for (int x = 0; x < band.w && x < width_; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            if (alpha != uncounted) {
                blocks[x / block] = 1;
            }
            // Each row is to be added once: a repeated one would be counted twice here and upset
            // opaque().
            opaque_texels_ += alpha == 255;
        }
    }
    const int stride = columns_ + 1;
    const auto at = [&](int r, int c) -> std::uint32_t& {
        return sums_[static_cast<std::size_t>(r) * stride + c];
    };
    // The sums above the band's first block row are as they were.
    for (int r = std::clamp(top / block, 0, rows_); r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            at(r + 1, c + 1) = filled_[static_cast<std::size_t>(r) * columns_ + c] + at(r, c + 1) +
                               at(r + 1, c) - at(r, c);
        }
    }
}

bool FilledBlocks::any(int x1, int y1, int x2, int y2) const {
    if (x1 >= x2 || y1 >= y2) {
        return false;
    }
    // Starts round down and ends up: x from 15 to 17 covers columns 0 and 1.
    const int c1 = std::clamp(x1 < 0 ? 0 : x1 / block, 0, columns_);
    const int r1 = std::clamp(y1 < 0 ? 0 : y1 / block, 0, rows_);
    const int c2 = std::clamp(x2 <= 0 ? 0 : (x2 + block - 1) / block, 0, columns_);
    const int r2 = std::clamp(y2 <= 0 ? 0 : (y2 + block - 1) / block, 0, rows_);
    if (c1 >= c2 || r1 >= r2) {
        return false;
    }
    const int stride = columns_ + 1;
    const auto at = [&](int r, int c) { return sums_[static_cast<std::size_t>(r) * stride + c]; };
    // The unsigned subtraction may wrap midway, but the final count comes out exact.
    return at(r2, c2) - at(r1, c2) - at(r2, c1) + at(r1, c1) > 0;
}

}  // namespace rafilon
