#include "ads/ad_layer.h"

#include "app/app.h"

namespace rafilon {

namespace {
bool initialised(const Ads& ads) {
    return is_set(ads.g.ADMOB_Initialized);
}
}  // namespace

Ads ads_of(App& app) {
    return {app.g, app.p.ads};
}

void ini_admob(Ads ads) {
    if (!initialised(ads)) {
        return;
    }
    enable_intersitial(ads);
    if (!intersitials_is_loaded(ads)) {
        ads.network.ad_interstitial_load();
    }
    remove_banner(ads);
}

void show_admob(Ads ads) {
    if (!initialised(ads)) {
        return;
    }
    if (intersitials_is_loaded(ads)) {
        ads.network.ad_interstitial_show();
    } else {
        ads.network.ad_interstitial_load();
    }
}

bool intersitials_is_loaded(Ads ads) {
    return initialised(ads) && ads.network.interstitial_loaded();
}

void Banner_create(Ads ads) {
    if (initialised(ads)) {
        ads.network.ad_banner_create(6, ads.g.banner_is_bottom, 1);
    }
}

void show_banner(Ads ads) {
    if (initialised(ads)) {
        ads.network.ad_banner_show();
    }
}

void hide_banner(Ads ads) {
    if (initialised(ads)) {
        ads.network.ad_banner_hide();
    }
}

void remove_banner(Ads ads) {
    hide_banner(ads);
}

bool Banner_is_created(Ads) {
    return true;
}

void ini_OpenAd(Ads) {}
void OpenAd_disable(Ads) {}
void enable_intersitial(Ads) {}
void disable_intersitial(Ads) {}

}  // namespace rafilon
