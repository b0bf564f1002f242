#pragma once
// The signal that ends the run, as the Console sees it. The frame's handler
// records the first ending signal here (INT, QUIT, TERM, HUP), and the
// Console and the devices act on it at their next operation, so that the
// terminal is given back by the normal path.

namespace console {

// Records a signal from the handler; true when it is the first, false when
// one was recorded before (its number then in `first`). Async-signal-safe.
bool record_signal(int signal, int& first);
// The first signal received, or 0.
int pending_signal();
// Throws Interrupted if a signal is pending.
void act_on_pending_signal();

}  // namespace console
