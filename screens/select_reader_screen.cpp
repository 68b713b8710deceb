#include "ads/ad_layer.h"
#include "app/app.h"
#include "catalogue/reciters.h"
#include "screens/screens.h"
#include "screens/shared_controls.h"
#include "screens/touch.h"
#include "settings/stored_settings.h"

namespace rafilon {

void draw_select_reader_screen(App& app) {
    app.tmp_selected_reader_i = app.selected_reader_i;
    if (Banner_is_created(ads_of(app))) {
        hide_banner(ads_of(app));
    }
    draw_app_background(app);
    app.gfx.draw_text(canvas_width / 2.0, 150, app.select_reader_Title, 2, 2, 0,
                      all_corners(c_white), 1);
    for (std::size_t i = 0; i < app._reader_name.size(); ++i) {
        const double top = 300 + 125.0 * static_cast<double>(i);
        const Rect row{100, top, canvas_width - 100, top + 100};
        const bool chosen = static_cast<double>(i) == app.selected_reader_i;
        app.gfx.draw_roundrect(row, 24, all_corners(chosen ? app._menu_text_col_over : c_white), 1,
                               false);
        {
            const TextAlignScope align(app.gfx, HAlign::centre, VAlign::middle);
            app.gfx.draw_text(canvas_width / 2.0, top + 50, app._reader_name[i], 1.5, 1.5, 0,
                              all_corners(chosen ? c_white : c_black), 1);
        }
        if (touch_button(app, row).released) {
            app.selected_reader_i = static_cast<double>(i);
            quran_update_audio_array(app, app.selected_reader_i);
            write_reader_choice(app, app.selected_reader_i);
        }
    }
    back_from_about_setting(app);
}

}  // namespace rafilon
