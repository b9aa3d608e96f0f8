#include "gui/text/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"

namespace {

struct BreakCase {
  const char* name;
  std::string text;
  int32_t columns;
  std::vector<std::string> lines;
};

TEST(TextLines, BreaksAtSpacesAndCharactersNeverInsideAWordOrACharacter) {
  const std::string zhong = plat::Utf8ToGbk("中"), wen = plat::Utf8ToGbk("文");
  const std::vector<BreakCase> cases = {
      {"the lost link's message", "server connected broken. type: 12", 20,
       {"server connected", "broken. type: 12"}},
      {"fits exactly", "abcd efgh", 9, {"abcd efgh"}},
      {"break on the space itself", "abcd efgh", 4, {"abcd", "efgh"}},
      {"runs of spaces dropped at a break", "ab   cdefg", 5, {"ab", "cdefg"}},
      {"a word longer than the line is cut", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"no space after the first word: cut", "abc defghijk", 6, {"abc", "defghi", "jk"}},
      {"double-byte characters break anywhere", zhong + wen + zhong + wen + zhong, 4,
       {zhong + wen, zhong + wen, zhong}},
      {"a double-byte character is never split", "a" + zhong + wen, 4, {"a" + zhong, wen}},
      {"a word after Chinese moves whole", zhong + "ab cde", 6, {zhong + "ab", "cde"}},
      {"narrower than a character: one a line", "a" + zhong + "b", 1, {"a", zhong, "b"}},
      {"empty", "", 20, {}},
  };
  for (const BreakCase& c : cases)
    EXPECT_EQ(BreakTextLines(c.text, c.columns), c.lines) << c.name;
}

}  // namespace
