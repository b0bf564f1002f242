#pragma once
// Signals that end a program. INT, QUIT, TERM and HUP are recorded by their
// handler, and the Console ends the run at its next operation, so that the
// terminal is given back by the normal path. A second one before that
// happens (the program busy where it does not look) restores the terminal
// from the handler and exits at once. Either way the exit status is
// 128 + the first signal's number. A crash (SEGV, BUS, FPE, ILL, ABRT)
// restores the terminal too, then takes its usual course. The first
// signal is kept by the model (pending_signal.hpp), which acts on it.

#include "pending_signal.hpp"

namespace console {

// Installs the handlers. A signal that was ignored when the program started
// (a job started in the background, or under nohup) stays ignored.
void install_signal_handlers();

// The program is ending: from here on the ending signals wait, so that
// nothing cuts the restore of the terminal short. Returns nothing; see
// ending_signal for what arrived meanwhile.
void defer_ending_signals();
// The first signal received, or else one that arrived after
// defer_ending_signals and waits; 0 when there is none.
int ending_signal();

}  // namespace console
