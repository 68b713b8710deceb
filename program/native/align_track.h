// rafilon --align FILE --surah N: the verse times the app finds in a recitation
// file by itself, printed in the timings.json layout.
#pragma once

#include <ostream>
#include <string>

namespace rafilon {

// Times FILE as a recitation of surah SURAH_NUMBER (67 to 77) and prints the times
// on OUT: 0 when timed; 1, with the reason on ERR, when the file cannot be read or
// decoded; 3, with nothing on OUT, when it holds no credible recitation of the surah.
int align_track(const std::string& file, int surah_number, std::ostream& out, std::ostream& err);

}  // namespace rafilon
