/*
 * Holds the first signal in one atomic that nothing here resets, so each later check throws again.
 */
#include "pending_signal.hpp"

#include <atomic>

#include "program_end.hpp"

namespace console {
namespace {

std::atomic<int> first_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only use a lock-free atomic");

}  // namespace

bool record_signal(int signal, int& first) {
  // Expecting 0 lets only the first caller store; on failure the exchange writes the recorded
  // number into first.
  first = 0;
  return first_signal.compare_exchange_strong(first, signal);
}

int pending_signal() { return first_signal.load(); }

void act_on_pending_signal() {
  if (const int signal = first_signal.load(); signal != 0) throw Interrupted{signal};
}

}  // namespace console
