#include "platform/sdl/canvas.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

namespace rafilon {

namespace {

// The bars around the letterboxed canvas: the night blue of the art's sky.
constexpr SDL_Color bar_colour{12, 16, 32, 255};

}  // namespace

std::unique_ptr<Canvas> Canvas::create_window(int width, int height, bool fullscreen,
                                              const std::string& share_dir, std::string& error) {
    std::unique_ptr<Canvas> canvas(new Canvas());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    canvas->video_started_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    canvas->window_.reset(SDL_CreateWindow("Rafilon", SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!canvas->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    canvas->renderer_.reset(SDL_CreateRenderer(
        canvas->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!canvas->renderer_) {
        canvas->renderer_.reset(SDL_CreateRenderer(
            canvas->window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!canvas->renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    canvas->target_.reset(SDL_CreateTexture(canvas->renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, canvas_width, canvas_height));
    if (!canvas->target_) {
        error = std::string("cannot make the canvas: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureScaleMode(canvas->target_.get(), SDL_ScaleModeLinear);
    SDL_SetRenderTarget(canvas->renderer_.get(), canvas->target_.get());
    if (!canvas->load(share_dir, error)) {
        return nullptr;
    }
    return canvas;
}

std::unique_ptr<Canvas> Canvas::create_offscreen(const std::string& share_dir, std::string& error) {
    std::unique_ptr<Canvas> canvas(new Canvas());
    canvas->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, canvas_width, canvas_height, 32,
                                                          SDL_PIXELFORMAT_ARGB8888));
    if (canvas->surface_) {
        canvas->renderer_.reset(SDL_CreateSoftwareRenderer(canvas->surface_.get()));
    }
    if (!canvas->renderer_) {
        error = std::string("cannot make the offscreen canvas: ") + SDL_GetError();
        return nullptr;
    }
    if (!canvas->load(share_dir, error)) {
        return nullptr;
    }
    return canvas;
}

bool Canvas::load(const std::string& share_dir, std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        return false;
    }
    fonts_started_ = true;
    font_ = AtlasFont::open(renderer_.get(), share_dir + "/fonts", error);
    if (!font_ || !sprites_.load(renderer_.get(), share_dir + "/art", error)) {
        return false;
    }
    list_renderer_ = std::make_unique<SdlRenderer>(renderer_.get(), sprites_, *font_);
    begin_frame();
    return true;
}

Canvas::~Canvas() {
    // Everything made with the renderer and the font library goes before them.
    list_renderer_.reset();
    font_.reset();
    sprites_ = SpriteStore();
    target_.reset();
    renderer_.reset();
    window_.reset();
    if (fonts_started_) {
        TTF_Quit();
    }
    if (video_started_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Canvas::begin_frame() {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
}

SDL_FRect Canvas::letterbox(int width, int height) const {
    const float scale = std::min(static_cast<float>(width) / canvas_width,
                                 static_cast<float>(height) / canvas_height);
    const float w = canvas_width * scale, h = canvas_height * scale;
    return SDL_FRect{(static_cast<float>(width) - w) / 2, (static_cast<float>(height) - h) / 2, w,
                     h};
}

void Canvas::present() {
    if (!window_) {
        return;
    }
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, bar_colour.r, bar_colour.g, bar_colour.b, bar_colour.a);
    SDL_RenderClear(renderer);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const SDL_FRect area = letterbox(width, height);
    SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer, target_.get(), nullptr, &area);
    SDL_RenderPresent(renderer);
    SDL_SetRenderTarget(renderer, target_.get());
}

SurfaceHandle Canvas::snapshot() {
    SDL_Renderer* renderer = renderer_.get();
    SDL_RenderFlush(renderer);
    if (surface_) {
        return SurfaceHandle(SDL_DuplicateSurface(surface_.get()));
    }
    SurfaceHandle pixels(SDL_CreateRGBSurfaceWithFormat(0, canvas_width, canvas_height, 32,
                                                        SDL_PIXELFORMAT_ARGB8888));
    if (!pixels || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                        pixels->pitch) != 0) {
        return nullptr;
    }
    return pixels;
}

// Through a file of our own: SDL_image does not report a failed close, which is
// where a full disk shows.
bool Canvas::save_png(const std::string& path) {
    const SurfaceHandle pixels = snapshot();
    std::FILE* file = pixels ? std::fopen(path.c_str(), "wb") : nullptr;
    if (!file) {
        return false;
    }
    SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
    const bool encoded = out && IMG_SavePNG_RW(pixels.get(), out, 1) == 0;
    return std::fclose(file) == 0 && encoded;
}

DrawMetrics Canvas::metrics() const {
    const AtlasFont* font = font_.get();
    return DrawMetrics{
        sprites_.infos(),
        [font](const Text& line) { return static_cast<double>(font->line_width(line)); },
        font->line_height()};
}

SDL_FRect Canvas::window_area() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return letterbox(width, height);
}

float Canvas::to_canvas_x(float window_x) const {
    if (!window_) {
        return window_x;
    }
    const SDL_FRect area = window_area();
    return (window_x - area.x) * canvas_width / area.w;
}

float Canvas::to_canvas_y(float window_y) const {
    if (!window_) {
        return window_y;
    }
    const SDL_FRect area = window_area();
    return (window_y - area.y) * canvas_height / area.h;
}

}  // namespace rafilon
