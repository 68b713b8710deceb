// A test ad network, as ad services provide for development: it answers the
// app's calls with the events a real network would send, by scenario, and draws
// what a user would see (a labelled test banner, a test interstitial, a consent
// form). It sends nothing over a network.
#pragma once

#include <optional>
#include <string>

#include "platform/ad_network.h"

namespace rafilon {

enum class AdScenario { test, consent, no_form, fail, never };
std::optional<AdScenario> ad_scenario_from_name(const std::string& name);

class SimulatedAdNetwork : public AdNetwork {
  public:
    explicit SimulatedAdNetwork(AdScenario scenario = AdScenario::test) : scenario_(scenario) {}

    void set_targeting(bool, bool, double) override {}
    bool interstitial_loaded() override { return interstitial_loaded_; }
    double consent_status() override { return consent_status_; }
    bool consent_form_available() override { return scenario_ == AdScenario::consent; }
    bool banner_visible() const override { return banner_created_ && banner_visible_; }
    bool banner_bottom() const override { return banner_bottom_; }

    void advance_frame() override;
    void draw(Graphics& gfx) override;
    bool take_touch(const Finger& finger) override;
    bool covers_screen() const override;

    // Frames the consent form waits before it answers by itself (headless runs).
    static constexpr int form_answer_frames = 30;
    // Frames a test interstitial stays up.
    static constexpr int interstitial_frames = 45;

  protected:
    void init() override;
    void banner_create(double size, bool bottom, double third) override;
    void banner_show() override { banner_visible_ = true; }
    void banner_hide() override { banner_visible_ = false; }
    void banner_move(bool bottom) override { banner_bottom_ = bottom; }
    void interstitial_load() override;
    void interstitial_show() override;
    void consent_request(double mode) override;
    void consent_form_load() override;
    void consent_form_show() override;

  private:
    void emit_type(const char* type) { emit(AsyncEvent{std::string(type)}); }
    void answer_form();

    AdScenario scenario_;
    double consent_status_ = 0;
    bool banner_created_ = false;
    bool banner_visible_ = false;
    bool banner_bottom_ = true;
    bool interstitial_loaded_ = false;
    int interstitial_left_ = 0;  // frames the test interstitial is still up
    int form_left_ = -1;         // frames until the consent form answers; -1 when not shown
};

}  // namespace rafilon
