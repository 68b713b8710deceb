// Backgrounds over a screen larger than the canvas: every point of the screen
// is covered, neighbouring copies continue the picture mirrored, and on a
// screen that is the canvas only the picture itself is drawn.
#include "screens/backdrop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace rafilon {
namespace {

// A night sky of the app's background's size, drawn at 1.25 to fill the canvas.
constexpr SpriteInfo sky{1, 576, 1024, 0, 0};
constexpr double sky_scale = 1.25;

Graphics with_sky() {
    DrawMetrics metrics;
    metrics.sprites["sky"] = sky;
    return Graphics(metrics);
}

// Where a drawn copy lies: a flipped one extends back from its position.
Rect box_of(const DrawCommand& c) {
    const double x2 = c.x + sky.width * c.xscale, y2 = c.y + sky.height * c.yscale;
    return {std::min(c.x, x2), std::min(c.y, y2), std::max(c.x, x2), std::max(c.y, y2)};
}

bool inside(const Rect& box, double x, double y) {
    return box.left <= x && x <= box.right && box.top <= y && y <= box.bottom;
}

TEST(Backdrop, MirroredCopiesCoverTheScreenSeamlessly) {
    const Rect screens[] = {
        {0, 0, canvas_width, canvas_height},  // the canvas itself
        {0, -160, 720, 1440},                 // a 20 : 9 phone
        {0, -181, 720, 1419},                 // the same with a notch
        {-1062, 0, 1782, 1280},               // landscape
        {-1500, -3000, 2220, 4280},           // copies beyond the next ones
    };
    for (const Rect& screen : screens) {
        Graphics gfx = with_sky();
        gfx.set_screen(screen);
        draw_mirrored_over(gfx, "sky", 0, 0, sky_scale, screen);
        const auto& drawn = gfx.commands();
        ASSERT_FALSE(drawn.empty());
        // The picture itself, as on the canvas.
        const auto original = std::find_if(drawn.begin(), drawn.end(), [](const DrawCommand& c) {
            return c.x == 0 && c.y == 0 && c.xscale == sky_scale && c.yscale == sky_scale;
        });
        EXPECT_NE(original, drawn.end()) << screen.top;
        for (double x = screen.left; x <= screen.right; x += (screen.right - screen.left) / 97) {
            for (double y = screen.top; y <= screen.bottom;
                 y += (screen.bottom - screen.top) / 89) {
                EXPECT_TRUE(
                    std::any_of(drawn.begin(), drawn.end(),
                                [&](const DrawCommand& c) { return inside(box_of(c), x, y); }))
                    << x << "," << y;
            }
        }
        // Neighbours overlap, and each is the other's mirror image across their seam.
        for (const DrawCommand& a : drawn) {
            for (const DrawCommand& b : drawn) {
                const Rect p = box_of(a), q = box_of(b);
                if (p.top == q.top && p.left < q.left && q.left < p.right) {
                    EXPECT_LT(a.xscale * b.xscale, 0) << p.left << " beside " << q.left;
                }
                if (p.left == q.left && p.top < q.top && q.top < p.bottom) {
                    EXPECT_LT(a.yscale * b.yscale, 0) << p.top << " above " << q.top;
                }
            }
        }
        if (screen_is_canvas(gfx)) {
            EXPECT_EQ(drawn.size(), 1u);
        }
    }
}

TEST(Backdrop, EdgeArtIsStretchedToTheScreensEdges) {
    Graphics gfx;
    gfx.set_screen({-40, -160, 760, 1440});
    draw_to_screen_edges(gfx, "frame");
    const DrawCommand& c = gfx.commands().at(0);
    EXPECT_EQ(c.x, -40);
    EXPECT_EQ(c.y, -160);
    EXPECT_DOUBLE_EQ(c.x + canvas_width * c.xscale, 760);
    EXPECT_DOUBLE_EQ(c.y + canvas_height * c.yscale, 1440);
}

}  // namespace
}  // namespace rafilon
