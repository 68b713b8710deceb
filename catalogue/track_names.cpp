/*
 * Builds track paths from a folder key and a surah number, and reads the number back from the end
 * of such a path.
 */
#include "catalogue/track_names.h"

#include <cstdio>

namespace rafilon {

std::string track_file_name(int surah_number) {
    char file[16];
    std::snprintf(file, sizeof file, "%03d.ogg", surah_number);
    return file;
}

std::string track_path(const std::string& folder_key, int surah_number) {
    return folder_key + "/" + track_file_name(surah_number);
}

int sura_name_from_real(const std::string& path) {
    const std::size_t extension = 4;  // ".ogg"
    const std::size_t digits = 3;
    // The shortest path accepted is seven characters, as in "067.ogg"; this also keeps the
    // subtraction below from wrapping.
    if (path.size() < extension + digits) {
        return 0;
    }
    int number = 0;
    for (char c : path.substr(path.size() - extension - digits, digits)) {
        if (c < '0' || c > '9') {
            return 0;
        }
        // For "067" the number goes 0, 6, 67.
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace rafilon
