// The recovery copy follows the sheet from one timer, so that no change of
// any window can be missed and no keystroke or click waits for the disk.
#pragma once

// Starts the timer that brings the copy in step with the sheet every couple
// of seconds, for as long as the program runs.
void startRecoveryTimer();

// Brings the copy in step with the sheet now and waits until the disk holds
// it: for when the program may end before the timer runs again.
void syncRecoveryAtOnce();
