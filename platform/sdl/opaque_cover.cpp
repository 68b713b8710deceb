#include "platform/sdl/opaque_cover.h"

#include <algorithm>
#include <cstdint>

namespace rafilon {

namespace {

// Whether every pixel of PIXELS in [x1, x2) x [y1, y2) has full alpha.
bool opaque(const SDL_Surface& pixels, int x1, int y1, int x2, int y2) {
    for (int y = y1; y < y2; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * pixels.pitch);
        for (int x = x1; x < x2; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

SDL_Rect largest_opaque_rect(const SDL_Surface& pixels, int block) {
    const int columns = (pixels.w + block - 1) / block, rows = (pixels.h + block - 1) / block;
    // For each column of blocks, how many opaque blocks stand in it down to the
    // current row; the largest rectangle under that skyline, row by row.
    std::vector<int> height(static_cast<std::size_t>(columns) + 1, 0);
    std::vector<int> rising;  // columns of a rising skyline
    SDL_Rect best{0, 0, 0, 0};
    long best_area = 0;
    for (int row = 0; row < rows; ++row) {
        const int y1 = row * block, y2 = std::min(pixels.h, y1 + block);
        for (int column = 0; column < columns; ++column) {
            const int x1 = column * block, x2 = std::min(pixels.w, x1 + block);
            auto& h = height[static_cast<std::size_t>(column)];
            h = opaque(pixels, x1, y1, x2, y2) ? h + 1 : 0;
        }
        rising.clear();
        for (int column = 0; column <= columns; ++column) {  // the last, of height 0, ends all
            const int h = height[static_cast<std::size_t>(column)];
            while (!rising.empty() && height[static_cast<std::size_t>(rising.back())] >= h) {
                const int top_height = height[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                // Blocks [left, column) x [row - top_height + 1, row], in pixels.
                const int x1 = left * block, x2 = std::min(pixels.w, column * block);
                const int y_top = (row - top_height + 1) * block;
                const long area = static_cast<long>(x2 - x1) * (y2 - y_top);
                if (top_height > 0 && area > best_area) {
                    best_area = area;
                    best = SDL_Rect{x1, y_top, x2 - x1, y2 - y_top};
                }
            }
            rising.push_back(column);
        }
    }
    return best;
}

std::vector<SDL_Rect> around(const SDL_Rect& area, const SDL_Rect& hole) {
    SDL_Rect cut{};
    if (!SDL_IntersectRect(&area, &hole, &cut)) {
        return {area};
    }
    const int area_right = area.x + area.w, area_bottom = area.y + area.h;
    const int cut_right = cut.x + cut.w, cut_bottom = cut.y + cut.h;
    const SDL_Rect parts[4] = {{area.x, area.y, area.w, cut.y - area.y},
                               {area.x, cut_bottom, area.w, area_bottom - cut_bottom},
                               {area.x, cut.y, cut.x - area.x, cut.h},
                               {cut_right, cut.y, area_right - cut_right, cut.h}};
    std::vector<SDL_Rect> result;
    for (const SDL_Rect& part : parts) {
        if (part.w > 0 && part.h > 0) {
            result.push_back(part);
        }
    }
    return result;
}

}  // namespace rafilon
