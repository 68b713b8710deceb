// The tiles of the output a frame draws anew, squares of `tile` pixels on a
// grid from the output's top left; the pixels of the other tiles are kept
// from the frame before. Drawing is limited to the marked tiles by handing
// each part of a drawing's bounds that lies on them to the drawing.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace rafilon {

// The whole pixels BOX touches, and MARGIN more each way.
SDL_Rect outward(const SDL_FRect& box, int margin);
// R with MARGIN more pixels each way.
SDL_Rect grown(const SDL_Rect& r, int margin);

class TileMask {
  public:
    static constexpr int tile = 32;

    // Nothing marked, over an output of WIDTH x HEIGHT pixels.
    void reset(int width, int height);
    // Every tile PIXELS touches.
    void mark(const SDL_Rect& pixels);
    void mark_tile(int column, int row);
    bool marked(int column, int row) const {
        return marked_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                       static_cast<std::size_t>(column)] != 0;
    }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    std::size_t marked_count() const { return marked_count_; }
    bool none() const { return marked_count_ == 0; }
    bool all() const { return marked_count_ == marked_.size(); }
    // Whether any (every) tile that PIXELS touches on the output is marked.
    bool any_marked(const SDL_Rect& pixels) const;
    bool all_marked(const SDL_Rect& pixels) const;
    // The pixels of tile (COLUMN, ROW), within the output.
    SDL_Rect tile_rect(int column, int row) const;

    // Calls DRAW(const SDL_Rect&) with each part of BOUNDS that lies on marked
    // tiles: a part a row of tiles high for each run of them along the row.
    template <class Draw>
    void for_each_part(const SDL_Rect& bounds, Draw&& draw) const {
        SDL_Rect within{};
        const SDL_Rect output{0, 0, width_, height_};
        if (!SDL_IntersectRect(&bounds, &output, &within)) {
            return;
        }
        const int first_column = within.x / tile, last_column = (within.x + within.w - 1) / tile;
        for (int row = within.y / tile; row <= (within.y + within.h - 1) / tile; ++row) {
            for (int column = first_column; column <= last_column;) {
                if (!marked(column, row)) {
                    ++column;
                    continue;
                }
                const int from = column;
                while (column <= last_column && marked(column, row)) {
                    ++column;
                }
                const SDL_Rect run{from * tile, row * tile, (column - from) * tile, tile};
                SDL_Rect part{};
                if (SDL_IntersectRect(&run, &within, &part)) {
                    draw(part);
                }
            }
        }
    }

  private:
    // The tiles PIXELS touches on the output, and how many of them are marked.
    struct Count {
        std::size_t tiles = 0, marked = 0;
    };
    Count count(const SDL_Rect& pixels) const;

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<unsigned char> marked_;
    std::size_t marked_count_ = 0;
};

}  // namespace rafilon
