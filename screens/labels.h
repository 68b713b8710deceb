// The texts that label the controls drawn as pictures, as a screen reader says them.
#pragma once

namespace rafilon {

inline constexpr const char* settings_label = "الضبط";
inline constexpr const char* about_label = "حول التطبيق";
inline constexpr const char* reader_chooser_label = "أختيار القارئ";
inline constexpr const char* back_label = "رجوع";
inline constexpr const char* menu_label = "القائمة";
inline constexpr const char* seek_label = "موضع التلاوة";
inline constexpr const char* play_from_verse_label = "تشغيل من هذه الآية";
inline constexpr const char* repeat_verse_label = "تكرار الآية";
inline constexpr const char* share_verse_label = "مشاركة الآية";
inline constexpr const char* keep_tracks_label = "تنزيل التلاوات";
inline constexpr const char* remove_kept_tracks_label = "حذف التلاوات المنزّلة";

}  // namespace rafilon
