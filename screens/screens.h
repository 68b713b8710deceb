// One call per screen state: the whole branch of the draw call for that screen
// (the reading screen's four audio calls excepted, which the controller makes).
#pragma once

namespace rafilon {

struct App;

void draw_list_screen(App& app);
void draw_reading_screen(App& app);
void draw_about_screen(App& app);
void draw_select_reader_screen(App& app);
void draw_setting_screen(App& app);
void draw_tasbeeh_screen(App& app);

// The counter's own fields and labels, made in the create call.
void tasbeeh_create(App& app);

}  // namespace rafilon
