// Placeholder until the surah list lands.
#include "app/app.h"
#include "screens/screens.h"

namespace rafilon {
void draw_list_screen(App&) {}
}  // namespace rafilon
