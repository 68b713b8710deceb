// Placeholder until the settings screen lands: the way back to the list.
#include "ads/ad_layer.h"
#include "app/app.h"
#include "screens/screens.h"
#include "screens/shared_controls.h"

namespace rafilon {

void draw_setting_screen(App& app) {
    if (Banner_is_created(ads_of(app))) {
        hide_banner(ads_of(app));
    }
    draw_app_background(app);
    back_from_about_setting(app);
}

}  // namespace rafilon
