/*
 * Keeps one byte for each tile of the output, row by row, and a running count of the marked ones.
 * reset sizes the grid and must come before marking; mark and count cut their rectangle to the
 * output and walk the tiles it touches, and the two queries compare what count returns.
 */
#include "platform/sdl/tile_mask.h"

#include <algorithm>
#include <cmath>

namespace rafilon {

SDL_Rect outward(const SDL_FRect& box, int margin) {
    // Both edges are rounded before subtracting: x -0.5 and w 2 give left -1, right 2 and so a
    // width of 3.
    const int left = static_cast<int>(std::floor(box.x)), top = static_cast<int>(std::floor(box.y));
    return grown({left, top, static_cast<int>(std::ceil(box.x + box.w)) - left,
                  static_cast<int>(std::ceil(box.y + box.h)) - top},
                 margin);
}

SDL_Rect grown(const SDL_Rect& r, int margin) {
    return SDL_Rect{r.x - margin, r.y - margin, r.w + 2 * margin, r.h + 2 * margin};
}

void TileMask::reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Rounded up, so a partial tile gets a column: 100 pixels make (100 + 31) / 32 = 4.
    columns_ = (width_ + tile - 1) / tile;
    rows_ = (height_ + tile - 1) / tile;
    marked_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    marked_count_ = 0;
}

// COLUMN and ROW must lie on the grid; they are not clipped here.
void TileMask::mark_tile(int column, int row) {
    unsigned char& at = marked_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                                static_cast<std::size_t>(column)];
    // Adds one only on the first marking, so overlapping rectangles do not inflate the count.
    marked_count_ += at == 0;
    at = 1;
}

void TileMask::mark(const SDL_Rect& pixels) {
    SDL_Rect within{};
    const SDL_Rect output{0, 0, width_, height_};
    if (!SDL_IntersectRect(&pixels, &output, &within)) {
        return;
    }
    // The last touched pixel sets the end: y 30 and h 2 stay in row 0, h 3 reaches row 1.
    for (int row = within.y / tile; row <= (within.y + within.h - 1) / tile; ++row) {
        for (int column = within.x / tile; column <= (within.x + within.w - 1) / tile; ++column) {
            mark_tile(column, row);
        }
    }
}

TileMask::Count TileMask::count(const SDL_Rect& pixels) const {
    Count count;
    SDL_Rect within{};
    const SDL_Rect output{0, 0, width_, height_};
    if (!SDL_IntersectRect(&pixels, &output, &within)) {
        return count;
    }
    for (int row = within.y / tile; row <= (within.y + within.h - 1) / tile; ++row) {
        for (int column = within.x / tile; column <= (within.x + within.w - 1) / tile; ++column) {
            ++count.tiles;
            count.marked += marked(column, row);
        }
    }
    return count;
}

bool TileMask::any_marked(const SDL_Rect& pixels) const {
    return count(pixels).marked > 0;
}

bool TileMask::all_marked(const SDL_Rect& pixels) const {
    const Count counted = count(pixels);
    // True as well for a rectangle off the output, where both counts are zero.
    return counted.marked == counted.tiles;
}

SDL_Rect TileMask::tile_rect(int column, int row) const {
    return SDL_Rect{column * tile, row * tile, std::min(tile, width_ - column * tile),
                    std::min(tile, height_ - row * tile)};
}

}  // namespace rafilon
