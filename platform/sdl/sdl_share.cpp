/*
 * Puts the shared text on the clipboard and arms a frame countdown, which each draw_notice call
 * then spends by one while it draws a panel with two lines of text. Both lines go through the
 * display form once, when sharing, not on every drawn frame.
 */
#include "platform/sdl/sdl_share.h"

#include <SDL.h>

#include "platform/utf8.h"

namespace rafilon {

namespace {
constexpr float notice_top = 1010, notice_bottom = 1150;
}  // namespace

void SdlShare::share(const std::string& heading, const std::string& text) {
    SDL_SetClipboardText(text.c_str());
    heading_ = display_form_(from_utf8(heading));
    copied_ = display_form_(U"تم نسخ النص إلى الحافظة");
    notice_left_ = notice_frames;
}

void SdlShare::draw_notice(Graphics& gfx) {
    if (notice_left_ == 0) {
        return;
    }
    // Counted down before alpha is worked out: 15 frames left give alpha 0.5, and the last call
    // draws with alpha 0.
    --notice_left_;
    // Fades out over the last half second.
    const float alpha = notice_left_ < 30 ? static_cast<float>(notice_left_) / 30 : 1;
    const BlendScope blend(gfx, Blend::alpha);
    gfx.draw_roundrect({90, notice_top, canvas_width - 90, notice_bottom}, 30,
                       all_corners(notice_fill), 0.85f * alpha, false);
    const TextAlignScope align(gfx, HAlign::centre, VAlign::middle);
    gfx.draw_text(canvas_width / 2.0f, notice_top + 45, heading_, 1, 1, 0, all_corners(notice_text),
                  alpha);
    gfx.draw_text(canvas_width / 2.0f, notice_top + 100, copied_, 0.8f, 0.8f, 0,
                  all_corners(notice_text), alpha);
}

}  // namespace rafilon
