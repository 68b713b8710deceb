// Art made within a time budget a frame: a large raster made band by band over
// several frames comes out as the same picture as one made at once, and a small
// copy of it, or the raster last made, stands in meanwhile; small art is made
// at once. Also the SVG
// documents that can be cut into bands.
#include "platform/sdl/sprite_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/sdl/svg_size.h"
#include "tests/native/platform/offscreen_canvas.h"
#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

// 400 x 300 units: a gradient, a circle and a stroked curve across the rows
// where bands meet, and a shape that reaches past the picture's bottom.
constexpr const char* picture_svg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">)svg"
    R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">)svg"
    R"svg(<stop offset="0" stop-color="#0A1A2F"/><stop offset="1" stop-color="#D4AF37"/>)svg"
    R"svg(</linearGradient></defs><rect x="0" y="0" width="400" height="300" fill="url(#g)"/>)svg"
    R"svg(<circle cx="200" cy="150" r="120" fill="#FAF2DC" fill-opacity="0.6"/>)svg"
    R"svg(<path d="M10,40 C120,300 280,0 390,260" fill="none" stroke="#0B3A33" stroke-width="7"/>)svg"
    R"svg(<rect x="300" y="250" width="60" height="90" fill="#ff0000"/></svg>)svg";

// A sprite store over a software renderer and a folder holding the picture.
struct Store {
    explicit Store(double budget) {
        std::ofstream(folder.file("picture.svg")) << picture_svg;
        std::ofstream(folder.file("sprites.json"))
            << R"svg({"sprites": {"picture": {"files": ["picture.svg"]}}})svg";
        std::string error;
        EXPECT_TRUE(store.load(renderer, folder.path(), error)) << error;
        store.set_frame_budget(budget);
        sprite = store.find("picture");
    }
    ~Store() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(output);
    }
    // One frame's preparing of the picture at XSCALE x YSCALE, and the raster then drawn.
    const Raster* frame(double xscale, double yscale, bool& made) {
        made = store.prepare({{sprite, 0, xscale, yscale}});
        return store.raster(*sprite, 0, xscale, yscale);
    }
    // RASTER's pixels as they are copied onto the output.
    SurfaceHandle pixels(const Raster& raster) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(raster.texture.get(), SDL_BLENDMODE_NONE);
        const SDL_Rect at{0, 0, raster.width, raster.height};
        SDL_RenderCopy(renderer, raster.texture.get(), nullptr, &at);
        SurfaceHandle copy(SDL_CreateRGBSurfaceWithFormat(0, raster.width, raster.height, 32,
                                                          SDL_PIXELFORMAT_ARGB8888));
        SDL_BlitSurface(output, &at, copy.get(), nullptr);
        return copy;
    }

    testing::TempFolder folder;
    SDL_Surface* output =
        SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(output);
    SpriteStore store;
    Sprite* sprite = nullptr;
};

TEST(ArtInBudget, MadeBandByBandAsAtOnceWithASmallCopyMeanwhile) {
    struct Case {
        double xscale, yscale;
        int width, height;
    };
    // 800 pixels wide: 163 rows a band, so four bands of the picture's 600
    // rows; stretched to 900 rows, the picture is made in its own shape and
    // stretched at the end, as when it is made at once.
    const Case cases[] = {{2, 2, 800, 600}, {2, 3, 800, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Store at_once(0);
        bool made = false;
        const Raster* whole = at_once.frame(c.xscale, c.yscale, made);
        ASSERT_TRUE(made && whole);
        ASSERT_EQ(whole->height, c.height);
        const SurfaceHandle expected = at_once.pixels(*whole);

        // A budget no band fits in: one band a frame.
        Store banded(1e-9);
        int frames = 0;
        const Raster* drawn = nullptr;
        for (made = false; !made && frames < 10; ++frames) {
            drawn = banded.frame(c.xscale, c.yscale, made);
            ASSERT_TRUE(drawn);
            if (!made) {
                EXPECT_EQ(drawn->width, c.width / SpriteStore::stand_in_divisor) << frames;
                EXPECT_EQ(banded.store.raster_count(), 0u);
            }
        }
        EXPECT_EQ(frames, 4);
        ASSERT_EQ(drawn->width, c.width);
        ASSERT_EQ(drawn->height, c.height);
        // Edges crossing a band's top are anti-aliased a level or two otherwise:
        // a row missing or out of place would differ by far more.
        EXPECT_LE(testing::largest_difference(banded.pixels(*drawn).get(), expected.get()), 4);
    }
}

TEST(ArtInBudget, TheLastRasterStandsInForAnotherScaleAndAScaleMovedOnIsGivenUp) {
    Store banded(1e-9);
    bool made = false;
    while (!made) {
        banded.frame(2, 2, made);
    }
    const Raster* drawn = banded.frame(1.5, 1.5, made);
    EXPECT_FALSE(made);
    EXPECT_EQ(drawn->width, 800);
    drawn = banded.frame(1.25, 1.25, made);  // 500 x 375: two bands
    EXPECT_FALSE(made);
    EXPECT_EQ(drawn->width, 800);
    drawn = banded.frame(1.25, 1.25, made);
    EXPECT_TRUE(made);
    EXPECT_EQ(drawn->width, 500);
    EXPECT_EQ(banded.store.raster_count(), 2u);  // none at 1.5
}

TEST(ArtInBudget, SmallArtIsMadeFirstAndWholeInTheFrameThatDrawsIt) {
    Store banded(1e-9);
    // Drawn large (in bands), then small (under a band).
    EXPECT_FALSE(banded.store.prepare({{banded.sprite, 0, 2, 2}, {banded.sprite, 0, 0.5, 0.5}}));
    const Raster* small = banded.store.raster(*banded.sprite, 0, 0.5, 0.5);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width, 200);
    EXPECT_EQ(banded.store.raster_count(), 1u);
}

TEST(SvgBand, OnlyAnElementOfPlainSizeIsCut) {
    const SvgSize size{400, 300};
    struct Case {
        const char* element;
        bool cut;
    };
    const Case cases[] = {
        {R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">)svg", true},
        {R"svg(<svg width="400" height="300" viewBox="0,0,400,300" version="1.1">)svg", true},
        {R"svg(<svg width="400" height="300" viewBox="0 0 200 150">)svg", false},
        {R"svg(<svg width="400" height="300" preserveAspectRatio="none">)svg", false},
        {R"svg(<svg width="400" height="300" transform="scale(2)">)svg", false},
        {R"svg(<svg width="400" height="300"/>)svg", false},
    };
    for (const Case& c : cases) {
        std::string band;
        const std::string text =
            std::string("<?xml version=\"1.0\"?>") + c.element + "<rect/></svg>";
        EXPECT_EQ(cut_svg_band(text, size, 120, 60, band), c.cut) << c.element;
        if (c.cut) {
            EXPECT_EQ(band,
                      "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" "
                      "width=\"400\" height=\"60\" viewBox=\"0 120 400 60\"><rect/></svg>");
        }
    }
}

}  // namespace
}  // namespace rafilon
