#include "program/native/stop_signals.h"

#include <signal.h>

#include <atomic>
#include <iterator>

namespace rafilon {

namespace {

// Atomic rather than volatile: the signal may land on any thread, the player's too.
std::atomic<int> received_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "set safely from a signal handler");

int living = 0;  // StopSignals alive; only the program's main thread makes them

constexpr int stop_signals[] = {SIGINT, SIGTERM, SIGHUP};

void note_signal(int signal) {
    received_signal = signal;
}

}  // namespace

struct StopSignals::Handlers {
    struct sigaction of[std::size(stop_signals)];
};

StopSignals::StopSignals() : previous_(std::make_unique<Handlers>()) {
    if (living++ == 0) {
        received_signal = 0;
    }
    struct sigaction noting = {};
    noting.sa_handler = note_signal;
    noting.sa_flags = SA_RESTART;
    sigemptyset(&noting.sa_mask);
    for (std::size_t i = 0; i < std::size(stop_signals); ++i) {
        sigaction(stop_signals[i], &noting, &previous_->of[i]);
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < std::size(stop_signals); ++i) {
        sigaction(stop_signals[i], &previous_->of[i], nullptr);
    }
    --living;
}

int StopSignals::received() const {
    return received_signal;
}

}  // namespace rafilon
