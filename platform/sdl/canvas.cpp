#include "platform/sdl/canvas.h"

#include <algorithm>

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "platform/sdl/png_file.h"

namespace rafilon {

namespace {

// The software renderer draws on the window's surface; unless told otherwise
// SDL shows that surface through OpenGL, which loads a whole GL driver for one
// copy a frame. This must be set before the renderer is made.
void show_software_frames_without_gl() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool software_renderer_asked_for() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && SDL_strcasecmp(driver, "software") == 0;
}

// RAFILON_DESKTOP_GL (set by the build) says whether the renderer may be a
// desktop OpenGL that the processor draws; the browser's WebGL is taken as it is.
#if RAFILON_DESKTOP_GL

// False on Linux when no graphics card's device is there: OpenGL would then be
// drawn by the processor, and only loading its driver to ask would cost the
// memory that the software renderer saves.
bool graphics_card_present() {
#ifdef __linux__
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", failed)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) {
            return true;
        }
    }
    return false;
#else
    return true;
#endif
}

// True when RENDERER is OpenGL drawn by the processor (a machine without a
// graphics card: a virtual machine, a remote desktop). There SDL's software
// renderer draws the same frames for less than half the processor time and
// memory, so it is the better default.
bool gl_on_the_processor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int gl_renderer = 0x1F01;
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name =
        get_string ? reinterpret_cast<const char*>(get_string(gl_renderer)) : nullptr;
    if (!name) {
        return false;
    }
    for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "SwiftShader"}) {
        if (SDL_strstr(name, rasteriser)) {
            return true;
        }
    }
    return false;
}

#else

bool graphics_card_present() {
    return true;
}

bool gl_on_the_processor(SDL_Renderer*) {
    return false;
}

#endif

// Whether RENDERER is SDL's software one, which draws on the processor.
bool is_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

#if RAFILON_THREADS

// The software renderer draws on the window's pixels, new pages that the first
// frame would fault in one by one (a screenful at 1080 x 1920 takes ~5 ms):
// a thread maps them all in beforehand, leaving their bytes as they are.
std::thread fault_in_window_pixels(SDL_Window* window) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const SDL_Surface* pixels = SDL_GetWindowSurface(window);
    if (!pixels || !pixels->pixels) {
        return {};
    }
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(pixels->pixels) / page * page;
    const std::size_t bytes = reinterpret_cast<std::uintptr_t>(pixels->pixels) - first +
                              static_cast<std::size_t>(pixels->pitch) * pixels->h;
    // A piece at a time, so that the memory map is not held from the other
    // threads for long.
    return std::thread([first, bytes] {
        constexpr std::size_t piece = 256 << 10;
        for (std::size_t done = 0; done < bytes; done += piece) {
            madvise(reinterpret_cast<void*>(first + done), std::min(piece, bytes - done),
                    MADV_POPULATE_WRITE);
        }
    });
#else
    (void)window;
    return {};
#endif
}

#endif

#if defined(__linux__)

// Variables set while SDL's video starts, for what SDL does there that the app
// has no use for, and then put back as they were, before this process starts
// anything that could see them. Set and put back on this thread; the threads
// running meanwhile (reading art) read no environment.
class VideoStartEnvironment {
  public:
    VideoStartEnvironment() {
        // X's input method, which SDL opens for typed text, gets an empty
        // table of compose sequences unless the user named one: the app reads
        // keys, never typed text, and the system's table is half a megabyte
        // that Xlib parses a character at a time (about 10 ms).
        set_if_unset("XCOMPOSEFILE", "/dev/null");
        // With no session bus to be found, SDL's D-Bus library would fork a
        // process to start one for the display and wait for it (about 2 ms),
        // for a screensaver service that such a bus would not have. The
        // media controls find their bus by themselves, later.
        if (!user_bus_present()) {
            set_if_unset("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        }
    }
    ~VideoStartEnvironment() {
        for (const char* name : set_) {
            unsetenv(name);
        }
    }
    VideoStartEnvironment(const VideoStartEnvironment&) = delete;
    VideoStartEnvironment& operator=(const VideoStartEnvironment&) = delete;

  private:
    void set_if_unset(const char* name, const char* value) {
        if (!std::getenv(name)) {
            setenv(name, value, 1);
            set_.push_back(name);
        }
    }
    // The user's bus where the session keeps it, which D-Bus looks for when
    // no address is given.
    static bool user_bus_present() {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        std::error_code failed;
        return runtime && std::filesystem::exists(std::string(runtime) + "/bus", failed);
    }

    std::vector<const char*> set_;
};

#endif

bool start_video() {
#if defined(__linux__)
    const VideoStartEnvironment environment;
#endif
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

std::unique_ptr<Canvas> Canvas::create_window(int width, int height, bool fullscreen,
                                              const std::string& share_dir, std::string& error) {
    std::unique_ptr<Canvas> canvas(new Canvas());
    if (!start_video()) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    canvas->video_started_ = true;
    // A window larger than the display would only cost memory (four bytes a
    // pixel, several times over): it is made as large as the display at most.
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) == 0 && display.w > 0 && display.h > 0) {
        width = std::min(width, display.w);
        height = std::min(height, display.h);
    }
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
    // Without a graphics card the software renderer is the default; a driver
    // named in SDL_RENDER_DRIVER is always used.
    const bool driver_named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (software_renderer_asked_for()) {
        show_software_frames_without_gl();
    }
    if (driver_named || graphics_card_present()) {
        canvas->renderer_.reset(SDL_CreateRenderer(
            canvas->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    }
    if (canvas->renderer_ && !driver_named && gl_on_the_processor(canvas->renderer_.get())) {
        canvas->renderer_.reset();
    }
    if (!canvas->renderer_) {
        show_software_frames_without_gl();
        canvas->renderer_.reset(SDL_CreateRenderer(
            canvas->window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!canvas->renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    canvas->software_ = is_software(canvas->renderer_.get());
#if RAFILON_THREADS
    if (canvas->software_) {
        canvas->window_pages_ = fault_in_window_pixels(canvas->window_.get());
    }
#endif
    if (!canvas->load(share_dir, error)) {
        return nullptr;
    }
    return canvas;
}

std::unique_ptr<Canvas> Canvas::create_offscreen(const std::string& share_dir, std::string& error,
                                                 int width, int height) {
    std::unique_ptr<Canvas> canvas(new Canvas());
    canvas->surface_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (canvas->surface_) {
        canvas->renderer_.reset(SDL_CreateSoftwareRenderer(canvas->surface_.get()));
    }
    if (!canvas->renderer_) {
        error = std::string("cannot make the offscreen canvas: ") + SDL_GetError();
        return nullptr;
    }
    canvas->software_ = true;
    if (!canvas->load(share_dir, error)) {
        return nullptr;
    }
    canvas->begin_frame();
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
    fit_output();
    return true;
}

Canvas::~Canvas() {
#if RAFILON_THREADS
    if (window_pages_.joinable()) {
        window_pages_.join();
    }
#endif
    // Everything made with the renderer and the font library goes before them.
    list_renderer_.reset();
    font_.reset();
    sprites_ = SpriteStore();
    renderer_.reset();
    window_.reset();
    if (fonts_started_) {
        TTF_Quit();
    }
    if (video_started_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Canvas::fit_output() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Viewport viewport = fitted(width, height);
    // A minimised window has no size: it keeps the last one.
    if (viewport.scale > 0 &&
        (!(viewport == viewport_) || width != output_width_ || height != output_height_)) {
        output_width_ = width;
        output_height_ = height;
        if (viewport.scale != viewport_.scale) {
            sprites_.set_output_scale(viewport.scale);
            font_->forget_glyphs();
        }
        viewport_ = viewport;
        list_renderer_->set_viewport(viewport, width, height);
    }
}

void Canvas::begin_frame() {
    fit_output();
    // Asked each frame: a resized window's surface is a new one.
    list_renderer_->set_output(blend_here_ ? drawn_surface(output_width_, output_height_)
                                           : nullptr);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
#if RAFILON_THREADS
    if (window_pages_.joinable()) {
        return;  // begun once faulted in (see draw)
    }
#endif
    list_renderer_->begin_frame();
}

void Canvas::redraw_only_changes(bool only) {
    list_renderer_->set_redraws_changes(only);
}

SDL_Surface* Canvas::drawn_surface(int width, int height) const {
    if (surface_) {
        return surface_.get();
    }
    if (!software_ || !window_) {
        return nullptr;
    }
    // The renderer has taken the window's present surface when it told its size.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    return surface && surface->w == width && surface->h == height ? surface : nullptr;
}

void Canvas::settle_window_pages() {
#if RAFILON_THREADS
    if (window_pages_.joinable()) {
        window_pages_.join();
        list_renderer_->begin_frame();
    }
#endif
}

void Canvas::draw(const std::vector<DrawCommand>& commands) {
#if RAFILON_THREADS
    if (window_pages_.joinable()) {
        // The first frame's art is made while the window's pixels are
        // faulted in; drawing then finds it made.
        list_renderer_->prepare_rasters(commands);
        settle_window_pages();
    }
#endif
    list_renderer_->draw(commands);
}

void Canvas::present() {
    settle_window_pages();
    list_renderer_->clear_if_pending();
    SDL_RenderPresent(renderer_.get());
}

SurfaceHandle Canvas::snapshot() {
    settle_window_pages();
    list_renderer_->clear_if_pending();
    SDL_Renderer* renderer = renderer_.get();
    SDL_RenderFlush(renderer);
    if (surface_) {
        return SurfaceHandle(SDL_DuplicateSurface(surface_.get()));
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SurfaceHandle pixels(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixels || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                        pixels->pitch) != 0) {
        return nullptr;
    }
    return pixels;
}

bool Canvas::save_png(const std::string& path) {
    settle_window_pages();
    list_renderer_->clear_if_pending();
    SDL_RenderFlush(renderer_.get());
    if (surface_) {
        return write_png(*surface_, path);
    }
    const SurfaceHandle pixels = snapshot();
    return pixels && write_png(*pixels, path);
}

DrawMetrics Canvas::metrics() const {
    const AtlasFont* font = font_.get();
    return DrawMetrics{
        sprites_.infos(),
        [font](const Text& line) { return static_cast<double>(font->line_width(line)); },
        font->line_height()};
}

double Canvas::pixels_per_window_unit() const {
    int window_width = 0, window_height = 0, output_width = 0, output_height = 0;
    if (window_) {
        SDL_GetWindowSize(window_.get(), &window_width, &window_height);
        SDL_GetRendererOutputSize(renderer_.get(), &output_width, &output_height);
    }
    return window_width > 0 && output_width > 0 ? static_cast<double>(output_width) / window_width
                                                : 1;
}

Viewport Canvas::fitted(int output_width, int output_height) const {
    const double pixels = pixels_per_window_unit();
    return fit_canvas(output_width, output_height,
                      Insets{insets_.top * pixels, insets_.right * pixels, insets_.bottom * pixels,
                             insets_.left * pixels});
}

Rect Canvas::screen() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Viewport viewport = fitted(width, height);
    return viewport.scale > 0 ? screen_in_canvas_units(viewport, width, height)
                              : screen_in_canvas_units(viewport_, output_width_, output_height_);
}

Viewport Canvas::window_viewport() const {
    const double pixels = pixels_per_window_unit();
    return Viewport{viewport_.left / pixels, viewport_.top / pixels, viewport_.scale / pixels};
}

float Canvas::to_canvas_x(float window_x) const {
    const Viewport area = window_viewport();
    return area.scale > 0 ? static_cast<float>((window_x - area.left) / area.scale) : 0;
}

float Canvas::to_canvas_y(float window_y) const {
    const Viewport area = window_viewport();
    return area.scale > 0 ? static_cast<float>((window_y - area.top) / area.scale) : 0;
}

}  // namespace rafilon
