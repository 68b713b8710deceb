#include "program/native/frame_pacer.h"

#include <SDL.h>

namespace rafilon {

FramePacer::FramePacer()
    : ticks_per_frame_(SDL_GetPerformanceFrequency() / 60), next_(SDL_GetPerformanceCounter()) {}

void FramePacer::wait_for_next_frame() {
    next_ += ticks_per_frame_;
    const Uint64 at = SDL_GetPerformanceCounter();
    if (at > next_ + ticks_per_frame_ * 15) {
        next_ = at;
        return;
    }
    for (Uint64 now = SDL_GetPerformanceCounter(); now < next_; now = SDL_GetPerformanceCounter()) {
        const Uint64 left_ms = (next_ - now) * 1000 / SDL_GetPerformanceFrequency();
        if (left_ms > 1) {
            SDL_Delay(static_cast<Uint32>(left_ms - 1));
        }
    }
}

}  // namespace rafilon
