// What another instance on the same data folder stored (a browser's other
// tab): the settings, the reciter choice and the last reading, taken again.
#pragma once

#include "app/app.h"

namespace rafilon {

// The stored files changed under the app. While a surah is open its play list
// stays: the reciter chosen elsewhere is taken when the list shows again.
void take_stored_choices(App& app);

}  // namespace rafilon
