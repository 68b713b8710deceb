// Exit codes of both command-line programs, rafilon and rafilon-text.
#pragma once

namespace rafilon::exit_code {

constexpr int ok = 0;
constexpr int failed = 1;            // anything else, such as input that could not be read
constexpr int bad_usage = 2;         // bad usage or bad input
constexpr int goal_not_reached = 3;  // includes a run that a signal stopped early

}  // namespace rafilon::exit_code
