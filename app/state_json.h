// JSON form of the state record's values, for the state dump. Texts become
// UTF-8 strings; each field group lists its fields with RAFILON_DUMP_FIELDS.
#pragma once

#include <nlohmann/json.hpp>

#include "app/screen_state.h"
#include "platform/types.h"
#include "platform/utf8.h"

namespace nlohmann {
template <>
struct adl_serializer<std::u32string> {
    static void to_json(json& j, const std::u32string& text) { j = rafilon::to_utf8(text); }
};
template <>
struct adl_serializer<rafilon::Screen> {
    static void to_json(json& j, rafilon::Screen screen) { j = rafilon::screen_name(screen); }
};
}  // namespace nlohmann

// Defines dump_fields(json&, const Type&) writing each named field under its name.
#define RAFILON_DUMP_FIELDS(Type, ...)                                               \
    void dump_fields(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))     \
    }
