/*
 * Sends a display string to the platform's draw call, either whole or split at its newlines with
 * one call per piece.
 */
#include "text/text_drawing.h"

#include "text/line_breaking.h"

namespace rafilon {

void draw_text_transformed_color_arabic(Graphics& gfx, double x, double y, const Text& text,
                                        double xscale, double yscale, double angle, Colour c1,
                                        Colour c2, Colour c3, Colour c4, double alpha) {
    gfx.draw_text(x, y, text, xscale, yscale, angle, {c1, c2, c3, c4}, alpha);
}

void draw_text_transformed_color_arabic_multilines(Graphics& gfx, double x, double y,
                                                   const Text& text, double pitch, double xscale,
                                                   double yscale, double angle, Colour c1,
                                                   Colour c2, Colour c3, Colour c4, double alpha) {
    const TextArray pieces = split_lines(text);
    double line_y = y;
    // Walks backwards because the last piece goes on top: pieces A, B, C with y 100 and pitch 20
    // put C at 100, B at 120 and A at 140.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        draw_text_transformed_color_arabic(gfx, x, line_y, *piece, xscale, yscale, angle, c1, c2,
                                           c3, c4, alpha);
        // Steps along y only, whatever the angle; an empty piece still takes up a pitch.
        line_y += pitch;
    }
}

}  // namespace rafilon
