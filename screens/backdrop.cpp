#include "screens/backdrop.h"

#include <cmath>

namespace rafilon {

namespace {

// Neighbouring copies overlap by this much, in canvas units, so that no edge
// a renderer leaves soft (a flipped copy's, a raster's last row) shows as a seam.
constexpr double copy_overlap = 2;

}  // namespace

bool screen_is_canvas(const Graphics& gfx) {
    const Rect& screen = gfx.screen();
    return screen.left == 0 && screen.top == 0 && screen.right == canvas_width &&
           screen.bottom == canvas_height;
}

void draw_to_screen_edges(Graphics& gfx, const std::string& sprite) {
    const Rect& screen = gfx.screen();
    gfx.draw_sprite(sprite, 0, screen.left, screen.top, (screen.right - screen.left) / canvas_width,
                    (screen.bottom - screen.top) / canvas_height);
}

void draw_mirrored_over(Graphics& gfx, const std::string& sprite, double x, double y, double scale,
                        const Rect& cover) {
    const SpriteInfo info = gfx.sprite_info(sprite);
    const double width = info.width * scale, height = info.height * scale;
    if (width <= copy_overlap || height <= copy_overlap) {
        gfx.draw_sprite(sprite, 0, x, y, scale, scale);  // no size known: no copies
        return;
    }
    // Copy K lies K pitches from the picture: from START + K * PITCH, SIZE long.
    const double pitch_x = width - copy_overlap, pitch_y = height - copy_overlap;
    const auto first = [](double from, double start, double pitch) {
        return static_cast<int>(std::floor((from - start) / pitch));
    };
    const auto last = [](double to, double start, double size, double pitch) {
        return static_cast<int>(std::ceil((to - start - size) / pitch));
    };
    // An odd copy is mirrored: drawn flipped from its far edge.
    for (int row = first(cover.top, y, pitch_y); row <= last(cover.bottom, y, height, pitch_y);
         ++row) {
        const bool flipped_row = row % 2 != 0;
        const double top = y + row * pitch_y + (flipped_row ? height : 0);
        for (int column = first(cover.left, x, pitch_x);
             column <= last(cover.right, x, width, pitch_x); ++column) {
            const bool flipped_column = column % 2 != 0;
            const double left = x + column * pitch_x + (flipped_column ? width : 0);
            gfx.draw_sprite(sprite, 0, left, top, flipped_column ? -scale : scale,
                            flipped_row ? -scale : scale);
        }
    }
}

}  // namespace rafilon
