/*
 * Runs the main screen over the shared App. Start-up fills the app's parts; from then on a step
 * takes media commands and scrolling, and a draw shows the one screen named by the navigation
 * state. Each screen has a branch that hands it the parts it works on and turns what it returns
 * into calls on the surah and resume sessions. A screen change asked for while drawing waits until
 * the drawing is over, so a frame does not mix two screens.
 */
#include "app/main_object.h"

#include "app/key_commands.h"
#include "app/media_session.h"
#include "app/resume_session.h"
#include "app/surah_session.h"
#include "app/verse_following.h"
#include "catalogue/reciter_table.h"
#include "catalogue/reciters.h"
#include "platform/utf8.h"
#include "text/display_string.h"

namespace rafilon {

namespace {

Text label(const char* utf8) {
    return convert_to_ar_eng(from_utf8(utf8));
}

void draw_list_branch(App& app) {
    // The reciter stored when the reading screen was left (chosen there by another instance).
    if (app.chooser.tmp_selected_reader_i != app.catalogue.selected_reader_i) {
        // The index and the play list change together, since the list drawn below shows the tracks
        // of one reciter. With both indices equal again, the next frame skips the rebuild.
        app.catalogue.selected_reader_i = app.chooser.tmp_selected_reader_i;
        quran_update_audio_array(app.catalogue, app.catalogue.selected_reader_i);
    }
    const ListChoice choice =
        draw_list_screen(app.ui, app.list, app.look, app.scroll, app.catalogue.tracks,
                         resume_offer(app.last_reading), app.ads(), app.nav);
    // The test is for presence, not value, so surah index 0 opens too. An opened surah wins over
    // the resume offer.
    if (choice.opened) {
        open_sura(app, *choice.opened);
    } else if (choice.resumed) {
        resume_last_reading(app);
    }
}

void draw_show_branch(App& app) {
    // The player is polled before anything is drawn, so a track change shows its
    // new text in this same frame.
    follow_playback(app);
    // Needs the poll above: a resumed reading's seek waits for a track length.
    follow_last_reading(app);
    follow_verses(app);
    const Text heading = surah_heading(app);
    const std::string spoken_heading = spoken_surah_heading(app);
    const MenuContext menu{app.playback,
                           app.p.audio,
                           app.ads(),
                           app.p.share,
                           heading,
                           spoken_heading,
                           app.catalogue.lines.str,
                           {app.sleep, app.recitation, app.p.ini}};
    const ReadingContext context{app.look, app.settings, app.catalogue.lines, app.p.ads,
                                 app.p.os, menu,         verse_view(app)};
    const ReadingRequest request =
        draw_reading_screen(app.ui, app.reading, app.scroll._y_slide, context);
    after_verse_menu(app, request.verse);
    if (request.menu == MenuRequest::back_to_list) {
        back_to_list(app);
    }
}

void draw_about_branch(App& app) {
    draw_about_screen(app.ui, app.about, app.look, app.p.os, app.ads(), app.nav);
}

void draw_select_reader_branch(App& app) {
    // Remembered before the draw, because the chooser writes a new choice straight into the
    // catalogue. Choosing the same reciter again therefore leaves the stored reading alone.
    const int reader = app.catalogue.selected_reader_i;
    draw_select_reader_screen(app.ui, app.chooser, app.catalogue, app.p.ini, app.p.keeper, app.look,
                              app.ads(), app.nav);
    if (app.catalogue.selected_reader_i != reader) {
        follow_reciter_choice(app);
    }
}

void draw_setting_branch(App& app) {
    draw_setting_screen(app.ui, app.settings, app.p.ini, app.p.os, app.setting, app.look, app.ads(),
                        app.nav);
}

void draw_tasbeeh_branch(App& app) {
    draw_tasbeeh_screen(app.ui, app.counter, app.look, app.ads(), app.nav);
}

// One draw branch per screen state, draw_<state>_branch.
struct ScreenBranch {
    Screen screen;
    void (*draw)(App&);
};
// Turns a name such as list into {Screen::list, draw_list_branch}, so a screen added to
// RAFILON_SCREENS without its branch function does not compile.
#define RAFILON_SCREEN_BRANCH(name) {Screen::name, draw_##name##_branch},
constexpr ScreenBranch branches[] = {RAFILON_SCREENS(RAFILON_SCREEN_BRANCH)};
#undef RAFILON_SCREEN_BRANCH

}  // namespace

// The play list is built only once the stored reciter index is read and the reciters are added.
// The chooser starts with that same index, so the first list frame finds no difference to adopt.
void MainObject::create() {
    App& app = app_;
    e_quran_nuvira_create_array(app.playback, app.catalogue.tracks);
    setting_ini_scr(app.settings, app.p.ini, app.p.os);
    create_quran_reader(app.catalogue);
    app.reading.selected_sura_ii = -1;
    app.catalogue.selected_reader_i = read_reader_choice(app.p.ini);
    load_last_reading(app.last_reading, app.p.ini);
    app.catalogue._sura_title = label("سورة ");
    for (const ReciterEntry& reciter : reciter_entries) {
        add_quran_reader(app.catalogue, reciter.folder_key, reciter.name);
    }
    ini_admob(app.ads());
    tasbeeh_create(app.counter);
    quran_update_audio_array(app.catalogue, app.catalogue.selected_reader_i);
    read_recitation_speed(app.recitation, app.p.ini, app.p.audio);

    app.nav.state = Screen::list;
    SurahLines& lines = app.catalogue.lines;
    lines.str = update_sura_string(lines, app.settings._size_of_text, 0);
    app.p.gfx.set_text_shadow({5, 0, 1, 1});
    app.list.name_of_app_title = label(app_title_text);
    slide_ini(app.scroll);
    app.chooser.select_reader_Title = label("أختيار القارئ");
    app.chooser.tmp_selected_reader_i = app.catalogue.selected_reader_i;
    init_candle(app.reading, app.p.os);
    init_slide_in_menu(app.reading.menu);
    init_verse_menu(app.reading.verse_menu);
    app.setting.settingTitle = label("الضبط");
    init_about_screen(app.about, app.p.os.today().year);
}

void MainObject::key_presses(const KeyPresses& keys) {
    take_keys(app_, keys);
}

void MainObject::step(const Finger& finger) {
    take_media_commands(app_);
    slide_updatedown(app_.scroll, finger);
    if (app_.nav.state == Screen::show) {
        // All but three lines can scroll: 20 lines of height 40 give 17 * 40 = 680. The cast comes
        // before the subtraction, so fewer than three lines give a negative limit instead of
        // wrapping round.
        app_.scroll.limite_abajo =
            (static_cast<double>(app_.catalogue.lines._duaa_array.size()) - 3) *
            app_.catalogue.lines._text_height;
    } else {
        // Every other screen gets the list's limit: 114 tracks give 57 * 66 = 3762. The cast keeps
        // the half of an odd count, so 5 tracks give 165 and not 132.
        app_.scroll.limite_abajo = static_cast<double>(app_.catalogue.tracks.size()) / 2 * 66;
    }
}

void MainObject::draw(const Finger& finger) {
    app_.ui.begin_frame(finger);
    app_.p.gfx.set_text_align(HAlign::centre, VAlign::top);
    app_.p.gfx.set_blend(Blend::alpha);
    for (const ScreenBranch& branch : branches) {
        if (branch.screen == app_.nav.state) {
            branch.draw(app_);
            break;
        }
    }
    // Drawn after the branch, so the ring lies on top of the screen.
    draw_focus_ring(app_.p.gfx, app_.focus, app_.ui.controls);
    app_.ui.activated.clear();  // asked for a control no longer shown
    const Screen shown = app_.nav.state;
    app_.nav.apply_request();
    // The focus belongs to a control of the screen just left. Asking for the screen already on
    // show keeps it.
    if (app_.nav.state != shown) {
        app_.focus.focused_control.clear();
    }
    // Comes after the change of screen, so leaving the reading screen reaches the media controls
    // in the same frame.
    publish_media_state(app_);
}

// Closing the app on the reading screen also leaves it, so its position is kept here; the other
// screens have no position to take.
void MainObject::game_end() {
    if (app_.nav.state == Screen::show) {
        leave_reading(app_);
    }
    apply_keep_screen_rule(app_.settings, app_.p.os);
}

// Ad events on the main screen change nothing the app shows or keeps.
void MainObject::async_event(const AsyncEvent&) {}

}  // namespace rafilon
