#include "screens/reading_screen.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "catalogue/verse_lookup.h"
#include "platform/utf8.h"
#include "screens/backdrop.h"
#include "screens/reading_band.h"
#include "screens/track_fault_notice.h"
#include "text/wrapped_text.h"

namespace rafilon {

namespace {

constexpr double band_top = reading_band_top, band_bottom = reading_band_bottom;
constexpr double text_alpha = 0.8;
constexpr double ornament_x = 360, ornament_y = 512;
constexpr double candle_x = 610, candle_y = 930;
constexpr int candle_pick_frames = 60;
constexpr double line_width = 680;
// The header band's paper at its top edge, and a shade deeper where it is
// continued up to the screen's top.
constexpr Colour paper_top = make_colour(250, 242, 220);
constexpr Colour paper_above = make_colour(240, 226, 190);
constexpr Colour night = make_colour(12, 44, 49);
constexpr double wide_glow_x = -160;  // the wide glow's picture is 40 units wider each side, at 4

double pick(OsServices& os, const std::array<double, 5>& values) {
    return os.choose({values[0], values[1], values[2], values[3], values[4]});
}

int pick_lean(OsServices& os) {
    return os.choose({-1, 1}) < 0 ? -1 : 1;
}

// The header band and the night below it, continued to the screen's edges:
// the band's paper reaches up to the top, the night mirrored down to the bottom
// and both mirrored to the sides.
void draw_backdrop(Graphics& gfx, SharedLook& look) {
    const Rect& screen = gfx.screen();
    const double band = gfx.sprite_info("PageBackSPR").height;
    // Where the band meets the night, the band's last row of pixels is partly
    // clear at some scales: beside the canvas, the night's colour under it keeps
    // a dark line from showing.
    if (!screen_is_canvas(gfx)) {
        gfx.draw_rectangle({screen.left, band - 1, screen.right, band + 1}, all_corners(night), 1,
                           false);
    }
    draw_mirrored_over(gfx, "PageBackSPR", 0, 0, 1, {screen.left, 0, screen.right, band});
    draw_mirrored_over(gfx, "PageBackSPR_1", 0, band, 1,
                       {screen.left, band, screen.right, screen.bottom});
    gfx.draw_sprite_tiled("_cloud_spr", 0, look._xcloud, 0);
    look._xcloud += 0.2;
    // Above the canvas the band's paper reaches up to the screen's top, clear of clouds.
    if (screen.top < 0) {
        gfx.draw_rectangle({screen.left, screen.top, screen.right, 0},
                           {paper_above, paper_above, paper_top, paper_top}, 1, false);
    }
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
        // The glow's picture ends at the canvas's sides: beside a wider screen
        // the same glow comes from a picture that lets it fade out in full.
        const Rect& screen = gfx.screen();
        if (screen.left < 0 || screen.right > canvas_width) {
            gfx.draw_sprite("glow_wide", 0, wide_glow_x, 0, 4, 4, 0, c_white,
                            reading.bac_alphh_mask_sc);
        } else {
            gfx.draw_sprite("_mask_spr", 1, 0, 0, 4, 4, 0, c_white, reading.bac_alphh_mask_sc);
        }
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

double line_top(std::size_t line, double y_slide, const SurahLines& lines) {
    return band_top + static_cast<double>(line) * lines._text_height + y_slide;
}

bool in_band(double top) {
    return top > band_top && top < band_bottom;
}

// The wash behind the drawn lines of the verse being recited: a soft gilt
// rounded box, a little wider than the widest of them, under the letters.
void draw_current_verse_wash(Graphics& gfx, double y_slide, const SurahLines& lines, int verse,
                             Colour gilt) {
    const std::optional<LineSpan> span = lines_of_verse(lines.line_verses, verse);
    if (!span) {
        return;
    }
    std::optional<LineSpan> drawn;
    double widest = 0;
    for (std::size_t i = span->first; i <= span->last && i < lines._duaa_array.size(); ++i) {
        if (!in_band(line_top(i, y_slide, lines))) {
            continue;
        }
        drawn = drawn ? LineSpan{drawn->first, i} : LineSpan{i, i};
        widest = std::max(widest, gfx.text_width(lines._duaa_array[i]) * lines._duaa_sc);
    }
    if (!drawn) {
        return;
    }
    const double pitch = lines._text_height;
    const double half_width = std::min(widest / 2 + 0.6 * pitch, line_width / 2);
    const double x = canvas_width / 2.0 + 5;
    const Rect wash{x - half_width, line_top(drawn->first, y_slide, lines) + 0.1 * pitch,
                    x + half_width, line_top(drawn->last, y_slide, lines) + 1.12 * pitch};
    gfx.draw_roundrect(wash, 0.4 * pitch, all_corners(gilt), 0.16, false);
    gfx.draw_roundrect(wash, 0.4 * pitch, all_corners(gilt), 0.45, true);
}

// Lists the lines of the text that lie in the band, where they are drawn, with
// the verses each holds part of, those of the verse being recited marked
// current. While no menu covers them a tap on a line opens the verse menu there.
void declare_lines(Ui& ui, ReadingScreen& reading, double y_slide, const SurahLines& lines,
                   const VerseView& verses) {
    const bool tappable = !reading.menu.slidemenu && !reading.verse_menu.verse_menu_open;
    for (std::size_t i = 0; i < lines.spoken_lines.size(); ++i) {
        const double y = line_top(i, y_slide, lines);
        if (!in_band(y)) {
            continue;
        }
        const double x = canvas_width / 2.0 + 5;
        Control line;
        line.role = ControlRole::text;
        line.label = to_utf8(lines.spoken_lines[i]);
        line.rect = {x - line_width / 2, y, x + line_width / 2, y + lines._text_height};
        if (i < lines.line_verses.size() && lines.line_verses[i].first >= 0) {
            line.verses = VerseSpan{lines.line_verses[i].first, lines.line_verses[i].last};
            line.current = line_holds(lines.line_verses[i], verses.verse_now);
        }
        const int verse = verse_of_line(lines.line_verses, i);
        if (!tappable || verse < 0) {
            declare_text(ui, std::move(line));
        } else if (touch_tap(ui, line, verses.tap_still).released) {
            open_verse_menu(reading.verse_menu, verses.repeat, static_cast<int>(i), verse);
        }
    }
}

// The verse menu by its line, whose place it follows as the text moves.
VerseRequest draw_verse_menu_by_line(Ui& ui, ReadingScreen& reading, double y_slide,
                                     const SurahLines& lines, const VerseView& verses) {
    VerseMenu& verse_menu = reading.verse_menu;
    if (reading.menu.slidemenu) {
        close_verse_menu(verse_menu);
    }
    if (!verse_menu.verse_menu_open) {
        return {};
    }
    const double top = std::clamp(
        line_top(static_cast<std::size_t>(std::max(verse_menu.verse_menu_line, 0)), y_slide, lines),
        band_top, band_bottom);
    const VerseMenuView view{verses.times_known, top, top + lines._text_height, verses.tap_still};
    return draw_verse_menu(ui, verse_menu, verses.repeat, view);
}

}  // namespace

void init_candle(ReadingScreen& reading, OsServices& os) {
    reading.candle_spedo = pick(os, candle_first_speeds);
    reading.candle_dir = pick_lean(os);
}

ReadingRequest draw_reading_screen(Ui& ui, ReadingScreen& reading, double y_slide,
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
    draw_current_verse_wash(gfx, y_slide, lines, context.verses.verse_now,
                            context.look.labe_main_color);
    draw_wrapped_arabic_string(gfx, y_slide, canvas_width / 2.0 + 5, band_top, lines._text_height,
                               band_top, band_bottom, lines._duaa_array, lines._duaa_sc,
                               reading._textcol1, reading._textcol1, reading._textcol2,
                               reading._textcol2, text_alpha);
    declare_lines(ui, reading, y_slide, lines, context.verses);
    flicker_candle(reading, context.os);
    if (context.settings.candle) {
        draw_candle(gfx, reading);
    }
    if (!reading.menu.slidemenu) {
        draw_header_line(ui, reading, context.menu);
        draw_track_fault_notice(ui, context.menu.audio.track_fault());
    }
    ReadingRequest request;
    request.menu = draw_slide_in_app(ui, reading.menu, context.menu);
    request.verse = draw_verse_menu_by_line(ui, reading, y_slide, lines, context.verses);
    return request;
}

}  // namespace rafilon
