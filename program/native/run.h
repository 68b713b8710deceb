// The command line of the app: windowed or headless runs.
#pragma once

namespace rafilon {

int run(int argc, char** argv);

}  // namespace rafilon
