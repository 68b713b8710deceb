/*
 * Prints one fixed line and returns 0, whatever the arguments.
 */
#include "platform/sdl/run.h"

#include <cstdio>

namespace rafilon {

int run(int, char**) {
    std::puts("rafilon: not built yet");
    return 0;
}

}  // namespace rafilon
