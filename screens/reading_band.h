// The band of the reading screen that shows the surah's lines: line i has its
// top at band_top + i * pitch + the content offset, and is drawn only while
// that top lies strictly between band_top and band_bottom.
#pragma once

namespace rafilon {

inline constexpr double reading_band_top = 325, reading_band_bottom = 700;

}  // namespace rafilon
