#include "screens/tasbeeh_screen.h"

#include <algorithm>
#include <string>

#include "ads/ad_layer.h"
#include "app/app.h"
#include "platform/utf8.h"
#include "screens/screens.h"
#include "screens/shared_controls.h"
#include "screens/touch.h"
#include "text/display_string.h"

namespace rafilon {

namespace {

constexpr double tap_x = 440, tap_y = 1197;
constexpr double bead_top = 390;
constexpr double bead_pitch = 20;
constexpr double right_tail_x = 620, middle_tail_x = 470, left_tail_x = 320;
constexpr double static_row_y = 300;
constexpr double stage_button_x = 110, stage_button_top = 250, stage_button_pitch = 120;

// One count, or the end of the cycle once all 100 are in.
void count_one(App& app) {
    if (app._total_count_of_currrent_tasbeeh < app._const_tasbeeh_length) {
        app._total_count_of_currrent_tasbeeh += 1;
    } else {
        app._tasbeeh_is_finish = true;
    }
}

void tasbeeh_start_button(App& app, double x, double y, double width, double height) {
    const ControlTouch touch = touch_button(app, Rect::centred(x, y, width, height));
    if (!touch.over) {
        app.gfx.draw_sprite("tasbeeh_start_button_spr", 0, x, y);
        return;
    }
    app.gfx.draw_sprite("tasbeeh_start_button_spr", 0, x, y, 0.97, 0.97, 0, c_white, 0.99);
    if (touch.released) {
        if (app._total_count_of_currrent_tasbeeh < app._const_tasbeeh_length) {
            app.gfx.draw_sprite("tasbeeh_start_button_spr", 0, x, y);
        }
        count_one(app);
    }
}

void replay_tasbeeh_button(App& app, double x, double y, double width, double height) {
    const ControlTouch touch = touch_button(app, Rect::centred(x, y, width, height));
    if (!touch.over) {
        app.gfx.draw_sprite("next_tasbeeh_spr", 0, x, y);
        return;
    }
    app.gfx.draw_sprite("next_tasbeeh_spr", 0, x, y, 0.97, 0.97, 0, c_white, 0.99);
    if (touch.released) {
        app._total_count_of_tasbeehat += 1;
        reset_tasbeeh(app);
    }
}

void auto_tasbeeh_button(App& app, double x, double y, double width, double height) {
    const bool on = app._auto_tsbeeh;
    const ControlTouch touch = touch_button(app, Rect::centred(x, y, width, height));
    const double scale = touch.over ? 0.97 : 1;
    app.gfx.draw_sprite("tasbeeh_auto_spr", on ? 1 : 0, x, y, scale, scale, 0, c_white,
                        on ? 1 : 0.8);
    if (touch.released) {
        app._auto_tsbeeh = !app._auto_tsbeeh;
    }
}

void draw_sebha_tail(App& app, double x, double top, int first_bead, int end_bead) {
    const int frames = std::max(1, app.gfx.sprite_info("_spr_tasbeeh_ball").frames);
    for (int k = first_bead; k < end_bead; ++k) {
        if (k < app._total_count_of_currrent_tasbeeh) {
            app.gfx.draw_sprite("_spr_tasbeeh_ball", k % frames, x,
                                top + bead_pitch * (k - first_bead), 0.15, 0.15);
        }
    }
}

void draw_side_button_tasbeeh(App& app, double x, double y, int stage, double count) {
    if (app._tasbeeh_is_finish && app._xx_end_tasbeeh > -500) {
        app._xx_end_tasbeeh -= 2;
    }
    const double alpha = stage == app._current_stage ? 1 : 0.7;
    const double shifted_x = x + app._xx_end_tasbeeh;
    app.gfx.draw_sprite("_spr_side_button", 0, shifted_x, y, 1, 1, 0, c_white, alpha);
    const TextAlignScope align(app.gfx, HAlign::centre, VAlign::middle);
    app.gfx.draw_text(shifted_x, y - 18, app._tasbeeh_title[stage], 1.2, 1.2, 0,
                      all_corners(c_black), alpha);
    app.gfx.draw_text(shifted_x, y + 28, from_utf8(std::to_string(static_cast<long>(count))), 1, 1,
                      0, all_corners(c_black), alpha);
}

}  // namespace

void tasbeeh_create(App& app) {
    app._tasbeeh_title = {convert_to_ar_eng(U"الله اكبر"), convert_to_ar_eng(U"الحمدلله"),
                          convert_to_ar_eng(U"سبحان الله")};
    app._tasbeeh_count = {34, 33, 33};
    app._const_tasbeeh_length = 100;
    app._total_count_of_tasbeehat = 0;
    app._auto_tsbeeh = false;
    app._auto_tsbeeh_timer = 0;
    app._auto_tsbeeh_timer_interval = 50;
    reset_tasbeeh(app);
}

void reset_tasbeeh(App& app) {
    app._total_count_of_currrent_tasbeeh = 0;
    app._current_stage = 0;
    app._tasbeeh_is_finish = false;
    app._xx_end_tasbeeh = 0;
    app._yy_slide_tasbeeh = 0;
}

double tasbeeh_get_stage(double count) {
    if (count <= 34) {
        return 0;
    }
    return count < 68 ? 1 : 2;
}

double tasbeeh_get_counter(const App& app, double stage) {
    const double c = app._total_count_of_currrent_tasbeeh;
    if (stage == 0) {
        return std::min(c, 34.0);
    }
    return std::clamp(c - (stage == 1 ? 34 : 67), 0.0, 33.0);
}

void tasbeeh_draw(App& app) {
    Graphics& gfx = app.gfx;
    const TextAlignScope align(gfx, HAlign::right, VAlign::top);
    app._current_stage = tasbeeh_get_stage(app._total_count_of_currrent_tasbeeh);
    if (app._tasbeeh_is_finish) {
        app._yy_slide_tasbeeh += 5;
    }
    gfx.draw_sprite_tiled("tasbeeh_bac_2", 0, 0, app._yy_slide_tasbeeh);
    gfx.draw_sprite("tasbeeh_bac", 0, 0, 0);
    gfx.draw_sprite("tasbeeh_bac_1", 0, 0, 0);
    gfx.draw_sprite("some_fo_tasbeeh_spr", 0, 0, 0);
    gfx.draw_text(690, 40,
                  from_utf8(std::to_string(static_cast<long>(app._total_count_of_tasbeehat))), 1.5,
                  1.5, 0, all_corners(c_black), 1);
    // One header per column, stage 0 on the right, 170 apart.
    for (int frame = 0; frame < 3; ++frame) {
        gfx.draw_sprite("tasbeeh_static_button_spr", frame, middle_tail_x + 170 * (1 - frame),
                        static_row_y);
    }
    const int count = static_cast<int>(app._total_count_of_currrent_tasbeeh);
    draw_sebha_tail(app, right_tail_x, bead_top, 0, 34);
    draw_sebha_tail(app, middle_tail_x, bead_top, 34, 67);
    draw_sebha_tail(app, left_tail_x, bead_top, 67, count);
    auto_tasbeeh_button(app, 622, 170, 162, 55);
    if (app._tasbeeh_is_finish) {
        replay_tasbeeh_button(app, tap_x, tap_y, 407, 140);
    }
    // Shown again under the finger once the next button has started a new cycle;
    // that release was the next button's.
    if (!app._auto_tsbeeh && !app._tasbeeh_is_finish) {
        tasbeeh_start_button(app, tap_x, tap_y, 551, 140);
    }
    if (app._auto_tsbeeh) {
        app._auto_tsbeeh_timer += 1;
        if (app._auto_tsbeeh_timer > app._auto_tsbeeh_timer_interval) {
            count_one(app);
            app._auto_tsbeeh_timer = 0;
        }
    }
    for (int stage = 0; stage < 3; ++stage) {
        draw_side_button_tasbeeh(app, stage_button_x, stage_button_top + stage_button_pitch * stage,
                                 stage, tasbeeh_get_counter(app, stage));
    }
}

void back_from_tasbeeh(App& app, double x, double y) {
    draw_back_button(app, x, y);
}

void draw_tasbeeh_screen(App& app) {
    app.p.ads.ad_banner_move(false);
    tasbeeh_draw(app);
    back_from_tasbeeh(app, 65, 170);
}

}  // namespace rafilon
