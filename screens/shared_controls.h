// Controls several screens share: the background and the back button.
#pragma once

namespace rafilon {

struct App;

void draw_app_background(App& app);
void back_from_about_setting(App& app);

}  // namespace rafilon
