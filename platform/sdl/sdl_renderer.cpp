#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/sdl/opaque_cover.h"
#include "platform/sdl/sdl_colour.h"
#include "platform/sdl/sprite_placement.h"
#include "platform/sdl/texture_pixels.h"

namespace rafilon {

namespace {

constexpr float pi = 3.14159265358979f;

SDL_Vertex vertex(float x, float y, SDL_Color colour, float u = 0, float v = 0) {
    return SDL_Vertex{SDL_FPoint{x, y}, colour, SDL_FPoint{u, v}};
}

// One step per two pixels of radius, within 4 to 24: radius 20 gives 10, radius 3 gives 4, radius
// 100 gives 24. Only a radius of 0 or less gives 0, which callers take to mean square corners.
int arc_segments(float radius) {
    return radius <= 0 ? 0 : std::clamp(static_cast<int>(radius / 2), 4, 24);
}

// The outline of a box with rounded corners, clockwise from the top edge's right
// end, SEGMENTS steps per corner (0 for square corners).
std::vector<SDL_FPoint> roundrect_points(float x1, float y1, float x2, float y2, float radius,
                                         int segments) {
    // The box must have x1 <= x2 and y1 <= y2, or the upper limit of this clamp falls below the
    // lower one.
    radius = std::clamp(radius, 0.0f, std::min(x2 - x1, y2 - y1) / 2);
    const SDL_FPoint centres[4] = {{x2 - radius, y1 + radius},
                                   {x2 - radius, y2 - radius},
                                   {x1 + radius, y2 - radius},
                                   {x1 + radius, y1 + radius}};
    // The count depends on the segments alone, 4 * (segments + 1), so two outlines made with the
    // same segments can be paired point by point even when their radii differ. Ten segments give
    // 44 points, none gives the four corners.
    std::vector<SDL_FPoint> points;
    points.reserve(static_cast<std::size_t>(4 * (segments + 1)));
    for (int corner = 0; corner < 4; ++corner) {
        // Corners at -90, 0, 90, 180 degrees (y downwards): top right first.
        const float start = -pi / 2 + static_cast<float>(corner) * pi / 2;
        for (int i = 0; i <= segments; ++i) {
            const float a = start + (segments > 0 ? (pi / 2) * static_cast<float>(i) /
                                                        static_cast<float>(segments)
                                                  : 0.0f);
            points.push_back({centres[corner].x + radius * std::cos(a),
                              centres[corner].y + radius * std::sin(a)});
        }
    }
    return points;
}

// About one step per pixel of radius, within 16 to 96: radius 10 gives 16, radius 50 gives 50,
// radius 200 gives 96.
int circle_segments(float radius) {
    return std::clamp(static_cast<int>(radius), 16, 96);
}

// The first point is not repeated at the end; add_fan() and add_band() close the ring by wrapping
// the index.
std::vector<SDL_FPoint> circle_points(float x, float y, float radius, int segments) {
    std::vector<SDL_FPoint> points;
    points.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({x + radius * std::cos(a), y + radius * std::sin(a)});
    }
    return points;
}

// A fan from the centre, which carries the box's colour there, so four different
// corner colours blend smoothly instead of along one diagonal.
void add_fan(const std::vector<SDL_FPoint>& points, const BoxGradient& gradient,
             std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    // The centre is the mean of the points, so the list must not be empty; fill() turns away fewer
    // than three points.
    SDL_FPoint centre{0, 0};
    for (const SDL_FPoint& p : points) {
        centre.x += p.x;
        centre.y += p.y;
    }
    centre.x /= static_cast<float>(points.size());
    centre.y /= static_cast<float>(points.size());
    // Indices count from the vertices already in the list, so a shape can be added behind others.
    const int first = static_cast<int>(vertices.size());
    vertices.push_back(vertex(centre.x, centre.y, gradient.at(centre.x, centre.y)));
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint& p = points[static_cast<std::size_t>(i)];
        vertices.push_back(vertex(p.x, p.y, gradient.at(p.x, p.y)));
        // The remainder joins the last point to the first. For four points and an empty list the
        // triangles are 0 1 2, 0 2 3, 0 3 4 and 0 4 1.
        indices.insert(indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % count});
    }
}

// The band between an outer outline and an inner one with as many points.
void add_band(const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner,
              const BoxGradient& gradient, std::vector<SDL_Vertex>& vertices,
              std::vector<int>& indices) {
    // Outer and inner points alternate, so pair i sits at first + 2i and first + 2i + 1. INNER is
    // read at each index of OUTER and must be at least as long.
    const int first = static_cast<int>(vertices.size());
    const int count = static_cast<int>(outer.size());
    for (std::size_t i = 0; i < outer.size(); ++i) {
        vertices.push_back(vertex(outer[i].x, outer[i].y, gradient.at(outer[i].x, outer[i].y)));
        vertices.push_back(vertex(inner[i].x, inner[i].y, gradient.at(inner[i].x, inner[i].y)));
    }
    for (int i = 0; i < count; ++i) {
        // Each step along the ring is a quad cut into two triangles. From pair 0 to pair 1 they
        // are 0 2 3 and 0 3 1, and the last pair wraps round to the first.
        const int o = first + 2 * i, n = first + 2 * ((i + 1) % count);
        indices.insert(indices.end(), {o, n, n + 1, o, n + 1, o + 1});
    }
}

}  // namespace

// Blends along the top and bottom edges by u, then between the two by v. With 0 and 200 at the
// top, 100 and 100 at the bottom, u = 0.25 and v = 0.5, a channel is 50 above and 100 below, so
// 75. Points outside the box take the colour of its edge, and a box without width or height uses
// its left or top colours. Alpha is the same all over.
SDL_Color BoxGradient::at(float x, float y) const {
    const float u = x2 > x1 ? std::clamp((x - x1) / (x2 - x1), 0.0f, 1.0f) : 0.0f;
    const float v = y2 > y1 ? std::clamp((y - y1) / (y2 - y1), 0.0f, 1.0f) : 0.0f;
    auto channel = [&](int (*part)(Colour)) {
        const float top = static_cast<float>(part(colours.top_left)) * (1 - u) +
                          static_cast<float>(part(colours.top_right)) * u;
        const float bottom = static_cast<float>(part(colours.bottom_left)) * (1 - u) +
                             static_cast<float>(part(colours.bottom_right)) * u;
        return static_cast<int>(std::lround(top * (1 - v) + bottom * v));
    };
    return to_sdl_colour(
        make_colour(channel(colour_red), channel(colour_green), channel(colour_blue)), alpha);
}

// The smaller of the two ratios makes the whole canvas fit, and the space left over is shared by
// both sides. If the canvas were 400 x 800, an output of 1000 x 1000 would give scale 1.25, left
// 250 and top 0. The offsets are whole pixels, so canvas_area() loses nothing when it cuts them to
// integers; a negative size gives scale 0.
Viewport letterbox(int width, int height) {
    const double scale = std::max(0.0, std::min(static_cast<double>(width) / canvas_width,
                                                static_cast<double>(height) / canvas_height));
    return Viewport{std::round((width - canvas_width * scale) / 2),
                    std::round((height - canvas_height * scale) / 2), scale};
}

namespace {

// Runs shorter than this are drawn as they are.
constexpr std::size_t shortest_baked_run = 2;
// Each picture is the size of the output.
constexpr std::size_t most_baked_runs = 4;
// A command that changes again within this many frames is drawn as it is
// until it has drawn the same for as long (see restless_commands.h).
constexpr int calm_frames = 16;

// VALUE at the precision it is drawn with, rounded through memory: GCC's C++
// may otherwise carry a double's precision past a conversion to float.
double drawn_precision(double value) {
    volatile float drawn = static_cast<float>(value);
    return drawn;
}

// A sprite drawn at these scales and this alpha shows something.
bool shows(float xscale, float yscale, float alpha) {
    // A negative scale counts as visible, because it mirrors the sprite.
    return alpha > 0 && xscale != 0 && yscale != 0;
}

}  // namespace

template <class Draw>
void SdlRenderer::on_redrawn(const SDL_Rect& bounds, Draw&& draw) {
    if (!partial_ || SDL_GetRenderTarget(renderer_)) {
        draw();
        return;
    }
    SDL_Rect clip{}, within = bounds;
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    if (clipped && !SDL_IntersectRect(&bounds, &clip, &within)) {
        return;
    }
    // Drawn once where it is drawn anew in full (see mark_whole_drawings).
    if (redrawn_.all_marked(within)) {
        if (redrawn_.any_marked(within)) {
            SDL_RenderSetClipRect(renderer_, &within);
            draw();
            SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
        }
        return;
    }
    redrawn_.for_each_part(within, [&](const SDL_Rect& part) {
        SDL_RenderSetClipRect(renderer_, &part);
        draw();
    });
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
}

void SdlRenderer::fill_rect(const SDL_FRect& box) {
    if (measuring_) {
        add_measured(box);
        return;
    }
    on_redrawn(outward(box, 1), [&] { SDL_RenderFillRectF(renderer_, &box); });
}

void SdlRenderer::add_measured(const SDL_FRect& box) {
    if (!measured_any_) {
        measured_ = box;
        measured_any_ = true;
        return;
    }
    const float right = std::max(measured_.x + measured_.w, box.x + box.w);
    const float bottom = std::max(measured_.y + measured_.h, box.y + box.h);
    measured_.x = std::min(measured_.x, box.x);
    measured_.y = std::min(measured_.y, box.y);
    measured_.w = right - measured_.x;
    measured_.h = bottom - measured_.y;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SpriteStore& sprites, AtlasFont& font)
    : renderer_(renderer),
      sprites_(sprites),
      font_(font),
      restless_(calm_frames),
      turned_(renderer) {
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    can_bake_ =
        known && (info.flags & SDL_RENDERER_TARGETTEXTURE) && SDL_RenderTargetSupported(renderer);
    software_ = known && (info.flags & SDL_RENDERER_SOFTWARE);
    // A picture baked on a clear texture holds premultiplied colours.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const TextureHandle probe(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
    if (probe && SDL_SetTextureBlendMode(probe.get(), premultiplied) == 0) {
        premultiplied_ = premultiplied;
    }
}

void SdlRenderer::set_viewport(const Viewport& viewport, int output_width, int output_height) {
    viewport_ = viewport;
    area_ = SDL_Rect{0, 0, output_width, output_height};
    line_width_ = std::max(1.0f, static_cast<float>(viewport.scale));
    output_width_ = output_width;
    output_height_ = output_height;
    bakes_.clear();
    previous_.clear();
    restless_.forget();
    opaque_parts_.clear();
    kept_frame_ = {};
    // At a new scale the rasters are remade, and a new texture may take a freed one's address.
    turned_.forget();
}

bool SdlRenderer::prepare_rasters(const std::vector<DrawCommand>& commands) {
    wanted_.clear();
    for (const DrawCommand& c : commands) {
        if (c.kind != DrawCommand::Kind::sprite && c.kind != DrawCommand::Kind::sprite_tiled) {
            continue;
        }
        // The scales as draw() hands them on, so that both ask for the same raster.
        const auto xscale = static_cast<float>(c.xscale), yscale = static_cast<float>(c.yscale);
        Sprite* sprite = sprites_.find(c.sprite);
        if (sprite && shows(xscale, yscale, static_cast<float>(c.alpha))) {
            wanted_.push_back({sprite, c.frame, std::fabs(xscale), std::fabs(yscale),
                               c.kind == DrawCommand::Kind::sprite && c.angle != 0});
        }
    }
    return sprites_.prepare(wanted_);
}

void SdlRenderer::begin_frame() {
    clear_pending_ = true;
    partial_ = false;
    if (!software_) {
        clear_if_pending();
    }
}

void SdlRenderer::clear_if_pending() {
    before_drawing(false);
}

void SdlRenderer::before_drawing(bool replaces_output) {
    // A picture being baked is drawn on meanwhile, not the output.
    if (!clear_pending_ || SDL_GetRenderTarget(renderer_)) {
        return;
    }
    clear_pending_ = false;
    if (replaces_output) {
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (!partial_) {
        SDL_RenderClear(renderer_);
        kept_frame_ = {};  // drawn whole again by the frame, if it draws
        return;
    }
    // Only the tiles drawn anew, whatever the clip.
    std::vector<SDL_Rect> parts;
    redrawn_.for_each_part(area_, [&](const SDL_Rect& part) { parts.push_back(part); });
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFillRects(renderer_, parts.data(), static_cast<int>(parts.size()));
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
}

void SdlRenderer::draw(const std::vector<DrawCommand>& frame) {
    // A frame that draws art from a stand-in is not baked, nor the next.
    const bool settled = prepare_rasters(frame);
    std::vector<DrawCommand> commands;
    commands.reserve(frame.size());
    for (const DrawCommand& c : frame) {
        commands.push_back(resolve(c));
    }
    std::vector<CommandRun> runs;
    if (can_bake_) {
        restless_.note(commands, previous_);
        runs = unchanged_runs(commands, previous_, true, shortest_baked_run, restless_.restless());
        if (runs.size() > most_baked_runs) {
            runs.resize(most_baked_runs);
        }
    }
    // The pictures the runs take: kept from the last frame where they draw the same.
    // (Room for the pictures made now, so that these stay where they are.)
    bakes_.reserve(bakes_.size() + runs.size());
    std::vector<Bake*> overs;
    for (const CommandRun& run : runs) {
        overs.push_back(kept_bake(commands, run));
    }
    // Where the output holds the last frame, only what changed is drawn.
    partial_ = false;
    if (settled && keeps_last_frame(runs, overs) && mark_changes(commands)) {
        mark_whole_drawings(commands, runs);
        partial_ = !redrawn_.all();
    }
    turned_.set_redrawn(partial_ ? &redrawn_ : nullptr);
    // What lies under the cover is hidden once the cover is drawn.
    const std::optional<Cover> cover = find_cover(commands);
    const auto draw_at = [&](std::size_t i) {
        if (cover && i < cover->index) {
            draw_around(commands[i], cover->rect);
        } else if (cover && i == cover->index) {
            draw_cover(commands[i], cover->rect);
        } else {
            draw(commands[i]);
        }
    };
    std::vector<Bake> kept;
    std::size_t next = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const CommandRun& run = runs[r];
        // Large layers leave out where the run's picture, kept from the last
        // frame, covers them.
        Bake* over = overs[r];
        turned_.set_covered(over ? see_through(*over) : nullptr);
        for (; next < run.first; ++next) {
            draw_at(next);
        }
        turned_.set_covered(nullptr);
        if (draw_baked(commands, run, over, kept)) {
            next = run.first + run.count;
        }
    }
    for (; next < commands.size(); ++next) {
        draw_at(next);
    }
    turned_.set_redrawn(nullptr);
    bakes_ = std::move(kept);
    if (can_bake_ && settled) {
        previous_ = std::move(commands);
        kept_frame_ =
            output_ ? KeptFrame{output_, output_->pixels, output_->w, output_->h} : KeptFrame{};
    } else {
        previous_.clear();
        kept_frame_ = {};
    }
}

bool SdlRenderer::draw_baked(const std::vector<DrawCommand>& commands, const CommandRun& run,
                             Bake* kept_from_last, std::vector<Bake>& kept) {
    const bool leading = run.first == 0;
    Bake* found = kept_from_last;
    if (!found) {
        const auto run_first = commands.begin() + static_cast<std::ptrdiff_t>(run.first);
        Bake bake{
            leading,
            std::vector<DrawCommand>(run_first, run_first + static_cast<std::ptrdiff_t>(run.count)),
            TextureHandle(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, output_width_,
                                            output_height_))};
        if (!bake.picture || SDL_SetRenderTarget(renderer_, bake.picture.get()) != 0) {
            return false;
        }
        // The leading run on the black canvas, any other on a clear picture.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, leading ? 255 : 0);
        SDL_RenderClear(renderer_);
        SDL_RenderSetClipRect(renderer_, &area_);
        for (std::size_t i = run.first; i < run.first + run.count; ++i) {
            draw(commands[i]);
        }
        // Over what changes, a renderer without a premultiplied blend takes
        // straight colours; the processor copies its own pixels fastest.
        if (!leading && premultiplied_ == SDL_BLENDMODE_INVALID) {
            bake.picture = streaming_copy(true);
        } else if (software_) {
            bake.picture = streaming_copy(false);
        }
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, &area_);
        if (!bake.picture) {
            return false;
        }
        bakes_.push_back(std::move(bake));
        found = &bakes_.back();
    }
    SDL_Texture* picture = found->picture.get();
    const SDL_BlendMode blend = leading                                   ? SDL_BLENDMODE_NONE
                                : premultiplied_ == SDL_BLENDMODE_INVALID ? SDL_BLENDMODE_BLEND
                                                                          : premultiplied_;
    SDL_SetTextureBlendMode(picture, blend);
    // The leading run's picture replaces every pixel of the output; another
    // is copied where it holds anything, once that is known.
    before_drawing(leading);
    turned_.copy(picture,
                 found->filled ? turned_.filled_parts(*found->filled, area_.w, area_.h, {0, 0})
                               : std::vector<SDL_Rect>{area_},
                 {0, 0}, {255, 255, 255, 255}, blend);
    kept.push_back(std::move(*found));
    return true;
}

SdlRenderer::Bake* SdlRenderer::kept_bake(const std::vector<DrawCommand>& commands,
                                          const CommandRun& run) {
    const bool leading = run.first == 0;
    const auto run_first = commands.begin() + static_cast<std::ptrdiff_t>(run.first);
    const auto run_end = run_first + static_cast<std::ptrdiff_t>(run.count);
    const auto found = std::find_if(bakes_.begin(), bakes_.end(), [&](const Bake& bake) {
        return bake.leading == leading && std::equal(run_first, run_end, bake.commands.begin(),
                                                     bake.commands.end(), same_drawing);
    });
    return found != bakes_.end() ? &*found : nullptr;
}

const FilledBlocks* SdlRenderer::see_through(Bake& bake) const {
    SDL_Texture* picture = bake.picture.get();
    Uint32 format = 0;
    int access = 0, width = 0, height = 0, pitch = 0;
    void* pixels = nullptr;
    // Pictures whose pixels the software renderer hands out: those of runs over what changes.
    if (!bake.see_through && !bake.leading && software_ &&
        SDL_QueryTexture(picture, &format, &access, &width, &height) == 0 &&
        format == SDL_PIXELFORMAT_ARGB8888 && access == SDL_TEXTUREACCESS_STREAMING &&
        SDL_LockTexture(picture, nullptr, &pixels, &pitch) == 0) {
        const SurfaceHandle view(SDL_CreateRGBSurfaceWithFormatFrom(
            pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
        if (view) {
            bake.see_through =
                std::make_unique<FilledBlocks>(*view, FilledBlocks::Counted::see_through);
            bake.filled = std::make_unique<FilledBlocks>(*view, FilledBlocks::Counted::filled);
        }
        SDL_UnlockTexture(picture);
    }
    return bake.see_through.get();
}

// A large sprite drawn where it hides all before it: unturned at its own size
// on whole pixels, with normal blending at full alpha, and a raster opaque over
// a quarter of the output at least. The last, which hides the most commands.
// Only where the processor draws: there the work saved is the most, and a
// raster's pixels are read back at once, not from a graphics card.
std::optional<SdlRenderer::Cover> SdlRenderer::find_cover(
    const std::vector<DrawCommand>& commands) {
    if (!software_) {
        return std::nullopt;
    }
    const long least = static_cast<long>(area_.w) * area_.h / 4;
    for (std::size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& c = commands[i];
        SDL_Rect box{};
        const Raster* raster = nullptr;
        if (c.kind != DrawCommand::Kind::sprite || c.state.blend != Blend::alpha ||
            alpha_byte(static_cast<float>(c.alpha)) != 255 || !copied_at_own_size(c, raster, box) ||
            !raster->texture ||
            static_cast<long>(raster->width) * raster->height * 4 <
                static_cast<long>(area_.w) * area_.h) {
            continue;
        }
        SDL_Rect hidden = opaque_rect(c, *raster);
        hidden.x += box.x;
        hidden.y += box.y;
        SDL_Rect on_area{};
        if (SDL_IntersectRect(&hidden, &area_, &on_area) &&
            static_cast<long>(on_area.w) * on_area.h >= least) {
            // The first command hides nothing.
            return i > 0 ? std::optional<Cover>(Cover{i, on_area}) : std::nullopt;
        }
    }
    return std::nullopt;
}

SDL_Rect SdlRenderer::opaque_rect(const DrawCommand& c, const Raster& raster) {
    for (const OpaquePart& part : opaque_parts_) {
        if (part.sprite == c.sprite && part.frame == c.frame && part.width == raster.width &&
            part.height == raster.height) {
            return part.rect;
        }
    }
    SDL_Rect rect{0, 0, 0, 0};
    // Where the raster's opaque texels are counted, one opaque all over, or
    // with too few to hide a quarter of the output, is not read back.
    const long least = static_cast<long>(area_.w) * area_.h / 4;
    if (raster.filled && raster.filled->opaque()) {
        rect = SDL_Rect{0, 0, raster.width, raster.height};
    } else if (!raster.filled || raster.filled->opaque_texels() >= least) {
        const SurfaceHandle read = raster.pixels ? nullptr
                                                 : read_texture(renderer_, raster.texture.get(),
                                                                raster.width, raster.height);
        if (const SDL_Surface* pixels = raster.pixels ? raster.pixels.get() : read.get()) {
            rect = largest_opaque_rect(*pixels);
        }
    }
    opaque_parts_.push_back({c.sprite, c.frame, raster.width, raster.height, rect});
    return rect;
}

void SdlRenderer::draw_around(const DrawCommand& c, const SDL_Rect& cover) {
    SDL_Rect box{};
    const Raster* raster = nullptr;
    const bool sprite =
        c.kind == DrawCommand::Kind::sprite || c.kind == DrawCommand::Kind::sprite_tiled;
    // Copies are clipped pixel for pixel; other drawings are drawn whole.
    if (!sprite || !copied_at_own_size(c, raster, box)) {
        draw(c);
        return;
    }
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    for (const SDL_Rect& part : around(clipped ? clip : area_, cover)) {
        SDL_RenderSetClipRect(renderer_, &part);
        draw(c);
    }
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
}

void SdlRenderer::draw_cover(const DrawCommand& c, const SDL_Rect& cover) {
    // Blended here, its opaque texels are copied as they are; SDL's unblended
    // copy would write past the processor's cache, and the layers drawn over
    // it then read the output back from memory.
    if (turned_.blends_onto_output()) {
        draw(c);
        return;
    }
    draw_around(c, cover);
    // Where it is opaque it replaces what lies under it: there it is copied
    // unblended, the cheapest copy, to the same bytes.
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_Rect opaque = cover;
    if (!clipped || SDL_IntersectRect(&cover, &clip, &opaque)) {
        const auto f = [](double value) { return static_cast<float>(value); };
        SDL_RenderSetClipRect(renderer_, &opaque);
        blend_ = SDL_BLENDMODE_NONE;
        draw_sprite(c.sprite, c.frame, f(c.x), f(c.y), f(c.xscale), f(c.yscale), f(c.angle), c.tint,
                    f(c.alpha));
    }
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
}

TextureHandle SdlRenderer::streaming_copy(bool straight_alpha) {
    SurfaceHandle pixels(
        SDL_CreateRGBSurfaceWithFormat(0, area_.w, area_.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixels || SDL_RenderReadPixels(renderer_, &area_, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                        pixels->pitch) != 0) {
        return nullptr;
    }
    for (int y = 0; straight_alpha && y < area_.h; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels->pixels) +
                                             static_cast<std::ptrdiff_t>(y) * pixels->pitch);
        for (int x = 0; x < area_.w; ++x) {
            const std::uint32_t p = row[x], a = p >> 24;
            if (a == 0 || a == 255) {
                continue;
            }
            const auto channel = [&](int shift) {
                return std::min(255u, (((p >> shift) & 0xFFu) * 255 + a / 2) / a) << shift;
            };
            row[x] = (a << 24) | channel(16) | channel(8) | channel(0);
        }
    }
    // Streaming, so that the software renderer hands out its pixels to be blended from.
    TextureHandle picture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, output_width_,
                                            output_height_));
    if (!picture || SDL_UpdateTexture(picture.get(), &area_, pixels->pixels, pixels->pitch) != 0) {
        return nullptr;
    }
    return picture;
}

void SdlRenderer::draw(const DrawCommand& c) {
    const auto f = [](double value) { return static_cast<float>(value); };
    blend_ = c.state.blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    halign_ = c.state.halign;
    valign_ = c.state.valign;
    shadow_softness_ = f(c.state.shadow.softness);
    shadow_dx_ = f(c.state.shadow.dx);
    shadow_dy_ = f(c.state.shadow.dy);
    shadow_opacity_ = f(c.state.shadow.opacity);
    using Kind = DrawCommand::Kind;
    // A sprite may replace the whole output (see draw_sprite).
    if (c.kind != Kind::sprite && !measuring_) {
        before_drawing(false);
    }
    switch (c.kind) {
        case Kind::sprite:
            draw_sprite(c.sprite, c.frame, f(c.x), f(c.y), f(c.xscale), f(c.yscale), f(c.angle),
                        c.tint, f(c.alpha));
            break;
        case Kind::sprite_tiled:
            draw_tiles(c.sprite, c.frame, SDL_FRect{f(c.x), f(c.y), f(c.x2), f(c.y2)}, f(c.xscale),
                       f(c.yscale), c.tint, f(c.alpha));
            break;
        case Kind::rectangle:
        case Kind::roundrect:
            draw_roundrect(f(c.x), f(c.y), f(c.x2), f(c.y2), f(c.radius), c.colours, f(c.alpha),
                           c.outline);
            break;
        case Kind::circle:
            draw_circle(f(c.x), f(c.y), f(c.radius), c.tint, f(c.alpha), c.outline);
            break;
        case Kind::triangle:
            draw_triangle(f(c.x), f(c.y), f(c.x2), f(c.y2), f(c.x3), f(c.y3), c.tint, f(c.alpha),
                          c.outline);
            break;
        case Kind::text:
            draw_text(f(c.x), f(c.y), c.text, f(c.xscale), f(c.yscale), f(c.angle), c.colours,
                      f(c.alpha));
            break;
    }
}

namespace {

// Copies RASTER to AT, turned ANGLE degrees counter-clockwise about ORIGIN
// (relative to AT's top left). Where the raster has the drawn size, the
// software renderer turns it in one filtered pass, without scaling.
void blit(SDL_Renderer* renderer, SDL_BlendMode blend, const Raster& raster, const Placement& at,
          Colour tint, float alpha, float angle = 0, SDL_FPoint origin = {0, 0}) {
    if (at.width <= 0 || at.height <= 0) {
        return;
    }
    SDL_Texture* texture = raster.texture.get();
    const SDL_Color colour = to_sdl_colour(tint, alpha);
    // Tint, alpha and blend mode stay on the texture after a copy, and a raster may be drawn again
    // with others, so they are set each time.
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_SetTextureBlendMode(texture, blend);
    const SDL_FRect target{at.left, at.top, at.width, at.height};
    // A sprite neither turned nor mirrored takes the plain copy, which needs no rotation centre.
    if (at.flip == SDL_FLIP_NONE && angle == 0) {
        SDL_RenderCopyF(renderer, texture, nullptr, &target);
    } else {
        // SDL turns clockwise for a positive angle.
        SDL_RenderCopyExF(renderer, texture, nullptr, &target, -static_cast<double>(angle), &origin,
                          at.flip);
    }
}

}  // namespace

// The sprite and its frame's raster for these scales; nullptr when nothing is to be drawn.
const Raster* SdlRenderer::visible_raster(const std::string& sprite, int frame, float xscale,
                                          float yscale, float alpha, Sprite*& found) {
    // FOUND may be set even when nullptr is returned, so callers test the raster first. The raster
    // is asked for with the scales' signs removed, just as prepare_rasters() asked for it.
    found = sprites_.find(sprite);
    if (!found || !shows(xscale, yscale, alpha)) {
        return nullptr;
    }
    return sprites_.raster(*found, frame, std::fabs(xscale), std::fabs(yscale));
}

void SdlRenderer::draw_sprite(const std::string& sprite, int frame, float x, float y, float xscale,
                              float yscale, float angle, Colour tint, float alpha) {
    Sprite* found = nullptr;
    const Raster* raster = visible_raster(sprite, frame, xscale, yscale, alpha, found);
    if (!raster) {
        return;
    }
    Placement at = place(found->info, static_cast<float>(viewport_.scale), x, y, xscale, yscale);
    snap_to_raster(at, *raster);
    const bool own_size = angle == 0 && pixel_for_pixel(at, *raster);
    before_drawing(own_size && alpha >= 1 &&
                   replaces_output(*raster, SDL_FRect{at.left, at.top, at.width, at.height}));
    // A raster kept as pixels alone is drawn here unturned too.
    if ((angle != 0 || !raster->texture) && at.flip == SDL_FLIP_NONE &&
        TurnedLayer::takes(*raster) &&
        turned_.draw(*raster, SDL_FRect{at.left, at.top, at.width, at.height}, angle,
                     SDL_FPoint{x, y}, area_, to_sdl_colour(tint, alpha), blend_)) {
        return;
    }
    if (!sprites_.texture(*raster)) {
        return;
    }
    // A large layer at its own size on whole pixels leaves out where it holds nothing.
    if (own_size && TurnedLayer::takes(*raster) &&
        turned_.copy_where_filled(*raster,
                                  SDL_Point{static_cast<int>(at.left), static_cast<int>(at.top)},
                                  to_sdl_colour(tint, alpha), blend_)) {
        return;
    }
    on_redrawn(drawn_bounds(at, angle, {x, y}), [&] {
        blit(renderer_, blend_, *raster, at, tint, alpha, angle,
             SDL_FPoint{x - at.left, y - at.top});
    });
}

bool SdlRenderer::replaces_output(const Raster& raster, const SDL_FRect& at) const {
    // Every pixel of an opaque raster blended pixel for pixel over the whole
    // output, unturned and not faded, replaces the output's.
    return blend_ == SDL_BLENDMODE_BLEND && raster.texture && raster.filled &&
           raster.filled->opaque() && at.x <= static_cast<float>(area_.x) &&
           at.y <= static_cast<float>(area_.y) &&
           at.x + at.w >= static_cast<float>(area_.x + area_.w) &&
           at.y + at.h >= static_cast<float>(area_.y + area_.h);
}

std::optional<SDL_FRect> SdlRenderer::first_tile(const std::string& sprite, int frame, float x,
                                                 float y, float xscale, float yscale, float alpha) {
    Sprite* found = nullptr;
    const Raster* raster = visible_raster(sprite, frame, xscale, yscale, alpha, found);
    if (!raster) {
        return std::nullopt;
    }
    Placement tile = place(found->info, static_cast<float>(viewport_.scale), x, y,
                           std::fabs(xscale), std::fabs(yscale));
    snap_to_raster(tile, *raster);
    if (tile.width < 1 || tile.height < 1) {
        return std::nullopt;  // nothing to see, and no endless tiling
    }
    // The copy a whole number of steps from the placed one that is the first to
    // reach the canvas area's top left.
    const auto area_left = static_cast<float>(area_.x), area_top = static_cast<float>(area_.y);
    return SDL_FRect{tile.left - std::ceil((tile.left - area_left) / tile.width) * tile.width,
                     tile.top - std::ceil((tile.top - area_top) / tile.height) * tile.height,
                     tile.width, tile.height};
}

void SdlRenderer::draw_tiles(const std::string& sprite, int frame, const SDL_FRect& first,
                             float xscale, float yscale, Colour tint, float alpha) {
    Sprite* found = nullptr;
    const Raster* raster = visible_raster(sprite, frame, xscale, yscale, alpha, found);
    if (!raster || first.w < 1 || first.h < 1 || !sprites_.texture(*raster)) {
        return;
    }
    // A large layer at its own size leaves out where it holds nothing.
    const bool own_size = first.w == static_cast<float>(raster->width) &&
                          first.h == static_cast<float>(raster->height) &&
                          TurnedLayer::takes(*raster);
    for_each_tile_copy(first, area_, [&](const Placement& at) {
        if (!own_size ||
            !turned_.copy_where_filled(
                *raster, SDL_Point{static_cast<int>(at.left), static_cast<int>(at.top)},
                to_sdl_colour(tint, alpha), blend_)) {
            on_redrawn(drawn_bounds(at, 0, {}),
                       [&] { blit(renderer_, blend_, *raster, at, tint, alpha); });
        }
    });
}

const Raster* SdlRenderer::placed_raster(const DrawCommand& c, Placement& at) {
    const auto f = [](double value) { return static_cast<float>(value); };
    Sprite* found = nullptr;
    const Raster* raster =
        visible_raster(c.sprite, c.frame, f(c.xscale), f(c.yscale), f(c.alpha), found);
    if (!raster) {
        return nullptr;
    }
    if (c.kind == DrawCommand::Kind::sprite_tiled) {
        at = Placement{f(c.x), f(c.y), f(c.x2), f(c.y2), SDL_FLIP_NONE};
        return raster;
    }
    at = place(found->info, static_cast<float>(viewport_.scale), f(c.x), f(c.y), f(c.xscale),
               f(c.yscale));
    snap_to_raster(at, *raster);
    return raster;
}

bool SdlRenderer::copied_at_own_size(const DrawCommand& c, const Raster*& raster, SDL_Rect& box) {
    Placement at{};
    raster = placed_raster(c, at);
    if (!raster) {
        return false;
    }
    if (c.kind == DrawCommand::Kind::sprite_tiled) {
        box = SDL_Rect{0, 0, raster->width, raster->height};
        return at.width == static_cast<float>(raster->width) &&
               at.height == static_cast<float>(raster->height);
    }
    box = SDL_Rect{static_cast<int>(at.left), static_cast<int>(at.top), raster->width,
                   raster->height};
    return c.angle == 0 && pixel_for_pixel(at, *raster);
}

DrawCommand SdlRenderer::resolve(const DrawCommand& c) {
    const auto f = drawn_precision;
    const double scale = viewport_.scale;
    const auto x_at = [&](double x) { return f(viewport_.left + x * scale); };
    const auto y_at = [&](double y) { return f(viewport_.top + y * scale); };
    const auto length = [&](double units) { return f(units * scale); };
    DrawCommand r;
    r.kind = c.kind;
    r.state.blend = c.state.blend;
    r.alpha = f(c.alpha);
    using Kind = DrawCommand::Kind;
    switch (c.kind) {
        case Kind::sprite:
            r.sprite = c.sprite;
            r.frame = c.frame;
            r.x = x_at(c.x);
            r.y = y_at(c.y);
            r.xscale = f(c.xscale);
            r.yscale = f(c.yscale);
            r.angle = f(c.angle);
            r.tint = c.tint;
            break;
        case Kind::sprite_tiled: {
            r.sprite = c.sprite;
            r.frame = c.frame;
            r.xscale = f(c.xscale);
            r.yscale = f(c.yscale);
            r.tint = c.tint;
            const std::optional<SDL_FRect> first =
                first_tile(c.sprite, c.frame, static_cast<float>(x_at(c.x)),
                           static_cast<float>(y_at(c.y)), static_cast<float>(r.xscale),
                           static_cast<float>(r.yscale), static_cast<float>(r.alpha));
            if (first) {
                r.x = first->x;
                r.y = first->y;
                r.x2 = first->w;
                r.y2 = first->h;
            } else {
                r.alpha = 0;  // nothing drawn
            }
            break;
        }
        case Kind::rectangle:
        case Kind::roundrect:
            r.x = x_at(c.x);
            r.y = y_at(c.y);
            r.x2 = x_at(c.x2);
            r.y2 = y_at(c.y2);
            r.radius = length(c.radius);
            r.colours = c.colours;
            r.outline = c.outline;
            break;
        case Kind::circle:
            r.x = x_at(c.x);
            r.y = y_at(c.y);
            r.radius = length(c.radius);
            r.tint = c.tint;
            r.outline = c.outline;
            break;
        case Kind::triangle:
            r.x = x_at(c.x);
            r.y = y_at(c.y);
            r.x2 = x_at(c.x2);
            r.y2 = y_at(c.y2);
            r.x3 = x_at(c.x3);
            r.y3 = y_at(c.y3);
            r.tint = c.tint;
            r.outline = c.outline;
            break;
        case Kind::text:
            r.state.halign = c.state.halign;
            r.state.valign = c.state.valign;
            r.state.shadow = {f(c.state.shadow.softness), f(c.state.shadow.dx),
                              f(c.state.shadow.dy), f(c.state.shadow.opacity)};
            r.x = x_at(c.x);
            r.y = y_at(c.y);
            r.xscale = length(c.xscale);
            r.yscale = length(c.yscale);
            r.angle = f(c.angle);
            r.colours = c.colours;
            r.text = c.text;
            break;
    }
    return r;
}

void SdlRenderer::draw_geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                                const std::vector<int>& indices) {
    if (vertices.empty()) {
        return;
    }
    SDL_Rect bounds = area_;
    if (measuring_ || partial_) {
        float left = vertices[0].position.x, top = vertices[0].position.y;
        float right = left, bottom = top;
        for (const SDL_Vertex& v : vertices) {
            left = std::min(left, v.position.x);
            right = std::max(right, v.position.x);
            top = std::min(top, v.position.y);
            bottom = std::max(bottom, v.position.y);
        }
        const SDL_FRect box{left, top, right - left, bottom - top};
        if (measuring_) {
            add_measured(box);
            return;
        }
        bounds = outward(box, 1);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend_);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend_);
    }
    on_redrawn(bounds, [&] {
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    });
}

// The polygon OUTER filled, or with INNER given, the band between the two.
void SdlRenderer::fill(const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner,
                       const BoxGradient& gradient) {
    if (outer.size() < 3) {
        return;
    }
    vertices_.clear();
    indices_.clear();
    // Equal counts select the band, so callers make both outlines with the same number of
    // segments. An empty INNER means a solid shape.
    if (inner.size() == outer.size()) {
        add_band(outer, inner, gradient, vertices_, indices_);
    } else {
        add_fan(outer, gradient, vertices_, indices_);
    }
    draw_geometry(nullptr, vertices_, indices_);
}

// A box as a grid of quads, close to a true bilinear blend of four corner colours.
// A box of one colour is a plain fill: the software renderer turns such quads
// into fills that ignore additive blending.
void SdlRenderer::fill_grid(const BoxGradient& gradient) {
    const CornerColours& corners = gradient.colours;
    if (corners.top_left == corners.top_right && corners.top_left == corners.bottom_right &&
        corners.top_left == corners.bottom_left) {
        const SDL_Color colour = to_sdl_colour(corners.top_left, gradient.alpha);
        const SDL_FRect box{gradient.x1, gradient.y1, gradient.x2 - gradient.x1,
                            gradient.y2 - gradient.y1};
        SDL_SetRenderDrawBlendMode(renderer_, blend_);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        fill_rect(box);
        return;
    }
    constexpr int cells = 4;
    vertices_.clear();
    indices_.clear();
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const float x =
                gradient.x1 + (gradient.x2 - gradient.x1) * static_cast<float>(column) / cells;
            const float y =
                gradient.y1 + (gradient.y2 - gradient.y1) * static_cast<float>(row) / cells;
            vertices_.push_back(vertex(x, y, gradient.at(x, y)));
        }
    }
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const int a = row * (cells + 1) + column, b = a + 1, c = a + cells + 2,
                      d = a + cells + 1;
            indices_.insert(indices_.end(), {a, b, c, a, c, d});
        }
    }
    draw_geometry(nullptr, vertices_, indices_);
}

// A box of one colour with rounded corners: three rectangles (plain fills, the
// cheapest drawing there is) and a fan of triangles in each corner, on whole
// pixels so that they meet without a seam or an overlap.
void SdlRenderer::fill_rounded(float x1, float y1, float x2, float y2, float radius, int segments,
                               SDL_Color colour) {
    x1 = std::round(x1);
    y1 = std::round(y1);
    x2 = std::round(x2);
    y2 = std::round(y2);
    const float r = std::min(std::round(radius), std::floor(std::min(x2 - x1, y2 - y1) / 2));
    SDL_SetRenderDrawBlendMode(renderer_, blend_);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    const SDL_FRect bands[3] = {{x1, y1 + r, x2 - x1, y2 - y1 - 2 * r},
                                {x1 + r, y1, x2 - x1 - 2 * r, r},
                                {x1 + r, y2 - r, x2 - x1 - 2 * r, r}};
    for (const SDL_FRect& band : bands) {
        if (band.w > 0 && band.h > 0) {
            fill_rect(band);
        }
    }
    if (r <= 0) {
        return;
    }
    vertices_.clear();
    indices_.clear();
    // Corners at -90, 0, 90, 180 degrees (y downwards): top right first.
    const SDL_FPoint centres[4] = {
        {x2 - r, y1 + r}, {x2 - r, y2 - r}, {x1 + r, y2 - r}, {x1 + r, y1 + r}};
    for (int corner = 0; corner < 4; ++corner) {
        const int first = static_cast<int>(vertices_.size());
        const SDL_FPoint c = centres[corner];
        vertices_.push_back(vertex(c.x, c.y, colour));
        const float start = -pi / 2 + static_cast<float>(corner) * pi / 2;
        for (int i = 0; i <= segments; ++i) {
            const float a = start + (pi / 2) * static_cast<float>(i) / static_cast<float>(segments);
            vertices_.push_back(vertex(c.x + r * std::cos(a), c.y + r * std::sin(a), colour));
            if (i > 0) {
                indices_.insert(indices_.end(), {first, first + i, first + i + 1});
            }
        }
    }
    draw_geometry(nullptr, vertices_, indices_);
}

void SdlRenderer::draw_roundrect(float x1, float y1, float x2, float y2, float radius,
                                 CornerColours colours, float alpha, bool outline) {
    // Corners given in reverse are put in order, and the colours change places with them so that
    // each stays at its own spot on the output. The clamp of the radius below and
    // roundrect_points() both need ordered corners.
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(colours.top_left, colours.top_right);
        std::swap(colours.bottom_left, colours.bottom_right);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
        std::swap(colours.top_left, colours.bottom_left);
        std::swap(colours.top_right, colours.bottom_right);
    }
    const BoxGradient gradient{x1, y1, x2, y2, colours, alpha};
    radius = std::clamp(radius, 0.0f, std::min(x2 - x1, y2 - y1) / 2);
    const int segments = arc_segments(radius);
    // An outline too thin to leave a hole is drawn solid: with a line of 2, any box up to 4 wide
    // or high. This also ensures that the inner box made below has a positive size.
    const bool filled = !outline || x2 - x1 <= 2 * line_width_ || y2 - y1 <= 2 * line_width_;
    if (filled && segments == 0) {
        fill_grid(gradient);
        return;
    }
    const bool one_colour = colours.top_left == colours.top_right &&
                            colours.top_left == colours.bottom_right &&
                            colours.top_left == colours.bottom_left;
    // The cheaper way with plain fills works only for a single colour; a rounded box with mixed
    // corners goes through the fan below.
    if (filled && one_colour) {
        fill_rounded(x1, y1, x2, y2, radius, segments, to_sdl_colour(colours.top_left, alpha));
        return;
    }
    const std::vector<SDL_FPoint> outer = roundrect_points(x1, y1, x2, y2, radius, segments);
    if (filled) {
        fill(outer, {}, gradient);
        return;
    }
    const float line = line_width_;
    // The inner box moves in by the line's width and its radius shrinks by as much, so the band
    // stays equally thick round the corners: radius 10 with a line of 2 gives 8 inside. It uses
    // the outer box's segments even where its own radius reaches 0, because fill() needs matching
    // counts.
    fill(outer,
         roundrect_points(x1 + line, y1 + line, x2 - line, y2 - line, std::max(0.0f, radius - line),
                          segments),
         gradient);
}

void SdlRenderer::draw_circle(float x, float y, float radius, Colour colour, float alpha,
                              bool outline) {
    if (radius <= 0) {
        return;
    }
    const CornerColours colours = all_corners(colour);
    const int segments = circle_segments(radius);
    const std::vector<SDL_FPoint> outer = circle_points(x, y, radius, segments);
    // A ring whose line would reach the centre is drawn as a full disc.
    if (!outline || radius <= line_width_) {
        fill(outer, {},
             BoxGradient{x - radius, y - radius, x + radius, y + radius, colours, alpha});
        return;
    }
    // The inner circle takes the outer one's segment count rather than one from its own smaller
    // radius, so that the points pair up at the same angles.
    fill(outer, circle_points(x, y, radius - line_width_, segments),
         BoxGradient{x - radius, y - radius, x + radius, y + radius, colours, alpha});
}

void SdlRenderer::draw_triangle(float x1, float y1, float x2, float y2, float x3, float y3,
                                Colour colour, float alpha, bool outline) {
    const std::vector<SDL_FPoint> outer{{x1, y1}, {x2, y2}, {x3, y3}};
    const CornerColours colours = all_corners(colour);
    // An empty box makes BoxGradient::at() return the top left colour for any point, which is
    // enough for a shape of one colour.
    const BoxGradient gradient{0, 0, 0, 0, colours, alpha};
    // The inner outline shrinks the triangle about its incentre so that every
    // edge moves in by the line's width.
    const float a = std::hypot(x2 - x3, y2 - y3), b = std::hypot(x1 - x3, y1 - y3),
                c = std::hypot(x1 - x2, y1 - y2);
    const float perimeter = a + b + c;
    const float area = std::fabs((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2;
    // The radius of the inscribed circle is twice the area over the perimeter. Corners (0, 0),
    // (40, 0) and (0, 30) give area 600 and perimeter 120, so 10. Three equal points have no
    // perimeter and give 0.
    const float inradius = perimeter > 0 ? 2 * area / perimeter : 0;
    // The line is at least 1 wide once the viewport is set, so flat triangles end here and the
    // divisions below never meet a zero perimeter or inradius.
    if (!outline || inradius <= line_width_) {
        fill(outer, {}, gradient);
        return;
    }
    const SDL_FPoint incentre{(a * x1 + b * x2 + c * x3) / perimeter,
                              (a * y1 + b * y2 + c * y3) / perimeter};
    // Scaling about the incentre moves all three edges in by the same distance. In the triangle of
    // sides 30, 40 and 50 with a line of 2, the factor is 0.8 about (10, 10), and the inner
    // corners are (2, 2), (34, 2) and (2, 26).
    const float shrink = (inradius - line_width_) / inradius;
    std::vector<SDL_FPoint> inner;
    for (const SDL_FPoint& p : outer) {
        inner.push_back(
            {incentre.x + (p.x - incentre.x) * shrink, incentre.y + (p.y - incentre.y) * shrink});
    }
    fill(outer, inner, gradient);
}

}  // namespace rafilon
