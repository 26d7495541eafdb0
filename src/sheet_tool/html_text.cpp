/*
 * Turns sheet text in either encoding into HTML text in UTF-8. htmlText first has isUtf8 judge the
 * text as a whole, then goes through it byte by byte, replacing markup characters. When the text
 * was not UTF-8, each byte from 0x80 up goes through appendUtf8, with the table giving the codes
 * below 0xA0.
 */
#include "sheet_tool/html_text.h"

#include <cstdint>

namespace {

bool isUtf8(const std::string& Text) {
  size_t Index = 0;
  while (Index < Text.size()) {
    const auto Lead = static_cast<unsigned char>(Text[Index]);
    size_t Follow = 0;
    uint32_t Least = 0;
    if (Lead < 0x80) {
      ++Index;
      continue;
    }
    if (Lead >= 0xC2 && Lead <= 0xDF) {
      Follow = 1;
      Least = 0x80;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
      Follow = 2;
      Least = 0x800;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
      Follow = 3;
      Least = 0x10000;
    } else {
      return false;
    }
    // The last follow byte sits at Index + Follow, so a sequence cut short by the end of the text
    // is refused.
    if (Index + Follow >= Text.size()) return false;
    uint32_t Code = Lead & (0x3F >> Follow);
    for (size_t Step = 1; Step <= Follow; ++Step) {
      const auto Next = static_cast<unsigned char>(Text[Index + Step]);
      if ((Next & 0xC0) != 0x80) return false;
      Code = (Code << 6) | (Next & 0x3F);
    }
    // Least refuses a code written longer than it needs: E0 80 80 gives 0, below 0x800. Surrogate
    // codes are refused too.
    if (Code < Least || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return false;
    Index += Follow + 1;
  }
  return true;
}

// Windows-1252 bytes 0x80 to 0x9F; the five it leaves unassigned keep their
// own code, as Windows converts them.
const uint16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough, as the codes passed here stay below 0x10000: 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& Out, uint32_t Code) {
  if (Code < 0x80) {
    Out += static_cast<char>(Code);
  } else if (Code < 0x800) {
    Out += static_cast<char>(0xC0 | (Code >> 6));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  } else {
    Out += static_cast<char>(0xE0 | (Code >> 12));
    Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  }
}

}  // namespace

std::string htmlText(const std::string& Text) {
  const bool Utf8 = isUtf8(Text);
  std::string Out;
  Out.reserve(Text.size());
  for (const char Byte : Text) {
    const auto Code = static_cast<unsigned char>(Byte);
    switch (Byte) {
      case '&': Out += "&amp;"; break;
      case '<': Out += "&lt;"; break;
      case '>': Out += "&gt;"; break;
      case '"': Out += "&quot;"; break;
      case '\'': Out += "&#39;"; break;
      default:
        // From 0xA0 up a byte is its own code, so 0xE9 becomes C3 A9.
        if (Utf8 || Code < 0x80)
          Out += Byte;
        else
          appendUtf8(Out, Code < 0xA0 ? Windows1252High[Code - 0x80] : Code);
    }
  }
  return Out;
}
