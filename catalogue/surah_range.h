// The surahs the app offers: numbers 67 to 77, at surah index 0 to 10.
#pragma once

namespace rafilon {

inline constexpr int first_surah_number = 67;
inline constexpr int surah_count = 11;
inline constexpr int last_surah_number = first_surah_number + surah_count - 1;

}  // namespace rafilon
