// The bonus window opened by message 184 sub 13: the check-in code and the
// pass phrase from the body, shown at the top of the screen until the close
// button, after which nothing of them is kept; a second message while it
// is open changes nothing. The reward package items open their kind's
// list, whose entries are chosen by a click. The server's referral asks
// (174 subs 20 and 21) take a code or a name and tell the server.
#include "features/events/bonus_window.h"

#include <array>

#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "world/rules/rules_host.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_use_fixture.h"
#include "windows/lists/choice_lists_fixture.h"

namespace {

using testsupport::Bytes;

class BonusWindow : public ChoiceListsFixture {
 protected:
  void TearDown() override {
    if (Morv_Bonus1) Morv_Bonus1->Close();
    qel_MenuHandler->ProcessQueues();
    ChoiceListsFixture::TearDown();
  }
};

TEST_F(BonusWindow, TheCheckInCodeAndPassPhraseShowUntilClosedAndAreNotKept) {
  Dispatch(184, Bytes().u8(13).raw("AB12345678").raw("pass-phrase-20-bytes").raw("tail").s);
  ASSERT_NE(Morv_Bonus1, nullptr);
  TMorv_Bonus* w = Morv_Bonus1;
  EXPECT_EQ(w->FKind, 3);
  EXPECT_EQ(w->Left, 300);
  EXPECT_EQ(w->Top, 10);
  EXPECT_EQ(w->FFirstCode, "AB12345678");
  EXPECT_EQ(w->FSecondCode, "pass-phrase-20-bytes");
  EXPECT_EQ(qel_MenuHandler->ModalWindow, w);
  EXPECT_TRUE(w->Entries().empty());
  // Nothing to choose in this kind; a second code waits for this one.
  w->MouseDown(ssLeft, w->Left + 60, w->Top + 55);
  EXPECT_EQ(w->FChosenEntry, 0);
  Dispatch(184, Bytes().u8(13).raw("ZZ99999999").s);
  EXPECT_EQ(Morv_Bonus1, w);
  EXPECT_EQ(w->FFirstCode, "AB12345678");
  EXPECT_TRUE(Sent().empty());

  w->FCloseButton->OnPress();
  EXPECT_EQ(Morv_Bonus1, nullptr);
  EXPECT_TRUE(w->FFirstCode.empty());
  EXPECT_TRUE(w->FSecondCode.empty());
  EXPECT_NE(qel_MenuHandler->ModalWindow, w);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(qel_MenuHandler->IsRegistered(w));

  // A body shorter than the two codes shows what came.
  Dispatch(184, Bytes().u8(13).raw("AB123").s);
  ASSERT_NE(Morv_Bonus1, nullptr);
  EXPECT_EQ(Morv_Bonus1->FFirstCode, "AB123");
  EXPECT_EQ(Morv_Bonus1->FSecondCode, "");
}

class BonusReferral : public BonusWindow {
 protected:
  // The main window's edition switches as start-up leaves them: 1, 1, 0, 0.
  void SetUp() override {
    BonusWindow::SetUp();
    Editions({1, 1, 0, 0});
  }
  void TearDown() override {
    RulesWorld().EditionFlag = nullptr;
    BonusWindow::TearDown();
  }
  void Editions(std::array<uint8_t, 4> flags) {
    RulesWorld().EditionFlag = [flags](int k) { return k >= 1 && k <= 4 && flags[k - 1] != 0; };
  }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }
  void Type(const std::string& text) {
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(text);
    qel_TextInputForm->OkClick();
  }
  std::string Asked() const { return qel_TextInputForm->FPrompt.Text; }
  std::string Question() const {
    return qel_OKCancelForm->FAsking ? qel_OKCancelForm->FPrompt.Text : std::string();
  }
};

TEST_F(BonusReferral, ACodeOfAKnownPrefixAndEightDigitsNamesTheReferrer) {
  struct Case {
    const char* code;
    const char* sent;    // nullptr: nothing
    const char* notice;  // nullptr: none
  } cases[] = {
      {"QE00000123", "8A 10 7B 00 00 00", nullptr}, {"qa00012345", "8A 10 39 30 00 00", nullptr},
      {"QE0000012", nullptr, "请填完整十码"},       {"QE0000012A", nullptr, "请正确输入帐号"},
      {"1200000123", nullptr, "请正确输入帐号"},    {"XY00000123", nullptr, "请正确输入帐号"},
      {"QE00000007", nullptr, "介绍人不能是自己"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Dispatch(174, Bytes().u8(20).s);
    ASSERT_NE(Morv_Bonus1, nullptr);
    EXPECT_FALSE(Morv_Bonus1->Visible);
    EXPECT_EQ(Asked(), G("请输入介绍人游戏帐号(※请填完整十码)"));
    EXPECT_EQ(qel_TextInputForm->FEditor->Text, "QE");
    TakeNotices();
    Type(c.code);
    EXPECT_EQ(SentHex(), c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{G(c.notice)} : std::vector<std::string>{});
    EXPECT_EQ(Morv_Bonus1, nullptr);
    qel_MenuHandler->ProcessQueues();
  }
}

TEST_F(BonusReferral, TheCodesEditorStartsWithThePrefixOfTheFirstEditionSwitchOn) {
  struct Case {
    std::array<uint8_t, 4> flags;
    const char* prefix;
  } cases[] = {
      {{1, 1, 0, 0}, "QE"}, {{0, 1, 1, 0}, "QA"}, {{0, 0, 1, 1}, "QB"},
      {{0, 0, 0, 1}, "QC"}, {{0, 0, 0, 0}, "QD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    Editions(c.flags);
    Dispatch(174, Bytes().u8(20).s);
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    EXPECT_EQ(qel_TextInputForm->FEditor->Text, c.prefix);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_TextInputForm);
    qel_TextInputForm->CancelClick();
    EXPECT_EQ(Morv_Bonus1, nullptr);
    qel_MenuHandler->ProcessQueues();
  }
  // The name is asked without a prefix, after a code's ask as well.
  Dispatch(174, Bytes().u8(20).s);
  qel_TextInputForm->CancelClick();
  qel_MenuHandler->ProcessQueues();
  Dispatch(174, Bytes().u8(21).s);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_EQ(qel_TextInputForm->FEditor->Text, "");
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_TextInputForm);
}

TEST_F(BonusReferral, ANameIsConfirmedBeforeItIsSentAndGivingUpIsAskedToo) {
  Dispatch(174, Bytes().u8(21).s);
  ASSERT_NE(Morv_Bonus1, nullptr);
  EXPECT_EQ(Asked(), G("请输入介绍人游戏中「名称」"));
  Type(G("老师父"));
  EXPECT_EQ(Question(), G("确定推荐「老师父」？"));
  // No: the name is asked again; this time the ask is cancelled, and the
  // give-up question's no asks once more.
  qel_OKCancelForm->CancelClick();
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  qel_TextInputForm->CancelClick();
  EXPECT_EQ(Question(), G("确定放弃推荐「介绍人」？"));
  qel_OKCancelForm->CancelClick();
  const std::string name = G("一个很长很长的名字啊");  // 20 bytes: 16 are sent
  Type(name);
  EXPECT_TRUE(Sent().empty());
  qel_OKCancelForm->OkClick();
  const std::vector<std::string> sent = {std::string{49, 60} + name.substr(0, 16)};
  EXPECT_EQ(Sent(), sent);
  EXPECT_EQ(Morv_Bonus1, nullptr);
  qel_MenuHandler->ProcessQueues();

  // Giving up closes without a word to the server.
  Dispatch(174, Bytes().u8(21).s);
  qel_TextInputForm->CancelClick();
  qel_OKCancelForm->OkClick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Morv_Bonus1, nullptr);
}

class BonusPackages : public ItemUseFixture {
 protected:
  void TearDown() override {
    if (Morv_Bonus1) Morv_Bonus1->Close();
    qel_MenuHandler->ProcessQueues();
    ItemUseFixture::TearDown();
  }
};

TEST_F(BonusPackages, EachPackageItemListsItsPackagesAndAClickChoosesOne) {
  struct Case {
    uint16_t item;
    uint8_t kind;
    size_t entries;
    const char* first;
  } cases[] = {
      {58006, 5, 4, "无敌落跑鞋1 + 克晕丸1"},
      {58116, 6, 3, "避晕药一瓶"},
      {58136, 7, 3, "腊八粥"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Item(c.item, 30, 0, "礼包");
    qel_Role1->ClearInventory();
    Give(c.item);
    UseFromCell(c.item);
    qel_MenuHandler->ProcessQueues();
    ASSERT_NE(Morv_Bonus1, nullptr);
    TMorv_Bonus& w = *Morv_Bonus1;
    EXPECT_EQ(w.FKind, c.kind);
    EXPECT_EQ(w.Left, 300);
    EXPECT_EQ(w.Top, 110);
    ASSERT_EQ(w.Entries().size(), c.entries);
    EXPECT_EQ(w.Entries()[0].Text, plat::Utf8ToGbk(c.first));
    EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
    // The number in front of the text counts into the entry: the second
    // entry's rectangle runs from (30, 120) to (250, 136).
    w.MouseDown(ssLeft, w.Left + 10, w.Top + 125);
    EXPECT_EQ(w.FChosenEntry, 0);
    w.MouseDown(ssLeft, w.Left + 32, w.Top + 125);
    EXPECT_EQ(w.FChosenEntry, 2);
    // The choice's question is still open when the window closes: the next
    // package's window, which the allocator may place where this one stood,
    // must not take its answer.
    w.FCloseButton->OnPress();
    EXPECT_EQ(Morv_Bonus1, nullptr);
    qel_MenuHandler->ProcessQueues();
    EXPECT_TRUE(Codes().empty());
  }
}

}  // namespace
