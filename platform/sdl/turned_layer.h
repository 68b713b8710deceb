// A large raster drawn turned by the software renderer, which otherwise turns
// the whole raster into a new one every frame (several times the cost of the
// rest of the frame): here each output pixel the raster covers on the canvas
// is sampled once from its nearest texel, as the software renderer samples a
// turned layer of this size, and blended straight onto the output where its
// surface is known (see layer_blend.h); elsewhere the samples go into a
// picture one band of tiles high, which the renderer blends. Only the tiles
// of the output where the raster holds something are sampled and blended: a
// turned star of thin lines leaves much of the window as it was; and where
// all a tile's texels hold one value, once that is known (see calm_blocks.h),
// that value is blended without sampling.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/sdl/calm_blocks.h"
#include "platform/sdl/filled_blocks.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sprite_store.h"
#include "platform/sdl/tile_mask.h"

namespace rafilon {

// The bounds, in whole output pixels, of BOX turned ANGLE degrees
// counter-clockwise about CENTRE.
SDL_Rect turned_bounds(const SDL_FRect& box, double angle, SDL_FPoint centre);

// A raster drawn over BOX (output pixels, before turning) turned ANGLE
// degrees counter-clockwise about CENTRE, its output pixels turned back onto
// its texels.
class TurnedPlacement {
  public:
    TurnedPlacement(const Raster& raster, const SDL_FRect& box, float angle, SDL_FPoint centre);
    SDL_Rect bounds() const { return turned_bounds(box_, angle_, centre_); }
    // The texel under the output point CENTRE + (x, y).
    double texel_x(double x, double y) const {
        return (centre_.x + x * cos_ - y * sin_ - box_.x) * texels_x_;
    }
    double texel_y(double x, double y) const {
        return (centre_.y + x * sin_ + y * cos_ - box_.y) * texels_y_;
    }
    // The texels the output pixels of RECT may take, a texel wider each way for rounding.
    SDL_Rect footprint(const SDL_Rect& rect) const;
    double cos() const { return cos_; }
    double sin() const { return sin_; }
    double texels_x() const { return texels_x_; }  // a pixel's width in texels, unturned
    double texels_y() const { return texels_y_; }
    SDL_FPoint centre() const { return centre_; }

  private:
    SDL_FRect box_;
    SDL_FPoint centre_;
    double angle_, cos_, sin_, texels_x_, texels_y_;
};

class TurnedLayer {
  public:
    explicit TurnedLayer(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Whether RASTER is drawn here when turned: a layer sampled from its nearest texels.
    static bool takes(const Raster& raster);

    // Draws RASTER over BOX (output pixels, before turning) turned ANGLE degrees
    // counter-clockwise about CENTRE, clipped to AREA, in the colour and alpha of
    // TINT with BLEND; false when it cannot (the caller draws it as before).
    bool draw(const Raster& raster, const SDL_FRect& box, float angle, SDL_FPoint centre,
              const SDL_Rect& area, SDL_Color tint, SDL_BlendMode blend);
    // Marks in CHANGED the tiles of AREA where RASTER, drawn as by draw() over
    // BOX turned FROM degrees and then TO, may draw other pixels: all but
    // those whose samples fall on calm blocks of it (see calm_blocks.h),
    // where the turn moves no sample further than their reach.
    void mark_turn(const Raster& raster, const SDL_FRect& box, float from, float to,
                   SDL_FPoint centre, const SDL_Rect& area, TileMask& changed);
    // Copies RASTER unturned at its own size with its top left at AT, in the
    // colour and alpha of TINT with BLEND, leaving out the blocks where it holds
    // nothing (a glow fading out over part of the window); false when it
    // cannot, or where the raster's filled blocks are not known.
    bool copy_where_filled(const Raster& raster, SDL_Point at, SDL_Color tint, SDL_BlendMode blend);
    // The parts of a picture of WIDTH x HEIGHT with its top left at AT that
    // FILLED holds anything in, in 16-pixel blocks, leaving out those covered
    // (see set_covered).
    std::vector<SDL_Rect> filled_parts(const FilledBlocks& filled, int width, int height,
                                       SDL_Point at) const;
    // Copies the PARTS of TEXTURE (ARGB8888) to where they lie when its top left
    // is at AT, in the colour and alpha of TINT with BLEND (set on TEXTURE
    // too): blended here from PIXELS, the texture's own, or from the texture's
    // where the renderer hands them out, else copied by the renderer.
    void copy(SDL_Texture* texture, const std::vector<SDL_Rect>& parts, SDL_Point at,
              SDL_Color tint, SDL_BlendMode blend, const SDL_Surface* pixels = nullptr);
    // OUTPUT: the software renderer's output surface (ARGB8888 or XRGB8888),
    // blended onto here without going through a texture; nullptr where not known.
    void set_output(SDL_Surface* output) { output_ = output; }
    // Whether large layers are blended onto the output here (opaque texels
    // copied as they are, the output kept in the processor's cache).
    bool blends_onto_output() const { return output_ != nullptr; }
    // SEE_THROUGH: where an opaque picture drawn over the output later in the
    // frame lets anything through (output pixels). Until set again, the
    // blocks of the output it covers are left undrawn by draw() and
    // copy_where_filled(); nullptr: nothing covers the output.
    void set_covered(const FilledBlocks* see_through) { see_through_ = see_through; }
    // REDRAWN: the tiles of the output drawn this frame; until set again, the
    // output's other pixels are left as they are; nullptr: all are drawn.
    // Pictures being drawn on (not the output) are drawn whole.
    void set_redrawn(const TileMask* redrawn) { redrawn_ = redrawn; }
    // Drops the pixels kept (their rasters are remade at a new output scale).
    void forget();

  private:
    struct Texels {
        const SDL_Surface* pixels;
        const FilledBlocks* filled;
        std::unique_ptr<CalmBlocks>* calm;  // found when first asked for
    };
    // The raster's pixels (ARGB8888): those the store kept, else read back
    // from its texture once and kept until forget(); no pixels on failure.
    Texels texels_of(const Raster& raster);
    // The output surface when the bands can be blended onto it with BLEND
    // directly, the renderer's queue run first; else nullptr.
    SDL_Surface* direct_output(SDL_BlendMode blend);
    // The pixels of RASTER's texture read back; nullptr on failure.
    SurfaceHandle read_back(const Raster& raster);

    struct Source {
        const SDL_Texture* texture;
        SurfaceHandle pixels;
        std::unique_ptr<FilledBlocks> filled;
        std::unique_ptr<CalmBlocks> calm;
    };
    // The tiles drawn on the output, or nullptr where every pixel is (drawing
    // on a picture, or on every tile).
    const TileMask* output_redrawn() const;
    SDL_Renderer* renderer_;
    std::vector<Source> sources_;
    TextureHandle picture_;  // streaming, as wide as the area and a band of tiles high
    SDL_Point picture_size_{0, 0};
    SDL_Surface* output_ = nullptr;
    const FilledBlocks* see_through_ = nullptr;
    const TileMask* redrawn_ = nullptr;
    // Whether the output's pixels in [x1, x2) x [y1, y2) may show.
    bool uncovered(int x1, int y1, int x2, int y2) const {
        return !see_through_ || see_through_->any(x1, y1, x2, y2);
    }
};

}  // namespace rafilon
