#include "gui/editor_text_ops.h"

#include <gtest/gtest.h>

#include "gui/qel_editor.h"
#include "foundation/tables/item_table.h"

namespace {
// An item link in an editor's text: a 0 byte and 5 bytes naming an item.
std::string Link(char a, char b) {
  return std::string("\0", 1) + std::string{a, b, '\x01', '\x02', '\x03'};
}
}  // namespace

TEST(GetEditorItemLinks, AnEditorWithoutLinksGivesTheSingleByteZero) {
  Tqel_Editor e;
  EXPECT_EQ(GetEditorItemLinks(e), std::string(1, '\0'));
  e.SetText("plain");
  EXPECT_EQ(GetEditorItemLinks(e), std::string(1, '\0'));
}

TEST(GetEditorItemLinks, CountThenFiveBytesPerLinkInLinkOrder) {
  LoadItemTableFromData(nullptr, nullptr, nullptr);
  BuildItemCodeIndex();
  Tqel_Editor e;
  e.SetText("a" + Link('\x0C', '\x5A') + "b" + Link('\x0D', '\x5A'));
  ASSERT_EQ(e.LinkCount, 2);
  EXPECT_EQ(GetEditorItemLinks(e), std::string("\x02\x0C\x5A\x01\x02\x03\x0D\x5A\x01\x02\x03", 11));
}
