#include "platform/sdl/filled_blocks.h"

#include <algorithm>

namespace rafilon {

FilledBlocks::FilledBlocks(const SDL_Surface& pixels)
    : columns_((pixels.w + block - 1) / block),
      rows_((pixels.h + block - 1) / block),
      sums_(static_cast<std::size_t>(columns_ + 1) * (rows_ + 1), 0) {
    const int stride = columns_ + 1;
    std::vector<std::uint8_t> filled(static_cast<std::size_t>(columns_) * rows_, 0);
    for (int y = 0; y < pixels.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * pixels.pitch);
        std::uint8_t* blocks = &filled[static_cast<std::size_t>(y / block) * columns_];
        for (int x = 0; x < pixels.w; ++x) {
            if (row[x] >> 24) {
                blocks[x / block] = 1;
            }
        }
    }
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            const auto at = [&](int rr, int cc) -> std::uint32_t& {
                return sums_[static_cast<std::size_t>(rr) * stride + cc];
            };
            at(r + 1, c + 1) = filled[static_cast<std::size_t>(r) * columns_ + c] + at(r, c + 1) +
                               at(r + 1, c) - at(r, c);
        }
    }
}

bool FilledBlocks::any(int x1, int y1, int x2, int y2) const {
    if (x1 >= x2 || y1 >= y2) {
        return false;
    }
    const int c1 = std::clamp(x1 < 0 ? 0 : x1 / block, 0, columns_);
    const int r1 = std::clamp(y1 < 0 ? 0 : y1 / block, 0, rows_);
    const int c2 = std::clamp(x2 <= 0 ? 0 : (x2 + block - 1) / block, 0, columns_);
    const int r2 = std::clamp(y2 <= 0 ? 0 : (y2 + block - 1) / block, 0, rows_);
    if (c1 >= c2 || r1 >= r2) {
        return false;
    }
    const int stride = columns_ + 1;
    const auto at = [&](int r, int c) { return sums_[static_cast<std::size_t>(r) * stride + c]; };
    return at(r2, c2) - at(r1, c2) - at(r2, c1) + at(r1, c1) > 0;
}

}  // namespace rafilon
