// Where the 720 x 1280 canvas goes on an output of any shape: as large as fits
// inside the part of the output that insets (a phone's notch and home
// indicator) leave free, centred there; the rest of the output is the screen's
// extension, which backgrounds cover.
#pragma once

#include "platform/rect.h"
#include "platform/sdl/sdl_renderer.h"

namespace rafilon {

// Edges of an output that controls must keep clear of, in the output's pixels.
struct Insets {
    double top = 0, right = 0, bottom = 0, left = 0;
};

// The canvas on an output of WIDTH x HEIGHT pixels less INSETS, on whole pixels.
Viewport fit_canvas(int width, int height, const Insets& insets);

// The whole WIDTH x HEIGHT output in canvas units, the canvas drawn through VIEWPORT.
Rect screen_in_canvas_units(const Viewport& viewport, int width, int height);

}  // namespace rafilon
