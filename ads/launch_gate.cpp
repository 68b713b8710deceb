#include "ads/launch_gate.h"

#include "ads/ad_events.h"
#include "ads/ad_layer.h"

namespace rafilon {

void AppStart::create() {
    g_.Reward_is_earned = 0;
    g_.Intersitial_reward_earned = 0;
    g_.Banner_is_shown = 0;
    g_.banner_is_bottom = true;
    g_.consent_complete = 0;
    g_.ADMOB_Initialized = 0;
    time_admob_wait = 0;
    time_admob_wait_max = 2000;
    admob_loading_init();
    // RequestAppTrack: nothing to ask on this platform.
    p_.ads.set_targeting(false, false, 3);
    p_.ads.ad_init();
}

void AppStart::admob_loading_init() {
    lod_speed_admob = 2;
    lod_rot_admob = 0;
    lod_cx_admob = canvas_width / 2.0;
    lod_cy_admob = canvas_height / 2.0;
    lod_scale_admob = canvas_width == 720 ? 0.5 : canvas_width == 360 ? 0.25 : 0.75;
    lod_colour_admob = c_white;
    lod_alpha_admob = 0;
}

void AppStart::step(const Finger&) {
    if (gate_open_) {
        return;
    }
    ++frames_waited_;
    const bool initialised = is_set(g_.ADMOB_Initialized);
    const bool ready = initialised && g_.consent_complete == 1;
    const bool given_up = !initialised && frames_waited_ >= launch_wait_frames;
    if (!ready && !given_up) {
        return;
    }
    time_admob_wait += 1;
    Banner_create({g_, p_.ads});  // silent when given up: the network is not initialised
    gate_open_ = true;
}

void AppStart::draw(const Finger&) {
    image_angle += 3;
    p_.gfx.draw_sprite("Sprite13", 0, canvas_width / 2.0, canvas_height / 2.0, 1, 1, image_angle,
                       c_white, 1);
}

void AppStart::async_event(const AsyncEvent& event) {
    Consent_social({g_, p_.ads}, p_.os, event);
}

}  // namespace rafilon
