// Backgrounds over the whole screen (Graphics::screen), which on a phone taller
// or wider than the canvas reaches past the canvas's edges. On a screen that is
// the canvas they draw exactly the one sprite they are given.
#pragma once

#include <string>

#include "platform/graphics.h"

namespace rafilon {

// True when the screen is the canvas itself, with nothing around it to fill.
bool screen_is_canvas(const Graphics& gfx);

// Art keyed to the screen's edges (a border, shading at the top and bottom),
// drawn for the canvas at (0, 0): stretched so that its edges are the screen's.
void draw_to_screen_edges(Graphics& gfx, const std::string& sprite);

// A picture with its top left (its origin) at (x, y), drawn at SCALE, and
// copies of it mirrored across each of its edges as far as it takes to cover
// COVER: a seamless continuation, whatever the picture.
void draw_mirrored_over(Graphics& gfx, const std::string& sprite, double x, double y, double scale,
                        const Rect& cover);

}  // namespace rafilon
