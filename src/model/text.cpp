/*
 * Tidies text byte by byte, answering a changed copy.
 */
#include "model/text.h"

// CR LF becomes two blanks.
std::string blankedBreaks(std::string Text) {
  for (char& Byte : Text)
    if (Byte == '\t' || Byte == '\r' || Byte == '\n') Byte = ' ';
  return Text;
}

// Text of spaces alone gives an empty string.
std::string trimSpaces(const std::string& Text) {
  const size_t First = Text.find_first_not_of(' ');
  if (First == std::string::npos) return std::string();
  return Text.substr(First, Text.find_last_not_of(' ') - First + 1);
}
