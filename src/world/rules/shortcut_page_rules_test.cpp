#include "world/rules/shortcut_page_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "world/role/role_actions_fixture.h"
#include "world/role/shortcut_pages.h"
#include "world/rules/shuffled_digits.h"

namespace {

using roleactions::RoleActionWorld;

class ShortcutPageRules : public RoleActionWorld {
 protected:
  void SetUp() override {
    RoleActionWorld::SetUp();
    Item(3001, 20, 1, "pill");
    Item(9999, 20, 1, "filler");
  }
  void FillPage(int p) {
    for (int k = 0; k < 8; ++k)
      Page(p)[k] = ShortcutSlot{9999, 1, 1, 1, 0, 0, static_cast<uint8_t>(p)};
  }
};

TEST_F(ShortcutPageRules, AddWritesAWholeSlotOnTheFirstFreePageAndReloads) {
  FillPage(1);
  // A reused slot on page 2 still holds stale bytes of what it held.
  Page(2)[0] = ShortcutSlot{0, 77, 9, 0, 33, 1, 40};
  AddToShortcutPages(3001, 5, 100);
  const ShortcutSlot& s = Page(2)[0];
  EXPECT_EQ(s.ItemCode, 3001);
  EXPECT_EQ(s.Value, 5);
  EXPECT_EQ(s.Grade, 100);
  EXPECT_EQ(s.Filled, 1);
  EXPECT_EQ(s.Page, 2);
  EXPECT_EQ(s.BagIndex, 0);
  EXPECT_EQ(s.BoundToEntry, 0);
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 9999) << "page 1 reloaded into the live slots";

  // Every slot of every page in use: nothing changes, nothing reloads.
  for (int p = 1; p <= kShortcutPageCount; ++p) FillPage(p);
  role.FShortcuts[3] = ShortcutSlot{};
  AddToShortcutPages(3001, 6, 100);
  EXPECT_EQ(role.FShortcuts[3].ItemCode, 0);
  for (int p = 1; p <= kShortcutPageCount; ++p)
    for (int k = 0; k < 8; ++k) ASSERT_EQ(Page(p)[k].ItemCode, 9999);
}

TEST_F(ShortcutPageRules, RemoveClearsOnlyTheFirstSlotOfTheCode) {
  Page(3)[4] = ShortcutSlot{3001, 1, 1, 1, 7, 1, 3};
  Page(9)[0] = ShortcutSlot{3001, 1, 1, 1, 2, 0, 9};
  RemoveShortcutPagesCode(3001);
  EXPECT_EQ(Page(3)[4].ItemCode, 0);
  EXPECT_EQ(Page(3)[4].BagIndex, 0);
  EXPECT_EQ(Page(3)[4].Page, 0);
  EXPECT_EQ(Page(9)[0].ItemCode, 3001);
}

TEST(ShuffledDigits, EachNumberOnceInTwoCharactersOrPlain) {
  std::string text;
  MakeShuffledDigitString(22, 1, text);
  ASSERT_EQ(text.size(), 44u);
  std::set<int> seen;
  for (size_t i = 0; i < text.size(); i += 2) {
    const std::string cell = text.substr(i, 2);
    if (cell[0] == ' ') {
      EXPECT_TRUE(cell[1] >= '1' && cell[1] <= '9') << cell;
    }
    seen.insert(std::stoi(cell));
  }
  EXPECT_EQ(seen.size(), 22u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 22);
  MakeShuffledDigitString(22, 0, text);
  EXPECT_EQ(text.size(), 35u);
  MakeShuffledDigitString(18, 1, text);
  EXPECT_EQ(text.size(), 36u);
  MakeShuffledDigitString(22, 2, text);
  EXPECT_EQ(text, "");
  MakeShuffledDigitString(0, 1, text);
  EXPECT_EQ(text, "");
}

}  // namespace
