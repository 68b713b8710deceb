#include "ads/ad_layer.h"
#include "app/app.h"
#include "screens/screens.h"
#include "screens/slide_in_menu.h"
#include "text/wrapped_text.h"

namespace rafilon {

namespace {

constexpr double band_top = 325, band_bottom = 700;
constexpr double text_alpha = 0.8;
constexpr double ornament_x = 360, ornament_y = 512;
constexpr double candle_x = 610, candle_y = 930;
constexpr double candle_pick_frames = 60;

void draw_backdrop(App& app) {
    app.gfx.draw_sprite("PageBackSPR", 0, 0, 0);
    app.gfx.draw_sprite("PageBackSPR_1", 0, 0, app.gfx.sprite_info("PageBackSPR").height);
    app.gfx.draw_sprite_tiled("_cloud_spr", 0, app._xcloud, 0);
    app._xcloud += 0.2;
}

// The glow rises to full, fades, and spends as long below zero (unseen) on
// its way down to -1 and back.
void draw_pulsing_mask(App& app) {
    if (!is_set(app.mask_active)) {
        if (app.bac_alphh_mask_sc < 1) {
            app.bac_alphh_mask_sc += 0.02;
        } else {
            app.mask_active = 1;
        }
    } else {
        if (app.bac_alphh_mask_sc > -1) {
            app.bac_alphh_mask_sc -= 0.008;
        } else {
            app.mask_active = 0;
        }
    }
    if (app.bac_alphh_mask_sc > 0) {
        const BlendScope additive(app.gfx, Blend::additive);
        app.gfx.draw_sprite("_mask_spr", 1, 0, 0, 4, 4, 0, c_white, app.bac_alphh_mask_sc);
    }
}

void flicker_candle(App& app) {
    app.candle_spedo_timer += 1;
    if (app.candle_spedo_timer > candle_pick_frames) {
        app.candle_spedo = app.p.os.choose({0.05, 0.1, 0.04, 0.02, 0.06});
        app.candle_dir = app.p.os.choose({-1, 1});
        app.candle_spedo_timer = 0;
    }
    if (!is_set(app.candle_active)) {
        if (app.candlesc < 1) {
            app.candlesc += app.candle_spedo;
        } else {
            app.candle_active = 1;
        }
    } else {
        if (app.candlesc > 0) {
            app.candlesc -= app.candle_spedo;
        } else {
            app.candle_active = 0;
        }
    }
}

void draw_candle(App& app) {
    app.gfx.draw_sprite("candleFrames", 0, candle_x, candle_y);
    const BlendScope additive(app.gfx, Blend::additive);
    app.gfx.draw_sprite("candleFire", 0, candle_x, candle_y, 1, 0.7 + app.candlesc / 5,
                        -app.candle_dir * app.candlesc * 5);
}

void draw_header_line(App& app) {
    const TextAlignScope align(app.gfx, HAlign::right, VAlign::top);
    app.gfx.draw_text(canvas_width - 24, 48, surah_heading(app), 1.3, 1.3, 0,
                      all_corners(app._textcol2), 1);
}

}  // namespace

void draw_reading_screen(App& app) {
    app.p.ads.ad_banner_move(true);
    draw_backdrop(app);
    if (!is_set(app.PausePlay)) {
        app.angle += 0.125;
    }
    draw_pulsing_mask(app);
    app.gfx.draw_sprite("_page_spr", 0, 0, 0);
    if (is_set(app.naqsh)) {
        app.gfx.draw_sprite("sprite0", 0, ornament_x, ornament_y, 1, 1, app.angle, c_white, 0.2);
    }
    draw_wrapped_arabic_string(app.gfx, app._y_slide, canvas_width / 2.0 + 5, band_top,
                               app._text_height, band_top, band_bottom, app._duaa_array,
                               app._duaa_sc, app._textcol1, app._textcol1, app._textcol2,
                               app._textcol2, text_alpha);
    flicker_candle(app);
    if (is_set(app.candle)) {
        draw_candle(app);
    }
    if (!is_set(app.slidemenu)) {
        draw_header_line(app);
    }
    draw_slide_in_app(app);
}

}  // namespace rafilon
