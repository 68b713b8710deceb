/*
 * Measures text and turns characters into cropped coverage images packed into texture pages,
 * choosing one of two fonts per character. Choices and widths are worked out at the nominal size,
 * images at the size asked for. A glyph is drawn on its first request into a memory copy of the
 * newest page, and reaches the texture in upload_glyphs, which must therefore run between
 * requesting glyphs and drawing them. Clearing the glyphs also drops the pages their images point
 * into.
 */
#include "platform/sdl/atlas_font.h"

#include <algorithm>
#include <iterator>

#include "platform/sdl/alpha_blur.h"

namespace rafilon {

namespace {

constexpr int glyph_gap = 1;  // blank pixels between atlas images, so filtering never bleeds

// Gives an empty handle when the file does not open; the reason stays in TTF_GetError.
FontHandle open_font(const std::string& path, int pixel_size) {
    FontHandle font(TTF_OpenFont(path.c_str(), pixel_size));
    return font;
}

}  // namespace

// Returns null with ERROR set when either font fails to open; on success ERROR is left untouched.
std::unique_ptr<AtlasFont> AtlasFont::open(SDL_Renderer* renderer, const std::string& fonts_dir,
                                           std::string& error) {
    const std::string amiri = fonts_dir + "/Amiri-Regular.ttf";
    const std::string dejavu = fonts_dir + "/DejaVuSans.ttf";
    std::unique_ptr<AtlasFont> font(new AtlasFont(renderer, amiri, dejavu));
    const SizedFonts& fonts = font->fonts_at(nominal_size);
    if (!fonts.amiri || !fonts.dejavu) {
        error = "cannot load the font " + (fonts.amiri ? dejavu : amiri) + ": " + TTF_GetError();
        return nullptr;
    }
    // Amiri alone sets the line height, so characters taken from DejaVu do not change it.
    font->line_height_ = TTF_FontHeight(fonts.amiri.get());
    return font;
}

AtlasFont::AtlasFont(SDL_Renderer* renderer, std::string amiri_path, std::string dejavu_path)
    : renderer_(renderer),
      amiri_path_(std::move(amiri_path)),
      dejavu_path_(std::move(dejavu_path)) {}

AtlasFont::~AtlasFont() = default;

// Opens a size on first use and keeps it until forget_glyphs, which spares only the nominal size.
AtlasFont::SizedFonts& AtlasFont::fonts_at(int pixel_size) const {
    auto found = fonts_.find(pixel_size);
    if (found == fonts_.end()) {
        // Both files opened at the nominal size already, so they open at any size.
        SizedFonts fonts{open_font(amiri_path_, pixel_size), open_font(dejavu_path_, pixel_size)};
        found = fonts_.emplace(pixel_size, std::move(fonts)).first;
    }
    return found->second;
}

// Returns 0 for Amiri, 1 for DejaVu. The choice is made once, at the nominal size, so measuring
// and drawing use the same font at every size. A character in neither font stays with Amiri.
int AtlasFont::font_index(char32_t code) const {
    const auto found = font_choice_.find(code);
    if (found != font_choice_.end()) {
        return found->second;
    }
    const SizedFonts& fonts = fonts_at(nominal_size);
    int choice = 0;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    const bool in_amiri = TTF_GlyphIsProvided32(fonts.amiri.get(), code) != 0;
    // A glyph with neither width nor advance counts as missing from Amiri. A space has an advance
    // and a combining mark has ink width, so both stay.
    const bool amiri_empty =
        in_amiri &&
        TTF_GlyphMetrics32(fonts.amiri.get(), code, &minx, &maxx, &miny, &maxy, &advance) == 0 &&
        maxx == minx && advance == 0;
    if ((!in_amiri || amiri_empty) && TTF_GlyphIsProvided32(fonts.dejavu.get(), code) != 0) {
        choice = 1;
    }
    font_choice_[code] = choice;
    return choice;
}

int AtlasFont::nominal_advance(char32_t code) const {
    if (invisible(code)) {
        return 0;
    }
    const auto found = nominal_advances_.find(code);
    if (found != nominal_advances_.end()) {
        return found->second;
    }
    const SizedFonts& fonts = fonts_at(nominal_size);
    TTF_Font* font = font_index(code) == 0 ? fonts.amiri.get() : fonts.dejavu.get();
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // A failed lookup is cached as 0 too, so it is not tried again.
    if (TTF_GlyphMetrics32(font, code, &minx, &maxx, &miny, &maxy, &advance) != 0) {
        advance = 0;
    }
    nominal_advances_[code] = advance;
    return advance;
}

// A plain sum of advances without kerning: 10, 12 and an invisible character give 22.
float AtlasFont::line_width(const Text& line) const {
    int width = 0;
    for (const char32_t code : line) {
        width += nominal_advance(code);
    }
    return static_cast<float>(width);
}

int AtlasFont::ascent(int pixel_size) const {
    return TTF_FontAscent(fonts_at(pixel_size).amiri.get());
}

// Renders CODE and crops it to its ink: ALPHA gets the coverage, GLYPH the
// advance and the image's offset from the pen position.
bool AtlasFont::rasterise(TTF_Font* font, char32_t code, Glyph& glyph,
                          std::vector<std::uint8_t>& alpha, int& width, int& height) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, code, &minx, &maxx, &miny, &maxy, &advance) != 0) {
        return false;
    }
    // Set before rendering, so that a space, for which this method returns false, still moves the
    // pen.
    glyph.advance = advance;
    const SurfaceHandle rendered(
        TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255}));
    if (!rendered) {
        return false;
    }
    // In this format the coverage is the top byte of each 32-bit pixel, which the shift by 24
    // below relies on.
    const SurfaceHandle surface(
        SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) {
        return false;
    }
    // The font library lays the glyph out as a one-letter line: the pen starts
    // right of any negative bearing and the baseline sits at the ascent, lower if
    // the glyph rises above it.
    const int ascent_px = TTF_FontAscent(font);
    const int pen_x = std::max(0, -minx);
    const int baseline = std::max(0, maxy - ascent_px) + ascent_px;

    // The bounds start inside out, so the first inked pixel sets all four, and right stays -1 when
    // there is none.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    auto coverage = [&](int x, int y) {
        // The pitch is in bytes and may exceed the row's pixels, so the row is found in bytes
        // before the cast.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (coverage(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return false;  // no ink: a space
    }
    width = right - left + 1;
    height = bottom - top + 1;
    alpha.assign(static_cast<std::size_t>(width * height), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            alpha[static_cast<std::size_t>(y * width + x)] = coverage(left + x, top + y);
        }
    }
    // With minx -3 the pen is at column 3, so ink from column 0 gives left -3. With ascent 25 and
    // maxy 20 the ink starts at row 5, giving top -20: negative is above the baseline.
    glyph.image.left = left - pen_x;
    glyph.image.top = top - baseline;
    return true;
}

const Glyph& AtlasFont::glyph(char32_t code, int pixel_size, int shadow_radius) {
    // The code takes the low 21 bits, enough for all of Unicode, the size the next 19 and the
    // radius those from 40 up. A size of 2^19 or more would run into the radius.
    const std::uint64_t key = static_cast<std::uint64_t>(code) |
                              static_cast<std::uint64_t>(pixel_size) << 21 |
                              static_cast<std::uint64_t>(shadow_radius) << 40;
    const auto found = glyphs_.find(key);
    if (found != glyphs_.end()) {
        return found->second;
    }
    // Stored before any work, so a character without ink or one that fails to render is remembered
    // as it stands and not rendered again until forget_glyphs.
    Glyph& glyph = glyphs_[key];
    if (invisible(code)) {
        return glyph;
    }
    SizedFonts& fonts = fonts_at(pixel_size);
    TTF_Font* font = font_index(code) == 0 ? fonts.amiri.get() : fonts.dejavu.get();
    if (!font) {
        return glyph;
    }
    std::vector<std::uint8_t> alpha;
    int width = 0, height = 0;
    if (!rasterise(font, code, glyph, alpha, width, height)) {
        return glyph;
    }
    glyph.image = pack(alpha, width, height, glyph.image.left, glyph.image.top);
    if (shadow_radius > 0) {
        // A 10 x 12 glyph with radius 3 gets a 16 x 18 shadow image, placed 3 pixels further left
        // and up so that it stays centred on the glyph.
        const int pad = shadow_radius;
        const int shadow_width = width + 2 * pad;
        const int shadow_height = height + 2 * pad;
        std::vector<std::uint8_t> shadow(static_cast<std::size_t>(shadow_width * shadow_height), 0);
        for (int y = 0; y < height; ++y) {
            std::copy_n(alpha.begin() + y * width, width,
                        shadow.begin() + (y + pad) * shadow_width + pad);
        }
        blur_alpha(shadow, shadow_width, shadow_height, shadow_radius);
        glyph.shadow = pack(shadow, shadow_width, shadow_height, glyph.image.left - pad,
                            glyph.image.top - pad);
    }
    return glyph;
}

// Glyphs and pages go together because images hold bare page pointers; none obtained earlier may
// be drawn afterwards. Font choices and advances stay, as they depend only on the nominal size.
void AtlasFont::forget_glyphs() {
    glyphs_.clear();
    pages_.clear();
    last_page_.clear();
    not_uploaded_ = SDL_Rect{};
    shelf_x_ = shelf_y_ = shelf_height_ = 0;
    for (auto at = fonts_.begin(); at != fonts_.end();) {
        at = at->first == nominal_size ? std::next(at) : fonts_.erase(at);
    }
}

// Copies a coverage image into an atlas page (white, with the coverage as alpha),
// opening a new page when the current one is full.
GlyphImage AtlasFont::pack(const std::vector<std::uint8_t>& alpha, int width, int height, int left,
                           int top) {
    GlyphImage image;
    if (width + glyph_gap > atlas_size || height + glyph_gap > atlas_size) {
        return image;  // larger than a page: such sizes are clamped before this
    }
    // Images fill a shelf from left to right; the next shelf starts below the tallest image of
    // this one.
    if (shelf_x_ + width + glyph_gap > atlas_size) {
        shelf_x_ = 0;
        shelf_y_ += shelf_height_;
        shelf_height_ = 0;
    }
    if (pages_.empty() || shelf_y_ + height + glyph_gap > atlas_size) {
        // The full page's pending pixels must go out now, while last_page_ still holds them and it
        // is still the back of pages_.
        upload_glyphs();
        TextureHandle page(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, atlas_size, atlas_size));
        if (!page) {
            return image;
        }
        // Blank pixels are transparent white, not black, so linear filtering does not darken glyph
        // edges. The whole page is sent once because later uploads cover only changed areas.
        last_page_.assign(static_cast<std::size_t>(atlas_size * atlas_size), 0x00FFFFFF);
        SDL_UpdateTexture(page.get(), nullptr, last_page_.data(), atlas_size * 4);
        SDL_SetTextureBlendMode(page.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeLinear);
        pages_.push_back(std::move(page));
        shelf_x_ = shelf_y_ = shelf_height_ = 0;
    }
    image.page = pages_.back().get();
    image.rect = SDL_Rect{shelf_x_, shelf_y_, width, height};
    image.left = left;
    image.top = top;
    for (int y = 0; y < height; ++y) {
        Uint32* row = last_page_.data() + (shelf_y_ + y) * atlas_size + shelf_x_;
        for (int x = 0; x < width; ++x) {
            row[x] = static_cast<Uint32>(alpha[static_cast<std::size_t>(y * width + x)]) << 24 |
                     0x00FFFFFF;
        }
    }
    // One rectangle grows over everything added since the last upload. It may take in pixels
    // already sent, which are simply sent again from last_page_.
    if (SDL_RectEmpty(&not_uploaded_)) {
        not_uploaded_ = image.rect;
    } else {
        SDL_UnionRect(&not_uploaded_, &image.rect, &not_uploaded_);
    }
    // On a new shelf, a 10 x 12 image moves shelf_x_ to 11 and makes the height 13; an 8 x 20 one
    // then makes them 20 and 21.
    shelf_x_ += width + glyph_gap;
    shelf_height_ = std::max(shelf_height_, height + glyph_gap);
    return image;
}

// Only the newest page can have pending pixels, since pack uploads before opening another. Does
// nothing when no glyph was added.
void AtlasFont::upload_glyphs() {
    if (pages_.empty() || SDL_RectEmpty(&not_uploaded_)) {
        return;
    }
    // Points at the rectangle's first pixel; the pitch stays that of a whole page row, so each
    // step down lands in the right column.
    const Uint32* first = last_page_.data() + not_uploaded_.y * atlas_size + not_uploaded_.x;
    SDL_UpdateTexture(pages_.back().get(), &not_uploaded_, first, atlas_size * 4);
    not_uploaded_ = SDL_Rect{};
}

}  // namespace rafilon
