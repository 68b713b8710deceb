/*
 * Defines dump_fields for InfoFields; the macro takes each field by name, so a new field needs
 * listing here.
 */
#include "screens/info_fields.h"

#include "app/state_json.h"

namespace rafilon {
RAFILON_DUMP_FIELDS(InfoFields, settingTitle, select_reader_Title, _about_title, _about_title_site,
                    _title_about, _title_current_year, nuvira_alpha, color_black, labe_main_color,
                    _fb_url_nuvira_apps_site, _fb_url_nuvira_site)
}  // namespace rafilon
