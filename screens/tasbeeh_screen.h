// The prayer-bead counter: cycles of 100 counts in three stages of 34, 33, 33.
#pragma once

namespace rafilon {

struct App;

void tasbeeh_create(App& app);
void reset_tasbeeh(App& app);
double tasbeeh_get_stage(double count);
double tasbeeh_get_counter(const App& app, double stage);
void tasbeeh_draw(App& app);
void back_from_tasbeeh(App& app, double x, double y);

}  // namespace rafilon
