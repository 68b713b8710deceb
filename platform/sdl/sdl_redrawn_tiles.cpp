// Which tiles of the output a frame draws anew: where a command drawn
// otherwise than in the frame before may draw, as it was and as it is; the
// other tiles keep the frame before's pixels, which are this frame's too.
#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sprite_placement.h"

namespace rafilon {

namespace {

float f(double value) {
    return static_cast<float>(value);
}

// Whether B is A drawn at another angle, neither unturned.
bool only_turned(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == DrawCommand::Kind::sprite && b.kind == DrawCommand::Kind::sprite &&
           a.sprite == b.sprite && a.frame == b.frame && a.x == b.x && a.y == b.y &&
           a.xscale == b.xscale && a.yscale == b.yscale && a.tint == b.tint && a.alpha == b.alpha &&
           a.state.blend == b.state.blend && a.angle != b.angle && a.angle != 0 && b.angle != 0;
}

}  // namespace

bool SdlRenderer::keeps_last_frame(const std::vector<CommandRun>& runs,
                                   const std::vector<Bake*>& overs) const {
    if (!redraws_changes_ || !software_ || !output_ || previous_.empty() ||
        kept_frame_.surface != output_ || kept_frame_.pixels != output_->pixels ||
        kept_frame_.width != output_->w || kept_frame_.height != output_->h) {
        return false;
    }
    // Every picture of the last frame drawn again, for a run that draws the same.
    if (overs.size() != runs.size() || overs.size() != bakes_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < overs.size(); ++i) {
        if (!overs[i] || std::find(overs.begin(), overs.begin() + static_cast<std::ptrdiff_t>(i),
                                   overs[i]) != overs.begin() + static_cast<std::ptrdiff_t>(i)) {
            return false;
        }
    }
    return true;
}

bool SdlRenderer::mark_changes(const std::vector<DrawCommand>& commands) {
    redrawn_.reset(output_width_, output_height_);
    // Drawn in part, a frame's rows come in pieces, each of which costs more
    // a pixel: beyond this share of the tiles, the frame is drawn whole.
    const std::size_t most = static_cast<std::size_t>(redrawn_.columns()) * redrawn_.rows() * 2 / 3;
    const std::vector<DrawCommand>& before = previous_;
    const auto changed = [&](const DrawCommand& was, const DrawCommand& now) {
        Placement at{};
        const Raster* raster = only_turned(was, now) && was.xscale > 0 && was.yscale > 0
                                   ? placed_raster(now, at)
                                   : nullptr;
        if (raster && TurnedLayer::takes(*raster)) {
            turned_.mark_turn(*raster, SDL_FRect{at.left, at.top, at.width, at.height},
                              f(was.angle), f(now.angle), SDL_FPoint{f(now.x), f(now.y)}, area_,
                              redrawn_);
            return;
        }
        mark_drawn(was);
        mark_drawn(now);
    };
    if (commands.size() == before.size()) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (!same_drawing(commands[i], before[i])) {
                changed(before[i], commands[i]);
                if (redrawn_.marked_count() > most) {
                    return false;
                }
            }
        }
        return true;
    }
    // Commands added or taken out: those between the same first ones and the
    // same last ones.
    const std::size_t shorter = std::min(commands.size(), before.size());
    std::size_t first = 0, last = 0;
    while (first < shorter && same_drawing(commands[first], before[first])) {
        ++first;
    }
    while (last < shorter - first &&
           same_drawing(commands[commands.size() - 1 - last], before[before.size() - 1 - last])) {
        ++last;
    }
    for (std::size_t i = first; i < commands.size() - last; ++i) {
        mark_drawn(commands[i]);
    }
    for (std::size_t i = first; i < before.size() - last; ++i) {
        mark_drawn(before[i]);
    }
    return redrawn_.marked_count() <= most;
}

void SdlRenderer::mark_whole_drawings(const std::vector<DrawCommand>& commands,
                                      const std::vector<CommandRun>& runs) {
    std::vector<SDL_Rect> bounds;
    bounds.reserve(commands.size());
    std::size_t run = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        while (run < runs.size() && i >= runs[run].first + runs[run].count) {
            ++run;
        }
        const bool baked = run < runs.size() && i >= runs[run].first;
        bounds.push_back(baked ? SDL_Rect{0, 0, 0, 0} : renderer_bounds(commands[i]));
    }
    // Marking one drawing whole may reach another.
    for (bool grew = true; grew;) {
        grew = false;
        for (const SDL_Rect& b : bounds) {
            if (b.w > 0 && b.h > 0 && redrawn_.any_marked(b) && !redrawn_.all_marked(b)) {
                redrawn_.mark(b);
                grew = true;
            }
        }
    }
}

SDL_Rect SdlRenderer::renderer_bounds(const DrawCommand& c) {
    using Kind = DrawCommand::Kind;
    if (c.kind != Kind::sprite && c.kind != Kind::sprite_tiled) {
        return measured_bounds(c);
    }
    Placement at{};
    const Raster* raster = placed_raster(c, at);
    if (!raster) {
        return SDL_Rect{0, 0, 0, 0};
    }
    // Large layers are blended here: unturned at their own size, or turned.
    const bool large = TurnedLayer::takes(*raster);
    if (c.kind == Kind::sprite_tiled) {
        const bool own_size = at.width == static_cast<float>(raster->width) &&
                              at.height == static_cast<float>(raster->height);
        return large && own_size ? SDL_Rect{0, 0, 0, 0} : area_;
    }
    if (large && at.flip == SDL_FLIP_NONE && (c.angle != 0 || pixel_for_pixel(at, *raster))) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return drawn_bounds(at, f(c.angle), {f(c.x), f(c.y)});
}

void SdlRenderer::mark_drawn(const DrawCommand& c) {
    using Kind = DrawCommand::Kind;
    if (c.kind != Kind::sprite && c.kind != Kind::sprite_tiled) {
        redrawn_.mark(measured_bounds(c));
        return;
    }
    Placement at{};
    const Raster* raster = placed_raster(c, at);
    if (!raster) {
        return;
    }
    // A raster at its own size on whole pixels marks where it holds anything.
    const auto mark_copy = [&](const Placement& copy, float angle) {
        if (angle == 0 && pixel_for_pixel(copy, *raster)) {
            mark_filled(*raster,
                        SDL_Point{static_cast<int>(copy.left), static_cast<int>(copy.top)});
        } else {
            redrawn_.mark(drawn_bounds(copy, angle, {f(c.x), f(c.y)}));
        }
    };
    if (c.kind == Kind::sprite_tiled) {
        if (at.width >= 1 && at.height >= 1) {
            for_each_tile_copy(SDL_FRect{at.left, at.top, at.width, at.height}, area_,
                               [&](const Placement& copy) { mark_copy(copy, 0); });
        }
        return;
    }
    mark_copy(at, f(c.angle));
}

void SdlRenderer::mark_filled(const Raster& raster, SDL_Point at) {
    const SDL_Rect box{at.x, at.y, raster.width, raster.height};
    if (!raster.filled) {
        redrawn_.mark(box);
        return;
    }
    SDL_Rect on_output{};
    if (!SDL_IntersectRect(&box, &area_, &on_output)) {
        return;
    }
    constexpr int tile = TileMask::tile;
    for (int row = on_output.y / tile; row <= (on_output.y + on_output.h - 1) / tile; ++row) {
        for (int column = on_output.x / tile; column <= (on_output.x + on_output.w - 1) / tile;
             ++column) {
            const SDL_Rect t = redrawn_.tile_rect(column, row);
            if (raster.filled->any(t.x - at.x, t.y - at.y, t.x + t.w - at.x, t.y + t.h - at.y)) {
                redrawn_.mark_tile(column, row);
            }
        }
    }
}

SDL_Rect SdlRenderer::measured_bounds(const DrawCommand& c) {
    measuring_ = true;
    measured_any_ = false;
    draw(c);
    measuring_ = false;
    return measured_any_ ? outward(measured_, 2) : SDL_Rect{0, 0, 0, 0};
}

}  // namespace rafilon
