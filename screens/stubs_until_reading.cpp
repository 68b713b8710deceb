// Placeholder until the reading screen lands.
#include "app/app.h"
#include "screens/screens.h"

namespace rafilon {
void draw_reading_screen(App&) {}
}  // namespace rafilon
