// The about screen's link buttons and the fade-in the about and settings screens share.
#pragma once

namespace rafilon {

struct App;

// Raises the shared fade-in by 0.05 a frame until it reaches 1.
void fade_in_info_screen(App& app);
bool info_screen_faded_in(const App& app);
void facebook_go_nuvira_apps_page(App& app, double x, double y);
void facebook_go_nuvira_site(App& app, double x, double y);

}  // namespace rafilon
