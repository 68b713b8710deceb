/*
 * Measures a run by two clocks: the steady clock for elapsed time and the process's processor
 * clock for cost. Both starting points move together after each report, so that a line covers only
 * the frames since the last one.
 */
#include "program/native/frame_stats.h"

#include <ctime>
#include <iomanip>

namespace rafilon {

namespace {

// Set while the program is loaded, before main.
const std::chrono::steady_clock::time_point program_start = std::chrono::steady_clock::now();

double processor_seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

FrameStats::FrameStats(std::ostream& out)
    : out_(out), since_(std::chrono::steady_clock::now()), processor_since_(processor_seconds()) {}

void FrameStats::frame_done() {
    ++frames_;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - since_).count();
    // From here on the divisors are at least one second and one frame. For example, 60 frames in 1
    // s using 0.12 s of processor time give 60.0 fps, 2.00 ms and 0.12 core.
    if (seconds < 1) {
        return;
    }
    const double processor = processor_seconds();
    const double used = processor - processor_since_;
    out_ << std::fixed << std::setprecision(1) << "stats: " << frames_ / seconds << " fps, "
         << std::setprecision(2) << used * 1000 / frames_ << " ms processor a frame ("
         << used / seconds << " core)" << std::endl;
    since_ = now;
    processor_since_ = processor;
    frames_ = 0;
}

void FrameStats::main_screen_shown() {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - program_start)
            .count();
    timespec wall{};
    clock_gettime(CLOCK_REALTIME, &wall);
    // Microseconds are padded to six digits, since 5000 must read as .005000; the fill character
    // stays set on a stream, so it is put back to a space.
    out_ << std::fixed << std::setprecision(1) << "stats: main screen shown " << ms
         << " ms after start (at " << wall.tv_sec << '.' << std::setw(6) << std::setfill('0')
         << wall.tv_nsec / 1000 << std::setfill(' ') << ")" << std::endl;
}

}  // namespace rafilon
