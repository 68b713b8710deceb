// The launch screen: sets the ad network up, runs the consent step and holds
// the app until the network is initialised and consent is over. A network that
// has not reported its initialisation within launch_wait_frames frames is given
// up on: the gate opens and the app runs without ads.
#pragma once

#include "ads/ad_layer.h"
#include "platform/engine_object.h"
#include "platform/platform.h"

namespace rafilon {

class AppStart : public EngineObject {
  public:
    AppStart(Platform& platform, AdLayer& layer) : p_(platform), layer_(layer) {}

    void create() override;             // ads_define
    void step(const Finger&) override;  // waiting_admob
    void draw(const Finger&) override;  // the spinner
    void game_end() override {}
    void async_event(const AsyncEvent& event) override;  // Consent_social
    bool done() const override { return gate_open_; }

    // 8 s at 60 frames a second.
    static constexpr int launch_wait_frames = 480;

  private:
    Ads ads() { return {layer_, p_.ads}; }
    Platform& p_;
    AdLayer& layer_;
    bool gate_open_ = false;
    int frames_waited_ = 0;
};

}  // namespace rafilon
