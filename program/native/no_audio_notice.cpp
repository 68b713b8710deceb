/*
 * Paints a slightly see-through rounded panel near the bottom of the canvas and centres two lines
 * of text on it.
 */
#include "program/native/no_audio_notice.h"

#include "platform/sdl/sdl_share.h"
#include "platform/types.h"
#include "platform/utf8.h"
#include "text/display_string.h"

namespace rafilon {

namespace {
constexpr float notice_top = 1130, notice_bottom = 1250;
constexpr Colour notice_fill = SdlShare::notice_fill, notice_text = SdlShare::notice_text;
}  // namespace

void draw_no_audio_notice(Graphics& gfx) {
    // Both texts are converted on the first call and kept, so later frames only draw them.
    static const Text heading = convert_to_ar_eng(from_utf8("لم يُعثر على مخرج للصوت"));
    static const Text detail = convert_to_ar_eng(from_utf8("تُقرأ السورة دون تلاوة"));
    const BlendScope blend(gfx, Blend::alpha);
    gfx.draw_roundrect({90, notice_top, canvas_width - 90, notice_bottom}, 30,
                       all_corners(notice_fill), 0.85f, false);
    const TextAlignScope align(gfx, HAlign::centre, VAlign::middle);
    // The lines are centred at 1130 + 38 = 1168 and 1130 + 88 = 1218, inside a panel that ends at
    // 1250.
    gfx.draw_text(canvas_width / 2.0f, notice_top + 38, heading, 0.9f, 0.9f, 0,
                  all_corners(notice_text), 1);
    gfx.draw_text(canvas_width / 2.0f, notice_top + 88, detail, 0.7f, 0.7f, 0,
                  all_corners(notice_text), 1);
}

}  // namespace rafilon
