// The one drag scroll of the app: content follows the finger and springs back.
#pragma once

namespace rafilon {

struct App;

void slide_ini(App& app);
void slide_updatedown(App& app);
// The tap test: the content offset moved by less than 4 since the press.
bool slide_can_touch(const App& app);
void slide_update(App& app, double& own_y);

}  // namespace rafilon
