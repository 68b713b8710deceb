// The launch screen's consent flow fed sequences of ad events, and the ad
// layer's wrappers before the network has reported its initialisation.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_layer.h"
#include "ads/consent_flow.h"
#include "tests/support/test_platform.h"

namespace rafilon {
namespace {

using Event = std::optional<std::string>;  // std::nullopt: an event without a type entry
using Calls = std::vector<std::string>;

// The names of the calls in the log, in order.
Calls logged_calls(const CallLog& log) {
    // One name is added per log entry, repeats included, so comparing the result with an expected
    // list checks both the order and the number of the calls.
    Calls names;
    for (const auto& entry : log.entries()) {
        names.push_back(entry["call"]);
    }
    return names;
}

// One row of the table: what the network is like, the events sent, and the state and calls
// expected at the end. The calls are compared as a whole, so an extra call fails a row just as a
// missing one does.
struct ConsentCase {
    const char* name;
    struct {
        AdScenario scenario;  // what the network answers when asked
        bool online;
    } network;
    // Sent in this order to one layer, so an event meets the state left by those before it.
    std::vector<Event> events;
    struct {
        bool consent_complete, initialised;
        Calls calls;
    } outcome;
};

// Rows can't affect one another, because each gets new devices and a new layer.
TEST(ConsentFlow, EachSequenceOfEventsEndsInItsStateAndCalls) {
    using S = AdScenario;
    const Event none = std::nullopt, init = ad_event::initialized,
                updated = ad_event::consent_info_updated, failed = ad_event::consent_info_failed,
                loaded = ad_event::consent_form_loaded, shown = ad_event::consent_form_shown,
                show_failed = ad_event::consent_form_show_failed;
    const std::string request = "ad_consent_request", form_load = "ad_consent_form_load",
                      form_show = "ad_consent_form_show", interstitial = "ad_interstitial_load";
    // A row reads: name, {scenario, online}, events, {consent complete, initialised, calls}. For
    // "form shown", init gives the request, updated the form load, loaded the form show, and shown
    // completes the flow, which loads the interstitial.
    const ConsentCase cases[] = {
        {"a typeless event before initialisation", {S::test, true}, {none}, {true, false, {}}},
        {"an unknown event before initialisation",
         {S::test, true},
         {"unknown"},
         {false, false, {}}},
        // Completing runs ini_admob, which is silent until the network is initialised.
        {"a failure before initialisation", {S::test, true}, {failed}, {true, false, {}}},
        {"initialised while offline", {S::consent, false}, {init}, {true, true, {request}}},
        {"any event while offline", {S::test, false}, {"unknown"}, {true, false, {}}},
        {"consent status not 2",
         {S::test, true},
         {init, updated},
         {true, true, {request, interstitial}}},
        {"form loaded but not available",
         {S::no_form, true},
         {init, updated, loaded},
         {true, true, {request, form_load, interstitial}}},
        {"form failed to show",
         {S::consent, true},
         {init, updated, loaded, show_failed},
         {true, true, {request, form_load, form_show, interstitial}}},
        {"form shown",
         {S::consent, true},
         {init, updated, loaded, shown},
         {true, true, {request, form_load, form_show, interstitial}}},
        {"an unknown event after initialisation",
         {S::consent, true},
         {init, "unknown"},
         {false, true, {request}}},
        {"a typeless event while the form loads",
         {S::consent, true},
         {init, updated, none},
         {true, true, {request, form_load}}},
    };
    for (const ConsentCase& c : cases) {
        testing::TestDevices t(c.network.scenario, c.network.online);
        AdLayer layer;
        for (const Event& type : c.events) {
            // The braces build the Ads value anew for each event, yet the state lasts, since it is
            // kept in the layer that the checks below read.
            Consent_social({layer, t.ads}, t.os, AsyncEvent{type});
        }
        EXPECT_EQ(layer.consent_complete, c.outcome.consent_complete) << c.name;
        EXPECT_EQ(layer.ADMOB_Initialized, c.outcome.initialised) << c.name;
        EXPECT_EQ(logged_calls(t.log), c.outcome.calls) << c.name;
    }
}

// The network is given a banner and an interstitial first, so that silence can come only from the
// layer's own state and not from a network with nothing to show.
TEST(AdLayer, EveryWrapperIsSilentAndAnswersFalseBeforeInitialisation) {
    testing::TestDevices t;
    AdLayer layer;  // not initialised
    // The network itself has a banner up and an interstitial ready.
    t.ads.ad_banner_create(6, true, 1);
    t.ads.ad_interstitial_load();
    // The set-up above logs calls of its own, which must not count against the wrappers.
    t.log.clear();
    const Ads ads{layer, t.ads};
    ini_admob(ads);
    show_admob(ads);
    Banner_create(ads);
    show_banner(ads);
    hide_banner(ads);
    remove_banner(ads);
    // False although the network has an interstitial loaded, as the check below confirms.
    EXPECT_FALSE(intersitials_is_loaded(ads));
    EXPECT_TRUE(t.log.entries().empty());
    // Still up, so neither the hide nor the remove got through to the network.
    EXPECT_TRUE(t.ads.banner_visible());
    EXPECT_TRUE(t.ads.interstitial_loaded());
}

}  // namespace
}  // namespace rafilon
