/*
 * Guards the ad network calls with ADMOB_Initialized, so callers need not test it themselves;
 * showing an interstitial depends on one having been loaded by an earlier call.
 */
#include "ads/ad_layer.h"

namespace rafilon {

void ini_admob(Ads ads) {
    if (!ads.layer.ADMOB_Initialized) {
        return;
    }
    if (!intersitials_is_loaded(ads)) {
        ads.network.ad_interstitial_load();
    }
    remove_banner(ads);
}

void show_admob(Ads ads) {
    if (!ads.layer.ADMOB_Initialized) {
        return;
    }
    if (intersitials_is_loaded(ads)) {
        ads.network.ad_interstitial_show();
    } else {
        // Nothing is shown this time; the load serves a later call.
        ads.network.ad_interstitial_load();
    }
}

bool intersitials_is_loaded(Ads ads) {
    return ads.layer.ADMOB_Initialized && ads.network.interstitial_loaded();
}

void Banner_create(Ads ads) {
    if (ads.layer.ADMOB_Initialized) {
        ads.network.ad_banner_create(6, ads.layer.banner_is_bottom, 1);
    }
}

void show_banner(Ads ads) {
    if (ads.layer.ADMOB_Initialized) {
        ads.network.ad_banner_show();
    }
}

void hide_banner(Ads ads) {
    if (ads.layer.ADMOB_Initialized) {
        ads.network.ad_banner_hide();
    }
}

void remove_banner(Ads ads) {
    // The banner is only hidden here, not destroyed.
    hide_banner(ads);
}

}  // namespace rafilon
