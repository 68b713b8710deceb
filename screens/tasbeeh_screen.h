// The prayer-bead counter: cycles of 100 counts in three stages of 34, 33, 33.
#pragma once

#include <array>

#include "ads/ad_layer.h"
#include "platform/field_list.h"
#include "screens/navigation.h"
#include "screens/shared_controls.h"
#include "screens/touch.h"

namespace rafilon {

using StageTexts = std::array<Text, 3>;
using StageCounts = std::array<int, 3>;

#define RAFILON_COUNTER_FIELDS(FIELD)                                                 \
    FIELD(StageTexts, _tasbeeh_title, {}) /* the phrase of each stage */              \
    FIELD(StageCounts, _tasbeeh_count, (StageCounts{34, 33, 33}))                     \
    FIELD(int, _const_tasbeeh_length, 100)   /* counts in one cycle */                \
    FIELD(int, _total_count_of_tasbeehat, 0) /* cycles completed */                   \
    FIELD(bool, _auto_tsbeeh, false)         /* counting by itself */                 \
    FIELD(int, _auto_tsbeeh_timer, 0)                                                 \
    FIELD(int, _auto_tsbeeh_timer_interval, 50)                                       \
    FIELD(int, _total_count_of_currrent_tasbeeh, 0) /* counts in the current cycle */ \
    FIELD(int, _current_stage, 0)                                                     \
    FIELD(bool, _tasbeeh_is_finish, false)                                            \
    FIELD(double, _xx_end_tasbeeh, 0)   /* stage buttons' offset */                   \
    FIELD(double, _yy_slide_tasbeeh, 0) /* tiled background's offset */

struct Counter {
    RAFILON_COUNTER_FIELDS(RAFILON_DECLARE_FIELD)
};

void tasbeeh_create(Counter& counter);
void reset_tasbeeh(Counter& counter);
int tasbeeh_get_stage(int count);
int tasbeeh_get_counter(const Counter& counter, int stage);
void tasbeeh_draw(Ui& ui, Counter& counter);
void back_from_tasbeeh(Ui& ui, const SharedLook& look, Ads ads, Navigation& nav, double x,
                       double y);
void draw_tasbeeh_screen(Ui& ui, Counter& counter, const SharedLook& look, Ads ads,
                         Navigation& nav);

}  // namespace rafilon
