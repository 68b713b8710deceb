// Whether the machine has an audio output that a run can be heard through.
#pragma once

#include <optional>
#include <string>

namespace rafilon {

// Nothing when an audio output opens; else why none does.
std::optional<std::string> missing_audio_output();

}  // namespace rafilon
