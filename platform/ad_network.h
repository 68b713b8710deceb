// The ad network extension. Its answers arrive later as asynchronous events
// (platform/async_event.h) through the engine's event queue.
#pragma once

#include <functional>
#include <string>

#include "platform/async_event.h"
#include "platform/call_log.h"
#include "platform/touch.h"

namespace rafilon {

class Graphics;

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;

    void ad_init() {
        log("ad_init", nlohmann::json::array());
        init();
    }
    void ad_banner_create(double size, bool bottom, double third) {
        log("ad_banner_create", {size, bottom, third});
        banner_create(size, bottom, third);
    }
    void ad_banner_show() {
        log("ad_banner_show", nlohmann::json::array());
        banner_show();
    }
    // Logged only when the banner's visibility changes.
    void ad_banner_hide() {
        if (banner_visible()) {
            log("ad_banner_hide", nlohmann::json::array());
        }
        banner_hide();
    }
    // Logged only when the banner's place changes.
    void ad_banner_move(bool bottom) {
        if (bottom != banner_bottom()) {
            log("ad_banner_move", {bottom});
        }
        banner_move(bottom);
    }
    void ad_interstitial_load() {
        log("ad_interstitial_load", nlohmann::json::array());
        interstitial_load();
    }
    void ad_interstitial_show() {
        log("ad_interstitial_show", nlohmann::json::array());
        interstitial_show();
    }
    void ad_consent_request(double mode) {
        log("ad_consent_request", {mode});
        consent_request(mode);
    }
    void ad_consent_form_load() {
        log("ad_consent_form_load", nlohmann::json::array());
        consent_form_load();
    }
    void ad_consent_form_show() {
        log("ad_consent_form_show", nlohmann::json::array());
        consent_form_show();
    }

    virtual void set_targeting(bool child_directed, bool under_age, double max_rating) = 0;
    virtual bool interstitial_loaded() = 0;
    virtual double consent_status() = 0;
    virtual bool consent_form_available() = 0;
    virtual bool banner_visible() const = 0;
    virtual bool banner_bottom() const = 0;

    // Once a frame, after the step call: lets a simulated network answer.
    virtual void advance_frame() {}
    // Once a frame, after the app's draw call: draws the banner and any full-screen ad.
    virtual void draw(Graphics&) {}
    // Once a frame, before the step call: true while a full-screen ad or form
    // covers the screen; the frame's finger is then the ad's, not the app's.
    virtual bool take_touch(const Finger& /*finger*/) { return false; }
    // True while a full-screen ad or form covers the screen.
    virtual bool covers_screen() const { return false; }

    // Where the network's events go (the engine's queue).
    void set_event_sink(std::function<void(AsyncEvent)> sink) { sink_ = std::move(sink); }
    void set_log(CallLog* log) { log_ = log; }

  protected:
    void emit(AsyncEvent event) {
        if (sink_) {
            sink_(std::move(event));
        }
    }
    virtual void init() = 0;
    virtual void banner_create(double size, bool bottom, double third) = 0;
    virtual void banner_show() = 0;
    virtual void banner_hide() = 0;
    virtual void banner_move(bool bottom) = 0;
    virtual void interstitial_load() = 0;
    virtual void interstitial_show() = 0;
    virtual void consent_request(double mode) = 0;
    virtual void consent_form_load() = 0;
    virtual void consent_form_show() = 0;

  private:
    void log(const char* call, nlohmann::json args) {
        if (log_) {
            log_->record(call, std::move(args));
        }
    }
    CallLog* log_ = nullptr;
    std::function<void(AsyncEvent)> sink_;
};

}  // namespace rafilon
