// rafilon --tour DIR: headless runs with the built-in defaults that picture
// every screen into DIR and say what each picture shows.
#pragma once

#include <ostream>
#include <string>

#include "program/native/headless_run.h"

namespace rafilon {

// BASE gives the folders (share, audio; data when set, else a fresh one per
// picture). Writes DIR/NN-name.png; reports on OUT, problems on ERR.
int run_tour(const std::string& dir, const HeadlessOptions& base, std::ostream& out,
             std::ostream& err);

}  // namespace rafilon
