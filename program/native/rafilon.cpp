// rafilon: the app, windowed or headless.
#include "program/native/run.h"

int main(int argc, char** argv) {
    return rafilon::run(argc, argv);
}
