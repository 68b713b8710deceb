#include "screens/reading_screen.h"

#include <utility>

#include "platform/utf8.h"
#include "text/wrapped_text.h"

namespace rafilon {

namespace {

constexpr double band_top = 325, band_bottom = 700;
constexpr double text_alpha = 0.8;
constexpr double ornament_x = 360, ornament_y = 512;
constexpr double candle_x = 610, candle_y = 930;
constexpr int candle_pick_frames = 60;
constexpr double line_width = 680;

double pick(OsServices& os, const std::array<double, 5>& values) {
    return os.choose({values[0], values[1], values[2], values[3], values[4]});
}

int pick_lean(OsServices& os) {
    return os.choose({-1, 1}) < 0 ? -1 : 1;
}

void draw_backdrop(Graphics& gfx, SharedLook& look) {
    gfx.draw_sprite("PageBackSPR", 0, 0, 0);
    gfx.draw_sprite("PageBackSPR_1", 0, 0, gfx.sprite_info("PageBackSPR").height);
    gfx.draw_sprite_tiled("_cloud_spr", 0, look._xcloud, 0);
    look._xcloud += 0.2;
}

// The glow rises to full, fades, and spends as long below zero (unseen) on
// its way down to -1 and back.
void draw_pulsing_mask(Graphics& gfx, ReadingScreen& reading) {
    if (!reading.mask_active) {
        if (reading.bac_alphh_mask_sc < 1) {
            reading.bac_alphh_mask_sc += 0.02;
        } else {
            reading.mask_active = true;
        }
    } else {
        if (reading.bac_alphh_mask_sc > -1) {
            reading.bac_alphh_mask_sc -= 0.008;
        } else {
            reading.mask_active = false;
        }
    }
    if (reading.bac_alphh_mask_sc > 0) {
        const BlendScope additive(gfx, Blend::additive);
        gfx.draw_sprite("_mask_spr", 1, 0, 0, 4, 4, 0, c_white, reading.bac_alphh_mask_sc);
    }
}

void flicker_candle(ReadingScreen& reading, OsServices& os) {
    reading.candle_spedo_timer += 1;
    if (reading.candle_spedo_timer > candle_pick_frames) {
        reading.candle_spedo = pick(os, candle_speeds);
        reading.candle_dir = pick_lean(os);
        reading.candle_spedo_timer = 0;
    }
    if (!reading.candle_active) {
        if (reading.candlesc < 1) {
            reading.candlesc += reading.candle_spedo;
        } else {
            reading.candle_active = true;
        }
    } else {
        if (reading.candlesc > 0) {
            reading.candlesc -= reading.candle_spedo;
        } else {
            reading.candle_active = false;
        }
    }
}

void draw_candle(Graphics& gfx, const ReadingScreen& reading) {
    gfx.draw_sprite("candleFrames", 0, candle_x, candle_y);
    const BlendScope additive(gfx, Blend::additive);
    gfx.draw_sprite("candleFire", 0, candle_x, candle_y, 1, 0.7 + reading.candlesc / 5,
                    -reading.candle_dir * reading.candlesc * 5);
}

void draw_header_line(Ui& ui, const ReadingScreen& reading, const MenuContext& menu) {
    const TextAlignScope align(ui.gfx, HAlign::right, VAlign::top);
    ui.gfx.draw_text(canvas_width - 24, 48, menu.heading, 1.3, 1.3, 0,
                     all_corners(reading._textcol2), 1);
    declare_text(ui, ControlRole::heading, menu.spoken_heading, {24, 40, canvas_width - 24, 100});
}

// Lists the lines of the text that lie in the band, where they are drawn, with
// the verses each holds part of.
void declare_lines(Ui& ui, double y_slide, const SurahLines& lines) {
    for (std::size_t i = 0; i < lines.spoken_lines.size(); ++i) {
        const double y = band_top + static_cast<double>(i) * lines._text_height + y_slide;
        if (y > band_top && y < band_bottom) {
            const double x = canvas_width / 2.0 + 5;
            Control line;
            line.role = ControlRole::text;
            line.label = to_utf8(lines.spoken_lines[i]);
            line.rect = {x - line_width / 2, y, x + line_width / 2, y + lines._text_height};
            if (i < lines.line_verses.size() && lines.line_verses[i].first >= 0) {
                line.verses = VerseSpan{lines.line_verses[i].first, lines.line_verses[i].last};
            }
            declare_text(ui, std::move(line));
        }
    }
}

}  // namespace

void init_candle(ReadingScreen& reading, OsServices& os) {
    reading.candle_spedo = pick(os, candle_first_speeds);
    reading.candle_dir = pick_lean(os);
}

MenuRequest draw_reading_screen(Ui& ui, ReadingScreen& reading, double y_slide,
                                const ReadingContext& context) {
    Graphics& gfx = ui.gfx;
    context.ads_network.ad_banner_move(true);
    draw_backdrop(gfx, context.look);
    if (!context.menu.playback.PausePlay) {
        reading.angle += 0.125;
    }
    draw_pulsing_mask(gfx, reading);
    gfx.draw_sprite("_page_spr", 0, 0, 0);
    if (context.settings.naqsh) {
        gfx.draw_sprite("sprite0", 0, ornament_x, ornament_y, 1, 1, reading.angle, c_white, 0.2);
    }
    const SurahLines& lines = context.lines;
    draw_wrapped_arabic_string(gfx, y_slide, canvas_width / 2.0 + 5, band_top, lines._text_height,
                               band_top, band_bottom, lines._duaa_array, lines._duaa_sc,
                               reading._textcol1, reading._textcol1, reading._textcol2,
                               reading._textcol2, text_alpha);
    declare_lines(ui, y_slide, lines);
    flicker_candle(reading, context.os);
    if (context.settings.candle) {
        draw_candle(gfx, reading);
    }
    if (!reading.menu.slidemenu) {
        draw_header_line(ui, reading, context.menu);
    }
    return draw_slide_in_app(ui, reading.menu, context.menu);
}

}  // namespace rafilon
