// The track catalogue: the global arrays of track paths and titles.
#pragma once

#include <string>

#include "platform/types.h"

namespace rafilon {

struct Globals;

void e_array_create(Globals& g);
void e_add_audio_reader(Globals& g, const std::string& path, const Text& title);

}  // namespace rafilon
