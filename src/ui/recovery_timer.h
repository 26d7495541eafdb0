// The recovery copy follows the sheet's changes from a timer, so that no
// keystroke or click waits for the disk.
#pragma once

// Asks for the copy to be brought up to date about two seconds from now.
// Changes while that is pending wait for the same turn, so the copy is never
// more than that behind and never written more often.
void scheduleRecovery();
