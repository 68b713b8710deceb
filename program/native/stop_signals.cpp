#include "program/native/stop_signals.h"

#include <signal.h>

#include <atomic>

namespace rafilon {

namespace {

// Atomic rather than volatile: the signal may land on any thread, the player's too.
std::atomic<int> received_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "set safely from a signal handler");

struct sigaction previous_int, previous_term;

void note_signal(int signal) {
    received_signal = signal;
}

}  // namespace

StopSignals::StopSignals() {
    received_signal = 0;
    struct sigaction noting = {};
    noting.sa_handler = note_signal;
    noting.sa_flags = SA_RESTART;
    sigemptyset(&noting.sa_mask);
    sigaction(SIGINT, &noting, &previous_int);
    sigaction(SIGTERM, &noting, &previous_term);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previous_int, nullptr);
    sigaction(SIGTERM, &previous_term, nullptr);
}

int StopSignals::received() const {
    return received_signal;
}

}  // namespace rafilon
