// The app font font_Universal: Amiri Regular, with DejaVu Sans for the glyphs
// Amiri lacks or leaves empty (such as U+0640). Each glyph is rasterised once per
// pixel size, with its blurred shadow, into shared atlas textures, so text is
// drawn from glyphs made for its size and stays crisp at every scale. New glyphs
// reach their page's texture together, in one upload before the text is drawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sdl_handles.h"
#include "platform/types.h"

namespace rafilon {

// A glyph image in an atlas page; LEFT and TOP place the image's top-left corner
// relative to the pen position on the baseline (y downwards).
struct GlyphImage {
    SDL_Texture* page = nullptr;  // nullptr: nothing to draw
    SDL_Rect rect{};
    int left = 0, top = 0;
};

struct Glyph {
    GlyphImage image;
    GlyphImage shadow;
    int advance = 0;  // pixels at the glyph's size
};

class AtlasFont {
  public:
    // Font size in pixels per em at scale 1. With Amiri this makes a line 50
    // canvas units tall, a little more than the reading screen's 40-unit pitch at
    // scale 1, which Amiri's tall line box (well above its ink) allows.
    static constexpr int nominal_size = 28;
    static constexpr int atlas_size = 1024;

    // Opens Amiri-Regular.ttf and DejaVuSans.ttf in FONTS_DIR (the font library
    // must be started). On failure returns nullptr and sets ERROR to a message
    // naming the file.
    static std::unique_ptr<AtlasFont> open(SDL_Renderer* renderer, const std::string& fonts_dir,
                                           std::string& error);

    // Width of one line (no newlines) at scale 1, in canvas units.
    float line_width(const Text& line) const;
    float line_height() const { return static_cast<float>(line_height_); }

    // Distance from a line's top to its baseline at PIXEL_SIZE.
    int ascent(int pixel_size) const;
    // The glyph of CODE at PIXEL_SIZE, with a shadow blurred by SHADOW_RADIUS pixels
    // (rasterised on first use; drawn only after upload_glyphs()).
    const Glyph& glyph(char32_t code, int pixel_size, int shadow_radius);
    // Copies the glyphs rasterised since the last call into their page's texture.
    void upload_glyphs();
    // Drops the glyphs rasterised so far and their atlas pages, for an output
    // whose scale changed: text is then drawn at other pixel sizes.
    void forget_glyphs();
    // Which font draws CODE: 0 Amiri, 1 DejaVu Sans.
    int font_index(char32_t code) const;

    // Code points that take no room and draw nothing.
    static bool invisible(char32_t code) { return code == 127 || code == 0x06E6 || code < 32; }

    ~AtlasFont();
    AtlasFont(const AtlasFont&) = delete;
    AtlasFont& operator=(const AtlasFont&) = delete;

  private:
    AtlasFont(SDL_Renderer* renderer, std::string amiri_path, std::string dejavu_path);

    struct SizedFonts {
        FontHandle amiri, dejavu;
    };
    SizedFonts& fonts_at(int pixel_size) const;
    int nominal_advance(char32_t code) const;
    GlyphImage pack(const std::vector<std::uint8_t>& alpha, int width, int height, int left,
                    int top);
    bool rasterise(TTF_Font* font, char32_t code, Glyph& glyph, std::vector<std::uint8_t>& alpha,
                   int& width, int& height);

    SDL_Renderer* renderer_;
    std::string amiri_path_, dejavu_path_;
    // Caches filled on first use; measuring a text is logically const.
    mutable std::unordered_map<int, SizedFonts> fonts_;
    mutable std::unordered_map<char32_t, int> font_choice_;
    mutable std::unordered_map<char32_t, int> nominal_advances_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    int line_height_ = 0;

    std::vector<TextureHandle> pages_;
    int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
    // The pixels of the last page, the one glyphs go to.
    std::vector<Uint32, SdlAllocator<Uint32>> last_page_;
    SDL_Rect not_uploaded_{};  // the part of it changed since the last upload
};

}  // namespace rafilon
