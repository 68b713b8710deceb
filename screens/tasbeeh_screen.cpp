/*
 * Draws the bead counter and moves it on, with one call of tasbeeh_draw per frame. A tap or the
 * automatic timer adds a count, and the beads, the current stage and the stage numbers are all
 * derived from that one count. Once the cycle is finished the background and the stage buttons
 * slide, until the next-cycle button calls reset_tasbeeh. The timer and the slides advance per
 * draw, so their speed follows the frame rate. tasbeeh_create has to run first, as it makes the
 * stage titles.
 */
#include "screens/tasbeeh_screen.h"

#include <algorithm>
#include <string>

#include "platform/utf8.h"
#include "screens/backdrop.h"
#include "text/display_string.h"

namespace rafilon {

namespace {

constexpr double tap_x = 440, tap_y = 1197;
constexpr double bead_top = 390;
// The longest column, 34 beads, runs from y 390 to 390 + 33 * 20 = 1050, above the tap button's
// top edge at 1197 - 70 = 1127.
constexpr double bead_pitch = 20;
constexpr double right_tail_x = 620, middle_tail_x = 470, left_tail_x = 320;
constexpr double static_row_y = 300;
// Indexed by stage. This plain form is what declare_text gets; the form for drawing is kept in
// _tasbeeh_title.
constexpr std::array<const char*, 3> stage_phrases = {"الله اكبر", "الحمدلله", "سبحان الله"};
constexpr double stage_button_x = 110, stage_button_top = 250, stage_button_pitch = 120;
constexpr double plate_x = 522, plate_y = 22;  // the plate's picture's top left

// One count, or the end of the cycle once all 100 are in.
void count_one(Counter& counter) {
    // The 100th count leaves the cycle open; it is the call after it that sets the flag. Further
    // calls change nothing, so the automatic count may run on.
    if (counter._total_count_of_currrent_tasbeeh < counter._const_tasbeeh_length) {
        counter._total_count_of_currrent_tasbeeh += 1;
    } else {
        counter._tasbeeh_is_finish = true;
    }
}

void tasbeeh_start_button(Ui& ui, Counter& counter, double x, double y, double width,
                          double height) {
    const ControlTouch touch = touch_button(ui, "تسبيحة", Rect::centred(x, y, width, height));
    if (!touch.over) {
        ui.gfx.draw_sprite("tasbeeh_start_button_spr", 0, x, y);
        return;
    }
    ui.gfx.draw_sprite("tasbeeh_start_button_spr", 0, x, y, 0.97, 0.97, 0, c_white, 0.99);
    if (touch.released) {
        // Draws the full-size picture over the pressed one when this tap still adds a count. The
        // test has to precede count_one: at 99 it would otherwise read 100 and skip the last
        // count's picture.
        if (counter._total_count_of_currrent_tasbeeh < counter._const_tasbeeh_length) {
            ui.gfx.draw_sprite("tasbeeh_start_button_spr", 0, x, y);
        }
        count_one(counter);
    }
}

void replay_tasbeeh_button(Ui& ui, Counter& counter, double x, double y, double width,
                           double height) {
    const ControlTouch touch = touch_button(ui, "دورة جديدة", Rect::centred(x, y, width, height));
    if (!touch.over) {
        ui.gfx.draw_sprite("next_tasbeeh_spr", 0, x, y);
        return;
    }
    ui.gfx.draw_sprite("next_tasbeeh_spr", 0, x, y, 0.97, 0.97, 0, c_white, 0.99);
    if (touch.released) {
        // A cycle joins the total here, when the next one is started, and not when its last count
        // is made.
        counter._total_count_of_tasbeehat += 1;
        reset_tasbeeh(counter);
    }
}

void auto_tasbeeh_button(Ui& ui, Counter& counter, double x, double y, double width,
                         double height) {
    // The state before this frame's touch: the picture and the declared state change in the next
    // frame, while tasbeeh_draw follows the new state further down in this one.
    const bool on = counter._auto_tsbeeh;
    Control toggle;
    toggle.role = ControlRole::toggle;
    toggle.label = "تسبيح تلقائي";
    toggle.rect = Rect::centred(x, y, width, height);
    toggle.checked = on;
    const ControlTouch touch = touch_control(ui, toggle);
    const double scale = touch.over ? 0.97 : 1;
    ui.gfx.draw_sprite("tasbeeh_auto_spr", on ? 1 : 0, x, y, scale, scale, 0, c_white,
                       on ? 1 : 0.8);
    if (touch.released) {
        counter._auto_tsbeeh = !counter._auto_tsbeeh;
    }
}

void draw_sebha_tail(Ui& ui, const Counter& counter, double x, double top, int first_bead,
                     int end_bead) {
    // At least 1, because k % frames with 0 frames would divide by zero.
    const int frames = std::max(1, ui.gfx.sprite_info("_spr_tasbeeh_ball").frames);
    for (int k = first_bead; k < end_bead; ++k) {
        // k numbers the beads over the whole cycle. With 40 counted, the right column shows beads
        // 0 to 33, the middle one beads 34 to 39 in its top six places, and the left one none.
        if (k < counter._total_count_of_currrent_tasbeeh) {
            ui.gfx.draw_sprite("_spr_tasbeeh_ball", k % frames, x,
                               top + bead_pitch * (k - first_bead), 0.15, 0.15);
        }
    }
}

void draw_side_button_tasbeeh(Ui& ui, Counter& counter, double x, double y, int stage, int count) {
    // The three stage buttons each move the one shared offset, so it falls by 6 a frame, and while
    // it moves each button is drawn 2 further left than the one before. It stops at -500, after
    // 250 calls or about 84 frames.
    if (counter._tasbeeh_is_finish && counter._xx_end_tasbeeh > -500) {
        counter._xx_end_tasbeeh -= 2;
    }
    const double alpha = stage == counter._current_stage ? 1 : 0.7;
    const double shifted_x = x + counter._xx_end_tasbeeh;
    ui.gfx.draw_sprite("_spr_side_button", 0, shifted_x, y, 1, 1, 0, c_white, alpha);
    const TextAlignScope align(ui.gfx, HAlign::centre, VAlign::middle);
    ui.gfx.draw_text(shifted_x, y - 18, counter._tasbeeh_title[stage], 1.2, 1.2, 0,
                     all_corners(c_black), alpha);
    ui.gfx.draw_text(shifted_x, y + 28, from_utf8(std::to_string(count)), 1, 1, 0,
                     all_corners(c_black), alpha);
    declare_text(
        ui, ControlRole::text,
        std::string(stage_phrases[static_cast<std::size_t>(stage)]) + " " + std::to_string(count),
        Rect::centred(shifted_x, y, 200, 100));
}

// Shading at the screen's top and bottom edges, and the plate the total is
// written on.
void draw_shade_and_plate(Graphics& gfx) {
    // Where screen and canvas match, one picture is enough. Otherwise the shading goes to the
    // screen's edges while the plate keeps its canvas position, under the total that is written at
    // canvas coordinates.
    if (screen_is_canvas(gfx)) {
        gfx.draw_sprite("tasbeeh_bac_1", 0, 0, 0);
        return;
    }
    draw_to_screen_edges(gfx, "tasbeeh_shade");
    gfx.draw_sprite("tasbeeh_plate", 0, plate_x, plate_y);
}

}  // namespace

// A start from nothing: it also clears the total, the automatic switch and its timer, which
// reset_tasbeeh keeps.
void tasbeeh_create(Counter& counter) {
    for (std::size_t stage = 0; stage < stage_phrases.size(); ++stage) {
        counter._tasbeeh_title[stage] = convert_to_ar_eng(from_utf8(stage_phrases[stage]));
    }
    counter._tasbeeh_count = {34, 33, 33};
    counter._const_tasbeeh_length = 100;
    counter._total_count_of_tasbeehat = 0;
    counter._auto_tsbeeh = false;
    counter._auto_tsbeeh_timer = 0;
    counter._auto_tsbeeh_timer_interval = 50;
    reset_tasbeeh(counter);
}

// Leaves the total and the automatic switch alone, so automatic counting carries on into the new
// cycle.
void reset_tasbeeh(Counter& counter) {
    counter._total_count_of_currrent_tasbeeh = 0;
    counter._current_stage = 0;
    counter._tasbeeh_is_finish = false;
    counter._xx_end_tasbeeh = 0;
    counter._yy_slide_tasbeeh = 0;
}

// A stage stays current until the next one's first count: 34 is still stage 0 and 35 is stage 1,
// 67 is still stage 1 and 68 is stage 2. The same limits stand in tasbeeh_get_counter and in
// tasbeeh_draw's bead columns, and have to change together.
int tasbeeh_get_stage(int count) {
    if (count <= 34) {
        return 0;
    }
    return count < 68 ? 1 : 2;
}

int tasbeeh_get_counter(const Counter& counter, int stage) {
    const int c = counter._total_count_of_currrent_tasbeeh;
    if (stage == 0) {
        return std::min(c, 34);
    }
    // Takes off the counts made before the stage. With c = 70, stage 0 gives 34, stage 1 gives 36
    // cut to 33, and stage 2 gives 3, which add up to 70 again.
    return std::clamp(c - (stage == 1 ? 34 : 67), 0, 33);
}

void tasbeeh_draw(Ui& ui, Counter& counter) {
    Graphics& gfx = ui.gfx;
    const TextAlignScope align(gfx, HAlign::right, VAlign::top);
    // Taken before the touches, so a count made in this frame changes the highlighted stage only
    // in the next, though the numbers on the stage buttons include it at once.
    counter._current_stage = tasbeeh_get_stage(counter._total_count_of_currrent_tasbeeh);
    if (counter._tasbeeh_is_finish) {
        counter._yy_slide_tasbeeh += 5;
    }
    gfx.draw_sprite_tiled("tasbeeh_bac_2", 0, 0, counter._yy_slide_tasbeeh);
    gfx.draw_sprite("tasbeeh_bac", 0, 0, 0);
    draw_shade_and_plate(gfx);
    gfx.draw_sprite("some_fo_tasbeeh_spr", 0, 0, 0);
    gfx.draw_text(690, 40, from_utf8(std::to_string(counter._total_count_of_tasbeehat)), 1.5, 1.5,
                  0, all_corners(c_black), 1);
    // One header per column, stage 0 on the right, 170 apart.
    for (int frame = 0; frame < 3; ++frame) {
        gfx.draw_sprite("tasbeeh_static_button_spr", frame, middle_tail_x + 170 * (1 - frame),
                        static_row_y);
    }
    const int count = counter._total_count_of_currrent_tasbeeh;
    draw_sebha_tail(ui, counter, right_tail_x, bead_top, 0, 34);
    draw_sebha_tail(ui, counter, middle_tail_x, bead_top, 34, 67);
    // Ends at the count itself, so the loop does not run up to 67, and at 100 it draws 33 beads.
    draw_sebha_tail(ui, counter, left_tail_x, bead_top, 67, count);
    auto_tasbeeh_button(ui, counter, 622, 170, 162, 90);  // taller than its art, to a finger's size
    if (counter._tasbeeh_is_finish) {
        replay_tasbeeh_button(ui, counter, tap_x, tap_y, 407, 140);
    }
    // Shown again under the finger once the next button has started a new cycle;
    // that release was the next button's.
    if (!counter._auto_tsbeeh && !counter._tasbeeh_is_finish) {
        tasbeeh_start_button(ui, counter, tap_x, tap_y, 551, 140);
    }
    if (counter._auto_tsbeeh) {
        counter._auto_tsbeeh_timer += 1;
        // The timer has to pass 50, so a count falls on every 51st frame.
        if (counter._auto_tsbeeh_timer > counter._auto_tsbeeh_timer_interval) {
            count_one(counter);
            counter._auto_tsbeeh_timer = 0;
        }
    }
    for (int stage = 0; stage < 3; ++stage) {
        draw_side_button_tasbeeh(ui, counter, stage_button_x,
                                 stage_button_top + stage_button_pitch * stage, stage,
                                 tasbeeh_get_counter(counter, stage));
    }
}

void back_from_tasbeeh(Ui& ui, const SharedLook& look, Ads ads, Navigation& nav, double x,
                       double y) {
    draw_back_button(ui, look, ads, nav, x, y);
}

void draw_tasbeeh_screen(Ui& ui, Counter& counter, const SharedLook& look, Ads ads,
                         Navigation& nav) {
    ads.network.ad_banner_move(false);
    tasbeeh_draw(ui, counter);
    // Comes last, so the back button lies over the counter's drawing and is offered a release only
    // after the counter's own controls.
    back_from_tasbeeh(ui, look, ads, nav, 65, 170);
}

}  // namespace rafilon
