// The 720 x 1280 canvas the app draws on: in a window (letterboxed, resizable)
// or offscreen on a surface with the software renderer, which needs no display
// and gives the same pixels on every run.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/graphics.h"
#include "platform/sdl/atlas_font.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sprite_store.h"

namespace rafilon {

class Canvas {
  public:
    static constexpr int default_window_width = 405;
    static constexpr int default_window_height = 720;

    // Loads fonts and art from SHARE_DIR (which holds art/ and fonts/); on failure
    // returns nullptr and sets ERROR to a message naming the missing file.
    static std::unique_ptr<Canvas> create_window(int width, int height, bool fullscreen,
                                                 const std::string& share_dir, std::string& error);
    // No display needed: the software renderer on a surface.
    static std::unique_ptr<Canvas> create_offscreen(const std::string& share_dir,
                                                    std::string& error);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void begin_frame();  // clears the canvas
    // Draws a frame's draw list onto the canvas.
    void draw(const std::vector<DrawCommand>& commands) { list_renderer_->draw(commands); }
    void present();  // window: letterboxes the canvas into the window and shows it
    bool save_png(const std::string& path);  // the canvas as a 720 x 1280 PNG; false on failure
    // A copy of the canvas's pixels (ARGB8888); nullptr on failure.
    SurfaceHandle snapshot();

    // The art's sprites and the font's measures, for the draw list; valid while
    // this canvas lives.
    DrawMetrics metrics() const;

    // Window pixels -> canvas units (letterboxing included), for mouse and touch.
    float to_canvas_x(float window_x) const;
    float to_canvas_y(float window_y) const;

    SDL_Window* window() const { return window_.get(); }
    const AtlasFont& font() const { return *font_; }

  private:
    Canvas() = default;
    bool load(const std::string& share_dir, std::string& error);
    // Where the canvas lands in an area of WIDTH x HEIGHT: uniform scale, centred.
    SDL_FRect letterbox(int width, int height) const;
    // The canvas's place in the window, in window units (as mouse and touch report).
    SDL_FRect window_area() const;

    bool video_started_ = false;
    bool fonts_started_ = false;
    WindowHandle window_;
    SurfaceHandle surface_;  // offscreen: the canvas itself
    RendererHandle renderer_;
    TextureHandle target_;  // window: the canvas, scaled into the window by present()
    SpriteStore sprites_;
    std::unique_ptr<AtlasFont> font_;
    std::unique_ptr<SdlRenderer> list_renderer_;
};

}  // namespace rafilon
