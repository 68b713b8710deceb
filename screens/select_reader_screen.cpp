/*
 * Draws the reciter chooser and handles its taps in one pass per frame. The rows come from the
 * catalogue, and a released touch on one changes the catalogue and the stored choice straight
 * away. The control for keeping tracks and the back button follow the rows, so they work on the
 * state those taps leave behind.
 */
#include "screens/select_reader_screen.h"

#include "catalogue/reciters.h"
#include "screens/keep_tracks_control.h"
#include "screens/labels.h"
#include "settings/stored_settings.h"

namespace rafilon {

void draw_select_reader_screen(Ui& ui, ReaderChooser& chooser, Catalogue& catalogue, IniStore& ini,
                               TrackKeeper& keeper, SharedLook& look, Ads ads, Navigation& nav) {
    // Copied before the rows take touches, so a reciter tapped in this frame shows up here only on
    // the next draw.
    chooser.tmp_selected_reader_i = catalogue.selected_reader_i;
    hide_banner(ads);
    draw_app_background(ui.gfx, look);
    ui.gfx.draw_text(canvas_width / 2.0, 150, chooser.select_reader_Title, 2, 2, 0,
                     all_corners(c_white), 1);
    declare_text(ui, ControlRole::heading, reader_chooser_label,
                 Rect::centred(canvas_width / 2.0, 170, 500, 80));
    for (std::size_t i = 0; i < catalogue._reader_name.size(); ++i) {
        const int reader = static_cast<int>(i);
        // Rows are 100 high with a gap of 25: row 2 spans 550 to 650.
        const double top = 300 + 125.0 * static_cast<double>(i);
        Control row;
        row.role = ControlRole::toggle;
        row.label = catalogue.spoken_reader_names[i];
        row.rect = {100, top, canvas_width - 100.0, top + 100};
        // Settled before the touch is read, so a newly tapped row changes colour one frame later.
        row.checked = reader == catalogue.selected_reader_i;
        const bool chosen = *row.checked;
        ui.gfx.draw_roundrect(row.rect, 24,
                              all_corners(chosen ? look._menu_text_col_over : c_white), 1, false);
        {
            const TextAlignScope align(ui.gfx, HAlign::centre, VAlign::middle);
            ui.gfx.draw_text(canvas_width / 2.0, top + 50, catalogue._reader_name[i], 1.5, 1.5, 0,
                             all_corners(chosen ? c_white : c_black), 1);
        }
        if (touch_control(ui, row).released) {
            catalogue.selected_reader_i = reader;
            quran_update_audio_array(catalogue, reader);
            write_reader_choice(ini, reader);
        }
    }
    draw_keep_tracks_control(ui, keeper, track_paths(catalogue.tracks), look);
    back_from_about_setting(ui, look, ads, nav);
}

}  // namespace rafilon
