#include "interrupt.hpp"

#include <signal.h>
#include <unistd.h>

#include "device_choice.hpp"

namespace console {
namespace {

constexpr int ending_signals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr int fault_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int fault_count = sizeof fault_signals / sizeof fault_signals[0];

// What each fault signal did before: the default action, or a sanitizer's
// report, which then still happens.
struct sigaction previous_fault_action[fault_count];

// A crash can come from a stack that has run out; the handler then needs
// a stack of its own.
alignas(16) char fault_stack[64 * 1024];

sigset_t ending_signal_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : ending_signals) sigaddset(&set, signal);
  return set;
}

extern "C" void on_ending_signal(int signal) {
  int first = 0;
  if (record_signal(signal, first)) return;
  // The program has not come round to acting on the first signal.
  restore_held_terminal();
  _exit(128 + first);
}

extern "C" void on_fault_signal(int signal, siginfo_t* info, void*) {
  restore_held_terminal();
  for (int i = 0; i < fault_count; ++i)
    if (fault_signals[i] == signal) sigaction(signal, &previous_fault_action[i], nullptr);
  // A fault of the code itself happens again when the handler returns, and
  // is then handled as before; a sent or raised signal (abort) is raised
  // again, to be delivered when the handler returns.
  if (info == nullptr || info->si_code <= 0) raise(signal);
}

bool ignored_at_start(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void install_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = on_ending_signal;
  // No other ending signal runs while one is being handled: a handler's
  // restore is never cut short.
  action.sa_mask = ending_signal_set();
  action.sa_flags = 0;  // no SA_RESTART: a blocked key wait must wake up
  for (int signal : ending_signals)
    if (!ignored_at_start(signal)) sigaction(signal, &action, nullptr);

  stack_t stack{};
  stack.ss_sp = fault_stack;
  stack.ss_size = sizeof fault_stack;
  sigaltstack(&stack, nullptr);
  struct sigaction fault {};
  fault.sa_sigaction = on_fault_signal;
  fault.sa_mask = ending_signal_set();
  fault.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  for (int i = 0; i < fault_count; ++i) sigaction(fault_signals[i], &fault, &previous_fault_action[i]);
}

void defer_ending_signals() {
  const sigset_t set = ending_signal_set();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

int ending_signal() {
  if (const int signal = pending_signal(); signal != 0) return signal;
  sigset_t waiting;
  if (sigpending(&waiting) != 0) return 0;
  for (int signal : ending_signals)
    if (sigismember(&waiting, signal) == 1) return signal;
  return 0;
}

}  // namespace console
