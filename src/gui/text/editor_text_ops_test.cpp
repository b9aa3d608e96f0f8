#include "gui/text/editor_text_ops.h"

#include <gtest/gtest.h>

#include "gui/text/qel_editor.h"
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

TEST(InsertEditorText, ALinkGoesInAtTheCaretWhichMovesOverIt) {
  LoadItemTableFromData(nullptr, nullptr, nullptr);
  BuildItemCodeIndex();
  Tqel_Editor e;
  e.SetBounds(0, 0, 400, 20);
  // At the end: the caret goes to the end (End).
  e.SetText("ab");
  InsertEditorText(e, Link('\x0C', '\x5A'));
  EXPECT_EQ(e.Text, "ab" + Link('\x0C', '\x5A'));
  EXPECT_EQ(e.LinkCount, 1);
  EXPECT_EQ(e.TextCaret, e.TextLength);
  EXPECT_EQ(e.Caret, e.DisplayLength);
  // Inside the text: the caret steps over the inserted link (Right) and
  // stands before "b".
  e.SetText("ab");
  uint16_t left = 37;
  e.KeyDown(left, 0);
  InsertEditorText(e, Link('\x0D', '\x5A'));
  EXPECT_EQ(e.Text, "a" + Link('\x0D', '\x5A') + "b");
  EXPECT_EQ(e.TextCaret, 7);
  EXPECT_EQ(e.Caret, e.DisplayLength - 1);
  EXPECT_TRUE(e.CanAddLink);
}

TEST(InsertEditorText, TooLongOrASixthLinkIsRefused) {
  LoadItemTableFromData(nullptr, nullptr, nullptr);
  BuildItemCodeIndex();
  Tqel_Editor e;
  e.SetMaxLength(10);
  e.SetText("abcde");
  InsertEditorText(e, Link('\x0C', '\x5A'));  // 11 bytes
  EXPECT_EQ(e.Text, "abcde");
  EXPECT_FALSE(e.CanAddLink);

  Tqel_Editor f;
  std::string five;
  for (int i = 0; i < 5; ++i) five += Link('\x0C', '\x5A');
  f.SetText(five);
  ASSERT_EQ(f.LinkCount, 5);
  InsertEditorText(f, Link('\x0D', '\x5A'));
  EXPECT_EQ(f.Text, five);
  EXPECT_FALSE(f.CanAddLink);
  InsertEditorText(f, "x");  // plain text still goes in
  EXPECT_EQ(f.Text, five + "x");
}
