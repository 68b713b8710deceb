#include "platform/sdl/turned_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/sdl/layer_blend.h"
#include "platform/sdl/texture_pixels.h"

namespace rafilon {

namespace {

// The filled blocks of a raster the store keeps the pixels of, found on first
// use; nullptr for a raster without pixels whose blocks are not known.
const FilledBlocks* filled_of(const Raster& raster) {
    if (!raster.filled && raster.pixels) {
        raster.filled = std::make_unique<FilledBlocks>(*raster.pixels);
    }
    return raster.filled.get();
}

constexpr int fraction_bits = 16;
constexpr double one = 1 << fraction_bits;
// Rasters whose pixels are kept at once; a screen turns one or two.
constexpr std::size_t most_sources = 4;
// A raster larger than this is not found in the processor's cache from one
// frame to the next: its texels are fetched a tile ahead. A smaller one is,
// and fetching ahead would only add work.
constexpr double cached_bytes = 16 << 20;
// Output pixels a side of the tiles sampled and blended, or left as they
// are: those of the output's grid of tiles drawn anew.
constexpr int tile = TileMask::tile;

// The pixels X in [first, last) of a row where a texel coordinate that starts at
// AT and moves STEP a pixel (fixed point) lies in [0, size).
void clip_run(std::int32_t at, std::int32_t step, int size, int& first, int& last) {
    const double start = at / one, move = step / one;
    // The coordinate does not change along the row, so the row is wholly in or wholly out, and the
    // division below has to be avoided.
    if (move == 0) {
        if (start < 0 || start >= size) {
            last = first;
        }
        return;
    }
    // The pixels where the coordinate meets 0 and SIZE. Starting at -3 and moving 0.5 with a size
    // of 8 they are 6 and 22, so the run is [6, 22). A coordinate that falls meets them in the
    // other order, hence the swap.
    double from = (0 - start) / move, to = (size - start) / move;
    if (from > to) {
        std::swap(from, to);
    }
    first = std::max(first, static_cast<int>(std::ceil(from)));
    last = std::min(last, static_cast<int>(std::ceil(to)));
}

bool inside(std::int32_t x, std::int32_t y, int width, int height) {
    return x >= 0 && y >= 0 && (x >> fraction_bits) < width && (y >> fraction_bits) < height;
}

}  // namespace

bool TurnedLayer::takes(const Raster& raster) {
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    return raster.pixels ||
           (raster.texture && SDL_GetTextureScaleMode(raster.texture.get(), &mode) == 0 &&
            mode == SDL_ScaleModeNearest);
}

void TurnedLayer::forget() {
    sources_.clear();
}

SDL_Surface* TurnedLayer::direct_output(SDL_BlendMode blend) {
    if (!output_ || !(LayerBlend::takes(blend) || blend == SDL_BLENDMODE_NONE) ||
        !LayerBlend::onto(*output_->format) || SDL_GetRenderTarget(renderer_)) {
        return nullptr;
    }
    SDL_Rect viewport{};
    float xscale = 1, yscale = 1;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderGetScale(renderer_, &xscale, &yscale);
    if (viewport.x != 0 || viewport.y != 0 || xscale != 1 || yscale != 1) {
        return nullptr;
    }
    // What the renderer holds queued lies under the layer.
    SDL_RenderFlush(renderer_);
    return output_;
}

SurfaceHandle TurnedLayer::read_back(const Raster& raster) {
    return read_texture(renderer_, raster.texture.get(), raster.width, raster.height);
}

TurnedLayer::Texels TurnedLayer::texels_of(const Raster& raster) {
    if (raster.pixels) {
        return {raster.pixels.get(), filled_of(raster), &raster.calm};
    }
    for (Source& source : sources_) {
        if (source.texture == raster.texture.get()) {
            return {source.pixels.get(), source.filled.get(), &source.calm};
        }
    }
    SurfaceHandle pixels = read_back(raster);
    if (!pixels) {
        return {nullptr, nullptr, nullptr};
    }
    if (sources_.size() >= most_sources) {
        sources_.erase(sources_.begin());
    }
    auto filled = std::make_unique<FilledBlocks>(*pixels);
    sources_.push_back({raster.texture.get(), std::move(pixels), std::move(filled), nullptr});
    return {sources_.back().pixels.get(), sources_.back().filled.get(), &sources_.back().calm};
}

const TileMask* TurnedLayer::output_redrawn() const {
    return redrawn_ && !SDL_GetRenderTarget(renderer_) ? redrawn_ : nullptr;
}

bool TurnedLayer::copy_where_filled(const Raster& raster, SDL_Point at, SDL_Color tint,
                                    SDL_BlendMode blend) {
    SDL_Texture* texture = raster.texture.get();
    if (!texture) {
        return false;
    }
    const FilledBlocks* filled = filled_of(raster);
    if (!filled) {
        return false;
    }
    // An opaque layer blended unfaded replaces what lies under it: copied, to the same bytes.
    if (blend == SDL_BLENDMODE_BLEND && filled->opaque() && tint.r == 255 && tint.g == 255 &&
        tint.b == 255 && tint.a == 255) {
        blend = SDL_BLENDMODE_NONE;
    }
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, blend);
    copy(texture, filled_parts(*filled, raster.width, raster.height, at), at, tint, blend,
         raster.pixels.get());
    return true;
}

std::vector<SDL_Rect> TurnedLayer::filled_parts(const FilledBlocks& filled, int width, int height,
                                                SDL_Point at) const {
    // Each run of filled blocks in a row of blocks, grown down over the rows
    // below while they fill the same run.
    constexpr int block = FilledBlocks::block;
    const int columns = (width + block - 1) / block;
    std::vector<SDL_Rect> copies;
    std::size_t above_copies = 0;
    for (int y = 0; y < height; y += block) {
        const int rows = std::min(block, height - y);
        const std::size_t row_copies = copies.size();
        for (int column = 0; column < columns;) {
            const auto shows = [&](int c) {
                return filled.any(c * block, y, c * block + block, y + rows) &&
                       uncovered(at.x + c * block, at.y + y, at.x + c * block + block,
                                 at.y + y + rows);
            };
            if (!shows(column)) {
                ++column;
                continue;
            }
            const int from = column;
            while (column < columns && shows(column)) {
                ++column;
            }
            const SDL_Rect copy{from * block, y, std::min(width, column * block) - from * block,
                                rows};
            const auto above = std::find_if(
                copies.begin() + static_cast<std::ptrdiff_t>(above_copies),
                copies.begin() + static_cast<std::ptrdiff_t>(row_copies), [&](const SDL_Rect& r) {
                    return r.x == copy.x && r.w == copy.w && r.y + r.h == y;
                });
            if (above != copies.begin() + static_cast<std::ptrdiff_t>(row_copies)) {
                above->h += rows;
            } else {
                copies.push_back(copy);
            }
        }
        above_copies = row_copies;
    }
    return copies;
}

void TurnedLayer::copy(SDL_Texture* texture, const std::vector<SDL_Rect>& parts, SDL_Point at,
                       SDL_Color tint, SDL_BlendMode blend, const SDL_Surface* pixels) {
    // Blended here from the pixels where they can be read, else copied by the renderer.
    // Unblended, only an unmodulated copy is made here.
    const bool unmodulated = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    SDL_Surface* output =
        blend != SDL_BLENDMODE_NONE || unmodulated ? direct_output(blend) : nullptr;
    const std::uint8_t* texels = nullptr;
    int pitch = 0;
    bool locked = false;
    if (output && pixels) {
        texels = static_cast<const std::uint8_t*>(pixels->pixels);
        pitch = pixels->pitch;
    } else if (output) {
        Uint32 format = 0;
        int access = 0;
        void* locked_pixels = nullptr;
        locked = SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) == 0 &&
                 format == SDL_PIXELFORMAT_ARGB8888 && access == SDL_TEXTUREACCESS_STREAMING &&
                 SDL_LockTexture(texture, nullptr, &locked_pixels, &pitch) == 0;
        texels = static_cast<const std::uint8_t*>(locked_pixels);
    }
    SDL_Rect bounds{0, 0, output ? output->w : 0, output ? output->h : 0};
    if (output && SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        SDL_IntersectRect(&bounds, &clip, &bounds);
    }
    const auto copy_part = [&](const SDL_Rect& copy) {
        const SDL_Rect to{at.x + copy.x, at.y + copy.y, copy.w, copy.h};
        SDL_Rect shown{};
        if (!texels) {
            SDL_RenderCopy(renderer_, texture, &copy, &to);
        } else if (!SDL_IntersectRect(&to, &bounds, &shown)) {
            return;
        } else if (blend == SDL_BLENDMODE_NONE) {
            // Copied as it is: its red, green and blue where the output has
            // them, and its alpha (opaque, for a picture that replaces what
            // lies under it) where the output has it or ignores it.
            for (int y = shown.y; y < shown.y + shown.h; ++y) {
                std::memcpy(
                    static_cast<std::uint8_t*>(output->pixels) +
                        static_cast<std::ptrdiff_t>(y) * output->pitch + shown.x * 4,
                    texels + static_cast<std::ptrdiff_t>(y - at.y) * pitch + (shown.x - at.x) * 4,
                    static_cast<std::size_t>(shown.w) * 4);
            }
        } else {
            blend_layer(
                {blend, tint},
                texels + static_cast<std::ptrdiff_t>(shown.y - at.y) * pitch + (shown.x - at.x) * 4,
                pitch,
                static_cast<std::uint8_t*>(output->pixels) +
                    static_cast<std::ptrdiff_t>(shown.y) * output->pitch + shown.x * 4,
                output->pitch, shown.w, shown.h);
        }
    };
    const TileMask* redrawn = output_redrawn();
    for (const SDL_Rect& copy : parts) {
        if (!redrawn) {
            copy_part(copy);
            continue;
        }
        redrawn->for_each_part({at.x + copy.x, at.y + copy.y, copy.w, copy.h},
                               [&](const SDL_Rect& part) {
                                   copy_part({part.x - at.x, part.y - at.y, part.w, part.h});
                               });
    }
    if (locked) {
        SDL_UnlockTexture(texture);
    }
}

TurnedPlacement::TurnedPlacement(const Raster& raster, const SDL_FRect& box, float angle,
                                 SDL_FPoint centre)
    : box_(box),
      centre_(centre),
      angle_(angle),
      cos_(std::cos(static_cast<double>(angle) * M_PI / 180)),
      sin_(std::sin(static_cast<double>(angle) * M_PI / 180)),
      texels_x_(raster.width / static_cast<double>(box.w)),
      texels_y_(raster.height / static_cast<double>(box.h)) {}

SDL_Rect turned_bounds(const SDL_FRect& box, double angle, SDL_FPoint centre) {
    const double turn = angle * M_PI / 180;
    const double c = std::cos(turn), s = std::sin(turn);
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    for (const auto& [bx, by] :
         std::array<std::array<double, 2>, 4>{{{box.x, box.y},
                                               {box.x + box.w, box.y},
                                               {box.x, box.y + box.h},
                                               {box.x + box.w, box.y + box.h}}}) {
        // Counter-clockwise on the screen, where y runs downwards.
        const double qx = bx - centre.x, qy = by - centre.y;
        const double px = centre.x + qx * c + qy * s, py = centre.y - qx * s + qy * c;
        left = std::min(left, px);
        right = std::max(right, px);
        top = std::min(top, py);
        bottom = std::max(bottom, py);
    }
    const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
    return SDL_Rect{x, y, static_cast<int>(std::ceil(right)) - x,
                    static_cast<int>(std::ceil(bottom)) - y};
}

SDL_Rect TurnedPlacement::footprint(const SDL_Rect& rect) const {
    const double x1 = static_cast<double>(rect.x) - centre_.x;
    const double y1 = static_cast<double>(rect.y) - centre_.y;
    const double x2 = x1 + rect.w, y2 = y1 + rect.h;
    double u1 = HUGE_VAL, v1 = HUGE_VAL, u2 = -HUGE_VAL, v2 = -HUGE_VAL;
    for (const auto& [px, py] :
         std::array<std::array<double, 2>, 4>{{{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}}}) {
        u1 = std::min(u1, texel_x(px, py));
        u2 = std::max(u2, texel_x(px, py));
        v1 = std::min(v1, texel_y(px, py));
        v2 = std::max(v2, texel_y(px, py));
    }
    const int left = static_cast<int>(std::floor(u1)) - 1;
    const int top = static_cast<int>(std::floor(v1)) - 1;
    return SDL_Rect{left, top, static_cast<int>(std::ceil(u2)) + 2 - left,
                    static_cast<int>(std::ceil(v2)) + 2 - top};
}

namespace {

// The column (or row) of the output's grid of tiles that holds pixel V.
int tile_of(int v) {
    return v >= 0 ? v / tile : -((tile - 1 - v) / tile);
}

bool any_of(const FilledBlocks& blocks, const SDL_Rect& r) {
    return blocks.any(r.x, r.y, r.x + r.w, r.y + r.h);
}

}  // namespace

void TurnedLayer::mark_turn(const Raster& raster, const SDL_FRect& box, float from, float to,
                            SDL_FPoint centre, const SDL_Rect& area, TileMask& changed) {
    const TurnedPlacement before(raster, box, from, centre), after(raster, box, to, centre);
    SDL_Rect bounds{}, drawn{};
    const SDL_Rect bounds_before = before.bounds(), bounds_after = after.bounds();
    SDL_UnionRect(&bounds_before, &bounds_after, &bounds);
    if (!SDL_IntersectRect(&bounds, &area, &drawn)) {
        return;
    }
    // How far a sample moves at most: at the drawn pixel furthest from the
    // centre, and a texel more for rounding.
    const auto distance = [](int pixel, float to_centre) {
        return std::fabs(pixel - double{to_centre});
    };
    const double far_x =
        std::max(distance(drawn.x, centre.x), distance(drawn.x + drawn.w, centre.x));
    const double far_y =
        std::max(distance(drawn.y, centre.y), distance(drawn.y + drawn.h, centre.y));
    const double moved = std::hypot(far_x, far_y) * std::fabs(static_cast<double>(to) - from) *
                             M_PI / 180 * std::max(after.texels_x(), after.texels_y()) +
                         1;
    const Texels source = texels_of(raster);
    if (!source.pixels || moved > CalmBlocks::reach) {
        changed.mark(drawn);
        return;
    }
    if (!*source.calm) {
        *source.calm = std::make_unique<CalmBlocks>(*source.pixels);
    }
    const CalmBlocks& calm = **source.calm;
    const auto calm_under = [&](const SDL_Rect& pixels) {
        const SDL_Rect texels = after.footprint(pixels);
        return calm.calm(texels.x, texels.y, texels.x + texels.w, texels.y + texels.h);
    };
    // A tile whose samples all fall on calm blocks is left; else each of its
    // sixteen squares is asked about, whose texels are fewer.
    constexpr int part = tile / 4;
    for (int row = tile_of(drawn.y); row <= tile_of(drawn.y + drawn.h - 1); ++row) {
        for (int column = tile_of(drawn.x); column <= tile_of(drawn.x + drawn.w - 1); ++column) {
            SDL_Rect pixels = changed.tile_rect(column, row);
            SDL_IntersectRect(&pixels, &drawn, &pixels);
            bool same = calm_under(pixels);
            if (!same) {
                same = true;
                for (int y = pixels.y; same && y < pixels.y + pixels.h; y += part) {
                    for (int x = pixels.x; same && x < pixels.x + pixels.w; x += part) {
                        same = calm_under({x, y, std::min(part, pixels.x + pixels.w - x),
                                           std::min(part, pixels.y + pixels.h - y)});
                    }
                }
            }
            if (!same) {
                changed.mark_tile(column, row);
            }
        }
    }
}

bool TurnedLayer::draw(const Raster& raster, const SDL_FRect& box, float angle, SDL_FPoint centre,
                       const SDL_Rect& area, SDL_Color tint, SDL_BlendMode blend) {
    const Texels source = texels_of(raster);
    if (!source.pixels || box.w <= 0 || box.h <= 0) {
        return source.pixels != nullptr;
    }
    const TurnedPlacement placed(raster, box, angle, centre);
    const SDL_Rect bounds = placed.bounds();
    SDL_Rect drawn{};
    if (!SDL_IntersectRect(&bounds, &area, &drawn)) {
        return true;
    }
    // Sampled and blended straight onto the output, or one band of tiles at a
    // time sampled into the picture, which the renderer then blends.
    SDL_Surface* output = blend != SDL_BLENDMODE_NONE ? direct_output(blend) : nullptr;
    if (output && (drawn.x < 0 || drawn.y < 0 || drawn.x + drawn.w > output->w ||
                   drawn.y + drawn.h > output->h)) {
        output = nullptr;
    }
    if (!output) {
        if (!picture_ || picture_size_.x != area.w) {
            picture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, area.w, tile));
            picture_size_ = {area.w, tile};
            if (!picture_) {
                return false;
            }
        }
        SDL_SetTextureBlendMode(picture_.get(), blend);
        SDL_SetTextureColorMod(picture_.get(), tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(picture_.get(), 255);
    }
    const TileMask* redrawn = output_redrawn();
    const double c = placed.cos(), s = placed.sin();
    const double kx = placed.texels_x(), ky = placed.texels_y();
    const auto fixed = [](double v) { return static_cast<std::int32_t>(std::floor(v * one)); };
    const std::int32_t step_x_x = fixed(c * kx), step_x_y = fixed(s * ky);
    std::array<std::uint32_t, 256> alpha{};
    for (std::uint32_t a = 0; a < 256; ++a) {
        alpha[a] = ((a * tint.a + 127) / 255) << 24;
    }
    // The picture's samples hold the alpha scaled already; its colour is modulated.
    const LayerBlend onto_output{blend, {tint.r, tint.g, tint.b, 255}};
    const auto* texels = static_cast<const std::uint8_t*>(source.pixels->pixels);
    const int width = source.pixels->w, height = source.pixels->h;
    // The tiles are those of the output's grid, cut to what is drawn; a
    // tile's pixels run [from, to) along the rows, counted from drawn.x.
    const int first_column = tile_of(drawn.x);
    const int columns = tile_of(drawn.x + drawn.w - 1) - first_column + 1;
    const auto drawn_now = [&](int column, int row) {
        return !redrawn || (column >= 0 && row >= 0 && column < redrawn->columns() &&
                            row < redrawn->rows() && redrawn->marked(column, row));
    };
    const auto tile_from = [&](int column) {
        return std::max(drawn.x, (first_column + column) * tile) - drawn.x;
    };
    const auto tile_to = [&](int column) {
        return std::min(drawn.x + drawn.w, (first_column + column + 1) * tile) - drawn.x;
    };
    // Pixels along a row between two of the cache lines it reads from the
    // raster: a new line each time the walk moves a row, or 16 texels along one.
    const double along = std::fabs(c * kx), across = std::fabs(s * ky);
    const bool fetch_ahead = static_cast<double>(width) * height * 4 > cached_bytes;
    const int prefetch_step = static_cast<int>(std::clamp(
        std::min(along > 0 ? 16 / along : 16.0, across > 0 ? 1 / across : 16.0), 1.0, 16.0));
    const SDL_FPoint turn_centre = placed.centre();
    std::vector<bool> shows(static_cast<std::size_t>(columns));
    // Where a tile's texels are calm (once that is known: see mark_turn), all
    // it shows is one texel's value, blended without sampling.
    const CalmBlocks* calm = source.calm->get();
    std::vector<std::uint32_t> one_texel(static_cast<std::size_t>(columns));
    for (int band_top = tile_of(drawn.y) * tile; band_top < drawn.y + drawn.h; band_top += tile) {
        // The band's rows, counted from drawn.y.
        const int band = std::max(drawn.y, band_top) - drawn.y;
        const int band_rows = std::min(drawn.y + drawn.h, band_top + tile) - drawn.y - band;
        // A tile shows when the texels it turns back onto hold something, and
        // it is drawn this frame.
        bool any_shows = false;
        for (int column = 0; column < columns; ++column) {
            const auto at = static_cast<std::size_t>(column);
            const SDL_Rect pixels{drawn.x + tile_from(column), drawn.y + band,
                                  tile_to(column) - tile_from(column), band_rows};
            const SDL_Rect under = placed.footprint(pixels);
            shows[at] = drawn_now(first_column + column, tile_of(band_top)) &&
                        any_of(*source.filled, under) &&
                        uncovered(pixels.x, pixels.y, pixels.x + pixels.w, pixels.y + pixels.h);
            one_texel[at] = 0;
            if (shows[at] && calm &&
                calm->calm(under.x, under.y, under.x + under.w, under.y + under.h)) {
                one_texel[at] = calm->value_at(under.x, under.y);
                shows[at] = one_texel[at] != 0;
            }
            any_shows = any_shows || shows[at];
        }
        if (!any_shows) {
            continue;
        }
        const SDL_Rect in_picture{0, 0, drawn.w, band_rows};
        void* locked = nullptr;
        int pitch = 0;
        if (output) {
            // The band's place on the output, written through as the picture would be.
            locked = static_cast<std::uint8_t*>(output->pixels) +
                     static_cast<std::ptrdiff_t>(drawn.y + band) * output->pitch +
                     static_cast<std::ptrdiff_t>(drawn.x) * 4;
            pitch = output->pitch;
        } else if (SDL_LockTexture(picture_.get(), &in_picture, &locked, &pitch) != 0) {
            return false;
        }
        // Where each row of the band starts on the raster and which of its
        // pixels land on it; then the band is sampled tile by tile, so that
        // the texels read stay in the cache however the raster is turned.
        struct Run {
            std::int32_t sx, sy;
            int first, last;
        };
        std::array<Run, tile> runs{};
        for (int row = band; row < band + band_rows; ++row) {
            const double px = drawn.x + 0.5 - turn_centre.x;
            const double py = drawn.y + row + 0.5 - turn_centre.y;
            Run& run = runs[static_cast<std::size_t>(row - band)];
            run = {fixed(placed.texel_x(px, py)), fixed(placed.texel_y(px, py)), 0, drawn.w};
            clip_run(run.sx, step_x_x, width, run.first, run.last);
            clip_run(run.sy, step_x_y, height, run.first, run.last);
            const auto in = [&](int x) {
                return inside(run.sx + x * step_x_x, run.sy + x * step_x_y, width, height);
            };
            // Rounding can put an end a pixel out: the ends are checked texel by texel.
            while (run.first < run.last && !in(run.first)) {
                ++run.first;
            }
            while (run.last > run.first && !in(run.last - 1)) {
                --run.last;
            }
        }
        for (int column = 0; column < columns; ++column) {
            if (!shows[static_cast<std::size_t>(column)]) {
                continue;
            }
            const int from = tile_from(column), to = tile_to(column);
            for (int row = band; row < band + band_rows; ++row) {
                const Run& run = runs[static_cast<std::size_t>(row - band)];
                auto* out = reinterpret_cast<std::uint32_t*>(
                    static_cast<std::uint8_t*>(locked) +
                    static_cast<std::ptrdiff_t>(row - band) * pitch);
                const int sample_from = std::clamp(run.first, from, to);
                const int sample_to = std::clamp(run.last, sample_from, to);
                const auto texel_address = [&](std::int32_t tu, std::int32_t tv) {
                    return texels +
                           static_cast<std::ptrdiff_t>(tv >> fraction_bits) * source.pixels->pitch +
                           static_cast<std::ptrdiff_t>(tu >> fraction_bits) * 4;
                };
                const auto texel_at = [&](std::int32_t tu, std::int32_t tv) {
                    return *reinterpret_cast<const std::uint32_t*>(texel_address(tu, tv));
                };
                // The texels of this row in the next tile are fetched
                // while this one is drawn: the raster's rows are far apart
                // and the turned walk through them defeats the processor's
                // own guessing, so waiting for each would cost the most.
                const int next_from = std::max(to, run.first);
                const int next_to =
                    std::min(column + 1 < columns ? tile_to(column + 1) : to, run.last);
                if (fetch_ahead && column + 1 < columns &&
                    shows[static_cast<std::size_t>(column) + 1] &&
                    one_texel[static_cast<std::size_t>(column) + 1] == 0) {
                    for (int x = next_from; x < next_to; x += prefetch_step) {
                        __builtin_prefetch(
                            texel_address(run.sx + x * step_x_x, run.sy + x * step_x_y));
                    }
                    if (next_from < next_to) {
                        __builtin_prefetch(texel_address(run.sx + (next_to - 1) * step_x_x,
                                                         run.sy + (next_to - 1) * step_x_y));
                    }
                }
                if (const std::uint32_t texel = one_texel[static_cast<std::size_t>(column)]) {
                    const std::uint32_t sample = (texel & 0xFFFFFFu) | alpha[texel >> 24];
                    if (output) {
                        blend_constant(onto_output, sample,
                                       reinterpret_cast<std::uint8_t*>(out + sample_from),
                                       sample_to - sample_from);
                    } else {
                        std::fill(out + from, out + sample_from, 0u);
                        std::fill(out + sample_from, out + sample_to, sample);
                        std::fill(out + sample_to, out + to, 0u);
                    }
                    continue;
                }
                std::int32_t u = run.sx + sample_from * step_x_x;
                std::int32_t v = run.sy + sample_from * step_x_y;
                if (output) {
                    blend_sampled(onto_output,
                                  {texels, source.pixels->pitch, u, v, step_x_x, step_x_y},
                                  alpha.data(), reinterpret_cast<std::uint8_t*>(out + sample_from),
                                  sample_to - sample_from);
                    continue;
                }
                std::fill(out + from, out + sample_from, 0u);
                for (int x = sample_from; x < sample_to; ++x, u += step_x_x, v += step_x_y) {
                    const std::uint32_t texel = texel_at(u, v);
                    out[x] = (texel & 0xFFFFFFu) | alpha[texel >> 24];
                }
                std::fill(out + sample_to, out + to, 0u);
            }
        }
        if (output) {
            continue;
        }
        SDL_UnlockTexture(picture_.get());
        // Each run of tiles that show, blended in one copy.
        for (int column = 0; column < columns;) {
            if (!shows[static_cast<std::size_t>(column)]) {
                ++column;
                continue;
            }
            const int from = column;
            while (column < columns && shows[static_cast<std::size_t>(column)]) {
                ++column;
            }
            const int x = tile_from(from), w = tile_to(column - 1) - x;
            const SDL_Rect in_band{x, 0, w, band_rows};
            const SDL_Rect to{drawn.x + x, drawn.y + band, w, band_rows};
            SDL_RenderCopy(renderer_, picture_.get(), &in_band, &to);
        }
    }
    return true;
}

}  // namespace rafilon
