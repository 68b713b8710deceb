// An asynchronous event reported by an extension, delivered between frames.
#pragma once

#include <optional>
#include <string>

namespace rafilon {

// The type is optional, so a missing entry stays distinct from an empty one. Comparing it with a
// name below by == is then simply false, while dereferencing it needs a check first.
struct AsyncEvent {
    std::optional<std::string> type;  // the event's type entry; may be missing
};

// Type entries of the ad network's events.
namespace ad_event {
// Compare an event's type with these by ==: the std::string inside the optional makes it a
// comparison of text. Two of the constants compared with each other would compare pointers
// instead. This first one is the only one whose text differs from its name, by the prefix "ad_";
// the others spell their own name.
inline constexpr const char* initialized = "ad_initialized";
inline constexpr const char* consent_info_updated = "consent_info_updated";
inline constexpr const char* consent_info_failed = "consent_info_failed";
inline constexpr const char* consent_form_loaded = "consent_form_loaded";
inline constexpr const char* consent_form_load_failed = "consent_form_load_failed";
inline constexpr const char* consent_form_shown = "consent_form_shown";
inline constexpr const char* consent_form_show_failed = "consent_form_show_failed";
inline constexpr const char* banner_loaded = "banner_loaded";
inline constexpr const char* banner_load_failed = "banner_load_failed";
inline constexpr const char* interstitial_loaded = "interstitial_loaded";
inline constexpr const char* interstitial_load_failed = "interstitial_load_failed";
inline constexpr const char* interstitial_show_failed = "interstitial_show_failed";
inline constexpr const char* interstitial_dismissed = "interstitial_dismissed";
inline constexpr const char* interstitial_fully_shown = "interstitial_fully_shown";
inline constexpr const char* rewarded_fully_shown = "rewarded_fully_shown";
inline constexpr const char* rewarded_reward_granted = "rewarded_reward_granted";
inline constexpr const char* rewarded_interstitial_fully_shown =
    "rewarded_interstitial_fully_shown";
inline constexpr const char* rewarded_interstitial_reward_granted =
    "rewarded_interstitial_reward_granted";
inline constexpr const char* app_open_fully_shown = "app_open_fully_shown";
}  // namespace ad_event

}  // namespace rafilon
