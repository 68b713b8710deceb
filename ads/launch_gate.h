// The launch screen: sets the ad network up, runs the consent step and holds
// the app until the network is initialised and consent is over. A network that
// has not reported its initialisation within launch_wait_frames frames is given
// up on: the gate opens and the app runs without ads.
#pragma once

#include "app/globals.h"
#include "platform/engine_object.h"
#include "platform/platform.h"

namespace rafilon {

class AppStart : public EngineObject {
  public:
    AppStart(Platform& platform, Globals& globals) : p_(platform), g_(globals) {}

    void create() override;             // ads_define
    void step(const Finger&) override;  // waiting_admob
    void draw(const Finger&) override;  // the spinner
    void game_end() override {}
    void async_event(const AsyncEvent& event) override;  // Consent_social
    bool done() const override { return gate_open_; }

    // 8 s at 60 frames a second.
    static constexpr int launch_wait_frames = 480;

    double time_admob_wait = 0;
    double time_admob_wait_max = 2000;
    double lod_speed_admob = 2, lod_rot_admob = 0, lod_cx_admob = 0, lod_cy_admob = 0;
    double lod_scale_admob = 0.5, lod_alpha_admob = 0;
    Colour lod_colour_admob = c_white;

  private:
    void admob_loading_init();
    Platform& p_;
    Globals& g_;
    bool gate_open_ = false;
    int frames_waited_ = 0;
};

}  // namespace rafilon
