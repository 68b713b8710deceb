#include "ads/launch_gate.h"

#include "ads/consent_flow.h"

namespace rafilon {

void AppStart::create() {
    layer_ = AdLayer{};
    // Nothing to ask for app tracking on this platform.
    p_.ads.set_targeting(false, false, 3);
    p_.ads.ad_init();
}

void AppStart::step(const Finger&) {
    if (gate_open_) {
        return;
    }
    ++frames_waited_;
    const bool ready = layer_.ADMOB_Initialized && layer_.consent_complete;
    const bool given_up = !layer_.ADMOB_Initialized && frames_waited_ >= launch_wait_frames;
    if (!ready && !given_up) {
        return;
    }
    Banner_create(ads());  // silent when given up: the network is not initialised
    gate_open_ = true;
}

void AppStart::draw(const Finger&) {
    image_angle += 3;
    p_.gfx.draw_sprite("Sprite13", 0, canvas_width / 2.0, canvas_height / 2.0, 1, 1, image_angle,
                       c_white, 1);
}

void AppStart::async_event(const AsyncEvent& event) {
    Consent_social(ads(), p_.os, event);
}

}  // namespace rafilon
