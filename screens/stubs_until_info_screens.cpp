// Placeholder until the settings, reader selection, about and counter screens land.
#include "app/app.h"
#include "screens/screens.h"

namespace rafilon {
void draw_about_screen(App&) {}
void draw_select_reader_screen(App&) {}
void draw_setting_screen(App&) {}
void draw_tasbeeh_screen(App&) {}
void tasbeeh_create(App&) {}
}  // namespace rafilon
