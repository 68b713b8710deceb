/*
 * Keeps the recitation speed in step between memory, the ini file and the player. Speeds are
 * handled as places in a fixed cycle, so a stored value is accepted only if it matches one, and a
 * step moves to the next place.
 */
#include "audio/recitation_speed.h"

#include <array>
#include <cmath>

#include "audio/arabic_digits.h"

namespace rafilon {

namespace {

const char* const speed_file = "playback.ini";
const char* const speed_section = "speed";
const char* const speed_key = "v";

// The speeds offered, in the order each tap steps through them.
constexpr std::array<double, 5> speed_cycle = {1, 1.1, 1.25, 0.75, 0.9};

// The place of SPEED in the cycle; none for a speed that is not offered.
int cycle_place(double speed) {
    for (std::size_t i = 0; i < speed_cycle.size(); ++i) {
        // The tolerance lets a value such as 1.1 match after a round trip through the file.
        if (std::fabs(speed_cycle[i] - speed) < 1e-6) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

void read_recitation_speed(RecitationSpeed& recitation, IniStore& ini, ExtAudio& audio) {
    ini.ini_open(speed_file);
    const double stored = ini.ini_read_real(speed_section, speed_key, 1);
    ini.ini_close();
    const int place = cycle_place(stored);
    // Takes the cycle's own value, not the one read; a stored 1.3 has no place and becomes 1.
    recitation.speed = place < 0 ? 1 : speed_cycle[static_cast<std::size_t>(place)];
    audio.extaudio_set_speed(recitation.speed);
}

void step_recitation_speed(RecitationSpeed& recitation, IniStore& ini, ExtAudio& audio) {
    // From 0.9 at place 4, (4 + 1) % 5 wraps to 0, speed 1; an unknown speed, place -1, also goes
    // to 0.
    const auto next =
        static_cast<std::size_t>(cycle_place(recitation.speed) + 1) % speed_cycle.size();
    recitation.speed = speed_cycle[next];
    ini.ini_open(speed_file);
    ini.ini_write_real(speed_section, speed_key, recitation.speed);
    ini.ini_close();
    audio.extaudio_set_speed(recitation.speed);
}

std::string recitation_speed_text(const RecitationSpeed& recitation) {
    // Rounded, since a product such as 1.1 * 100 need not be exactly 110.
    const auto hundredths = static_cast<int>(std::lround(recitation.speed * 100));
    std::string shown = "سرعة التلاوة " + arabic_digits(hundredths / 100);
    if (hundredths % 100 != 0) {
        const int fraction = hundredths % 100;
        // Drops a trailing zero: 110 leaves 10, shown as 1, while 125 leaves 25. This relies on
        // the offered speeds having fractions of 10 hundredths or more.
        shown += "٫" + arabic_digits(fraction % 10 == 0 ? fraction / 10 : fraction);
    }
    return shown;
}

}  // namespace rafilon
