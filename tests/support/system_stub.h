// An in-memory stand-in for the system half, linked into the unit tests in
// place of the Win32 one. Files are real, in the test's own folder; what
// reaches past them (the working folder a Load enters, the recovery folder,
// other processes, the settings file) is scripted and recorded here.
#pragma once

#include "platform/system.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace stub {

// Every path whose folder was to become the working folder, which stays as
// it was; each path is answered as it is.
extern std::vector<std::string> enteredFolders;

// Targets for which replaceFile fails, as a full disk or a locked file would.
extern std::vector<std::string> failingReplaceTargets;
// When set, flushToDisk fails, as a disk that reports a write error would.
extern bool failingFlush;

// What the durable write and the deletes asked of the disk, in order:
// "flush N" with the N bytes the file held then, "replace TEMPORARY
// TARGET" and "delete PATH".
extern std::vector<std::string> diskCalls;

// While held, flushToDisk waits, as a slow disk makes it; it goes on once
// released. The number of flushes waiting now.
void holdFlushes();
void releaseFlushes();
int flushesHeld();

// Files another program holds open, each with the number of deletes it
// still refuses.
extern std::map<std::string, int> refusedDeletes;

// Files that are there but that fileAccess answers do not open, as when
// another program holds them without sharing.
extern std::set<std::string> unreadableFiles;

// The recovery folder handed to the core, with its trailing separator;
// none usable until a test gives one.
extern platform::UserFolder recoveryFolder;
// The test's own process, which always runs, and the others that run too.
extern platform::ProcessStamp ownProcess;
extern std::vector<platform::ProcessStamp> otherRunningProcesses;

// The player's settings file: its values by section and key, each as the
// file's line holds it after the "=".
extern std::map<std::pair<std::string, std::string>, std::string> settings;

// Forgets every record and script of the system half.
void resetSystem();

}  // namespace stub
