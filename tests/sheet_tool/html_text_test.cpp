#include "sheet_tool/html_text.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
  const char* given;
  const char* shown;
};

const TextCase Cases[] = {
    {"Mirela Voss", "Mirela Voss"},
    {"", ""},
    {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
    {"Fate's \"Luck\" & Co", "Fate&#39;s &quot;Luck&quot; &amp; Co"},
    // UTF-8 passes through.
    {"Ren\xC3\xA9" "e", "Ren\xC3\xA9" "e"},
    {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},
    // Anything else is the program's Windows-1252.
    {"Ren\xE9" "e", "Ren\xC3\xA9" "e"},
    {"\x80 5", "\xE2\x82\xAC 5"},
    {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
    {"\xFF", "\xC3\xBF"},
    {"\x81", "\xC2\x81"},
    // Not UTF-8: a lead byte without its follower, an overlong form, a surrogate.
    {"caf\xC3", "caf\xC3\x83"},
    {"\xC0\xAF", "\xC3\x80\xC2\xAF"},
    {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
};

TEST(HtmlText, EscapesMarkupAndShowsTheProgramsCodePageAsUtf8) {
  for (const TextCase& Case : Cases) EXPECT_EQ(htmlText(Case.given), Case.shown) << Case.given;
}

}  // namespace
