// The day's ageing and the spoiling of the bags, on a role whose bags are
// laid out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "world/role/role_test_support.h"

namespace {

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class RoleAgeing : public RoleFixture {
 protected:
  void SetUp() override {
    RoleFixture::SetUp();
    Item(28001, 20).Name.Assign(G("大还丹"));   // kind 20: kept from ageing
    Item(30001, 5).Name.Assign(G("参茶"));       // a tonic of an ageing kind
    Item(30002, 5).Name.Assign(G("馒头"));       // food
    Item(47010, 5).Name.Assign(G("包裹"));       // an escort parcel
    Item(47040, 5).Name.Assign(G("镖银"));
    Item(47080, 5).Name.Assign(G("信件"));
    Item(40001, 7).Name.Assign(G("药草"));       // a bag-4 item
    ItemRecord& guard = Item(51019, 9);
    guard.Name.Assign(G("护卫令"));
    guard.PictureNo = 1;
    guard.Description.Assign(G("护卫时限已到"));
  }
  // Lays out a bag by hand: the entries in order, its length and counts.
  void Put(int bag, std::vector<BagEntry> entries) {
    for (size_t i = 0; i < entries.size(); ++i) role->Bag(bag)[i] = entries[i];
    role->FBagLength[bag] = static_cast<int32_t>(entries.size());
    int n = 0;
    for (const BagEntry& e : entries) n += e.ItemCode != 0;
    role->FItemTotal += n - role->FBagItemCount[bag];
    role->FBagItemCount[bag] = n;
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out;
    for (const auto& n : qel_NoteForm->FNotices) out.push_back(n.first);
    qel_NoteForm->FNotices.clear();
    return out;
  }
  const BagEntry& At(int bag, int i) { return role->Bag(bag)[i]; }
};

TEST_F(RoleAgeing, ATonicExpiresOnTheThirdDayAndNeverExpiringItemsStay) {
  Put(3, {{30001, 0, 3, 0, 0, 0}, {30001, 0, 200, 0, 0, 0}, {28001, 0, 1, 0, 0, 0}});
  role->AgeItemsOneDay();
  EXPECT_EQ(At(3, 0).Grade, 2);
  role->AgeItemsOneDay();
  EXPECT_TRUE(TakeNotices().empty());
  role->AgeItemsOneDay();
  EXPECT_EQ(At(3, 0).ItemCode, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("参茶损坏")});
  EXPECT_EQ(role->FBagLength[3], 3) << "the gap stays until the next compaction";
  EXPECT_EQ(role->FBagItemCount[3], 2);
  EXPECT_EQ(At(3, 1).Grade, 200);
  EXPECT_EQ(At(3, 2).Grade, 1) << "kind 20 does not age";
}

TEST_F(RoleAgeing, EscortItemsReportTheirFailureInsteadOfTheDamage) {
  Put(3, {{47010, 0, 1, 0, 0, 0}, {47040, 0, 1, 0, 0, 0}, {47080, 0, 1, 0, 0, 0}});
  Put(5, {{51019, 0, 1, 0, 0, 0}, {51019, 0, 4, 0, 0, 0}});
  role->AgeItemsOneDay();
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{G("代送镖局包裹失败！"), G("保镖失败！"), G("代送驿站信件失败！"),
                                      G("保护雇主失败！"), G("护卫时限已到")}));
  EXPECT_EQ(At(5, 1).Grade, 3);
}

TEST_F(RoleAgeing, StatesDecideHowAnEntryAges) {
  role->FShortcuts[2] = ShortcutSlot{30001, 0, 2, 1, 0, 0, 1};
  Put(3, {{30001, 0, 2, 0, 0x80 | kStateOnStall, 50},
          {30001, 0, 2, 0, kStateInShortcut, 0},
          {30001, 0, 2, 0, kStateToolArmed, 0},
          {30001, 0, 0, 0, kStateIdle, 0},
          {65000, 0, 2, 0, kStateIdle, 0},
          {30002, 0, 2, 0, kStateIdle, 0}});
  role->AgeItemsOneDay();
  EXPECT_EQ(At(3, 0).Grade, 1);
  EXPECT_EQ(At(3, 0).State, 0x80) << "the state number cleared, the price mark kept";
  EXPECT_EQ(At(3, 1).Grade, 1);
  EXPECT_EQ(EntryState(At(3, 1)), kStateInShortcut);
  EXPECT_EQ(role->FShortcuts[2].Grade, 1) << "the shortcut follows";
  EXPECT_EQ(At(3, 2).Grade, 2) << "other states do not age";
  // A grade of 0 and a code the item table lacks skip their own entry and
  // the day goes on past them.
  EXPECT_EQ(At(3, 3).Grade, 0);
  EXPECT_EQ(At(3, 4).Grade, 2);
  EXPECT_EQ(At(3, 5).Grade, 1);
}

TEST_F(RoleAgeing, SpoilingRemovesWhatRunsOutAndCompactsTheBags) {
  Put(3, {{30002, 0, 5, 0, 0, 0}, {30002, 0, 6, 0, 0, 0}, {30002, 0, 200, 0, 0, 0}});
  Put(4, {{40001, 0, 3, 0, kStateOnStall, 0}});
  role->SpoilItems(5);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("馒头腐坏"), G("药草腐坏")}));
  EXPECT_EQ(role->FBagLength[3], 2) << "compacted";
  EXPECT_EQ(At(3, 0).Grade, 1);
  EXPECT_EQ(At(3, 1).Grade, 200);
  EXPECT_EQ(role->FBagItemCount[4], 0);
  role->SpoilItems(-1);
  EXPECT_EQ(At(3, 0).Grade, 1) << "negative steps are no change";
}

}  // namespace
