// Text of font_Universal: glyphs placed one after another left to right by their
// advance, a newline starting the next line, each line aligned on its own and
// the block aligned as a whole; the shadow of every glyph drawn first.
#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_colour.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/text_lines.h"

namespace rafilon {

namespace {

// Shadow softness 1 blurs this many pixels at scale 1.
constexpr float blur_per_softness = 0.5f;
// Glyphs are rasterised at most this much larger than at scale 1.
constexpr int largest_raster_scale = 8;

// Gives where a span starts relative to its anchor: place 0 starts at the anchor, 1 is centred on
// it and any other value ends at it. A size of 40 gives 0, -20 or -40. Callers pass halign_ and
// valign_ cast to int, so the numeric order of those enumerators matters here.
float align_offset(float size, int place) {
    return place == 0 ? 0 : place == 1 ? -size / 2 : -size;
}

// Glyph quads, batched by atlas page.
struct GlyphBatch {
    SDL_Texture* page;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// The reference returned is valid only until the next batch is added to the same vector, so fetch
// it anew for each quad.
GlyphBatch& batch_for(std::vector<GlyphBatch>& batches, SDL_Texture* page) {
    for (GlyphBatch& batch : batches) {
        if (batch.page == page) {
            return batch;
        }
    }
    batches.push_back(GlyphBatch{page, {}, {}});
    return batches.back();
}

}  // namespace

void SdlRenderer::draw_text(float x, float y, const Text& text, float xscale, float yscale,
                            float angle, CornerColours colours, float alpha) {
    if (text.empty() || xscale == 0 || yscale == 0 || alpha <= 0) {
        return;
    }
    // Glyphs come from the atlas of the nearest pixel size; the small remaining
    // stretch is applied to the quads (or dropped when it is under 5 %, so that
    // unrotated text lands on whole pixels and stays sharp).
    constexpr int nominal = AtlasFont::nominal_size;
    // Only yscale picks the raster size; a differing xscale is left to fx. The clamp leaves the
    // excess to the quads: yscale 10 gives raster_scale 8 and fy 1.25. A negative scale keeps its
    // sign in fx or fy, which mirrors the text and rules out snapping.
    const int pixel_size = std::clamp(static_cast<int>(std::lround(nominal * std::fabs(yscale))), 1,
                                      nominal * largest_raster_scale);
    const float raster_scale = static_cast<float>(pixel_size) / nominal;
    float fx = xscale / raster_scale, fy = yscale / raster_scale;
    const bool snap = angle == 0 && std::fabs(fx - 1) < 0.05f && std::fabs(fy - 1) < 0.05f;
    if (snap) {
        fx = fy = 1;
    }
    const bool shadow = shadow_opacity_ > 0;
    // Blur is in raster pixels, so it grows with the text: softness 2 at raster_scale 1.5 gives
    // 1.5, rounded to 2.
    const int blur =
        shadow ? static_cast<int>(std::lround(shadow_softness_ * blur_per_softness * raster_scale))
               : 0;

    // Layout in raster pixels, relative to (x, y) before scaling and turning.
    const auto lines = line_spans(text);
    std::vector<int> widths;
    int widest = 0;
    for (const auto& [start, end] : lines) {
        int width = 0;
        for (std::size_t i = start; i < end; ++i) {
            // Measured with the same size and blur as in the drawing loop below, so that the
            // widths used for aligning match the pen's final positions.
            width += font_.glyph(text[i], pixel_size, blur).advance;
        }
        widths.push_back(width);
        widest = std::max(widest, width);
    }
    const float pitch = font_.line_height() * raster_scale;
    const float block_height = pitch * static_cast<float>(lines.size());
    const float block_top = align_offset(block_height, static_cast<int>(valign_));
    const float block_left = align_offset(static_cast<float>(widest), static_cast<int>(halign_));
    // The gradient box is the whole block before stretching and turning, so the colours run across
    // all lines together and turn with the text.
    const BoxGradient gradient{
        block_left, block_top, block_left + static_cast<float>(widest), block_top + block_height,
        colours,    alpha};
    const SDL_Color shadow_colour = to_sdl_colour(c_black, alpha * shadow_opacity_);

    // Turning counter-clockwise on a y-down screen.
    const float radians = angle * 3.14159265358979f / 180;
    const float cos_a = std::cos(radians), sin_a = std::sin(radians);
    // Stretches first, then turns about (x, y), giving output pixels. At 90 degrees the layout
    // point (10, 0) lands at (x, y - 10), above the anchor.
    auto to_canvas = [&](float lx, float ly) {
        const float sx = lx * fx, sy = ly * fy;
        return SDL_FPoint{x + sx * cos_a + sy * sin_a, y - sx * sin_a + sy * cos_a};
    };
    // The same stretch and turn without the anchor, for distances added to a point already placed.
    auto offset = [&](float lx, float ly) {
        const float sx = lx * fx, sy = ly * fy;
        return SDL_FPoint{sx * cos_a + sy * sin_a, -sx * sin_a + sy * cos_a};
    };

    std::vector<GlyphBatch> shadows, glyphs;
    // ORIGIN is the pen's place on the output, while LX and LY are the same pen in layout units,
    // needed only to look up the gradient.
    auto add_quad = [&](std::vector<GlyphBatch>& batches, const GlyphImage& image,
                        SDL_FPoint origin, float lx, float ly, bool coloured) {
        GlyphBatch& batch = batch_for(batches, image.page);
        // Indices count from the batch's own vertices: its second quad starts at 4 and adds 4, 5,
        // 6 and 4, 6, 7.
        const auto first = static_cast<int>(batch.vertices.size());
        const float w = static_cast<float>(image.rect.w), h = static_cast<float>(image.rect.h);
        const float u0 = static_cast<float>(image.rect.x) / AtlasFont::atlas_size;
        const float v0 = static_cast<float>(image.rect.y) / AtlasFont::atlas_size;
        const float u1 = u0 + w / AtlasFont::atlas_size, v1 = v0 + h / AtlasFont::atlas_size;
        const float corners[4][4] = {
            {0, 0, u0, v0}, {w, 0, u1, v0}, {w, h, u1, v1}, {0, h, u0, v1}};
        for (const auto& corner : corners) {
            const float cx = static_cast<float>(image.left) + corner[0];
            const float cy = static_cast<float>(image.top) + corner[1];
            const SDL_FPoint d = offset(cx, cy);
            const SDL_Color colour = coloured ? gradient.at(lx + cx, ly + cy) : shadow_colour;
            batch.vertices.push_back(SDL_Vertex{
                SDL_FPoint{origin.x + d.x, origin.y + d.y}, colour, {corner[2], corner[3]}});
        }
        batch.indices.insert(batch.indices.end(),
                             {first, first + 1, first + 2, first, first + 2, first + 3});
    };

    const float ascent = static_cast<float>(font_.ascent(pixel_size));
    // The shift goes through offset, so the shadow turns with the text. When snapping it is
    // rounded on its own, which keeps it the same whole number of pixels from every glyph.
    SDL_FPoint shadow_shift = offset(shadow_dx_ * raster_scale, shadow_dy_ * raster_scale);
    if (snap) {
        shadow_shift = {std::round(shadow_shift.x), std::round(shadow_shift.y)};
    }
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const float line_x =
            align_offset(static_cast<float>(widths[line]), static_cast<int>(halign_));
        const float baseline = block_top + pitch * static_cast<float>(line) + ascent;
        SDL_FPoint origin = to_canvas(line_x, baseline);
        // Rounding the line's start is enough: the pen is a whole number and the stretch is 1, so
        // every glyph after it also lands on whole pixels.
        if (snap) {
            origin = {std::round(origin.x), std::round(origin.y)};
        }
        int pen = 0;
        for (std::size_t i = lines[line].first; i < lines[line].second; ++i) {
            const Glyph& glyph = font_.glyph(text[i], pixel_size, blur);
            const SDL_FPoint pen_origin = [&] {
                const SDL_FPoint d = offset(static_cast<float>(pen), 0);
                return SDL_FPoint{origin.x + d.x, origin.y + d.y};
            }();
            const float lx = line_x + static_cast<float>(pen);
            // A glyph without a page draws nothing but still advances the pen.
            if (glyph.image.page) {
                if (shadow) {
                    // Without a blurred image the glyph's own image serves as its shadow, with
                    // sharp edges.
                    const GlyphImage& image = glyph.shadow.page ? glyph.shadow : glyph.image;
                    add_quad(shadows, image,
                             {pen_origin.x + shadow_shift.x, pen_origin.y + shadow_shift.y}, lx,
                             baseline, false);
                }
                add_quad(glyphs, glyph.image, pen_origin, lx, baseline, true);
            }
            pen += glyph.advance;
        }
    }
    // Must follow the last glyph lookup and precede the first draw, because the batches sample the
    // atlas pages.
    font_.upload_glyphs();
    // Shadows of all pages go down before any glyph, so that no shadow darkens a neighbouring
    // letter.
    for (const GlyphBatch& batch : shadows) {
        draw_geometry(batch.page, batch.vertices, batch.indices);
    }
    for (const GlyphBatch& batch : glyphs) {
        draw_geometry(batch.page, batch.vertices, batch.indices);
    }
}

}  // namespace rafilon
