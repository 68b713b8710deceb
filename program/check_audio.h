// rafilon --check-audio: which recitation files of each reciter are missing or
// cannot be played, and the length of each that can.
#pragma once

#include <ostream>
#include <string>

namespace rafilon {

// Lists every reciter's tracks under AUDIO_DIR on OUT; 0 when all can be played,
// 3 otherwise.
int check_audio(const std::string& audio_dir, std::ostream& out);

}  // namespace rafilon
