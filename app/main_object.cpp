#include "app/main_object.h"

#include <array>
#include <string>
#include <utility>

#include "ads/ad_events.h"
#include "ads/ad_layer.h"
#include "audio/playback.h"
#include "catalogue/reciter_table.h"
#include "catalogue/reciters.h"
#include "catalogue/surah_lines.h"
#include "platform/utf8.h"
#include "screens/drag_scroll.h"
#include "screens/screens.h"
#include "settings/stored_settings.h"
#include "text/display_string.h"

namespace rafilon {

const char* const maker_name = "فريق رافيلون";
const char* const maker_apps_page_url = RAFILON_APPS_PAGE_URL;
const char* const maker_page_url = RAFILON_PAGE_URL;

namespace {

Text label(const char* utf8) {
    return convert_to_ar_eng(from_utf8(utf8));
}

void draw_show_branch(App& app) {
    // The player is polled before anything is drawn, so a track change shows its
    // new text in this same frame.
    e_length(app);
    e_audio_changed_in_background(app);
    e_send_to_java(app);
    e_check_end_rizur_nuvira_apps(app);
    draw_reading_screen(app);
}

using Branch = void (*)(App&);
constexpr std::array<std::pair<Screen, Branch>, 6> branches = {{
    {Screen::list, draw_list_screen},
    {Screen::show, draw_show_branch},
    {Screen::about, draw_about_screen},
    {Screen::select_reader, draw_select_reader_screen},
    {Screen::setting, draw_setting_screen},
    {Screen::tasbeeh, draw_tasbeeh_screen},
}};

}  // namespace

void MainObject::create() {
    App& app = app_;
    e_quran_nuvira_ini(app);
    e_quran_nuvira_create_array(app);
    setting_ini_scr(app);
    create_quran_reader(app);
    app.selected_sura_ii = -1;
    app.selected_reader_i = read_reader_choice(app);
    app._sura_title = label("سورة ");
    for (const ReciterEntry& reciter : reciter_entries) {
        add_quran_reader(app, reciter.folder_key, from_utf8(reciter.name));
    }
    ini_admob(ads_of(app));
    tasbeeh_create(app);
    quran_update_audio_array(app, app.selected_reader_i);

    app.state = Screen::list;
    app.bac_alphh_mask_sc = 0;
    app.mask_active = 0;

    app.str = update_sura_string(app, 0);
    app._menu_rot = 0;
    app._xcloud = 0;
    app.gfx.set_text_shadow({5, 0, 1, 1});
    app.name_of_app_title = label("رافيلون");
    app._menu_dalax = 0;
    app._menu_dalax2 = 600;
    slide_ini(app);
    app.select_reader_Title = label("أختيار القارئ");
    app.tmp_selected_reader_i = app.selected_reader_i;

    app.candle_spedo = app.p.os.choose({0.05, 0.1, 0.001, 0.02, 0.006});
    app.candle_dir = app.p.os.choose({-1, 1});
    app.item[1] = label("مشاركة النص بالكامل");
    app.item[4] = label("رجوع الى القائمة");
    app.item[5] = label("ايقاف مؤقت / استئناف");
    app.settingTitle = label("الضبط");
    app.angle = 0;
    app.slidemenu = 0;
    app.xx_slide = 1000;
    app.PausePlay = 0;
    app.length = 0;
    app.nuvira_alpha = 0;
    app._title_about = label((std::string("برمجة وتصميم ") + maker_name + " ").c_str());
    app._title_current_year = from_utf8(std::to_string(app.p.os.today().year));
    app._about_title = app._title_current_year + U" - 2019 " + app._title_about;
    app._about_title_site = label("لمزيد من المعلومات زيارة الصفحة");
    app._fb_url_nuvira_apps_site = maker_apps_page_url;
    app._fb_url_nuvira_site = maker_page_url;
}

void MainObject::step(const Finger& finger) {
    app_.finger = &finger;
    slide_updatedown(app_);
    if (app_.state == Screen::show) {
        app_.limite_abajo = (static_cast<double>(app_._duaa_array.size()) - 3) * app_._text_height;
    } else {
        app_.limite_abajo = static_cast<double>(app_.g.audio_reader_names.size()) / 2 * 66;
    }
}

void MainObject::draw(const Finger& finger) {
    app_.finger = &finger;
    app_.release_taken = false;
    app_.gfx.set_text_align(HAlign::centre, VAlign::top);
    app_.gfx.set_blend(Blend::alpha);
    const Screen drawn = app_.state;
    for (const auto& [screen, branch] : branches) {
        if (screen == drawn) {
            branch(app_);
            return;
        }
    }
}

void MainObject::game_end() {
    apply_keep_screen_rule(app_);
}

void MainObject::async_event(const AsyncEvent& event) {
    if (app_.state == Screen::show) {
        social(ads_of(app_), event);
    }
}

}  // namespace rafilon
