// Placeholder until the stored settings land: defaults, nothing stored.
#include "app/app.h"
#include "settings/stored_settings.h"

namespace rafilon {

void setting_ini_scr(App&) {}
void apply_keep_screen_rule(App&) {}
double read_reader_choice(App&) {
    return 0;
}
void write_reader_choice(App&, double) {}

}  // namespace rafilon
