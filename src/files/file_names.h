// Where a character's files lie on disk.
#pragma once

#include <string>

// The base name a save uses for a character's Name (already trimmed): every
// byte a Windows file name may not hold, or that would lead into another
// folder or device, becomes "_", and a reserved device name gets a "_" in
// front. The result names a file in the working folder.
std::string safeBaseName(const std::string& Name);

// The ".notes" file beside a chosen character file: the path cut at its last
// "." with ".notes" appended; empty when the path holds no ".".
std::string notesPathFor(const std::string& CharacterPath);
// The ".xp" and ".spells" files beside it, the same way.
std::string ledgerPathFor(const std::string& CharacterPath);
std::string spellsPathFor(const std::string& CharacterPath);
