/*
 * Records SIGINT, SIGTERM or SIGHUP in a flag that ordinary code polls and turns into an
 * exception, outside the handler.
 */
#include "interrupt.hpp"

#include <unistd.h>

#include <csignal>

#include "program_end.hpp"

namespace console {
namespace {

volatile std::sig_atomic_t received_signal = 0;
volatile EmergencyRestore emergency_restore = nullptr;

extern "C" void on_signal(int signal) {
  if (received_signal != 0) {
    if (emergency_restore != nullptr) emergency_restore();
    // _exit runs no atexit handlers or stdio flushing, which are unsafe here; SIGINT (2) gives
    // status 130.
    _exit(128 + signal);
  }
  received_signal = signal;
}

}  // namespace

void install_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked key wait must wake up
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int pending_signal() { return received_signal; }

void act_on_pending_signal() {
  // The flag stays set, so later calls throw again and another signal exits at once.
  if (received_signal != 0) throw Interrupted{received_signal};
}

void set_emergency_restore(EmergencyRestore restore) { emergency_restore = restore; }

}  // namespace console
