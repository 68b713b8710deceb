/*
 * Averages a loop's frame rate and processor use over spans of at least one second, each beginning
 * at the clock reading that ended the one before.
 */
#include "program/native/frame_stats.h"

#include <ctime>
#include <iomanip>

namespace rafilon {

namespace {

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
    // The span ends at the first frame at or past one second, so the figures are divided by its
    // true length: 61 frames in 1.02 seconds print as 59.8 fps.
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

}  // namespace rafilon
