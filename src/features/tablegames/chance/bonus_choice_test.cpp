// The lines of the bonus window act when clicked: a reward package is asked
// about and sent as request 152 with its list's sub-code (Cancel leaves the
// lists for another choice); the event entry ends with a notice or leads
// on to the A/B/C exchange, whose confirmation sends 138 17 and the letter.
#include "features/tablegames/chance/bonus_choice.h"

#include <new>

#include "features/events/bonus_window.h"
#include "features/tablegames/chance/chance_fixture.h"
#include "platform/codepage.h"
#include "windows/dialogs/feature_windows.h"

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
    // Cancel: nothing goes out and the lists wait, modal, for another line.
    No();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Morv_Bonus1, w);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, w);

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
