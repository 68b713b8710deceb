// Which commands of a frame can be drawn from a picture made in an earlier
// frame: runs of commands that draw exactly as in the previous frame. A run at
// the start of the frame lies on the black canvas alone, so it bakes into an
// opaque picture, whatever its blending; a later run lies over what changes
// beneath it, so it bakes only when every command in it blends normally (which
// composites as "over", the same drawn at once or in two steps) and the
// renderer can draw a picture with premultiplied alpha.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/graphics.h"

namespace rafilon {

// Whether A and B draw the same pixels.
bool same_drawing(const DrawCommand& a, const DrawCommand& b);

// Where FRAME's command I was drawn the same in PREVIOUS, the frame before: at
// the same place counted from the list's start, or else from its end, so that
// commands added or taken out before it (a line of text scrolled in) do not
// make what follows them count as changed; not_drawn_before where neither.
constexpr std::size_t not_drawn_before = static_cast<std::size_t>(-1);
std::size_t earlier_place(const std::vector<DrawCommand>& frame,
                          const std::vector<DrawCommand>& previous, std::size_t i);

struct CommandRun {
    std::size_t first = 0, count = 0;
    bool operator==(const CommandRun& other) const {
        return first == other.first && count == other.count;
    }
};

// The runs of at least MIN_COUNT commands of FRAME that draw as in PREVIOUS
// (each found by earlier_place), in order, leaving out the positions marked in
// LEFT_OUT.
std::vector<CommandRun> unchanged_runs(const std::vector<DrawCommand>& frame,
                                       const std::vector<DrawCommand>& previous,
                                       bool premultiplied_alpha, std::size_t min_count,
                                       const std::vector<bool>& left_out = {});

}  // namespace rafilon
