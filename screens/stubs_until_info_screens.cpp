// Placeholder until the settings, reader selection, about and counter screens
// land: each shows the shared background and the way back to the list.
#include "ads/ad_layer.h"
#include "app/app.h"
#include "screens/screens.h"
#include "screens/shared_controls.h"

namespace rafilon {

namespace {
void draw_empty_screen(App& app) {
    if (Banner_is_created(ads_of(app))) {
        hide_banner(ads_of(app));
    }
    draw_app_background(app);
    back_from_about_setting(app);
}
}  // namespace

void draw_about_screen(App& app) { draw_empty_screen(app); }
void draw_select_reader_screen(App& app) {
    app.tmp_selected_reader_i = app.selected_reader_i;
    draw_empty_screen(app);
}
void draw_setting_screen(App& app) { draw_empty_screen(app); }
void draw_tasbeeh_screen(App& app) { draw_empty_screen(app); }
void tasbeeh_create(App&) {}

}  // namespace rafilon
