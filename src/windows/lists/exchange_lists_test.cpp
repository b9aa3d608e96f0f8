// Renaming and the coin exchange on a game stage: the tagged prompts of
// the shared text dialog, the exchange list's lines and the limits of the
// quantity asked, and the request bodies as the wire lays them out.
#include "windows/lists/exchange_lists.h"

#include <gtest/gtest.h>

#include "gui/text/qel_editor.h"
#include "net/role_sync_info.h"
#include "platform/codepage.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/world_services.h"
#include "windows/command/command_form.h"

namespace {

std::string ExchG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class CoinExchange : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    Item(51001, "Sword", 10);
    Item(51002, "Cake", 0);
    ExchangeList = {{51001, 30}, {51002, 30}, {51003, 5}, {51002, 0}};
    qel_Role1->FPlayCoins = 100;
    qel_Role1->FArmStrength = 10;  // a load of 50: five swords
  }
  void TearDown() override {
    ClearSyncLists();
    ChoiceListsFixture::TearDown();
  }
  Tqel_TextInputForm& Input() { return *qel_TextInputForm; }
};

TEST_F(CoinExchange, TheListPadsEachLineToTheHeader) {
  ExchangeList = {{51001, 30}, {51002, 12345}};
  ShowCoinExchangeList();
  const TMorv_Form& f = List();
  EXPECT_TRUE(f.FShown);
  EXPECT_EQ(f.FHeader1, ExchG("奖品") + std::string(12, ' ') + ExchG("所需点数"));
  ASSERT_EQ(f.FLines.size(), 2u);
  EXPECT_EQ(f.FLines[0], "Sword" + std::string(17, ' ') + "30");
  EXPECT_EQ(f.FLines[0].size(), 24u);
  EXPECT_EQ(f.FLines[1], "Cake" + std::string(15, ' ') + "12345");
  EXPECT_TRUE(f.FCloseOnClick);
}

TEST_F(CoinExchange, ThePromptOffersWhatThePointsBuyAndTheEditorKeepsToIt) {
  OnExchangePrizeChosen(List(), 1);
  ASSERT_TRUE(Input().FAsking);
  EXPECT_EQ(Input().FPrompt.Text, ExchG("请输入要兑换的数量1..3"));
  EXPECT_EQ(Input().FTag, 1);
  // Typed from the editor's left edge, not where the number mode's right
  // alignment would place it.
  const Tqel_Editor& editor = *Input().FEditor;
  EXPECT_EQ(editor.TextX,
            editor.Left + static_cast<int32_t>(editor.Caption.size()) * editor.CellWidth + 4);
  Input().FEditor->KeyPress('5');
  EXPECT_EQ(Input().FEditor->Text, "3");
  Input().OkClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 C5 01 00 03 00"});
}

TEST_F(CoinExchange, BagPlacesAndTheLoadLimitTheQuantityButWeightZeroDoesNot) {
  qel_Role1->FPlayCoins = 3000;
  OnExchangePrizeChosen(List(), 1);  // weight 10 of a load of 50
  EXPECT_EQ(Input().FPrompt.Text, ExchG("请输入要兑换的数量1..5"));
  Input().CancelClick();
  Carry(51002, 398);
  OnExchangePrizeChosen(List(), 2);  // weight 0: 400 - 398 places
  EXPECT_EQ(Input().FPrompt.Text, ExchG("请输入要兑换的数量1..2"));
  Input().CancelClick();
  Carry(51002, 2);
  OnExchangePrizeChosen(List(), 2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ExchG("空间或负重不足")});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CoinExchange, RefusalsSendNothing) {
  struct Case {
    int line;
    uint32_t points;
    const char* notice;
  };
  const Case cases[] = {
      {1, 29, "兑换点数不足"}, {4, 100, "物品信息有误"},  // a price of 0
  };
  for (const Case& c : cases) {
    qel_Role1->FPlayCoins = c.points;
    OnExchangePrizeChosen(List(), c.line);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{ExchG(c.notice)}) << c.line;
    EXPECT_FALSE(Input().FAsking);
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CoinExchange, TheCountIsCheckedAgainBeforeTheRequest) {
  struct Case {
    bool ok;
    int32_t count;
    uint16_t tag;
    const char* notice;  // null: nothing at all
  };
  const Case cases[] = {
      {false, 2, 1, nullptr},       {true, 0, 1, "物品信息有误"},
      {true, 2, 5, "物品信息有误"}, {true, 1, 3, "物品信息有误"},  // no such item
      {true, 4, 1, "兑换点数不足"},
  };
  for (const Case& c : cases) {
    OnExchangeCountEntered(c.ok, c.count, c.tag);
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{ExchG(c.notice)} : std::vector<std::string>{})
        << c.count << " " << c.tag;
  }
  EXPECT_TRUE(Sent().empty());
  OnExchangeCountEntered(true, 3, 2);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 C5 02 00 03 00"});
}

TEST_F(CoinExchange, ThePanelAsksForTheTableOnceThenShowsIt) {
  ASSERT_NE(qel_CommandForm, nullptr);
  qel_Role1->FSyncInfo->Reset();
  qel_CommandForm->ExecuteNumberedCommand(8022);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"C1 06 01"});
  // The table's message shows the list at once.
  Dispatch(93, testsupport::B({9, 1, 1, 0, 0x39, 0xC7, 30, 0}));
  EXPECT_TRUE(List().FShown);
  ASSERT_EQ(List().FLines.size(), 1u);
  List().CloseForm();
  qel_CommandForm->ExecuteNumberedCommand(8022);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(List().FShown);
}

TEST_F(CoinExchange, TheCoinsMessageSetsWhatThePrizesAreWeighedAgainst) {
  // 172/50 with 500 coins: the weightless prize of 30 now allows 16; a body
  // cut short keeps the count.
  Dispatch(172, testsupport::B({50, 0xF4, 0x01, 0x00, 0x00}));
  EXPECT_EQ(qel_Role1->FPlayCoins, 500u);
  EXPECT_ANY_THROW(Dispatch(172, testsupport::B({50, 0x01, 0x02})));
  EXPECT_EQ(qel_Role1->FPlayCoins, 500u);
  OnExchangePrizeChosen(List(), 2);
  EXPECT_EQ(Input().FPrompt.Text, ExchG("请输入要兑换的数量1..16"));
  Input().CancelClick();
  Dispatch(172, testsupport::B({50, 0x1D, 0x00, 0x00, 0x00}));
  EXPECT_EQ(qel_Role1->FPlayCoins, 29u);
  OnExchangePrizeChosen(List(), 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ExchG("兑换点数不足")});
}

class Renaming : public ChoiceListsFixture {};

TEST_F(Renaming, TheNameGoesOutBehindTheItemNumber) {
  AskRename();
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_EQ(qel_TextInputForm->FTag, kRenameItem);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, ExchG("确定选择「更改名称」"));
  qel_TextInputForm->FEditor->SetText("Abc");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 3B 76 93 41 62 63"});
}

TEST_F(Renaming, CancelAndUnfitNamesSendNothing) {
  AskRename();
  qel_TextInputForm->FEditor->SetText("Abc");
  qel_TextInputForm->CancelClick();
  EXPECT_TRUE(Sent().empty());
  for (const std::string& name : {std::string("   "), std::string(), std::string("a b")}) {
    OnRenameConfirmed(true, name, kRenameItem);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{ExchG("不正确的新名称")}) << name;
  }
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
