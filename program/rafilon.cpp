// rafilon: the app, windowed or headless.
#include "program/run.h"

int main(int argc, char** argv) {
    return rafilon::run(argc, argv);
}
