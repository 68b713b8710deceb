// The stage that changes a recitation's speed with its pitch kept, and brings
// it to the output's sample rate: SoundTouch's time-stretching over
// interleaved float frames. Input frames go in at the track's rate; at tempo T
// each second of input comes out as 1/T seconds at the output's rate.
#pragma once

#include <cstddef>
#include <memory>

namespace soundtouch {
class SoundTouch;
}

namespace rafilon {

class TimeStretch {
  public:
    TimeStretch(int channels, int input_rate, int output_rate);
    ~TimeStretch();
    TimeStretch(const TimeStretch&) = delete;
    TimeStretch& operator=(const TimeStretch&) = delete;

    void set_tempo(double tempo);
    void put(const float* frames, std::size_t count);
    // After the last input: lets out what is still inside.
    void finish();
    // Up to COUNT frames into OUT; how many were taken.
    std::size_t take(float* out, std::size_t count);
    // Drops everything inside, as after a seek.
    void clear();

  private:
    std::unique_ptr<soundtouch::SoundTouch> touch_;
};

}  // namespace rafilon
