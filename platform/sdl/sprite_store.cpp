#include "platform/sdl/sprite_store.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#if RAFILON_THREADS
#include <atomic>
#include <thread>
#endif
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/sdl/svg_size.h"

namespace rafilon {

namespace {

bool read_manifest(const std::string& path, nlohmann::json& manifest, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the sprite manifest " + path;
        return false;
    }
    manifest = nlohmann::json::parse(in, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("sprites") ||
        !manifest["sprites"].is_object()) {
        error = "the sprite manifest " + path + " is not valid (expected {\"sprites\": {...}})";
        return false;
    }
    return true;
}

bool valid_entry(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("files") || !entry["files"].is_array() ||
        entry["files"].empty()) {
        return false;
    }
    for (const auto& file : entry["files"]) {
        if (!file.is_string()) {
            return false;
        }
    }
    const auto origin = entry.find("origin");
    return origin == entry.end() || (origin->is_array() && origin->size() == 2 &&
                                     (*origin)[0].is_number() && (*origin)[1].is_number());
}

// The sprite scale a frame is rasterised for: the scale it is drawn at while
// the frame has few rasters, so that a layer is copied pixel for pixel and a
// turned one (sampled from its nearest texels in the software renderer) keeps
// its edges smooth; past that, for a scale that animates, the next sixteenth
// below 1 and the next power of two above, drawn slightly smaller.
double raster_scale(double scale, bool exact) {
    if (exact) {
        return scale;
    }
    if (scale <= 1) {
        return std::ceil(scale * 16) / 16;
    }
    return std::exp2(std::ceil(std::log2(scale)));
}

// The file rasterised at WIDTH x HEIGHT pixels, as ARGB8888. The picture is
// rasterised at one scale, the smaller of the two; a frame stretched more one
// way than the other (a soft layer, such as the clouds) is then resampled once
// to the size asked for, as drawing would stretch it.
SurfaceHandle rasterise_svg(const std::string& svg, const SvgSize& size, int width, int height) {
    SDL_RWops* file = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!file) {
        return nullptr;
    }
    const bool by_width = width / size.width <= height / size.height;
    const SurfaceHandle picture(
        IMG_LoadSizedSVG_RW(file, by_width ? width : 0, by_width ? 0 : height));
    SDL_RWclose(file);
    if (!picture) {
        return nullptr;
    }
    SurfaceHandle pixels(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!pixels || (std::abs(pixels->w - width) <= 1 && std::abs(pixels->h - height) <= 1)) {
        return pixels;
    }
    SurfaceHandle resampled(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!resampled || SDL_SoftStretchLinear(pixels.get(), nullptr, resampled.get(), nullptr) != 0) {
        return nullptr;
    }
    return resampled;
}

// The file at PATH rasterised at WIDTH x HEIGHT, from CACHE when it was before.
SurfaceHandle rasterise(const RasterCache& cache, const std::string& path, const SvgSize& size,
                        int width, int height) {
    std::ifstream in(path, std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        return nullptr;
    }
    const std::string key = RasterCache::key(svg, width, height);
    if (SurfaceHandle kept = cache.find(key)) {
        return kept;
    }
    SurfaceHandle pixels = rasterise_svg(svg, size, width, height);
    if (pixels) {
        cache.keep(key, *pixels);
    }
    return pixels;
}

}  // namespace

bool SpriteStore::load(SDL_Renderer* renderer, const std::string& art_dir, std::string& error) {
    renderer_ = renderer;
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    const std::string manifest_path = art_dir + "/sprites.json";
    nlohmann::json manifest;
    if (!read_manifest(manifest_path, manifest, error)) {
        return false;
    }
    for (const auto& [name, entry] : manifest["sprites"].items()) {
        if (!valid_entry(entry)) {
            error = "the sprite manifest " + manifest_path + " has a malformed entry \"" + name +
                    "\" (expected \"files\": [...] and \"origin\": [x, y])";
            return false;
        }
        Sprite sprite;
        for (const auto& file : entry["files"]) {
            const std::string path = art_dir + "/" + file.get<std::string>();
            SvgSize size;
            if (!read_svg_size(path, size, error)) {
                return false;
            }
            if (sprite.frames.empty()) {
                sprite.info.width = size.width;
                sprite.info.height = size.height;
            }
            sprite.frames.push_back(SpriteFrame{path, {}});
        }
        sprite.info.frames = static_cast<int>(sprite.frames.size());
        if (entry.contains("origin")) {
            sprite.info.origin_x = entry["origin"][0].get<double>();
            sprite.info.origin_y = entry["origin"][1].get<double>();
        }
        sprites_[name] = std::move(sprite);
    }
    return true;
}

Sprite* SpriteStore::find(const std::string& name) {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

std::unordered_map<std::string, SpriteInfo> SpriteStore::infos() const {
    std::unordered_map<std::string, SpriteInfo> infos;
    for (const auto& [name, sprite] : sprites_) {
        infos[name] = sprite.info;
    }
    return infos;
}

void SpriteStore::set_output_scale(double scale) {
    if (scale == output_scale_) {
        return;
    }
    output_scale_ = scale;
    for (auto& [name, sprite] : sprites_) {
        for (SpriteFrame& frame : sprite.frames) {
            frame.rasters.clear();
        }
    }
}

SpriteStore::Lookup SpriteStore::look_up(Sprite& sprite, int frame, double xscale,
                                         double yscale) const {
    const int count = static_cast<int>(sprite.frames.size());
    SpriteFrame& picture = sprite.frames[static_cast<std::size_t>((frame % count + count) % count)];
    // Each frame's size on the output when drawn at its own size.
    const double width = sprite.info.width * output_scale_;
    const double height = sprite.info.height * output_scale_;
    auto pixel_size = [&](bool exact) {
        double w = width * raster_scale(xscale, exact), h = height * raster_scale(yscale, exact);
        const double largest = std::max(w, h);
        if (largest > largest_side) {
            w *= largest_side / largest;
            h *= largest_side / largest;
        }
        return SDL_Point{std::max(1, static_cast<int>(std::lround(w))),
                         std::max(1, static_cast<int>(std::lround(h)))};
    };
    auto made = [&](SDL_Point size) -> const Raster* {
        for (const Raster& raster : picture.rasters) {
            if (raster.asked.x == size.x && raster.asked.y == size.y) {
                return &raster;
            }
        }
        return nullptr;
    };
    SDL_Point size = pixel_size(true);
    const Raster* found = made(size);
    if (!found && picture.rasters.size() >= exact_scales_per_frame) {
        size = pixel_size(false);
        found = made(size);
    }
    return Lookup{&picture, {sprite.info.width, sprite.info.height}, size, found, false};
}

void SpriteStore::keep(const Lookup& lookup, SurfaceHandle pixels) {
    Raster& raster = lookup.picture->rasters.emplace_back();
    raster.asked = lookup.size;
    // A layer this large is drawn at its own size, where filtering changes
    // nothing, or turned, where the software renderer's filtered turn of a
    // screenful every frame costs several times the rest of the frame: it is
    // sampled from its nearest texels there, from its pixels, and has a
    // texture only once it is copied.
    const double canvas_pixels = canvas_width * canvas_height * output_scale_ * output_scale_;
    const bool large = pixels && static_cast<double>(pixels->w) * pixels->h >= canvas_pixels / 4;
    if (software_ && large && lookup.turned && pixels->format->format == SDL_PIXELFORMAT_ARGB8888) {
        raster.width = pixels->w;
        raster.height = pixels->h;
        raster.pixels = std::move(pixels);
        return;
    }
    if (pixels) {
        raster.texture.reset(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
    }
    if (!raster.texture) {
        std::fprintf(stderr, "rafilon: cannot rasterise the art file %s: %s\n",
                     lookup.picture->path.c_str(), SDL_GetError());
        return;
    }
    SDL_QueryTexture(raster.texture.get(), nullptr, nullptr, &raster.width, &raster.height);
    SDL_SetTextureScaleMode(raster.texture.get(),
                            software_ && large ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

SDL_Texture* SpriteStore::texture(const Raster& raster) const {
    if (!raster.texture && raster.pixels) {
        raster.texture.reset(SDL_CreateTextureFromSurface(renderer_, raster.pixels.get()));
        SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeNearest);
    }
    return raster.texture.get();
}

const Raster* SpriteStore::raster(Sprite& sprite, int frame, double xscale, double yscale) {
    if (sprite.frames.empty()) {
        return nullptr;
    }
    Lookup lookup = look_up(sprite, frame, xscale, yscale);
    if (!lookup.found) {
        keep(lookup,
             rasterise(cache_, lookup.picture->path, lookup.svg, lookup.size.x, lookup.size.y));
        lookup.found = &lookup.picture->rasters.back();
    }
    return lookup.found->texture || lookup.found->pixels ? lookup.found : nullptr;
}

void SpriteStore::prepare(const std::vector<WantedRaster>& wanted) {
    std::vector<Lookup> missing;
    for (const WantedRaster& w : wanted) {
        if (w.sprite->frames.empty()) {
            continue;
        }
        Lookup lookup = look_up(*w.sprite, w.frame, w.xscale, w.yscale);
        lookup.turned = w.turned;
        const auto listed = std::find_if(missing.begin(), missing.end(), [&](const Lookup& m) {
            return m.picture == lookup.picture && m.size.x == lookup.size.x &&
                   m.size.y == lookup.size.y;
        });
        if (listed != missing.end()) {
            listed->turned = listed->turned || lookup.turned;
        } else if (!lookup.found) {
            missing.push_back(lookup);
        }
    }
    if (missing.empty()) {
        return;
    }
    std::vector<SurfaceHandle> pixels(missing.size());
    auto rasterise_at = [&](std::size_t i) {
        pixels[i] = rasterise(cache_, missing[i].picture->path, missing[i].svg, missing[i].size.x,
                              missing[i].size.y);
    };
#if !RAFILON_THREADS
    // A build without threads (the browser's) rasterises one file after another.
    for (std::size_t i = 0; i < missing.size(); ++i) {
        rasterise_at(i);
    }
#else
    // The files are independent: one thread each, as many at once as there are
    // cores; the textures are made afterwards, on this thread.
    const std::size_t at_once =
        std::min(missing.size(), static_cast<std::size_t>(std::max(1, SDL_GetCPUCount())));
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < at_once; ++t) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < missing.size(); i = next++) {
                rasterise_at(i);
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
#endif
    for (std::size_t i = 0; i < missing.size(); ++i) {
        keep(missing[i], std::move(pixels[i]));
    }
}

std::size_t SpriteStore::raster_count() const {
    std::size_t count = 0;
    for (const auto& [name, sprite] : sprites_) {
        for (const SpriteFrame& frame : sprite.frames) {
            count += frame.rasters.size();
        }
    }
    return count;
}

}  // namespace rafilon
