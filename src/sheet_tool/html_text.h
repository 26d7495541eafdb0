// Sheet texts as HTML text.
#pragma once

#include <string>

// The text made safe for an HTML page in UTF-8: markup characters become
// references, and a text that is not UTF-8 is taken as Windows-1252, the
// program's code page, and converted.
std::string htmlText(const std::string& Text);
