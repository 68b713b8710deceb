// The state record of the main screen, with the platform and the globals it
// reaches. Every procedure of the app takes it first. Fields keep the names
// used throughout the app and are grouped by the feature that owns them.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "app/globals.h"
#include "app/selection_fields.h"
#include "audio/playback_fields.h"
#include "catalogue/catalogue_fields.h"
#include "platform/platform.h"
#include "platform/touch.h"
#include "screens/info_fields.h"
#include "screens/list_fields.h"
#include "screens/reading_fields.h"
#include "screens/scroll_fields.h"
#include "screens/tasbeeh_fields.h"
#include "settings/settings_fields.h"

namespace rafilon {

struct App : SelectionFields,
             SettingsFields,
             CatalogueFields,
             PlaybackFields,
             ScrollFields,
             ListFields,
             ReadingFields,
             InfoFields,
             TasbeehFields {
    App(Platform& platform, Globals& globals) : p(platform), gfx(platform.gfx), g(globals) {}
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Platform& p;
    Graphics& gfx;
    Globals& g;
    // This frame's finger, as the engine hands it to MainObject's step and draw calls.
    const Finger* finger = nullptr;
    // Set once a control has acted on this frame's release, so that no other
    // control acts on it too (screens/touch.h); cleared as every frame's draw begins.
    bool release_taken = false;
};

// Every field of the record and every global under its own name.
nlohmann::json dump_state(const App& app);

}  // namespace rafilon
