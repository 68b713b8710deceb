/*
 * Answers ad and consent calls with events, at once unless a user would first have to look or tap.
 * Those two waits, the consent form and the interstitial, are frame counters that the show calls
 * set and advance_frame() counts down to the closing events. The same counters decide what draw()
 * paints over the app and whether take_touch() keeps a finger from it.
 */
#include "platform/simulated/simulated_ad_network.h"

#include <array>
#include <utility>

#include "platform/graphics.h"

namespace rafilon {

namespace {
constexpr float banner_height = 100;
constexpr Colour banner_fill = make_colour(245, 245, 245);
constexpr Colour banner_edge = make_colour(120, 120, 120);
constexpr Colour ad_text = make_colour(60, 60, 60);
constexpr Colour dim = make_colour(0, 0, 0);
// In canvas units. draw() and take_touch() share this rectangle, so the button answers where it is
// drawn; keep it inside the form's panel, {60, 420, 660, 900}.
constexpr Rect form_button{160, 760, 560, 860};

void draw_label(Graphics& gfx, float x, float y, const char32_t* text, float scale) {
    const TextAlignScope align(gfx, HAlign::centre, VAlign::middle);
    gfx.draw_text(x, y, text, scale, scale, 0, all_corners(ad_text), 1);
}
}  // namespace

std::optional<AdScenario> ad_scenario_from_name(const std::string& name) {
    static const std::array<std::pair<const char*, AdScenario>, 5> names = {{
        {"test", AdScenario::test},
        {"consent", AdScenario::consent},
        {"no-form", AdScenario::no_form},
        {"fail", AdScenario::fail},
        {"never", AdScenario::never},
    }};
    for (const auto& [text, scenario] : names) {
        if (name == text) {
            return scenario;
        }
    }
    return std::nullopt;
}

void SimulatedAdNetwork::init() {
    // Under never only this event is withheld: a consent request or a banner made anyway is still
    // answered.
    if (scenario_ != AdScenario::never) {
        emit_type(ad_event::initialized);
    }
}

void SimulatedAdNetwork::consent_request(double) {
    if (scenario_ == AdScenario::fail) {
        emit_type(ad_event::consent_info_failed);
        return;
    }
    // Only test gives 1; consent, no_form and never give 2, and answer_form() later sets 3. A
    // failed request returns above and leaves the status as it was, 0 at first.
    consent_status_ = scenario_ == AdScenario::test ? 1 : 2;
    emit_type(ad_event::consent_info_updated);
}

void SimulatedAdNetwork::consent_form_load() {
    emit_type(ad_event::consent_form_loaded);
}

void SimulatedAdNetwork::consent_form_show() {
    if (scenario_ == AdScenario::consent) {
        form_left_ = form_answer_frames;
    } else {
        emit_type(ad_event::consent_form_show_failed);
    }
}

void SimulatedAdNetwork::answer_form() {
    // Reached from the countdown or from a tap. Resetting the counter takes the form down, so
    // after a tap the countdown cannot answer a second time.
    form_left_ = -1;
    consent_status_ = 3;
    emit_type(ad_event::consent_form_shown);
}

void SimulatedAdNetwork::banner_create(double, bool bottom, double) {
    banner_created_ = true;
    banner_visible_ = true;
    banner_bottom_ = bottom;
    emit_type(ad_event::banner_loaded);
}

void SimulatedAdNetwork::interstitial_load() {
    interstitial_loaded_ = true;
    emit_type(ad_event::interstitial_loaded);
}

void SimulatedAdNetwork::interstitial_show() {
    if (!interstitial_loaded_) {
        emit_type(ad_event::interstitial_show_failed);
        return;
    }
    // A load serves one show: another show without a new interstitial_load() gets the failed
    // event.
    interstitial_loaded_ = false;
    interstitial_left_ = interstitial_frames;
}

void SimulatedAdNetwork::advance_frame() {
    // The test for > 0 leaves an idle counter alone. Set to 30, the form answers in the 30th call
    // unless tapped earlier.
    if (form_left_ > 0 && --form_left_ == 0) {
        answer_form();
    }
    if (interstitial_left_ > 0 && --interstitial_left_ == 0) {
        emit_type(ad_event::interstitial_fully_shown);
        emit_type(ad_event::interstitial_dismissed);
    }
}

// The interstitial closes by itself; the form answers a finger lifted on its button.
bool SimulatedAdNetwork::take_touch(const Finger& finger) {
    // The form is asked first, as it is drawn on top. While it is up it takes every touch, also
    // those beside the button.
    if (form_left_ > 0) {
        if (finger.released && form_button.strictly_contains(finger.x, finger.y)) {
            answer_form();
        }
        return true;
    }
    return interstitial_left_ > 0;
}

bool SimulatedAdNetwork::covers_screen() const {
    return form_left_ > 0 || interstitial_left_ > 0;
}

void SimulatedAdNetwork::draw(Graphics& gfx) {
    const BlendScope blend(gfx, Blend::alpha);
    if (banner_visible()) {
        const float top = banner_bottom_ ? canvas_height - banner_height : 0;
        gfx.draw_rectangle({0, top, canvas_width, top + banner_height}, all_corners(banner_fill), 1,
                           false);
        gfx.draw_rectangle({0, top, canvas_width, top + banner_height}, all_corners(banner_edge), 1,
                           true);
        draw_label(gfx, canvas_width / 2.0f, top + banner_height / 2, U"Test ad \u00B7 banner",
                   0.8f);
    }
    // Painted after the banner and before the form, so each later layer covers the earlier ones.
    if (interstitial_left_ > 0) {
        gfx.draw_rectangle(gfx.screen(), all_corners(dim), 0.75f, false);
        gfx.draw_roundrect({80, 380, 640, 900}, 24, all_corners(banner_fill), 1, false);
        draw_label(gfx, canvas_width / 2.0f, 600, U"Test ad \u00B7 interstitial", 1);
        draw_label(gfx, canvas_width / 2.0f, 680, U"closes by itself", 0.7f);
    }
    if (form_left_ > 0) {
        gfx.draw_rectangle(gfx.screen(), all_corners(dim), 0.6f, false);
        gfx.draw_roundrect({60, 420, 660, 900}, 24, all_corners(banner_fill), 1, false);
        draw_label(gfx, canvas_width / 2.0f, 520, U"Test consent form", 1);
        draw_label(gfx, canvas_width / 2.0f, 600, U"Ads may use data to be personalised.", 0.6f);
        gfx.draw_roundrect(form_button, 20, all_corners(make_colour(40, 110, 80)), 1, false);
        draw_label(gfx, canvas_width / 2.0f, (form_button.top + form_button.bottom) / 2, U"Consent",
                   0.9f);
    }
}

}  // namespace rafilon
