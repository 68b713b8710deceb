#include "platform/sdl/calm_blocks.h"

#include <algorithm>

namespace rafilon {

namespace {

// A texel's value as drawn: all that hold nothing alike.
std::uint32_t drawn_value(std::uint32_t texel) {
    return texel >> 24 == 0 ? 0 : texel;
}

// The block holding texel V (of the grid whose block 0 starts at texel 0).
int block_of(int v) {
    return v >= 0 ? v / CalmBlocks::block : -((CalmBlocks::block - 1 - v) / CalmBlocks::block);
}

}  // namespace

CalmBlocks::CalmBlocks(const SDL_Surface& pixels)
    : columns_((pixels.w + block - 1) / block + 2), rows_((pixels.h + block - 1) / block + 2) {
    // Blocks of the grid with its border, the picture's from (1, 1): one
    // value each, or mixed. The border and what lies beyond hold nothing.
    const auto at = [&](int r, int c) {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(c);
    };
    std::vector<std::uint32_t>& values = values_;
    values.assign(static_cast<std::size_t>(columns_) * rows_, 0);
    std::vector<std::uint8_t> mixed(values.size(), 0);
    for (int y = 0; y < pixels.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * pixels.pitch);
        for (int x0 = 0; x0 < pixels.w; x0 += block) {
            const std::size_t b = at(y / block + 1, x0 / block + 1);
            const int x1 = std::min(pixels.w, x0 + block);
            if (y % block == 0) {
                values[b] = drawn_value(row[x0]);
            }
            const std::uint32_t value = values[b];
            mixed[b] |= static_cast<std::uint8_t>(!std::all_of(
                row + x0, row + x1, [value](std::uint32_t t) { return drawn_value(t) == value; }));
        }
    }
    // A block cut by the picture's edge holds nothing beyond it.
    for (int r = 1; r < rows_ - 1; ++r) {
        for (int c = 1; c < columns_ - 1; ++c) {
            const bool cut = (pixels.w % block != 0 && c == columns_ - 2) ||
                             (pixels.h % block != 0 && r == rows_ - 2);
            mixed[at(r, c)] |= static_cast<std::uint8_t>(cut && values[at(r, c)] != 0);
        }
    }
    const int stride = columns_ + 1;
    unsettled_.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(rows_ + 1), 0);
    const auto sum = [&](int r, int c) -> std::uint32_t& {
        return unsettled_[static_cast<std::size_t>(r) * stride + static_cast<std::size_t>(c)];
    };
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            // Calm: it and each block around it (beyond the grid: nothing) of its one value.
            const std::uint32_t value = values[at(r, c)];
            bool calm = true;
            for (int dr = -1; dr <= 1 && calm; ++dr) {
                for (int dc = -1; dc <= 1 && calm; ++dc) {
                    const int nr = r + dr, nc = c + dc;
                    const bool inside = nr >= 0 && nc >= 0 && nr < rows_ && nc < columns_;
                    calm = inside ? !mixed[at(nr, nc)] && values[at(nr, nc)] == value : value == 0;
                }
            }
            sum(r + 1, c + 1) =
                static_cast<std::uint32_t>(!calm) + sum(r, c + 1) + sum(r + 1, c) - sum(r, c);
        }
    }
}

std::uint32_t CalmBlocks::value_at(int x, int y) const {
    const int c = block_of(x) + 1, r = block_of(y) + 1;
    if (c < 0 || r < 0 || c >= columns_ || r >= rows_) {
        return 0;
    }
    return values_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                   static_cast<std::size_t>(c)];
}

bool CalmBlocks::calm(int x1, int y1, int x2, int y2) const {
    if (x1 >= x2 || y1 >= y2) {
        return true;
    }
    // Blocks of the grid with its border; those beyond it are calm.
    const int c1 = std::clamp(block_of(x1) + 1, 0, columns_);
    const int r1 = std::clamp(block_of(y1) + 1, 0, rows_);
    const int c2 = std::clamp(block_of(x2 - 1) + 2, 0, columns_);
    const int r2 = std::clamp(block_of(y2 - 1) + 2, 0, rows_);
    if (c1 >= c2 || r1 >= r2) {
        return true;
    }
    const int stride = columns_ + 1;
    const auto sum = [&](int r, int c) {
        return unsettled_[static_cast<std::size_t>(r) * stride + static_cast<std::size_t>(c)];
    };
    return sum(r2, c2) - sum(r1, c2) - sum(r2, c1) + sum(r1, c1) == 0;
}

}  // namespace rafilon
