// The reciter chooser: one row per reciter; a tap chooses it at once. Under
// them, where the platform keeps tracks, the chosen reciter's are kept for
// listening without a network.
#pragma once

#include "ads/ad_layer.h"
#include "catalogue/catalogue.h"
#include "platform/field_list.h"
#include "platform/ini_store.h"
#include "platform/track_keeper.h"
#include "screens/navigation.h"
#include "screens/shared_controls.h"
#include "screens/touch.h"

namespace rafilon {

#define RAFILON_READER_CHOOSER_FIELDS(FIELD)                                 \
    FIELD(Text, select_reader_Title, {}) /* the title as a display string */ \
    FIELD(int, tmp_selected_reader_i, 0) /* adopted into selected_reader_i by the list */

struct ReaderChooser {
    RAFILON_READER_CHOOSER_FIELDS(RAFILON_DECLARE_FIELD)
};

void draw_select_reader_screen(Ui& ui, ReaderChooser& chooser, Catalogue& catalogue, IniStore& ini,
                               TrackKeeper& keeper, SharedLook& look, Ads ads, Navigation& nav);

}  // namespace rafilon
