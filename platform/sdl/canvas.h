// The 720 x 1280 canvas the app draws on, fitted onto an output: a window
// (resizable; drawn at the window's own resolution) or, offscreen, a surface
// drawn with the software renderer, which needs no display and gives the same
// pixels on every run. An output taller or wider than 9 : 16 is filled: the
// canvas is centred in it and the screen around it is drawn on too.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <thread>

#include "platform/graphics.h"
#include "platform/sdl/atlas_font.h"
#include "platform/sdl/screen_fit.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sprite_store.h"

namespace rafilon {

class Canvas {
  public:
    static constexpr int default_window_width = 405;
    static constexpr int default_window_height = 720;

    // Loads fonts and the art's sizes from SHARE_DIR (which holds art/ and
    // fonts/); on failure returns nullptr and sets ERROR to a message naming the
    // missing file.
    static std::unique_ptr<Canvas> create_window(int width, int height, bool fullscreen,
                                                 const std::string& share_dir, std::string& error);
    // No display needed: the software renderer on a surface of WIDTH x HEIGHT
    // pixels (the canvas's own size unless told).
    static std::unique_ptr<Canvas> create_offscreen(const std::string& share_dir,
                                                    std::string& error, int width = canvas_width,
                                                    int height = canvas_height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Starts a frame at the output's present size, all black.
    void begin_frame();
    // Draws a frame's draw list onto the canvas.
    void draw(const std::vector<DrawCommand>& commands);
    // Whether the software renderer's large layers are blended onto its output
    // here (as at first) or left to the renderer to copy; the two draw the
    // same bytes. Takes effect from the next frame.
    void blend_large_layers_here(bool here) { blend_here_ = here; }
    // Whether a frame of the software renderer is drawn only where it may
    // differ from the frame before (as at first) or whole; the two draw the
    // same bytes.
    void redraw_only_changes(bool only);
    void present();  // shows the frame in the window; offscreen, finishes drawing it
    // The output as a PNG (offscreen at the canvas's size: 720 x 1280); false on failure.
    bool save_png(const std::string& path);
    // A copy of the output's pixels (ARGB8888); nullptr on failure.
    SurfaceHandle snapshot();

    // The art's sprites and the font's measures, for the draw list; valid while
    // this canvas lives.
    DrawMetrics metrics() const;

    // The window's edges that controls keep clear of (a phone's notch), in
    // window units; the canvas fits between them from the next frame on.
    void set_insets(const Insets& window_units) { insets_ = window_units; }
    // The whole output in canvas units, as the next frame is drawn.
    Rect screen() const;
    // Where the canvas is shown in the window, in window units (as mouse and
    // touch report).
    Viewport window_viewport() const;
    // Window units -> canvas units, for mouse and touch.
    float to_canvas_x(float window_x) const;
    float to_canvas_y(float window_y) const;

    SDL_Window* window() const { return window_.get(); }
    const AtlasFont& font() const { return *font_; }
    const SpriteStore& sprites() const { return sprites_; }
    SpriteStore& sprites() { return sprites_; }

  private:
    Canvas() = default;
    bool load(const std::string& share_dir, std::string& error);
    // The viewport for the output's present size, updated when it changed.
    void fit_output();
    // Once a new window's pixels are faulted in, begins its first frame on
    // them, if that is still to do.
    void settle_window_pages();
    // Output pixels per window unit (more than 1 on a high-density display).
    double pixels_per_window_unit() const;
    // The canvas on the output as it is now.
    Viewport fitted(int output_width, int output_height) const;
    // The surface the software renderer draws on, WIDTH x HEIGHT pixels:
    // offscreen the output itself, in a window the window's surface (made anew
    // when the window is resized); nullptr for another renderer.
    SDL_Surface* drawn_surface(int width, int height) const;

    bool video_started_ = false;
    bool fonts_started_ = false;
    bool software_ = false;  // the renderer is SDL's software one
    bool blend_here_ = true;
    WindowHandle window_;
    SurfaceHandle surface_;  // offscreen: the output itself
    RendererHandle renderer_;
    SpriteStore sprites_;
    std::unique_ptr<AtlasFont> font_;
    std::unique_ptr<SdlRenderer> list_renderer_;
    Insets insets_;  // window units
    Viewport viewport_;
    int output_width_ = 0, output_height_ = 0;
    // A new window's pixels faulted in while the rest starts; joined when the
    // first frame's art is made, before anything is drawn on them. (Declared
    // in every build, so that the class is the same to every file that
    // includes it; started only where there are threads.)
    std::thread window_pages_;
};

}  // namespace rafilon
