// The recovery copy: while the sheet counts as changed, the bytes a save
// would write now are kept in the user's recovery folder, so that a crash of
// the program or the machine loses no more than the last moments. Each
// running program keeps one copy of its own, named after its process.
#pragma once

// Brings this program's copy in step with the sheet: written through the
// durable write when the sheet counts as changed, deleted when it does not.
void updateRecovery();

// Deletes this program's copy, as the program ends through Close.
void discardRecovery();

// At start-up, before the sheet takes input: the newest copy whose program
// no longer runs is offered in a box. Yes puts its values and working folder
// back, counting as changed until saved, and makes it this program's copy;
// No deletes it. The other such copies are kept for a later start; one that
// cannot be read is deleted unseen.
void offerRecovery();
