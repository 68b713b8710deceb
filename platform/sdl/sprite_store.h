// The app's sprites, loaded from the manifest art/sprites.json: each a list of
// frames (SVG files) and an origin. The sizes come from the files' heads at
// start-up; a frame is rasterised only when first drawn, at the size it is drawn
// at on the output, and kept for the next frames. With a time budget a frame,
// new art is rasterised in pieces over several frames, drawn from a small copy
// meanwhile, so that no frame waits long for it.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics.h"
#include "platform/sdl/calm_blocks.h"
#include "platform/sdl/filled_blocks.h"
#include "platform/sdl/raster_cache.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/svg_size.h"

namespace rafilon {

// A frame's picture at one size.
struct Raster {
    SDL_Point asked{};          // the size in pixels it was made for
    int width = 0, height = 0;  // its own size, at most a pixel off the size asked
    // Its pixels (ARGB8888) for a layer that the software renderer samples
    // from its nearest texels, made for drawing turned (see turned_layer.h);
    // else nullptr.
    SurfaceHandle pixels;
    // Where its pixels hold anything, for a large layer of the software
    // renderer: found when it is made, or for pixels alone when first drawn.
    mutable std::unique_ptr<FilledBlocks> filled;
    // Where its pixels are calm, for a layer drawn turned: found when first needed.
    mutable std::unique_ptr<CalmBlocks> calm;
    // nullptr with no pixels: the file could not be rasterised. Made from the
    // pixels when first needed (SpriteStore::texture).
    mutable TextureHandle texture;
};

struct SpriteFrame {
    std::string path;
    std::vector<Raster> rasters;
    Raster stand_in;  // with a time budget: a small copy, drawn until a raster is made
};

struct Sprite {
    SpriteInfo info;
    std::vector<SpriteFrame> frames;
};

// A frame of a sprite about to be drawn XSCALE x YSCALE times its size.
struct WantedRaster {
    Sprite* sprite;
    int frame;
    double xscale, yscale;
    bool turned = false;  // drawn turned: see Raster::pixels
};

class SpriteStore {
  public:
    // A frame keeps its own raster for this many scales; past that (a scale that
    // animates) it is rasterised at steps of a sixteenth below 1 and powers of
    // two above, and scaled down to the size drawn.
    static constexpr std::size_t exact_scales_per_frame = 4;
    // No raster is larger than this on a side: enough for a full-window layer
    // of a 1440 x 2560 output to be copied at its own size, not scaled.
    static constexpr int largest_side = 4096;

    // With no time budget where there are threads, with threadless_frame_budget elsewhere.
    SpriteStore();

    // Reads the manifest in ART_DIR and the size of every file it names; the
    // textures are made with RENDERER. On failure returns false and sets ERROR to
    // a message naming the file at fault.
    bool load(SDL_Renderer* renderer, const std::string& art_dir, std::string& error);
    // Where rasters are kept between runs (the per-user cache folder unless told).
    void set_cache(RasterCache cache) { cache_ = std::move(cache); }

    // nullptr for an unknown sprite.
    Sprite* find(const std::string& name);
    std::unordered_map<std::string, SpriteInfo> infos() const;

    // Milliseconds of rasterising a frame in prepare(); 0, the default where
    // there are threads, makes everything there at once. A large raster is made
    // a band of rows at a time, and at least one band is made a frame.
    void set_frame_budget(double milliseconds) { frame_budget_ = milliseconds; }
    // Where there are no threads (the browser): enough for a screen's art in
    // a few tenths of a second, little enough that a frame stays well short of
    // a tenth.
    static constexpr double threadless_frame_budget = 20;
    // A band of a raster made in one go has about this many pixels.
    static constexpr int band_pixels = 1 << 17;
    // The small copy that stands in for a raster not made yet: this many times
    // smaller each way.
    static constexpr int stand_in_divisor = 6;

    // Output pixels per canvas unit. A change drops every raster made so far.
    void set_output_scale(double scale);
    // Frame FRAME of SPRITE (frame numbers wrap around its frames, as animations
    // count on) for drawing at XSCALE x YSCALE times its size (magnitudes), on
    // first use rasterised at that size on the output, or larger; nullptr when the
    // file cannot be rasterised. With a time budget a raster not made yet is
    // not made here: the frame's last raster made, or its small copy, stands in.
    const Raster* raster(Sprite& sprite, int frame, double xscale, double yscale);
    // RASTER's texture, made from its pixels if it has none yet; nullptr on failure.
    SDL_Texture* texture(const Raster& raster) const;
    // Rasterises what these drawings need that is not made yet (a new screen's
    // art, say): at once, in parallel where there are threads; or with a time
    // budget, in the order asked, then what earlier frames asked for, as much
    // as the budget allows. True when all of it is made, false while something
    // is drawn from a stand-in.
    bool prepare(const std::vector<WantedRaster>& wanted);
    // Rasters made so far, all sprites together.
    std::size_t raster_count() const;

  private:
    // Which raster of which frame a drawing takes, and whether it is made.
    struct Lookup {
        SpriteFrame* picture;
        SvgSize svg;
        SDL_Point size;
        const Raster* found;
        bool turned;
    };
    Lookup look_up(Sprite& sprite, int frame, double xscale, double yscale) const;
    // Whether A and B are the same picture at the same size.
    static bool same_raster(const Lookup& a, const Lookup& b);
    // A raster being made, whole or a band of rows at a time.
    struct Pending {
        Lookup lookup;
        bool in_bands;
        std::string document;                  // the file's text, for cutting bands from
        TextureHandle banded;                  // the raster, filled a band at a time
        SurfaceHandle shaped;                  // or the picture in its own shape, to be stretched
        SurfaceHandle pixels;                  // the raster made whole
        int rows, rows_made;                   // of BANDED or SHAPED
        std::unique_ptr<FilledBlocks> filled;  // of BANDED, for a large layer
    };
    // Keeps a new raster of PIXELS (nullptr: the file could not be rasterised),
    // with its FILLED blocks when they were found already.
    void keep(const Lookup& lookup, SurfaceHandle pixels,
              std::unique_ptr<FilledBlocks> filled = nullptr);
    // Whether a raster this size is a large layer (a quarter of the output or more).
    bool large(int width, int height) const;
    // Whether PIXELS are a large layer of the software renderer, in ARGB8888.
    bool large_layer(const SDL_Surface* pixels) const;
    // Where PIXELS hold anything, for a large layer of the software renderer
    // (drawn turned or not); else nullptr. Safe on any thread.
    std::unique_ptr<FilledBlocks> filled_blocks(const SDL_Surface* pixels) const;
    TextureHandle texture_of(SDL_Surface* pixels) const;
    // A texture of PIXELS (ARGB8888) that can be read back: in the software
    // renderer a streaming texture, locked, hands out its own pixels.
    TextureHandle readable_texture_of(const SDL_Surface& pixels) const;
    // RASTER, of LOOKUP's size, drawn from TEXTURE (nullptr: the file could not
    // be rasterised).
    void set_raster(Raster& raster, const Lookup& lookup, TextureHandle texture);
    void prepare_at_once(const std::vector<Lookup>& missing);
    bool prepare_in_budget(const std::vector<Lookup>& missing);
    // Starts making LOOKUP's raster.
    Pending start(const Lookup& lookup);
    // LOOKUP's picture at a size DIVISOR times smaller each way.
    static Lookup smaller(const Lookup& lookup, int divisor);
    // Makes the next band of JOB, or all of it when it is not made in bands;
    // true when its raster is complete.
    bool make_band(Pending& job);
    // What stands in for a raster not made yet; nullptr if nothing.
    const Raster* standing_in(const SpriteFrame& picture) const;

    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;  // the renderer is SDL's software one
    double output_scale_ = 1;
    double frame_budget_;
    std::vector<Pending> pending_;  // in the order last asked for
    std::unordered_map<std::string, Sprite> sprites_;
    RasterCache cache_{default_raster_cache_dir()};
};

}  // namespace rafilon
