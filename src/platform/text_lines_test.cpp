#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  plat::ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

// The settings, server list and agreement files come from Windows editors
// and hand edits alike, so both line ends and an unfinished last line occur.
TEST(TextLines, SplitsLikeTheGameReadsItsTextFiles) {
  using V = std::vector<std::string>;
  const struct {
    std::string_view text;
    V lines;
  } cases[] = {
      {"", V{}},
      {"a\r\nb\r\n", V{"a", "b"}},
      {"a\nb", V{"a", "b"}},                    // a last line without a line end counts
      {"a\r\n\r\n\nb\n", V{"a", "", "", "b"}},  // empty lines stay, in place
      {"\n", V{""}},
      {"a\rb\r\r\n", V{"a\rb\r"}},  // only the CR before the LF goes
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(TextLines, AVisitAnsweringFalseStopsTheWalk) {
  std::vector<std::string> seen;
  plat::ForEachLine("a\nstop\nc\n", [&](std::string_view line) {
    seen.emplace_back(line);
    return line != "stop";
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "stop"}));
}

}  // namespace
