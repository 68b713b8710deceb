// The app's wrappers over the ad network. Each does nothing until the network
// has reported its initialisation; a question then answers false.
#pragma once

#include "platform/ad_network.h"
#include "platform/field_list.h"

namespace rafilon {

// Set up by the launch screen and kept for the whole run.
#define RAFILON_AD_LAYER_FIELDS(FIELD)                                           \
    FIELD(bool, ADMOB_Initialized, false) /* the network reported it is ready */ \
    FIELD(bool, consent_complete, false)  /* the consent step is over */         \
    FIELD(bool, banner_is_bottom, true)   /* the banner is made at the bottom */

struct AdLayer {
    RAFILON_AD_LAYER_FIELDS(RAFILON_DECLARE_FIELD)
};

// The ad layer's state and the network it wraps.
struct Ads {
    AdLayer& layer;
    AdNetwork& network;
};

void ini_admob(Ads ads);
void show_admob(Ads ads);
bool intersitials_is_loaded(Ads ads);
void Banner_create(Ads ads);
void show_banner(Ads ads);
void hide_banner(Ads ads);
void remove_banner(Ads ads);

}  // namespace rafilon
