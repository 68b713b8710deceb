// The five reciters: folder keys and Arabic display names, in their fixed order.
#pragma once

#include <array>

namespace rafilon {

struct ReciterEntry {
    const char* folder_key;  // lower-case letters and underscores
    const char* name;        // Arabic display name, UTF-8, logical order
};
// Index 0 plays when no choice is stored.
extern const std::array<ReciterEntry, 5> reciter_entries;

}  // namespace rafilon
