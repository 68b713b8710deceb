#include "platform/sdl/time_stretch.h"

#include <soundtouch/SoundTouch.h>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace rafilon {

namespace {

#if defined(__SSE__)
// Debian's SoundTouch is built with -ffast-math, whose start-up code turns on
// flush-to-zero and denormals-are-zero for the whole process when the library
// is loaded, before this program's own start-up. Turned off again here, the
// numbers everywhere else (the ini files' reals among them) keep IEEE behaviour.
const bool ieee_denormals = [] {
    constexpr unsigned flush_to_zero = 0x8000, denormals_are_zero = 0x0040;
    _mm_setcsr(_mm_getcsr() & ~(flush_to_zero | denormals_are_zero));
    return true;
}();
#endif

}  // namespace

TimeStretch::TimeStretch(int channels, int input_rate, int output_rate)
    : touch_(std::make_unique<soundtouch::SoundTouch>()) {
    touch_->setChannels(static_cast<unsigned>(channels));
    touch_->setSampleRate(static_cast<unsigned>(input_rate));
    // The rate change resamples to the output's rate, the pitch as recorded.
    touch_->setRate(static_cast<double>(input_rate) / output_rate);
    touch_->setTempo(1);
}

TimeStretch::~TimeStretch() = default;

void TimeStretch::set_tempo(double tempo) {
    touch_->setTempo(tempo);
}

void TimeStretch::put(const float* frames, std::size_t count) {
    touch_->putSamples(frames, static_cast<unsigned>(count));
}

void TimeStretch::finish() {
    touch_->flush();
}

std::size_t TimeStretch::take(float* out, std::size_t count) {
    return touch_->receiveSamples(out, static_cast<unsigned>(count));
}

void TimeStretch::clear() {
    touch_->clear();
}

}  // namespace rafilon
