// rafilon: the app, windowed or headless.
#include "platform/sdl/run.h"

int main(int argc, char** argv) {
    return rafilon::run(argc, argv);
}
