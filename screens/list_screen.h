// The surah list: the grid of surah buttons and the three menu buttons. Each
// call draws its control and reacts to the finger lifted inside it.
#pragma once

namespace rafilon {

struct App;

// The grid; (x, y) is the centre of the first button before scrolling.
void draw_sura_list(App& app, double x, double y);
void button_setting(App& app, double x, double y);
void button_about(App& app, double x, double y);
void button_share(App& app, double x, double y);

}  // namespace rafilon
