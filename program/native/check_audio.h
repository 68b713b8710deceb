// rafilon --check-audio: which recitation files of each reciter are missing or
// cannot be played, and the length of each that can.
#pragma once

#include <ostream>
#include <string>

namespace rafilon {

// Lists every reciter's tracks under AUDIO_DIR on OUT; 0 when all can be played,
// else 3, with the number of failing tracks on ERR.
int check_audio(const std::string& audio_dir, std::ostream& out, std::ostream& err);

}  // namespace rafilon
