/*
 * Sorts ad events by their type string. The main screen's handler records banner and reward
 * results as flags in the shared state, while the launch screen's handler is a chain in which each
 * network reply starts the next request: initialised, consent request, form load, form shown. Each
 * end of that chain, failures included, sets consent_complete, the flag that says the consent step
 * is over.
 */
#include "ads/ad_events.h"

#include <string>

#include "app/globals.h"
#include "platform/ad_network.h"
#include "platform/os_services.h"

namespace rafilon {

void social(Ads ads, const AsyncEvent& event) {
    if (!event.type) {
        return;
    }
    const std::string& type = *event.type;
    if (type == ad_event::banner_loaded) {
        ads.g.Banner_is_shown = 1;
    } else if (type == ad_event::banner_load_failed) {
        ads.g.Banner_is_shown = 0;
    } else if (type == ad_event::interstitial_fully_shown) {
        OpenAd_disable(ads);
    } else if (type == ad_event::rewarded_fully_shown) {
        ads.g.Reward_is_earned = 1;
    } else if (type == ad_event::rewarded_reward_granted) {
        // The value 2 marks a granted reward and 1 an ad that was fully shown; the later event
        // overwrites the earlier.
        ads.g.Reward_is_earned = 2;
    } else if (type == ad_event::rewarded_interstitial_fully_shown) {
        ads.g.Intersitial_reward_earned = 1;
    } else if (type == ad_event::rewarded_interstitial_reward_granted) {
        ads.g.Intersitial_reward_earned = 2;
    } else if (type == ad_event::app_open_fully_shown) {
        disable_intersitial(ads);
    }
}

void Consent_social(Ads ads, OsServices& os, const AsyncEvent& event) {
    // Being offline ends the consent step at once but does not return, so an event with a type
    // still goes through the chain.
    if (!os.network_connected()) {
        ads.g.consent_complete = 1;
    }
    if (!event.type) {
        ads.g.consent_complete = 1;
        return;
    }
    const auto complete = [&ads] {
        ini_admob(ads);
        ads.g.consent_complete = 1;
    };
    const std::string& type = *event.type;
    if (type == ad_event::initialized) {
        ads.g.ADMOB_Initialized = 1;
        ads.network.ad_consent_request(3);
    } else if (type == ad_event::consent_info_updated) {
        if (ads.network.consent_status() == 2) {
            ads.network.ad_consent_form_load();
        } else {
            complete();
        }
    } else if (type == ad_event::consent_form_loaded) {
        if (ads.network.consent_form_available()) {
            ads.network.ad_consent_form_show();
        } else {
            complete();
        }
    } else if (type == ad_event::consent_info_failed ||
               type == ad_event::consent_form_load_failed || type == ad_event::consent_form_shown ||
               type == ad_event::consent_form_show_failed) {
        complete();
    }
}

}  // namespace rafilon
