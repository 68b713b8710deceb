/*
 * Reads the stored settings and last reading again on every call, but swaps the reciter only away
 * from the reading screen and when the index differs.
 */
#include "app/stored_choices.h"

#include "catalogue/reciters.h"
#include "settings/last_reading.h"
#include "settings/stored_settings.h"

namespace rafilon {

void take_stored_choices(App& app) {
    setting_ini_scr(app.settings, app.p.ini, app.p.os);
    load_last_reading(app.last_reading, app.p.ini);
    const int reader = read_reader_choice(app.p.ini);
    if (app.nav.state == Screen::show || reader == app.catalogue.selected_reader_i) {
        return;
    }
    app.catalogue.selected_reader_i = reader;
    // Set as well, or the list would switch back to the old reciter.
    app.chooser.tmp_selected_reader_i = reader;
    quran_update_audio_array(app.catalogue, reader);
}

}  // namespace rafilon
