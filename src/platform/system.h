// The system operations the files need: folders, the files beside a
// character, the durable write's flush and replace, deleting a file,
// processes, the clock and the player's settings file.
// system_win32.cpp implements them for the program; the tests link an
// in-memory stand-in instead. Which one is chosen at link time.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// The absolute form of a path named against the working folder.
std::string absolutePath(const std::string& Path);

// Makes the folder of the file at Path (absolute, or relative to the
// working folder) the working folder, and answers the file's absolute
// path, which names it from there as well.
std::string enterFolderOf(const std::string& Path);

// The file beside the character file at CharacterPath with the same name
// and Extension (".notes", say) in place of what follows the path's last
// "."; empty when the path holds no ".". The name is the file's long one,
// also when CharacterPath gives the short one, in the form a chosen file's
// path takes.
std::string fileBeside(const std::string& CharacterPath, const std::string& Extension);

// Pushes what was written to the open file (already flushed from its
// buffer) down to the disk; false when the system could not.
bool flushToDisk(std::FILE* File);

// Moves the finished temporary file over the target, replacing it in one
// step that survives a power cut; false leaves both files as they were.
bool replaceFile(const std::string& Temporary, const std::string& Target);

// What a read of the file at Path would find: no file, one that opens, or
// one that is there but does not open (another program holds it without
// sharing, or the player may not read it).
enum class FileAccess { Missing, Readable, Unreadable };
FileAccess fileAccess(const std::string& Path);

// Deletes the file at Path; true once it is gone or when it was not there,
// false when it is still there (another program holds it open, say).
bool deleteFile(const std::string& Path);

// The folder where a save writes, as a full path, and changing it; false
// when the folder could not be made the working folder.
std::string workingFolder();
bool setWorkingFolder(const std::string& Folder);

// The names of the files in a folder given with its trailing separator, in
// no particular order; none when it cannot be read.
std::vector<std::string> filesIn(const std::string& Folder);

// One of the user's folders for the program's own files, with its
// trailing separator.
struct UserFolder {
  // When usable, the path the file functions take; else the folder as the
  // player may read it, with '?' for what the ANSI code page lacks.
  std::string path;
  // Whether the folder is there (made when missing) and path names it.
  bool usable = false;
};

// The user's folder for recovery copies, made when missing.
UserFolder recoveryFolder();

// A process told apart from every other, even from a later one given the
// same id: its id and the moment it started, in the system's own units.
struct ProcessStamp {
  uint32_t id = 0;
  uint64_t started = 0;
};
ProcessStamp thisProcess();
// Whether that very process still runs.
bool isRunning(const ProcessStamp& Process);

// A moment (seconds since 1970, UTC) as the player reads a date and a time
// of day in their own time zone and format.
std::string localDateTime(int64_t Seconds);

// A value of the player's own settings file (%APPDATA%\Vellumark\settings.ini
// on Windows) under a section and a key; empty when the file, the section
// or the key is missing.
std::string readSetting(const std::string& Section, const std::string& Key);
// Writes one value, making the file and its folder when missing; false when
// it could not be written.
bool writeSetting(const std::string& Section, const std::string& Key, const std::string& Value);

}  // namespace platform
