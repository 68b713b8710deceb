/*
 * Defines the reciters as constant UTF-8 literals; an entry's position is its only index, so
 * reordering entries renumbers the reciters.
 */
#include "catalogue/reciter_table.h"

namespace rafilon {

const std::array<ReciterEntry, 5> reciter_entries = {{
    {"mishary_alafasy", "الشيخ مشاري راشد العفاسي"},
    {"abdul_basit_abdul_samad", "الشيخ عبد الباسط عبد الصمد"},
    {"mahmoud_khalil_al_husary", "الشيخ محمود خليل الحصري"},
    {"mohamed_siddiq_al_minshawi", "الشيخ محمد صديق المنشاوي"},
    {"saad_al_ghamdi", "الشيخ سعد الغامدي"},
}};

}  // namespace rafilon
