// The app's wrappers over the ad network. Each does nothing until the network
// has reported its initialisation; a question then answers false.
#pragma once

namespace rafilon {

struct App;
struct Globals;
class AdNetwork;

struct Ads {
    Globals& g;
    AdNetwork& network;
};

void ini_admob(Ads ads);
void show_admob(Ads ads);
bool intersitials_is_loaded(Ads ads);
void Banner_create(Ads ads);
void show_banner(Ads ads);
void hide_banner(Ads ads);
void remove_banner(Ads ads);
bool Banner_is_created(Ads ads);
void ini_OpenAd(Ads ads);
void OpenAd_disable(Ads ads);
void enable_intersitial(Ads ads);
void disable_intersitial(Ads ads);

// The ad layer as the main screen reaches it.
Ads ads_of(App& app);

}  // namespace rafilon
