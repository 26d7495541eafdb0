// The built vellumark.exe read back as Windows reads it: the version block
// that the file's properties show, the icon that Explorer shows, and the
// manifest that the loader applies.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Holds a copy of a file's version data, read once in the constructor. The pointer that fixed()
// answers points into that copy and is valid only while the object lives.
class VersionBlock {
 public:
  explicit VersionBlock(const char* Path) {
    DWORD Ignored = 0;
    const DWORD Size = GetFileVersionInfoSizeA(Path, &Ignored);
    bytes.resize(Size);
    // A failed read leaves the buffer empty, as a file without version data does, so empty()
    // covers both and query() then answers false.
    if (Size == 0 || !GetFileVersionInfoA(Path, 0, Size, bytes.data())) bytes.clear();
  }

  bool empty() const { return bytes.empty(); }

  const VS_FIXEDFILEINFO* fixed() {
    void* Value = nullptr;
    UINT Length = 0;
    // A single backslash names the root of the block, where the fixed numbers are stored.
    if (!query("\\", &Value, &Length) || Length < sizeof(VS_FIXEDFILEINFO)) return nullptr;
    return static_cast<const VS_FIXEDFILEINFO*>(Value);
  }

  // The string in the first language the block lists, the one Explorer shows.
  // Answers "(missing)" when the block or the string is not there.
  std::string text(const std::string& Name) {
    void* Value = nullptr;
    UINT Length = 0;
    // One translation entry is a language and a code page, two words of two bytes each, hence at
    // least 4 bytes.
    if (!query("\\VarFileInfo\\Translation", &Value, &Length) || Length < 4) return "(missing)";
    const WORD* Translation = static_cast<const WORD*>(Value);
    char Path[64];
    // Builds the name of the string table from both words in hexadecimal: language 0x0409 with
    // code page 0x04b0 gives "\StringFileInfo\040904b0\", to which the string's name is added.
    std::snprintf(Path, sizeof Path, "\\StringFileInfo\\%04x%04x\\", Translation[0], Translation[1]);
    if (!query(Path + Name, &Value, &Length)) return "(missing)";
    // The reported length can include the terminating zero; strnlen stops before it, so the result
    // compares equal to a plain string.
    return std::string(static_cast<const char*>(Value), strnlen(static_cast<const char*>(Value), Length));
  }

 private:
  bool query(const std::string& SubBlock, void** Value, UINT* Length) {
    return !bytes.empty() && VerQueryValueA(bytes.data(), SubBlock.c_str(), Value, Length);
  }

  std::vector<char> bytes;
};

// The program loaded for its resources only; nothing of it runs.
class ProgramResources {
 public:
  ProgramResources() : module(LoadLibraryExA(VELLUMARK_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
  ~ProgramResources() {
    if (module) FreeLibrary(module);
  }
  // The object owns the module handle; a copy would free it a second time.
  ProgramResources(const ProgramResources&) = delete;
  ProgramResources& operator=(const ProgramResources&) = delete;

  // To be asked before the other methods: with a null module FindResourceA would search the test
  // program itself.
  bool loaded() const { return module != nullptr; }

  // Copies the resource out, so the result does not depend on the module staying loaded. A failure
  // at any step gives an empty string.
  std::string bytes(const char* Name, const char* Type) const {
    HRSRC Found = FindResourceA(module, Name, Type);
    if (!Found) return std::string();
    HGLOBAL Data = LoadResource(module, Found);
    const void* First = Data ? LockResource(Data) : nullptr;
    if (!First) return std::string();
    return std::string(static_cast<const char*>(First), SizeofResource(module, Found));
  }

  std::string firstName(const char* Type) const {
    std::string First;
    // The callback is a plain function without an object, so the string to fill travels through
    // the LONG_PTR argument.
    EnumResourceNamesA(module, Type, rememberFirst, reinterpret_cast<LONG_PTR>(&First));
    return First;
  }

 private:
  // A resource is named by text or by a number stored in place of the pointer. The number must not
  // be read as an address; 1 becomes "#1".
  static BOOL CALLBACK rememberFirst(HMODULE, LPCSTR, LPSTR Name, LONG_PTR Into) {
    *reinterpret_cast<std::string*>(Into) = IS_INTRESOURCE(Name) ? "#" + std::to_string(
        reinterpret_cast<ULONG_PTR>(Name)) : std::string(Name);
    // Ends the enumeration after the first name, so later ones cannot overwrite it.
    return FALSE;
  }

  HMODULE module;
};

#pragma pack(push, 2)
struct GroupIconHeader {
  WORD reserved;
  WORD type;
  WORD count;
};
// Must take 14 bytes, as in the resource. With the default alignment the DWORD would pad it to 16,
// and each entry after the first would be read from the wrong place.
struct GroupIconEntry {
  BYTE width;
  BYTE height;
  BYTE colours;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

TEST(VersionInformation, StringsAsThePropertiesShowThem) {
  VersionBlock Block(VELLUMARK_EXE);
  ASSERT_FALSE(Block.empty()) << "no version information in " << VELLUMARK_EXE;
  const struct {
    const char* name;
    const char* expected;
  } Rows[] = {
      {"ProductName", "Vellumark"},
      {"ProductVersion", VELLUMARK_VERSION},
      {"FileVersion", VELLUMARK_VERSION},
      {"FileDescription", "Character sheet editor for Mage The Awakening"},
      {"OriginalFilename", "vellumark.exe"},
      {"CompanyName", "Vellumark developers"},
  };
  for (const auto& Row : Rows) EXPECT_EQ(Block.text(Row.name), Row.expected) << Row.name;
}

TEST(VersionInformation, NumbersMatchTheProjectVersion) {
  VersionBlock Block(VELLUMARK_EXE);
  const VS_FIXEDFILEINFO* Fixed = Block.fixed();
  ASSERT_NE(Fixed, nullptr);
  EXPECT_EQ(Fixed->dwSignature, 0xFEEF04BDu);
  // MAKELONG takes the low word first, so minor precedes major. Version 1.2.3 gives 0x00010002
  // here and 0x00030000 in the lower half, which reads as 1.2.3.0.
  const DWORD High = MAKELONG(VELLUMARK_VERSION_MINOR, VELLUMARK_VERSION_MAJOR);
  const DWORD Low = MAKELONG(0, VELLUMARK_VERSION_PATCH);
  EXPECT_EQ(Fixed->dwFileVersionMS, High);
  EXPECT_EQ(Fixed->dwFileVersionLS, Low);
  EXPECT_EQ(Fixed->dwProductVersionMS, High);
  EXPECT_EQ(Fixed->dwProductVersionLS, Low);
  EXPECT_EQ(Fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(ProgramIcon, IsTheFirstGroupWithTheThreeSizes) {
  ProgramResources Program;
  ASSERT_TRUE(Program.loaded());
  EXPECT_EQ(Program.firstName(RT_GROUP_ICON), "VELLUMARK");

  const std::string Group = Program.bytes("VELLUMARK", RT_GROUP_ICON);
  ASSERT_GE(Group.size(), sizeof(GroupIconHeader));
  const auto* Header = reinterpret_cast<const GroupIconHeader*>(Group.data());
  EXPECT_EQ(Header->type, 1) << "an icon group, not a cursor group";
  // Checked before the entries are read, so the loop below stays inside the data: three images
  // need 6 + 3 * 14 = 48 bytes.
  ASSERT_EQ(Group.size(), sizeof(GroupIconHeader) + Header->count * sizeof(GroupIconEntry));

  std::set<int> Sizes;
  const auto* Entries = reinterpret_cast<const GroupIconEntry*>(Group.data() + sizeof(GroupIconHeader));
  for (WORD I = 0; I < Header->count; ++I) {
    const GroupIconEntry& Entry = Entries[I];
    EXPECT_EQ(Entry.width, Entry.height);
    EXPECT_EQ(Entry.bitCount, 32);
    // Each image the group names is there, as large as the group says.
    EXPECT_EQ(Program.bytes(MAKEINTRESOURCEA(Entry.id), RT_ICON).size(), Entry.bytes)
        << "image " << Entry.id;
    Sizes.insert(Entry.width);
  }
  EXPECT_EQ(Sizes, (std::set<int>{16, 32, 48}));
}

TEST(Manifest, DeclaresDpiAwarenessAndTheSupportedWindows) {
  ProgramResources Program;
  ASSERT_TRUE(Program.loaded());
  const std::string Manifest =
      Program.bytes(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
  ASSERT_FALSE(Manifest.empty()) << "no manifest";
  // A manifest version has four parts, so 1.2.3 is looked for as 1.2.3.0.
  const std::string Version = std::string(VELLUMARK_VERSION) + ".0";
  const std::string Required[] = {
      "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>",
      "<requestedExecutionLevel level=\"asInvoker\"",
      "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
      "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // Windows 8
      "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // Windows 8.1
      "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
      "version=\"" + Version + "\"",
  };
  // A plain text search: even a change of spacing or attribute order within one of these parts
  // fails the test.
  for (const std::string& Part : Required)
    EXPECT_NE(Manifest.find(Part), std::string::npos) << "missing: " << Part;
  // Common Controls 6 would theme the sheet's flat radio buttons.
  EXPECT_EQ(Manifest.find("Common-Controls"), std::string::npos);
}

// The libraries the loader maps before the program's first line runs, read
// from the file's import table; names in lower case.
std::set<std::string> importedLibraries(const char* Path) {
  // Stays empty when the file cannot be opened or is too short for its headers, which the
  // comparison in the test then reports.
  std::set<std::string> Names;
  FILE* File = std::fopen(Path, "rb");
  if (!File) return Names;
  std::vector<unsigned char> Bytes;
  for (int Byte = std::fgetc(File); Byte != EOF; Byte = std::fgetc(File))
    Bytes.push_back(static_cast<unsigned char>(Byte));
  std::fclose(File);
  const auto at = [&Bytes](size_t Offset, size_t Size) {
    // Answers null for a range that ends beyond the file, which the code below takes as the signal
    // to stop.
    return Offset + Size <= Bytes.size() ? Bytes.data() + Offset : nullptr;
  };
  const auto* Dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(at(0, sizeof(IMAGE_DOS_HEADER)));
  if (!Dos) return Names;
  // The 32-bit layout is assumed; a 64-bit program has a longer optional header, with its data
  // directories at other offsets.
  const auto* Nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(
      at(static_cast<size_t>(Dos->e_lfanew), sizeof(IMAGE_NT_HEADERS32)));
  if (!Nt) return Names;
  const auto* Sections = IMAGE_FIRST_SECTION(Nt);
  // A virtual address of the image as an offset into the file.
  const auto offsetOf = [&](DWORD Address) -> size_t {
    for (WORD Index = 0; Index < Nt->FileHeader.NumberOfSections; ++Index) {
      const IMAGE_SECTION_HEADER& Section = Sections[Index];
      // For a section at address 0x5000 stored at file offset 0x2400, address 0x5010 becomes
      // 0x2410.
      if (Address >= Section.VirtualAddress && Address < Section.VirtualAddress + Section.SizeOfRawData)
        return Address - Section.VirtualAddress + Section.PointerToRawData;
    }
    // An address in no section maps to the end of the file, where at() refuses to read even one
    // byte.
    return Bytes.size();
  };
  const DWORD Imports = Nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  for (size_t Entry = offsetOf(Imports);; Entry += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    const auto* Import = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(at(Entry, sizeof(IMAGE_IMPORT_DESCRIPTOR)));
    // The table carries no count; a descriptor without a name marks its end.
    if (!Import || Import->Name == 0) break;
    const auto* Name = reinterpret_cast<const char*>(at(offsetOf(Import->Name), 1));
    if (!Name) break;
    std::string Lower(Name, strnlen(Name, Bytes.size() - offsetOf(Import->Name)));
    // The cast keeps a byte above 127 from reaching tolower as a negative number, which is
    // undefined.
    for (char& Letter : Lower) Letter = static_cast<char>(std::tolower(static_cast<unsigned char>(Letter)));
    Names.insert(Lower);
  }
  return Names;
}

// Each imported library is loaded, with what it imports, at every start;
// under Wine the common dialogs' library and its printing libraries cost
// the sheet a tenth of its start-up. What only some runs use is loaded then.
TEST(Imports, AreOnlyWhatEveryStartUses) {
  // The sets must be equal, so a new import fails the test just as a lost one does.
  EXPECT_EQ(importedLibraries(VELLUMARK_EXE),
            (std::set<std::string>{"gdi32.dll", "kernel32.dll", "msvcrt.dll", "shell32.dll", "user32.dll"}));
}

}  // namespace
