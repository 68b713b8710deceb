// Draws a frame's draw list with an SDL renderer. Canvas units become output
// pixels here, once, through the viewport: positions, sizes, radii and text
// scales are multiplied out, so sprites are drawn from rasters of their size on
// the output and text from glyphs of its pixel size. Sprites are copies, turned
// or not, pixel for pixel where the raster has the drawn size; shapes and text
// are SDL_RenderGeometry triangles with a colour per vertex. Runs of commands
// that draw as in the previous frame, compared as drawn here (in output pixels,
// at float precision), are baked into a picture and copied from it while they
// stay the same (see baked_runs.h). With the software renderer, what lies under
// a large opaque layer is drawn only around it (see opaque_cover.h), and a
// frame is drawn only on the tiles of the output where it may differ from the
// frame before, whose pixels the output keeps (see tile_mask.h).
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics.h"
#include "platform/sdl/atlas_font.h"
#include "platform/sdl/baked_runs.h"
#include "platform/sdl/restless_commands.h"
#include "platform/sdl/sprite_placement.h"
#include "platform/sdl/sprite_store.h"
#include "platform/sdl/tile_mask.h"
#include "platform/sdl/turned_layer.h"

namespace rafilon {

// Where the canvas lands on the output: the point (x, y) in canvas units is
// drawn at (left + x * scale, top + y * scale) pixels.
struct Viewport {
    double left = 0, top = 0, scale = 1;
    bool operator==(const Viewport& other) const {
        return left == other.left && top == other.top && scale == other.scale;
    }
};

// The canvas letterboxed into an output of WIDTH x HEIGHT pixels: one scale,
// centred, on whole pixels.
Viewport letterbox(int width, int height);

// The four corner colours spread bilinearly over a box, with one alpha.
struct BoxGradient {
    float x1, y1, x2, y2;
    CornerColours colours;
    float alpha;
    SDL_Color at(float x, float y) const;
};

class SdlRenderer {
  public:
    // SPRITES and FONT outlive this object; their textures are RENDERER's.
    SdlRenderer(SDL_Renderer* renderer, SpriteStore& sprites, AtlasFont& font);

    // OUTPUT_WIDTH x OUTPUT_HEIGHT: the output's size in pixels.
    void set_viewport(const Viewport& viewport, int output_width, int output_height);
    // OUTPUT: the software renderer's output surface, blended onto directly
    // where that is cheaper; nullptr where it is not known.
    void set_output(SDL_Surface* output) {
        output_ = output;
        turned_.set_output(output);
    }
    // Whether a frame on a known output draws only the tiles where it may
    // differ from the frame before (true at first); false: every pixel.
    void set_redraws_changes(bool redraws) { redraws_changes_ = redraws; }
    // Starts a frame on an output all black: cleared at once, or with the
    // software renderer before the first drawing on it, and not at all where
    // that drawing replaces every pixel (the picture of the frame's first
    // commands baked on black, or an opaque layer over the whole output).
    void begin_frame();
    void draw(const std::vector<DrawCommand>& frame);
    // Clears the output if the frame has not done so yet, before it is shown or read.
    void clear_if_pending();
    // The art the frame draws rasterised (see SpriteStore::prepare); false
    // while some of it is drawn from a stand-in. draw() does this first.
    bool prepare_rasters(const std::vector<DrawCommand>& commands);

  private:
    // A picture of commands drawn together, used wherever a frame has a run
    // of commands that draw the same.
    struct Bake {
        bool leading;  // drawn on the black canvas, opaque; else on a clear picture
        std::vector<DrawCommand> commands;
        TextureHandle picture;
        // Of a picture over what changes, where it lets that through and where
        // it holds anything, once found.
        std::unique_ptr<FilledBlocks> see_through = nullptr;
        std::unique_ptr<FilledBlocks> filled = nullptr;
    };
    // The run drawn from its picture: KEPT_FROM_LAST, the one kept from the
    // last frame (see kept_bake), else one made now; false when no picture can
    // be made. The picture drawn goes into KEPT.
    bool draw_baked(const std::vector<DrawCommand>& commands, const CommandRun& run,
                    Bake* kept_from_last, std::vector<Bake>& kept);
    // The picture kept from the last frame of the commands of RUN; nullptr if none.
    Bake* kept_bake(const std::vector<DrawCommand>& commands, const CommandRun& run);
    // Where BAKE's picture, laid over what changes, lets that through: found
    // from its pixels when it is first kept for another frame (many are not),
    // with where it holds anything; nullptr where they cannot be read.
    const FilledBlocks* see_through(Bake& bake) const;
    // The picture being drawn (the render target) read back into a texture
    // whose pixels the software renderer hands out; with STRAIGHT_ALPHA, baked
    // on clear, its colours divided by their alpha, for a renderer that cannot
    // blend premultiplied colours; nullptr on failure.
    TextureHandle streaming_copy(bool straight_alpha);
    // The command that hides the most of what is drawn before it, and where.
    struct Cover {
        std::size_t index;
        SDL_Rect rect;  // output pixels
    };
    std::optional<Cover> find_cover(const std::vector<DrawCommand>& commands);
    // Where RASTER, C's, is opaque (see opaque_cover.h), found once per raster.
    SDL_Rect opaque_rect(const DrawCommand& c, const Raster& raster);
    // Draws C, a resolved command, where COVER will not hide it.
    void draw_around(const DrawCommand& c, const SDL_Rect& cover);
    // Draws C, the resolved cover, COVER being where it is opaque.
    void draw_cover(const DrawCommand& c, const SDL_Rect& cover);
    // Whether C, a resolved sprite, is copied pixel for pixel: unturned, unmirrored,
    // its raster at its own size on whole pixels (tiled: each copy); RASTER and
    // BOX (a copy's place) are set when it is.
    bool copied_at_own_size(const DrawCommand& c, const Raster*& raster, SDL_Rect& box);
    // Draws a resolved command.
    void draw(const DrawCommand& c);

    // Drawing only what changed (sdl_redrawn_tiles.cpp). Whether the output
    // holds the last frame, drawn with the same pictures as RUNS now take
    // (OVERS: the picture kept for each), so that only changes need drawing.
    bool keeps_last_frame(const std::vector<CommandRun>& runs,
                          const std::vector<Bake*>& overs) const;
    // Marks in redrawn_ the tiles where COMMANDS, resolved, may draw other
    // pixels than previous_ did; false where so many change that the frame
    // is better drawn whole.
    bool mark_changes(const std::vector<DrawCommand>& commands);
    // Marks the tiles where C, resolved, may draw anything.
    void mark_drawn(const DrawCommand& c);
    // Marks all of each drawing by the renderer's own means (not blended
    // here), outside RUNS, that a marked tile touches: clipped to its own
    // bounds alone, it draws as it would unclipped, and once, not once a part.
    void mark_whole_drawings(const std::vector<DrawCommand>& commands,
                             const std::vector<CommandRun>& runs);
    // Where C, resolved, may draw when drawn by the renderer's own means; an
    // empty box where it is blended here.
    SDL_Rect renderer_bounds(const DrawCommand& c);
    // Marks the tiles where RASTER, drawn at its own size with its top left at
    // AT, holds anything (all it covers where that is not known).
    void mark_filled(const Raster& raster, SDL_Point at);
    // Where C, a resolved shape or text, draws: its triangles' and boxes' bounds.
    SDL_Rect measured_bounds(const DrawCommand& c);
    // Calls DRAW, an SDL drawing within BOUNDS (output pixels), clipped to
    // each part of BOUNDS drawn this frame; once where every pixel is.
    template <class Draw>
    void on_redrawn(const SDL_Rect& bounds, Draw&& draw);
    void fill_rect(const SDL_FRect& box);  // with the draw colour and blend set
    void add_measured(const SDL_FRect& box);
    // Called before drawing on the output: clears it first if the frame has
    // not, unless the drawing REPLACES_OUTPUT, every pixel of it.
    void before_drawing(bool replaces_output);
    // Whether RASTER drawn at AT (output pixels) unturned, with BLEND_ and no
    // fading, replaces every pixel of the output.
    bool replaces_output(const Raster& raster, const SDL_FRect& at) const;
    // Positions below are output pixels; sprite scales are the canvas's.
    void draw_sprite(const std::string& sprite, int frame, float x, float y, float xscale,
                     float yscale, float angle, Colour tint, float alpha);
    const Raster* visible_raster(const std::string& sprite, int frame, float xscale, float yscale,
                                 float alpha, Sprite*& found);
    // The raster C, a resolved sprite, draws and where: placed and snapped to
    // the raster, or for a tiled one its first copy; nullptr where nothing is drawn.
    const Raster* placed_raster(const DrawCommand& c, Placement& at);
    // The command as drawn here: places and lengths in output pixels, numbers at
    // the precision they are drawn with, and only what its kind draws with, so
    // that two equal resolved commands draw the same pixels. A tiled sprite is
    // placed by its copy that first reaches the output's top left (x, y; its
    // size x2, y2), the same while the rounded places of its copies are.
    DrawCommand resolve(const DrawCommand& c);
    // Where the copies of a tiled sprite start, or nothing to draw.
    std::optional<SDL_FRect> first_tile(const std::string& sprite, int frame, float x, float y,
                                        float xscale, float yscale, float alpha);
    void draw_tiles(const std::string& sprite, int frame, const SDL_FRect& first, float xscale,
                    float yscale, Colour tint, float alpha);
    void draw_roundrect(float x1, float y1, float x2, float y2, float radius, CornerColours colours,
                        float alpha, bool outline);
    void draw_circle(float x, float y, float radius, Colour colour, float alpha, bool outline);
    void draw_triangle(float x1, float y1, float x2, float y2, float x3, float y3, Colour colour,
                       float alpha, bool outline);
    // XSCALE and YSCALE: output pixels per font unit.
    void draw_text(float x, float y, const Text& text, float xscale, float yscale, float angle,
                   CornerColours colours, float alpha);
    void fill(const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner,
              const BoxGradient& gradient);
    void fill_grid(const BoxGradient& gradient);
    void fill_rounded(float x1, float y1, float x2, float y2, float radius, int segments,
                      SDL_Color colour);
    void draw_geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                       const std::vector<int>& indices);

    SDL_Renderer* renderer_;
    SpriteStore& sprites_;
    AtlasFont& font_;
    bool can_bake_ = false;       // the renderer draws onto textures
    bool software_ = false;       // the processor draws
    bool clear_pending_ = false;  // the frame's output is not cleared yet
    bool redraws_changes_ = true;
    SDL_Surface* output_ = nullptr;  // see set_output
    // The output all of whose pixels the last frame (previous_) drew; empty
    // where none is known.
    struct KeptFrame {
        const SDL_Surface* surface = nullptr;
        const void* pixels = nullptr;
        int width = 0, height = 0;
    } kept_frame_;
    TileMask redrawn_;      // the tiles drawn this frame where partial_
    bool partial_ = false;  // this frame draws only redrawn_
    // While measuring (measured_bounds), drawings add their bounds here instead.
    bool measuring_ = false;
    SDL_FRect measured_{};
    bool measured_any_ = false;
    SDL_BlendMode premultiplied_ = SDL_BLENDMODE_INVALID;  // if the renderer has it
    std::vector<DrawCommand> previous_;                    // the last frame's, resolved
    std::vector<Bake> bakes_;
    RestlessCommands restless_;
    struct OpaquePart {
        std::string sprite;
        int frame, width, height;
        SDL_Rect rect;
    };
    std::vector<OpaquePart> opaque_parts_;  // for the rasters of this output scale
    TurnedLayer turned_;
    int output_width_ = canvas_width, output_height_ = canvas_height;
    Viewport viewport_;
    SDL_Rect area_{0, 0, canvas_width, canvas_height};  // the output, all drawn on
    float line_width_ = 1;                              // outlines: one unit, at least a pixel
    // The state of the command being drawn.
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    HAlign halign_ = HAlign::left;
    VAlign valign_ = VAlign::top;
    float shadow_softness_ = 0, shadow_dx_ = 0, shadow_dy_ = 0, shadow_opacity_ = 0;
    std::vector<WantedRaster> wanted_;  // reused from frame to frame
    std::vector<SDL_Vertex> vertices_;  // reused from call to call
    std::vector<int> indices_;
};

}  // namespace rafilon
