// The reciter chooser: one row per reciter; a tap chooses it at once.
#pragma once

#include "ads/ad_layer.h"
#include "catalogue/catalogue.h"
#include "platform/field_list.h"
#include "platform/ini_store.h"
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
                               SharedLook& look, Ads ads, Navigation& nav);

}  // namespace rafilon
