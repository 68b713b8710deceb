/*
 * Runs the launch screen's consent step as a chain of network replies, each event starting the
 * next request or ending the step. It writes two flags in the shared AdLayer, ADMOB_Initialized
 * and consent_complete, which AppStart::step polls each frame to open the gate.
 */
#include "ads/consent_flow.h"

#include <string>

namespace rafilon {

void Consent_social(Ads ads, OsServices& os, const AsyncEvent& event) {
    if (!os.network_connected()) {
        ads.layer.consent_complete = true;
    }
    if (!event.type) {
        ads.layer.consent_complete = true;
        return;
    }
    const auto complete = [&ads] {
        ini_admob(ads);
        ads.layer.consent_complete = true;
    };
    const std::string& type = *event.type;
    if (type == ad_event::initialized) {
        // ini_admob, called by complete(), returns at once while this is false, so it must be set
        // first.
        ads.layer.ADMOB_Initialized = true;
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
