#include "platform/sdl/turned_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace rafilon {

namespace {

constexpr int fraction_bits = 16;
constexpr double one = 1 << fraction_bits;
// Rasters whose pixels are kept at once; a screen turns one or two.
constexpr std::size_t most_sources = 4;

// The pixels X in [first, last) of a row where a texel coordinate that starts at
// AT and moves STEP a pixel (fixed point) lies in [0, size).
void clip_run(std::int32_t at, std::int32_t step, int size, int& first, int& last) {
    const double start = at / one, move = step / one;
    if (move == 0) {
        if (start < 0 || start >= size) {
            last = first;
        }
        return;
    }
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

const SDL_Surface* TurnedLayer::pixels_of(const Raster& raster) {
    if (raster.pixels) {
        return raster.pixels.get();
    }
    for (const Source& source : sources_) {
        if (source.texture == raster.texture.get()) {
            return source.pixels.get();
        }
    }
    SDL_Texture* texture = raster.texture.get();
    const TextureHandle copy(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_TARGET, raster.width,
                                               raster.height));
    SurfaceHandle pixels(SDL_CreateRGBSurfaceWithFormat(0, raster.width, raster.height, 32,
                                                        SDL_PIXELFORMAT_ARGB8888));
    if (!copy || !pixels) {
        return nullptr;
    }
    // Drawn onto a picture of its own without blending, and read back; the
    // target and clipping in use (a picture being baked, say) are put back.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    bool read = SDL_SetRenderTarget(renderer_, copy.get()) == 0;
    if (read) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        read = SDL_RenderCopy(renderer_, texture, nullptr, nullptr) == 0 &&
               SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                    pixels->pitch) == 0;
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!read) {
        return nullptr;
    }
    if (sources_.size() >= most_sources) {
        sources_.erase(sources_.begin());
    }
    sources_.push_back({texture, std::move(pixels)});
    return sources_.back().pixels.get();
}

bool TurnedLayer::draw(const Raster& raster, const SDL_FRect& box, float angle, SDL_FPoint centre,
                       const SDL_Rect& area, SDL_Color tint, SDL_BlendMode blend) {
    const SDL_Surface* source = pixels_of(raster);
    if (!source || box.w <= 0 || box.h <= 0) {
        return source != nullptr;
    }
    // The turned box's bounds on the output, within the area.
    const double turn = static_cast<double>(angle) * M_PI / 180;
    const double c = std::cos(turn), s = std::sin(turn);
    double left = area.x + area.w, top = area.y + area.h, right = area.x, bottom = area.y;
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
    SDL_Rect bounds{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), 0, 0};
    bounds.w = static_cast<int>(std::ceil(right)) - bounds.x;
    bounds.h = static_cast<int>(std::ceil(bottom)) - bounds.y;
    SDL_Rect drawn{};
    if (!SDL_IntersectRect(&bounds, &area, &drawn)) {
        return true;
    }
    if (!picture_ || picture_size_.x != area.w || picture_size_.y != area.h) {
        picture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, area.w, area.h));
        picture_size_ = {area.w, area.h};
        if (!picture_) {
            return false;
        }
    }
    const SDL_Rect in_picture{drawn.x - area.x, drawn.y - area.y, drawn.w, drawn.h};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(picture_.get(), &in_picture, &locked, &pitch) != 0) {
        return false;
    }
    // Each output pixel's centre turned back onto the raster, in texels.
    const double kx = raster.width / static_cast<double>(box.w);
    const double ky = raster.height / static_cast<double>(box.h);
    const auto fixed = [](double v) { return static_cast<std::int32_t>(std::floor(v * one)); };
    const std::int32_t step_x_x = fixed(c * kx), step_x_y = fixed(s * ky);
    std::array<std::uint32_t, 256> alpha{};
    for (std::uint32_t a = 0; a < 256; ++a) {
        alpha[a] = ((a * tint.a + 127) / 255) << 24;
    }
    const auto* texels = static_cast<const std::uint8_t*>(source->pixels);
    const int width = source->w, height = source->h;
    for (int row = 0; row < drawn.h; ++row) {
        const double px = drawn.x + 0.5 - centre.x, py = drawn.y + row + 0.5 - centre.y;
        const double qx = px * c - py * s, qy = px * s + py * c;
        const std::int32_t sx = fixed((centre.x + qx - box.x) * kx);
        const std::int32_t sy = fixed((centre.y + qy - box.y) * ky);
        int first = 0, last = drawn.w;
        clip_run(sx, step_x_x, width, first, last);
        clip_run(sy, step_x_y, height, first, last);
        const auto at = [&](int x, std::int32_t& u, std::int32_t& v) {
            u = sx + x * step_x_x;
            v = sy + x * step_x_y;
        };
        std::int32_t u = 0, v = 0;
        // Rounding can put an end a pixel out: the ends are checked texel by texel.
        for (; first < last; ++first) {
            at(first, u, v);
            if (inside(u, v, width, height)) {
                break;
            }
        }
        for (; last > first; --last) {
            at(last - 1, u, v);
            if (inside(u, v, width, height)) {
                break;
            }
        }
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked) +
                                                     static_cast<std::ptrdiff_t>(row) * pitch);
        std::fill(out, out + first, 0u);
        at(first, u, v);
        for (int x = first; x < last; ++x, u += step_x_x, v += step_x_y) {
            const std::uint32_t texel = *reinterpret_cast<const std::uint32_t*>(
                texels + static_cast<std::ptrdiff_t>(v >> fraction_bits) * source->pitch +
                static_cast<std::ptrdiff_t>(u >> fraction_bits) * 4);
            out[x] = (texel & 0xFFFFFFu) | alpha[texel >> 24];
        }
        std::fill(out + last, out + drawn.w, 0u);
    }
    SDL_UnlockTexture(picture_.get());
    SDL_SetTextureBlendMode(picture_.get(), blend);
    SDL_SetTextureColorMod(picture_.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(picture_.get(), 255);
    SDL_RenderCopy(renderer_, picture_.get(), &in_picture, &drawn);
    return true;
}

}  // namespace rafilon
