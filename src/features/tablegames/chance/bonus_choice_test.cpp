// The lines of the bonus window act when clicked: a reward package is asked
// about and sent as request 152 with its list's sub-code (either answer
// closes the window); the event entry ends with a notice or leads
// on to the A/B/C exchange, whose confirmation sends 138 17 and the letter.
#include "features/tablegames/chance/bonus_choice.h"

#include <functional>
#include <new>

#include "features/events/bonus_window.h"
#include "features/growth/high_level_skill.h"
#include "features/tablegames/chance/chance_fixture.h"
#include "gui/text/qel_editor.h"
#include "platform/codepage.h"
#include "windows/dialogs/feature_windows.h"
#include "world/man/man_manager.h"
#include "world/role/shortcut_pages.h"

namespace {

using chance_test::ChanceFixture;

class BonusChoice : public ChanceFixture {
 protected:
  void TearDown() override {
    if (Morv_Bonus1) Morv_Bonus1->Close();
    qel_MenuHandler->ProcessQueues();
    ChanceFixture::TearDown();
  }
  // A click on line n (1-based) of the open window.
  void Choose(int n) {
    ASSERT_NE(Morv_Bonus1, nullptr);
    const auto entries = Morv_Bonus1->Entries();
    ASSERT_LE(static_cast<size_t>(n), entries.size());
    const TMorv_Bonus::TEntry& e = entries[static_cast<size_t>(n - 1)];
    Morv_Bonus1->MouseDown(ssLeft, Morv_Bonus1->Left + e.Right - 4, Morv_Bonus1->Top + e.Y + 4);
  }
  void No() { qel_OKCancelForm->CancelClick(); }
};

TEST_F(BonusChoice, APackageIsAskedAboutAndSentWithItsListsSubCode) {
  struct Case {
    uint16_t item;
    uint8_t sub;
    int line;
    const char* text;
  } cases[] = {
      {58006, 100, 2, "铁甲丸10 + 狂暴丹10 + 蛇胆1"},
      {58116, 101, 3, "葵花宝典-霹雳腰包"},
      {58136, 102, 1, "腊八粥"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Item(c.item, 30, 0, "礼包");
    UseWith(c.item);
    qel_MenuHandler->ProcessQueues();
    ASSERT_NE(Morv_Bonus1, nullptr);
    TMorv_Bonus* w = Morv_Bonus1;
    Sent();

    Choose(c.line);
    EXPECT_EQ(Question(),
              G("确定要换『") + G(c.text) + "_" + G("(一经按下「确认」后,恕无法退换宝物)"));
    // Cancel: nothing goes out and the window closes.
    No();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Morv_Bonus1, nullptr);
    EXPECT_FALSE(qel_MenuHandler->IsRegistered(w));
    qel_MenuHandler->ProcessQueues();

    UseWith(c.item);
    qel_MenuHandler->ProcessQueues();
    ASSERT_NE(Morv_Bonus1, nullptr);
    Sent();
    Choose(c.line);
    Yes();
    EXPECT_EQ(Sent(), std::vector<std::string>{Req({152, c.sub, c.line})});
    EXPECT_EQ(Morv_Bonus1, nullptr);
    qel_MenuHandler->ProcessQueues();
  }
  // Only the three package lists have a request.
  for (uint8_t kind : {1, 2, 3, 4, 8}) EXPECT_EQ(PackageRequestSub(kind), 0) << int(kind);
}

TEST_F(BonusChoice, TheEventEntryEndsOrLeadsOnToTheExchangeOfALetter) {
  // The first line: the event is over.
  ASSERT_TRUE(OpenFeatureWindow("TMorv_Bonus", {1}));
  qel_MenuHandler->ProcessQueues();
  TakeNotices();
  Choose(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("活动已结束")});
  EXPECT_EQ(Morv_Bonus1, nullptr);
  qel_MenuHandler->ProcessQueues();

  // The second line: one window is left, the exchange's.
  ASSERT_TRUE(OpenFeatureWindow("TMorv_Bonus", {1}));
  qel_MenuHandler->ProcessQueues();
  TMorv_Bonus* entry = Morv_Bonus1;
  Choose(2);
  qel_MenuHandler->ProcessQueues();
  ASSERT_NE(Morv_Bonus1, nullptr);
  EXPECT_NE(Morv_Bonus1, entry);
  EXPECT_EQ(Morv_Bonus1->FKind, 2);
  EXPECT_FALSE(qel_MenuHandler->IsRegistered(entry));
  int windows = 0;
  for (int32_t i = 0; i < qel_MenuHandler->Windows.Count(); ++i)
    windows += dynamic_cast<TMorv_Bonus*>(qel_MenuHandler->Windows.Items(i)) ? 1 : 0;
  EXPECT_EQ(windows, 1);
  Sent();

  // B asked about while the window hides; No sends nothing and closes it.
  Choose(2);
  EXPECT_EQ(Question(),
            G("你已确定选择兑换") + " B " + plat::ConvertEncoding("選項", "UTF-8", "BIG5"));
  EXPECT_FALSE(Morv_Bonus1->Visible);
  No();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Morv_Bonus1, nullptr);
  qel_MenuHandler->ProcessQueues();

  // C confirmed: 138 17 3.
  ASSERT_TRUE(OpenFeatureWindow("TMorv_Bonus", {2}));
  qel_MenuHandler->ProcessQueues();
  Choose(3);
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({138, 17, 3})});
  EXPECT_EQ(Morv_Bonus1, nullptr);
}

}  // namespace

// A freed window's address handed to a later window of another class is not
// taken for the open window of the first class.
TEST_F(BonusChoice, AWindowAtAFreedWindowsAddressIsNotTakenForIt) {
  ASSERT_TRUE(OpenFeatureWindow("TMorv_Bonus", {1}));
  TMorv_Bonus* first = Morv_Bonus1;
  ASSERT_NE(first, nullptr);
  void* storage = first;
  qel_MenuHandler->RemoveWindow(first);
  first->~TMorv_Bonus();
  auto* other = new (storage) Tqel_Form();
  qel_MenuHandler->AddWindow(other);

  ASSERT_TRUE(OpenFeatureWindow("TMorv_Bonus", {1}));
  ASSERT_NE(Morv_Bonus1, nullptr);
  EXPECT_NE(static_cast<void*>(Morv_Bonus1), storage);
  EXPECT_EQ(Morv_Bonus1->FKind, 1);

  qel_MenuHandler->RemoveWindow(other);
  other->~Tqel_Form();
  ::operator delete(storage);
}

// Item-class actions: a double click on a bag cell opens the action window
// over every item of that class.
class ItemClassActions : public BonusChoice {
 protected:
  void SetUp() override {
    BonusChoice::SetUp();
    herb_ = &Item(kHerb, 30, 0, "药");
    qel_Role1->ClearInventory();
    Give(kHerb, 1, 0);
    Give(kHerb, 1, 0);
    Give(kHerb, 2, 0);
    ShowTab(3);
    TakeNotices();
    Sent();
  }
  void DoubleClickFirstCell() {
    Cell(0).DblClick();
    qel_MenuHandler->ProcessQueues();
  }
  void Type(int32_t n) {
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(std::to_string(n));
    qel_TextInputForm->OkClick();
  }
  static constexpr uint16_t kHerb = 31555, kOther = 31556;
  ItemRecord* herb_ = nullptr;
};

TEST_F(ItemClassActions, TheDoubleClickListsTheFourActionsAndTheCountGoesToTheChat) {
  DoubleClickFirstCell();
  ASSERT_NE(Morv_Bonus1, nullptr);
  EXPECT_EQ(Morv_Bonus1->FKind, 4);
  const auto entries = Morv_Bonus1->Entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[1].Text, G("2.丢弃此类物品"));
  EXPECT_EQ(entries[3].Y, 100);
  EXPECT_EQ(Morv_Bonus1->FDiscardPrompt, G("请输入要丢弃「药」物品的数量(1..3)"));
  EXPECT_EQ(Morv_Bonus1->FCountText, "3");
  // A second double click keeps the one window.
  TMorv_Bonus* w = Morv_Bonus1;
  DoubleClickFirstCell();
  EXPECT_EQ(Morv_Bonus1, w);

  Choose(4);
  EXPECT_EQ(Morv_Bonus1, nullptr);
  const std::string line = G("您身上目前有「3」个「药」");
  bool found = false;
  for (const std::string& m : qel_NoteForm->FMessages)
    found = found || m.find(line) != std::string::npos;
  EXPECT_TRUE(found) << "the count's chat line";
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ItemClassActions, ADiscardAboveFiftyIsRefusedAndACountDropsThatManyEntries) {
  DoubleClickFirstCell();
  Choose(2);
  ASSERT_NE(Morv_Bonus1, nullptr);
  EXPECT_FALSE(Morv_Bonus1->Visible);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("请输入要丢弃「药」物品的数量(1..3)"));
  Type(51);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("一次最多只能丢弃50个")});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Morv_Bonus1, nullptr);
  qel_MenuHandler->ProcessQueues();

  // Two of the three: request 13 with two 9-byte drop records (code,
  // value, grade, x, y) in bag order.
  DoubleClickFirstCell();
  Choose(2);
  Type(2);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::string& b = sent[0];
  ASSERT_EQ(b.size(), 1u + 2 * 9);
  EXPECT_EQ(static_cast<uint8_t>(b[0]), 13);
  for (int r = 0; r < 2; ++r)
    EXPECT_EQ(b.substr(1 + 9 * r, 5), std::string("\x43\x7B\x01\x00\x00", 5)) << r;
  EXPECT_EQ(Morv_Bonus1, nullptr);
}

TEST_F(ItemClassActions, ARecycleIsAskedAboutAndTakesItsRecordsFromTheBagsAtOnce) {
  // Two of (1, 0), (1, 0), (2, 0): the sorted keys' first group.
  DoubleClickFirstCell();
  Choose(3);
  Type(2);
  EXPECT_EQ(Question(), G("确定要系统回收「药」物品2个"));
  EXPECT_EQ(Morv_Bonus1, nullptr) << "the window closed when it asked";
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x99\x23\x43\x7B\x01\x00\x00\x02\x00", 9)});
  EXPECT_EQ(qel_Role1->CountIdleItems(kHerb), 1);
  EXPECT_EQ(qel_Role1->CountExactItems(kHerb, 2, 0), 1) << "the one of value 2 stays";
  qel_MenuHandler->ProcessQueues();

  // All three: 153 '#', then (31555, 1, 0, 2) and (31555, 2, 0, 1), 7
  // bytes each, and the bags hold none.
  qel_Role1->ClearInventory();
  Give(kHerb, 1, 0);
  Give(kHerb, 1, 0);
  Give(kHerb, 2, 0);
  ShowTab(3);
  DoubleClickFirstCell();
  Choose(3);
  Type(5);  // more than held: three
  EXPECT_EQ(Question(), G("确定要系统回收「药」物品3个"));
  Yes();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x99\x23"
                                                         "\x43\x7B\x01\x00\x00\x02\x00"
                                                         "\x43\x7B\x02\x00\x00\x01\x00",
                                                         16)});
  EXPECT_EQ(qel_Role1->CountIdleItems(kHerb), 0);
  // No sends nothing and keeps the items.
  Give(kHerb, 1, 0);
  ShowTab(3);
  DoubleClickFirstCell();
  Choose(3);
  Type(1);
  No();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_Role1->CountIdleItems(kHerb), 1);
  EXPECT_EQ(Morv_Bonus1, nullptr);
}

// The advanced skills keep a value for each of four items; the recycle of
// the last one carried lowers it by 100.
TEST_F(ItemClassActions, RecyclingTheLastOfACountedItemLowersItsAdvancedSkillValue) {
  ASSERT_NE(qel_HighLevelSkill, nullptr);
  Item(58397, 30, 0, "符");
  qel_Role1->ClearInventory();
  Give(58397, 0, 0);
  Give(58397, 0, 0);
  ShowTab(3);
  const auto before = qel_HighLevelSkill->FItemCounters;
  const auto recycleOne = [this] {
    // The cell of the first entry still holding the item.
    int k = 0;
    while (k < qel_Role1->FBagLength[3] && qel_Role1->Bag(3)[k].ItemCode != 58397) ++k;
    Cell(k).DblClick();
    qel_MenuHandler->ProcessQueues();
    Choose(3);
    Type(1);
    Yes();
    qel_MenuHandler->ProcessQueues();
  };
  recycleOne();
  EXPECT_EQ(qel_HighLevelSkill->FItemCounters, before) << "one is still carried";
  recycleOne();
  EXPECT_EQ(qel_Role1->CountIdleItems(58397), 0);
  auto want = before;
  want[1] -= 100;
  EXPECT_EQ(qel_HighLevelSkill->FItemCounters, want);
}

// The exchange window that the event entry leads to is the one bonus
// window: an inventory double click opens no second one over it.
TEST_F(ItemClassActions, TheExchangeWindowTheEventEntryLeadsToKeepsOtherOpenersOut) {
  ASSERT_TRUE(OpenFeatureWindow("TMorv_Bonus", {1}));
  qel_MenuHandler->ProcessQueues();
  Choose(2);
  qel_MenuHandler->ProcessQueues();
  ASSERT_NE(Morv_Bonus1, nullptr);
  TMorv_Bonus* exchange = Morv_Bonus1;
  ASSERT_EQ(exchange->FKind, 2);
  DoubleClickFirstCell();
  EXPECT_EQ(Morv_Bonus1, exchange);
  EXPECT_EQ(exchange->FKind, 2);
  int windows = 0;
  for (int32_t i = 0; i < qel_MenuHandler->Windows.Count(); ++i)
    windows += dynamic_cast<TMorv_Bonus*>(qel_MenuHandler->Windows.Items(i)) ? 1 : 0;
  EXPECT_EQ(windows, 1);
}

TEST_F(ItemClassActions, TheShortcutLinePutsThatManyEntriesIntoTheShortcutSlots) {
  for (auto& slot : qel_Role1->FShortcuts) slot = ShortcutSlot{};
  DoubleClickFirstCell();
  Choose(1);
  EXPECT_EQ(Morv_Bonus1, nullptr);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("请输入要放置「药」的物品到快捷列的数量(1..3)"));
  Type(2);
  int bound = 0;
  for (const auto& slot : qel_Role1->FShortcuts) bound += slot.ItemCode == kHerb ? 1 : 0;
  EXPECT_EQ(bound, 2);
  EXPECT_EQ(EntryState(qel_Role1->Bag(3)[0]), kStateInShortcut);
  EXPECT_EQ(EntryState(qel_Role1->Bag(3)[2]), 0) << "the third stays in the bag";
}

// With the shown page full the entries go onto the next page; the player
// is brought back to the page he was on.
TEST_F(ItemClassActions, ShortcutsPlacedOnTheNextPageLeaveThePlayerOnHisPage) {
  const int page = shortcutpages::Current();
  ASSERT_GE(page, 1);
  ASSERT_LT(page, kShortcutPageCount);
  for (auto& slot : qel_Role1->FShortcuts) {
    slot = ShortcutSlot{};
    slot.ItemCode = kOther;
    slot.Filled = 1;
  }
  shortcutpages::Save();
  DoubleClickFirstCell();
  Choose(1);
  Type(2);
  EXPECT_EQ(shortcutpages::Current(), page);
  for (const auto& slot : qel_Role1->FShortcuts) EXPECT_EQ(slot.ItemCode, kOther);
  const ShortcutSlot* next = shortcutpages::Slots(page + 1);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next[0].ItemCode, kHerb);
  EXPECT_EQ(next[1].ItemCode, kHerb);
  EXPECT_EQ(next[2].ItemCode, 0);
}

TEST_F(ItemClassActions, RefusalsNameTheirReasonAndCloseTheWindow) {
  struct Case {
    const char* what;
    std::function<void()> set;
    int entry;
    const char* notice;
  } cases[] = {
      {"in a match", [] { qel_StageCtrl->FInMatch = 1; }, 2, "比赛中无法丢弃物品"},
      {"a kept kind", [this] { herb_->DropClass = 8; }, 3, "此物品无法丢弃"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    DoubleClickFirstCell();
    Choose(c.entry);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(c.notice)});
    EXPECT_FALSE(qel_TextInputForm->FAsking);
    EXPECT_EQ(Morv_Bonus1, nullptr);
    EXPECT_TRUE(Sent().empty());
    qel_MenuHandler->ProcessQueues();
    qel_StageCtrl->FInMatch = 0;
    herb_->DropClass = 0;
  }
}

// A kept kind (class 8) is never discarded; it is recycled only when the
// code its record carries is a restricted one, whatever the item's number.
TEST_F(ItemClassActions, AKeptKindIsRecycledOnlyWhenItsRecordsCodeIsRestricted) {
  herb_->DropClass = 8;
  struct Case {
    int entry;
    uint16_t recordCode;
    bool asks;
  } cases[] = {
      {2, 23054, false},
      {3, kHerb, false},
      {3, 23054, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "entry " << c.entry << " record code " << c.recordCode);
    DoubleClickFirstCell();
    ASSERT_NE(Morv_Bonus1, nullptr);
    herb_->Code = c.recordCode;
    Choose(c.entry);
    herb_->Code = kHerb;
    if (c.asks) {
      EXPECT_TRUE(TakeNotices().empty());
      ASSERT_TRUE(qel_TextInputForm->FAsking);
      EXPECT_EQ(qel_TextInputForm->FPrompt.Text, Morv_Bonus1->FRecyclePrompt);
      qel_TextInputForm->CancelClick();
    } else {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此物品无法丢弃")});
      EXPECT_FALSE(qel_TextInputForm->FAsking);
    }
    EXPECT_EQ(Morv_Bonus1, nullptr);
    EXPECT_TRUE(Sent().empty());
    qel_MenuHandler->ProcessQueues();
  }
}

// On the island maps the event's tokens only go back to the system: the
// discard line asks the recycle prompt there, and discards elsewhere.
TEST_F(ItemClassActions, OnTheIslandMapsATokensDiscardBecomesARecycle) {
  Tqel_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  Item(44005, 30, 0, "令");
  qel_Role1->ClearInventory();
  Give(44005);
  Give(44005);
  for (uint16_t map : {9141, 1000}) {
    SCOPED_TRACE(map);
    own->NowMap = map;
    DoubleClickFirstCell();
    ASSERT_NE(Morv_Bonus1, nullptr);
    ASSERT_EQ(Morv_Bonus1->FKind, 4);
    Choose(2);
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    EXPECT_EQ(qel_TextInputForm->FPrompt.Text,
              map == 9141 ? Morv_Bonus1->FRecyclePrompt : Morv_Bonus1->FDiscardPrompt);
    EXPECT_NE(Morv_Bonus1->FRecyclePrompt, Morv_Bonus1->FDiscardPrompt);
    qel_TextInputForm->CancelClick();
    qel_MenuHandler->ProcessQueues();
  }
  EXPECT_TRUE(Sent().empty());
}

TEST(RecycleList, EqualEntriesGroupInSortedOrderUntilTheCountIsTaken) {
  // Bag 3 entries: code 31555 held as (2, 0), (1, 0), (1, 0); one busy
  // entry (state 3) and another code that never count.
  BagEntry bag[5];
  bag[0] = {31555, 2, 0};
  bag[1] = {31555, 1, 0};
  bag[2] = {31555, 1, 0};
  bag[3] = {31555, 1, 0};
  bag[3].State = 3;
  bag[4] = {31556, 1, 0};
  struct Case {
    int32_t n;
    std::vector<TRecycleRecord> want;
  } cases[] = {
      {3, {{31555, 1, 0, 2}, {31555, 2, 0, 1}}},
      {9, {{31555, 1, 0, 2}, {31555, 2, 0, 1}}},
      {2, {{31555, 1, 0, 2}}},
      {1, {{31555, 1, 0, 1}}},
      {0, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BuildRecycleList(bag, 5, 3, 31555, 0, 0, c.n), c.want) << c.n;
  EXPECT_EQ(RecycleRecordBytes({{31555, 2, 7, 300}}), std::string("\x43\x7B\x02\x00\x07\x2C\x01", 7));
}
