// The surah list: the grid of surah buttons and the three menu buttons. Each
// call draws its control and reacts to the finger lifted inside it.
#pragma once

#include <optional>
#include <string>

#include "ads/ad_layer.h"
#include "catalogue/track_catalogue.h"
#include "platform/field_list.h"
#include "screens/drag_scroll.h"
#include "screens/navigation.h"
#include "screens/shared_controls.h"
#include "screens/touch.h"

namespace rafilon {

#define RAFILON_LIST_SCREEN_FIELDS(FIELD)                                      \
    FIELD(double, _menu_dalax, 0)      /* first drifting decoration */         \
    FIELD(double, _menu_dalax2, 600)   /* second drifting decoration */        \
    FIELD(Text, name_of_app_title, {}) /* the app title as a display string */ \
    FIELD(Colour, name_of_app_color, make_colour(232, 196, 104))

struct ListScreen {
    RAFILON_LIST_SCREEN_FIELDS(RAFILON_DECLARE_FIELD)
};

// The app's name as a screen reader says it.
inline constexpr const char* app_title_text = "رافيلون";

// The grid; (x, y) is the centre of the first button before scrolling. Returns
// the surah index tapped in this frame.
std::optional<int> draw_sura_list(Ui& ui, const SharedLook& look, const DragScroll& scroll,
                                  const TrackList& tracks, double x, double y);
void button_setting(Ui& ui, const SharedLook& look, Navigation& nav, double x, double y);
void button_about(Ui& ui, const SharedLook& look, Navigation& nav, double x, double y);
void button_share(Ui& ui, const SharedLook& look, Navigation& nav, double x, double y);

// The offer to go on where the last reading stopped: its label as a display
// string and as a screen reader says it.
struct ResumeOffer {
    Text title;
    std::string label;
};
// What was tapped on the list in this frame.
struct ListChoice {
    std::optional<int> opened;  // a surah index
    bool resumed = false;       // the offer to go on
};

// The whole list screen but the choice of reciter adopted before it, with the
// offer to go on when there is one.
ListChoice draw_list_screen(Ui& ui, ListScreen& list, SharedLook& look, const DragScroll& scroll,
                            const TrackList& tracks, const std::optional<ResumeOffer>& offer,
                            Ads ads, Navigation& nav);

}  // namespace rafilon
