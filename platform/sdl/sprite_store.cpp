#include "platform/sdl/sprite_store.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#if RAFILON_THREADS
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#endif
#if RAFILON_THREADS && defined(__linux__)
#include <sched.h>
#endif
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <numeric>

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

// The picture in FILE (closed here) rasterised WIDTH pixels wide, or HEIGHT
// high when WIDTH is 0, as ARGB8888.
SurfaceHandle load_svg(SDL_RWops* file, int width, int height) {
    if (!file) {
        return nullptr;
    }
    const SurfaceHandle picture(IMG_LoadSizedSVG_RW(file, width, height));
    SDL_RWclose(file);
    if (!picture) {
        return nullptr;
    }
    return SurfaceHandle(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Whether the picture is rasterised at one scale by its width (else by its height).
bool scaled_by_width(const SvgSize& size, int width, int height) {
    return width / size.width <= height / size.height;
}

// The file rasterised at WIDTH x HEIGHT pixels, as ARGB8888. The picture is
// rasterised at one scale, the smaller of the two; a frame stretched more one
// way than the other (a soft layer, such as the clouds) is then resampled once
// to the size asked for, as drawing would stretch it.
SurfaceHandle rasterise_svg(const std::string& svg, const SvgSize& size, int width, int height) {
    const bool by_width = scaled_by_width(size, width, height);
    SurfaceHandle pixels = load_svg(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())),
                                    by_width ? width : 0, by_width ? 0 : height);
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

double milliseconds_since(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// The whole text of the file at PATH; empty if it cannot be read.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file at PATH rasterised at WIDTH x HEIGHT, from CACHE when it was before.
SurfaceHandle rasterise(const RasterCache& cache, const std::string& path, const SvgSize& size,
                        int width, int height) {
    const std::string svg = read_text(path);
    if (svg.empty()) {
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

#if RAFILON_THREADS
// The cores this process may run on: fewer than the machine's where it is
// held to some of them.
std::size_t usable_cores() {
#if defined(__linux__)
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0) {
        return static_cast<std::size_t>(CPU_COUNT(&cores));
    }
#endif
    return static_cast<std::size_t>(std::max(1, SDL_GetCPUCount()));
}
#endif

}  // namespace

SpriteStore::SpriteStore() : frame_budget_(RAFILON_THREADS ? 0 : threadless_frame_budget) {}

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
            sprite.frames.push_back(SpriteFrame{path, {}, {}});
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
    pending_.clear();
    for (auto& [name, sprite] : sprites_) {
        for (SpriteFrame& frame : sprite.frames) {
            frame.rasters.clear();
            frame.stand_in = Raster{};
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

bool SpriteStore::large_layer(const SDL_Surface* pixels) const {
    return software_ && pixels && large(pixels->w, pixels->h) &&
           pixels->format->format == SDL_PIXELFORMAT_ARGB8888;
}

std::unique_ptr<FilledBlocks> SpriteStore::filled_blocks(const SDL_Surface* pixels) const {
    if (!large_layer(pixels)) {
        return nullptr;
    }
    return std::make_unique<FilledBlocks>(*pixels);
}

void SpriteStore::keep(const Lookup& lookup, SurfaceHandle pixels,
                       std::unique_ptr<FilledBlocks> filled) {
    Raster& raster = lookup.picture->rasters.emplace_back();
    // A large layer drawn turned by the software renderer is sampled from its
    // pixels (see set_raster), and has a texture only once it is copied.
    if (lookup.turned && large_layer(pixels.get())) {
        raster.asked = lookup.size;
        raster.width = pixels->w;
        raster.height = pixels->h;
        raster.pixels = std::move(pixels);
        raster.filled = std::move(filled);
        return;
    }
    // Where a large layer holds anything, for copying it without the rest
    // (see TurnedLayer::copy_where_filled), and its pixels readable there.
    const bool copied_where_filled = large_layer(pixels.get());
    set_raster(raster, lookup,
               copied_where_filled ? readable_texture_of(*pixels) : texture_of(pixels.get()));
    if (copied_where_filled && raster.texture) {
        raster.filled = filled ? std::move(filled) : filled_blocks(pixels.get());
    }
}

bool SpriteStore::large(int width, int height) const {
    const double canvas_pixels = canvas_width * canvas_height * output_scale_ * output_scale_;
    return static_cast<double>(width) * height >= canvas_pixels / 4;
}

SDL_Texture* SpriteStore::texture(const Raster& raster) const {
    if (!raster.texture && raster.pixels) {
        raster.texture.reset(SDL_CreateTextureFromSurface(renderer_, raster.pixels.get()));
        SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeNearest);
    }
    return raster.texture.get();
}

TextureHandle SpriteStore::texture_of(SDL_Surface* pixels) const {
    return TextureHandle(pixels ? SDL_CreateTextureFromSurface(renderer_, pixels) : nullptr);
}

TextureHandle SpriteStore::readable_texture_of(const SDL_Surface& pixels) const {
    TextureHandle texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, pixels.w, pixels.h));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels, pixels.pitch) != 0) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

void SpriteStore::set_raster(Raster& raster, const Lookup& lookup, TextureHandle texture) {
    raster.asked = lookup.size;
    raster.texture = std::move(texture);
    if (!raster.texture) {
        std::fprintf(stderr, "rafilon: cannot rasterise the art file %s: %s\n",
                     lookup.picture->path.c_str(), SDL_GetError());
        return;
    }
    SDL_QueryTexture(raster.texture.get(), nullptr, nullptr, &raster.width, &raster.height);
    // A layer this large is drawn at its own size, where filtering changes
    // nothing, or turned, where the software renderer's filtered turn of a
    // screenful every frame costs several times the rest of the frame: it is
    // sampled from its nearest texels there.
    SDL_SetTextureScaleMode(raster.texture.get(), software_ && large(raster.width, raster.height)
                                                      ? SDL_ScaleModeNearest
                                                      : SDL_ScaleModeLinear);
}

const Raster* SpriteStore::raster(Sprite& sprite, int frame, double xscale, double yscale) {
    if (sprite.frames.empty()) {
        return nullptr;
    }
    Lookup lookup = look_up(sprite, frame, xscale, yscale);
    if (!lookup.found && frame_budget_ > 0) {
        if (const Raster* standing = standing_in(*lookup.picture)) {
            return standing->texture ? standing : nullptr;
        }
    }
    if (!lookup.found) {
        keep(lookup,
             rasterise(cache_, lookup.picture->path, lookup.svg, lookup.size.x, lookup.size.y));
        lookup.found = &lookup.picture->rasters.back();
    }
    return lookup.found->texture || lookup.found->pixels ? lookup.found : nullptr;
}

bool SpriteStore::same_raster(const Lookup& a, const Lookup& b) {
    return a.picture == b.picture && a.size.x == b.size.x && a.size.y == b.size.y;
}

bool SpriteStore::prepare(const std::vector<WantedRaster>& wanted) {
    std::vector<Lookup> missing;
    for (const WantedRaster& w : wanted) {
        if (w.sprite->frames.empty()) {
            continue;
        }
        Lookup lookup = look_up(*w.sprite, w.frame, w.xscale, w.yscale);
        lookup.turned = w.turned;
        const auto listed = std::find_if(missing.begin(), missing.end(),
                                         [&](const Lookup& m) { return same_raster(m, lookup); });
        if (listed != missing.end()) {
            listed->turned = listed->turned || lookup.turned;
        } else if (!lookup.found) {
            missing.push_back(lookup);
        }
    }
    if (frame_budget_ > 0) {
        return prepare_in_budget(missing);
    }
    prepare_at_once(missing);
    return true;
}

void SpriteStore::prepare_at_once(const std::vector<Lookup>& missing) {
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
        keep(missing[i], std::move(pixels[i]));
    }
#else
    // The files are independent: as many threads at once as there are cores,
    // taking the largest first, so that none is left to make a large one alone
    // at the end. The textures are made on this thread, each as soon as its
    // pixels are there, in the order they come (while the others are still read).
    const std::size_t at_once = std::min(missing.size(), usable_cores());
    std::vector<std::size_t> order(missing.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto pixel_count = [&](std::size_t i) {
        return static_cast<long long>(missing[i].size.x) * missing[i].size.y;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pixel_count(a) > pixel_count(b); });
    std::atomic<std::size_t> next{0};
    std::vector<std::size_t> ready;  // in the order made
    ready.reserve(missing.size());
    std::vector<std::unique_ptr<FilledBlocks> > filled(missing.size());
    std::mutex mutex;
    std::condition_variable made;
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < at_once; ++t) {
        workers.emplace_back([&] {
            for (std::size_t taken = next++; taken < order.size(); taken = next++) {
                const std::size_t i = order[taken];
                rasterise_at(i);
                // Found here, not on the calling thread with the texture:
                // a large layer's blocks take a couple of milliseconds.
                filled[i] = filled_blocks(pixels[i].get());
                {
                    const std::lock_guard<std::mutex> lock(mutex);
                    ready.push_back(i);
                }
                made.notify_one();
            }
        });
    }
    for (std::size_t kept = 0; kept < missing.size(); ++kept) {
        std::size_t i = 0;
        {
            std::unique_lock<std::mutex> lock(mutex);
            made.wait(lock, [&] { return ready.size() > kept; });
            i = ready[kept];
        }
        keep(missing[i], std::move(pixels[i]), std::move(filled[i]));
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
#endif
}

bool SpriteStore::prepare_in_budget(const std::vector<Lookup>& missing) {
    const Uint64 began = SDL_GetPerformanceCounter();
    // The work in the order this frame draws it, then what earlier frames
    // asked for of other pictures (an animation's other frames); a raster of a
    // picture now drawn at another size (a scale that moved on) is given up.
    std::vector<Pending> jobs;
    for (const Lookup& lookup : missing) {
        const auto found = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
            return same_raster(p.lookup, lookup);
        });
        jobs.push_back(found != pending_.end() ? std::move(*found) : start(lookup));
    }
    for (Pending& earlier : pending_) {
        const bool moved_on = std::any_of(jobs.begin(), jobs.end(), [&](const Pending& job) {
            return job.lookup.picture == earlier.lookup.picture;
        });
        if (!moved_on) {
            jobs.push_back(std::move(earlier));
        }
    }
    pending_.clear();
    // Small art first, made whole: it is ready in this frame, sharp at once.
    std::stable_partition(jobs.begin(), jobs.end(),
                          [](const Pending& job) { return !job.in_bands; });
    bool within = true;
    for (Pending& job : jobs) {
        bool complete = false;
        while (within && !complete) {
            complete = make_band(job);
            within = milliseconds_since(began) < frame_budget_;
        }
        if (complete && job.banded) {
            Raster& raster = job.lookup.picture->rasters.emplace_back();
            set_raster(raster, job.lookup, std::move(job.banded));
            raster.filled = std::move(job.filled);
        } else if (complete) {
            keep(job.lookup, std::move(job.pixels));
        } else {
            pending_.push_back(std::move(job));
        }
    }
    // What is left is drawn from a small copy meanwhile, or its last raster.
    for (const Pending& job : pending_) {
        SpriteFrame& picture = *job.lookup.picture;
        if (!standing_in(picture)) {
            const Lookup small{smaller(job.lookup, stand_in_divisor)};
            const SurfaceHandle pixels =
                rasterise(cache_, picture.path, small.svg, small.size.x, small.size.y);
            set_raster(picture.stand_in, small, texture_of(pixels.get()));
        }
    }
    return pending_.empty();
}

SpriteStore::Pending SpriteStore::start(const Lookup& lookup) {
    Pending job{lookup, false, {}, {}, {}, {}, 0, 0, nullptr};
    const int width = lookup.size.x, height = lookup.size.y;
    // A large picture is rasterised by its width in bands, onto its raster,
    // or, when it is stretched (drawn taller than its own shape), onto a
    // picture of its own shape that is resampled to the raster's size at the end.
    const double rows = lookup.svg.height * width / lookup.svg.width;
    job.rows = static_cast<int>(std::lround(rows));
    job.in_bands = scaled_by_width(lookup.svg, width, height) && job.rows > 0 &&
                   static_cast<double>(width) * job.rows > band_pixels;
    if (!job.in_bands) {
        return job;
    }
    job.document = read_text(lookup.picture->path);
    if (std::abs(rows - height) <= 1) {
        job.rows = height;
        const bool copied_where_filled = software_ && large(width, height);
        job.banded.reset(SDL_CreateTexture(
            renderer_, SDL_PIXELFORMAT_ARGB8888,
            copied_where_filled ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width,
            height));
        SDL_SetTextureBlendMode(job.banded.get(), SDL_BLENDMODE_BLEND);
        if (copied_where_filled) {
            job.filled = std::make_unique<FilledBlocks>(width, height);
        }
    } else {
        job.shaped.reset(
            SDL_CreateRGBSurfaceWithFormat(0, width, job.rows, 32, SDL_PIXELFORMAT_ARGB8888));
    }
    return job;
}

bool SpriteStore::make_band(Pending& job) {
    const Lookup& lookup = job.lookup;
    const int width = lookup.size.x, height = lookup.size.y;
    auto made_whole = [&] {
        job.banded.reset();
        job.pixels = rasterise(cache_, lookup.picture->path, lookup.svg, width, height);
        return true;
    };
    std::string band;
    const int rows = std::min(job.rows - job.rows_made, std::max(1, band_pixels / width));
    // Picture units per pixel; a band a row taller than needed, so that its
    // rounding never leaves the last row short.
    const double unit = lookup.svg.width / width;
    if ((!job.banded && !job.shaped) ||
        !cut_svg_band(job.document, lookup.svg, job.rows_made * unit, (rows + 1) * unit, band)) {
        return made_whole();  // a small picture, or a file that cannot be cut
    }
    const SurfaceHandle pixels =
        load_svg(SDL_RWFromConstMem(band.data(), static_cast<int>(band.size())), width, 0);
    SDL_Rect from{0, 0, width, rows}, to{0, job.rows_made, width, rows};
    if (!pixels || pixels->w != width || pixels->h < rows) {
        return made_whole();
    }
    if (job.banded) {
        if (SDL_UpdateTexture(job.banded.get(), &to, pixels->pixels, pixels->pitch) != 0) {
            return made_whole();
        }
        if (job.filled && pixels->format->format == SDL_PIXELFORMAT_ARGB8888) {
            job.filled->add_band(*pixels, job.rows_made, rows);
        } else {
            job.filled.reset();
        }
    } else {
        SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(pixels.get(), &from, job.shaped.get(), &to);
    }
    job.rows_made += rows;
    if (job.rows_made < job.rows) {
        return false;
    }
    if (job.shaped) {
        // Stretched once to the size asked, as a picture made whole is.
        job.pixels.reset(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (job.pixels &&
            SDL_SoftStretchLinear(job.shaped.get(), nullptr, job.pixels.get(), nullptr) != 0) {
            job.pixels.reset();
        }
    }
    return true;
}

SpriteStore::Lookup SpriteStore::smaller(const Lookup& lookup, int divisor) {
    return Lookup{
        lookup.picture, lookup.svg,
        SDL_Point{std::max(1, lookup.size.x / divisor), std::max(1, lookup.size.y / divisor)},
        nullptr, false};
}

const Raster* SpriteStore::standing_in(const SpriteFrame& picture) const {
    if (!picture.rasters.empty()) {
        return &picture.rasters.back();
    }
    return picture.stand_in.asked.x > 0 ? &picture.stand_in : nullptr;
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
