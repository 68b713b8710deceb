// How a track's file is named after its surah, and the number read back.
#pragma once

#include <string>

namespace rafilon {

// "067.ogg": a track's file name, the surah number in three digits.
std::string track_file_name(int surah_number);
// "KEY/067.ogg": a track's path under the audio folder.
std::string track_path(const std::string& folder_key, int surah_number);
// The surah number in the three characters before ".ogg"; 0 when there is none.
int sura_name_from_real(const std::string& path);

}  // namespace rafilon
