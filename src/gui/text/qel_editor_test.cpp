#include "gui/text/qel_editor.h"

#include <gtest/gtest.h>

#include "foundation/text/common_ini.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "platform/codepage.h"
#include "platform/input_map.h"
#include "foundation/tables/item_table.h"
#include "tests/support/gbk.h"

namespace {

using testsupport::Gbk;

// A link to the built-in item 23052 ("幸运宝戒"), shown as 12 bytes.
std::string Link() {
  return std::string("\0\x0C\x5A\x01\x02\x03", 6);
}

struct EditorSetup {
  EditorSetup() {
    LoadItemTableFromData(nullptr, nullptr, nullptr);
    BuildItemCodeIndex();
    e.SetBounds(0, 0, 100, 15);
  }
  void Type(const std::string& bytes) {
    for (char c : bytes) e.KeyPress(static_cast<uint8_t>(c));
  }
  void Key(uint16_t k) { e.KeyDown(k, 0); }
  Tqel_Editor e;
};

// What the player types reaches the editor once, as GB text, whatever the
// system locale and the script setting: neither may convert it again.
TEST(Editor, TypedChineseArrivesAsTypedUnderEveryLocaleAndScript) {
  struct Sink : plat::InputSink {
    explicit Sink(Tqel_Editor& e) : editor(e) {}
    void KeyDown(uint16_t&, uint16_t) override {}
    void KeyUp(uint16_t&, uint16_t) override {}
    void KeyPress(char ch) override { editor.KeyPress(static_cast<uint8_t>(ch)); }
    void MouseDown(int, uint16_t, int32_t, int32_t) override {}
    void MouseUp(int, uint16_t, int32_t, int32_t) override {}
    void MouseMove(uint16_t, int32_t, int32_t) override {}
    void DblClick() override {}
    Tqel_Editor& editor;
  };
  const uint32_t savedLocale = SystemLocale();
  const int32_t savedType = ChineseType;
  // Typed text, and what the editor must hold: traditional forms outside
  // GB's main set become the simplified form the client draws.
  const struct {
    const char* typed;
    const char* held;
  } texts[] = {{"云中客", "云中客"}, {"雲中客 7", "云中客 7"}, {"Wind", "Wind"}};
  for (const char* locale : {"C", "en_US.UTF-8", "zh_CN.UTF-8", "zh_TW.UTF-8"})
    for (int32_t script : {0, 1})
      for (const auto& t : texts) {
        SetSystemLocaleForTest(plat::LocaleIdFromName(locale));
        ChineseType = script;
        EditorSetup s;
        Sink sink(s.e);
        plat::InputEvent typed;
        typed.kind = plat::InputEvent::Kind::Text;
        typed.text = t.typed;
        plat::DispatchInputEvent(typed, sink);
        EXPECT_EQ(s.e.Text, Gbk(t.held)) << locale << " script " << script << " " << t.typed;
      }
  SetSystemLocaleForTest(savedLocale);
  ChineseType = savedType;
}

TEST(Editor, LayoutGivesTheVisibleCells) {
  EditorSetup s;
  EXPECT_EQ(s.e.VisibleChars, 11);
  EXPECT_EQ(s.e.TextX, 4);
  s.e.Caption = "ID";
  s.e.Relayout();
  EXPECT_EQ(s.e.VisibleChars, 9);  // (100 - 16 - 6) / 8
}

TEST(Editor, TypesDoubleByteCharactersWhole) {
  EditorSetup s;
  const std::string zh = Gbk("中文");
  s.e.KeyPress(static_cast<uint8_t>(zh[0]));
  EXPECT_TRUE(s.e.Text.empty());
  EXPECT_TRUE(s.e.LeadPending);
  s.e.KeyPress(static_cast<uint8_t>(zh[1]));
  s.Type(zh.substr(2));
  EXPECT_EQ(s.e.Text, zh);
  EXPECT_EQ(s.e.Caret, 4);
  // Insertion between the two characters, never inside one.
  s.Key(36);  // Home
  s.Key(39);  // Right: one whole character
  EXPECT_EQ(s.e.Caret, 2);
  s.Type("A");
  EXPECT_EQ(s.e.Text, zh.substr(0, 2) + "A" + zh.substr(2));
  s.Key(8);  // Backspace
  s.Key(8);
  EXPECT_EQ(s.e.Text, zh.substr(2));
  s.Key(46);  // Delete
  EXPECT_EQ(s.e.Text, "");
}

TEST(Editor, LengthLimitDropsWhatDoesNotFit) {
  EditorSetup s;
  s.e.SetMaxLength(10);
  s.Type("123456789");
  s.Type(Gbk("中"));
  EXPECT_EQ(s.e.Text, "123456789");
  s.Type("X");
  EXPECT_EQ(s.e.Text, "123456789X");
  s.e.SetMaxLength(-1);  // a negative value keeps the limit
  EXPECT_TRUE(s.e.HasMaxLength);
}

TEST(Editor, ItemLinksMoveAndDeleteAsOneUnit) {
  EditorSetup s;
  s.e.SetText("ab" + Link());
  EXPECT_EQ(s.e.DisplayText, "ab" + Gbk("【幸运宝戒】"));
  EXPECT_EQ(s.e.LinkCount, 1);
  EXPECT_EQ(s.e.Links[0].Position, 2);
  EXPECT_EQ(s.e.Caret, 14);
  EXPECT_EQ(s.e.TextCaret, 8);
  s.Key(37);  // Left over the link
  EXPECT_EQ(s.e.Caret, 2);
  EXPECT_EQ(s.e.TextCaret, 2);
  EXPECT_TRUE(s.e.CaretOnLink);
  s.Key(39);
  EXPECT_EQ(s.e.Caret, 14);
  s.Key(8);  // Backspace takes all six bytes
  EXPECT_EQ(s.e.Text, "ab");
  EXPECT_EQ(s.e.LinkCount, 0);

  s.e.SetText(Link() + "c");
  s.Key(27);  // Esc
  EXPECT_EQ(s.e.Text, "");
  EXPECT_EQ(s.e.DisplayText, "");
  EXPECT_EQ(s.e.LinkCount, 0);
  EXPECT_TRUE(s.e.CanAddLink);
}

TEST(Editor, ALoneLeadByteBeforeALinkStaysItsOwnCharacter) {
  EditorSetup s;
  s.e.SetText("x\xB0" + Link());
  EXPECT_EQ(s.e.TextCaret, 8);
  s.Key(37);  // Left: over the whole link, not into its name
  EXPECT_EQ(s.e.Caret, 2);
  EXPECT_EQ(s.e.TextCaret, 2);
  s.Key(37);
  EXPECT_EQ(s.e.Caret, 1);
  s.Key(46);  // Delete takes the lone byte only
  EXPECT_EQ(s.e.Text, "x" + Link());
  s.Key(35);
  s.Key(8);
  EXPECT_EQ(s.e.Text, "x");
}

TEST(Editor, AtMostFiveLinksAndCutOffLinks) {
  EditorSetup s;
  std::string six;
  for (int i = 0; i < 6; ++i) six += Link();
  s.e.SetText(six);
  EXPECT_EQ(s.e.LinkCount, 5);
  EXPECT_FALSE(s.e.CanAddLink);
  s.e.SetText("ab" + std::string("\0\x0C\x5A", 3));
  EXPECT_EQ(s.e.DisplayText, "ab");
  EXPECT_EQ(s.e.LinkCount, 0);
}

TEST(Editor, NumericEditorsKeepToDigitsAndLimits) {
  EditorSetup s;
  s.e.SetNumericOnly(1);
  s.e.MaxValue = 99;
  s.Type("1a2");
  EXPECT_EQ(s.e.Text, "12");
  s.Type("3");
  EXPECT_EQ(s.e.Text, "99");
  s.e.Clear();
  s.e.MinValue = 5;
  s.Type("2");
  EXPECT_EQ(s.e.Text, "5");
}

TEST(Editor, ScrollsToKeepTheCaretInside) {
  EditorSetup s;
  s.Type("ABCDEFGHIJKLMNOPQRST");  // 20 letters into 11 cells
  int32_t start = 0;
  const std::string v = s.e.VisiblePart(start);
  EXPECT_EQ(s.e.Caret, 20);
  EXPECT_LE(s.e.CaretColumn, 11);
  EXPECT_EQ(start + s.e.CaretColumn, 20);
  EXPECT_EQ(v.back(), 'T');
  s.Key(36);  // Home
  EXPECT_EQ(s.e.VisiblePart(start), "ABCDEFGHIJK");
  // A double-byte character cut by the window's end is left out whole.
  s.e.SetText("ABCDEFGHIJ" + Gbk("中"));
  s.Key(36);
  EXPECT_EQ(s.e.VisiblePart(start), "ABCDEFGHIJ");
}

TEST(Editor, PaintsTextCaretAndLinks) {
  texttest::FixtureFonts fonts;
  plat::Surface surface(200, 40);
  surface.Fill(0);
  qel_BackSurface = &surface;
  EditorSetup s;
  s.e.Visible = true;
  s.e.SetText("A" + Link());
  s.Key(36);  // Home: the window shows the start
  s.e.Paint();
  EXPECT_EQ(texttest::SmallHalfAt(surface, 4, 0, 0xFFFF), 'A');
  // The link's bracket "【" (Big5 A169: glyph 13094 + 41) in yellow.
  EXPECT_EQ(texttest::SmallFullAt(surface, 12, 0, 0xFFE0), 13094 + 41);
  qel_BackSurface = nullptr;
}

TEST(PasswdEditor, MasksEveryByteAndBlinksByFrames) {
  texttest::FixtureFonts fonts;
  plat::Surface surface(200, 40);
  surface.Fill(0);
  qel_BackSurface = &surface;
  Tqel_PasswdEditor p;
  p.SetBounds(0, 0, 100, 15);
  p.SetText("abc");
  p.Focused = true;
  p.Paint();
  EXPECT_EQ(p.Mask, "***");
  EXPECT_EQ(texttest::SmallHalfAt(surface, 4, 0, 0xFFFF), '*');
  EXPECT_EQ(texttest::SmallHalfAt(surface, 20, 0, 0xFFFF), '*');
  EXPECT_EQ(surface.PixelAt(28, 14), 0);  // no fourth character, no "abc"
  const bool first = p.CaretVisible;
  for (int i = 0; i < 4; ++i) p.Paint();  // paints 2..5
  EXPECT_EQ(p.CaretVisible, first);
  p.Paint();  // the sixth
  EXPECT_NE(p.CaretVisible, first);
  qel_BackSurface = nullptr;
}

}  // namespace
