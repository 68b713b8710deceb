// The engine's conversion of each variant, as the plain reference names them,
// for the tests and the fuzz target that compare the two.
#pragma once

#include "text/display_string.h"
#include "text_reference/plain_display_string.h"

namespace rafilon {

inline Text engine_convert(const Text& text, plain::Variant variant) {
    switch (variant) {
        case plain::Variant::ar:
            return convert_to_ar(text);
        case plain::Variant::ar_without_haraka:
            return convert_to_ar_without_haraka(text);
        case plain::Variant::ar_eng_without_haraka:
            return convert_to_ar_eng_without_haraka(text);
        case plain::Variant::ar_eng:
            break;
    }
    return convert_to_ar_eng(text);
}

}  // namespace rafilon
