// The signals a terminal program answers: Ctrl+C, SIGTERM and SIGHUP end it, SIGTSTP
// stops it, SIGCONT and SIGWINCH repaint it. Each is noted by its handler and acted on in
// the key wait, between two steps; each handler also writes a byte to a pipe the wait
// watches, so none is missed however close before the wait it comes.
#pragma once

namespace platform {

// Opens the wake pipe (once), empties it and forgets what was noted before.
void PrepareSignals();
// Puts the handlers in place and unblocks the quit
// signals; ReleaseSignals puts back what was there before.
void CatchSignals();
void ReleaseSignals();

// The pipe end the key wait watches, and its emptying once woken.
int SignalWakeDescriptor();
void DrainSignalWakes();

// The quit signal that has arrived and is not yet acted on, else 0.
int PendingQuitSignal();
// A stop was asked for (forgetting a continue noted with it).
bool TakeSuspendRequest();
// The program was continued or the window resized: everything must be shown again.
bool TakeRepaintRequest();
// Stops the program as the shell expects of SIGTSTP, until it is continued.
void StopUntilContinued();

}  // namespace platform
