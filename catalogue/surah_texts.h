// The eleven surah texts and the 114 surah names.
#pragma once

#include "platform/types.h"

namespace rafilon {

// Raw text of surah index 0 to 10; empty outside.
Text quran_get_sura_strings(int sura_index);
// Name of surah number 1 to 114; empty outside.
Text get_sura_name(int sura_number);

}  // namespace rafilon
