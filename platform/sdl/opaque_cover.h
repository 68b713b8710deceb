// Where a picture hides whatever lies under it: a large rectangle of its
// pixels that are all opaque. Drawn there with normal blending at full alpha,
// it replaces what was drawn before, so the layers under it need only be drawn
// around it (the glow and the clouds under the reading screen's page).
#pragma once

#include <SDL.h>

#include <vector>

namespace rafilon {

// The largest rectangle of PIXELS (ARGB8888) made of whole blocks of BLOCK x
// BLOCK pixels (smaller at the right and bottom edges) whose every pixel has
// full alpha; empty when no block is opaque.
SDL_Rect largest_opaque_rect(const SDL_Surface& pixels, int block = 8);

// AREA less HOLE, as up to four rectangles that do not overlap: the bands
// above and below the hole, as wide as the area, and the parts beside it.
std::vector<SDL_Rect> around(const SDL_Rect& area, const SDL_Rect& hole);

}  // namespace rafilon
