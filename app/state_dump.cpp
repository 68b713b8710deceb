#include <nlohmann/json.hpp>

#include "app/app.h"

namespace rafilon {

nlohmann::json dump_state(const App& app) {
    nlohmann::json out = nlohmann::json::object();
    dump_fields(out, static_cast<const SelectionFields&>(app));
    dump_fields(out, static_cast<const SettingsFields&>(app));
    dump_fields(out, static_cast<const CatalogueFields&>(app));
    dump_fields(out, static_cast<const PlaybackFields&>(app));
    dump_fields(out, static_cast<const ScrollFields&>(app));
    dump_fields(out, static_cast<const ListFields&>(app));
    dump_fields(out, static_cast<const ReadingFields&>(app));
    dump_fields(out, static_cast<const InfoFields&>(app));
    dump_fields(out, static_cast<const TasbeehFields&>(app));
    dump_fields(out, app.g);
    out["banner_visible"] = app.p.ads.banner_visible();
    out["banner_bottom"] = app.p.ads.banner_bottom();
    return out;
}

}  // namespace rafilon
