// Controls several screens share: the background and the back button.
#pragma once

namespace rafilon {

struct App;

void draw_app_background(App& app);
void back_from_about_setting(App& app);
// The round back button centred at (x, y): a release in its square hides the
// banner and returns to the list.
void draw_back_button(App& app, double x, double y);

}  // namespace rafilon
