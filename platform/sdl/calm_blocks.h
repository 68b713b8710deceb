// Which square blocks of a picture lie in calm parts of it: where every texel
// of the block and of the blocks around it holds one value. A layer sampled
// from its nearest texels that turns so little that no sample moves more than
// `reach` texels draws the same pixels as before wherever its samples fall on
// calm blocks (inside a turned star's outlines, or where it holds nothing), so
// the output there need not be drawn again. Texels that hold nothing count as
// one value, as does all beyond the picture: neither draws anything.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace rafilon {

class CalmBlocks {
  public:
    static constexpr int block = 8;          // texels a side
    static constexpr int reach = block - 1;  // texels a sample may move within a calm block's value

    // Made from PIXELS (ARGB8888).
    explicit CalmBlocks(const SDL_Surface& pixels);

    // Whether every texel of [x1, x2) x [y1, y2), within the picture or
    // beyond it, lies in a calm block.
    bool calm(int x1, int y1, int x2, int y2) const;
    // The one value of the block holding texel (X, Y), where it has one (0 for
    // texels that hold nothing, and beyond the picture): in a calm rectangle,
    // the value of every texel that holds anything.
    std::uint32_t value_at(int x, int y) const;

  private:
    int columns_ = 0, rows_ = 0;         // of blocks, with a border of a block beyond the picture
    std::vector<std::uint32_t> values_;  // of each block that holds one
    // unsettled_[r * (columns_ + 1) + c]: the blocks above row r and left of
    // column c that are not calm.
    std::vector<std::uint32_t> unsettled_;
};

}  // namespace rafilon
