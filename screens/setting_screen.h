// The settings screen's controls; each takes its centre point.
#pragma once

namespace rafilon {

struct App;

void setting_text_size(App& app, double x, double y);
void setting_button_screen_keep(App& app, double x, double y);
void setting_button_candle(App& app, double x, double y);
void setting_button_naqash(App& app, double x, double y);
void setting_button_go_next_reader(App& app, double x, double y);
void setting_button_repeat(App& app, double x, double y);

}  // namespace rafilon
