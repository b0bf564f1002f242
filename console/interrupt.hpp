#pragma once
// Signals that end a program: the handler only records the signal, and the
// Console ends the run at its next operation, so that the terminal is
// restored by the normal path. A second signal before that happens restores
// the terminal from the handler itself and exits at once.

namespace console {

void install_signal_handlers();
// The signal received and not yet acted on, or 0.
int pending_signal();
// Throws Interrupted if a signal is pending.
void act_on_pending_signal();

// An async-signal-safe function that puts the terminal back; the terminal
// device sets it while it holds the terminal.
using EmergencyRestore = void (*)();
void set_emergency_restore(EmergencyRestore restore);

}  // namespace console
