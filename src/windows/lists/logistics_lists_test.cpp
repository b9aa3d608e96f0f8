// The logistics centre's list handlers on a dialog filled by hand: the
// strongbox steps get the pending line and count, a count past the stock
// is refused in a notice, bound and quest items stay out of the deposit.
#include "windows/lists/logistics_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/text/qel_editor.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/items/item_info_form.h"
#include "windows/lists/list_choice_support.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

std::string LgGbk(const char* utf8) {
  return listchoice::Gbk(utf8);
}

class Logistics : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    LogisticsState() = {};
    LogisticsState().Records = {{32001, 7, 2, 5, "Ginseng"}, {16001, 0, 1, 1, "Dart"}};
    LogisticsHooks().ShowStrongBox = [this](int32_t mode) { modes.push_back(mode); };
    LogisticsHooks().DepositCandidate = [](int32_t table, int32_t line, TDepositCandidate& c) {
      c = {static_cast<uint16_t>(100 + line), 9 * table, "Silk"};
      return true;
    };
    LogisticsHooks().DepositAnswer = [this](int32_t table, bool ok, int32_t n) {
      deposits.push_back(table * 1000 + (ok ? n : -1));
    };
    form.AddLine("a");
    form.AddLine("b");
  }
  void TearDown() override {
    LogisticsHooks() = {};
    LogisticsState() = {};
    ChoiceListsFixture::TearDown();
  }
  void Type(const char* n) {
    qel_TextInputForm->FEditor->SetText(n);
    qel_TextInputForm->OkClick();
  }
  TMorv_Form form;
  std::vector<int32_t> modes, deposits;
};

TEST_F(Logistics, TheWithdrawStepsHandTheLineAndTheCountToTheStrongbox) {
  OpenStrongBox(form, 2);
  EXPECT_EQ(LogisticsState().PendingLine, 2);
  EXPECT_FALSE(form.FHighlight);
  AskWithdrawCount(form, 1);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text,
            LgGbk("您将提领") + "Ginseng" + LgGbk("  请输入数量 1..") + "5");
  Type("6");
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{LgGbk("您没有那么多 ") + "Ginseng" + LgGbk(" 请重新输入")});
  EXPECT_TRUE(form.FHighlight);
  WithdrawCountEntered(form, true, 5);
  EXPECT_EQ(LogisticsState().CountEntered, 5);
  WithdrawCountEntered(form, false, 3);
  WithdrawCountEntered(form, true, 0);
  EXPECT_EQ(modes, (std::vector<int32_t>{1, 2})) << "only the count within the stock goes on";
  AskWithdrawCount(form, 3);  // no such record
}

TEST_F(Logistics, DepositsAskTheManagersCandidateAndRefuseBoundItems) {
  Item(101, "Silk");
  Item(102, "Seal");
  uint16_t index = 0;
  GetItemRecord(102, index);
  qel_ItemTable[index].DropClass = 12;  // a quest item
  form.FLineTags = {101, 102};
  AskDepositCount(form, 2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{LgGbk("此物品不能放入物流中心")});
  AskDepositCount(form, 1);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, LgGbk("您将存入") + "Silk" + LgGbk("  请输入数量 1..") + "9");
  Type("4");
  AskDepositCount2(form, 2);
  Type("3");
  EXPECT_EQ(deposits, (std::vector<int32_t>{1004, 2003}));
  EXPECT_EQ(LogisticsState().PendingLine, 2);
}

TEST_F(Logistics, TheHoverShowsTheStoredPieceOrTheListedItem) {
  form.Left = 300;
  form.Top = 100;
  ShowStoredItemInfo(form, 0);
  EXPECT_EQ(qel_ItemInfoForm1->FCode, 32001);
  EXPECT_EQ(qel_ItemInfoForm1->FValue, 7);
  EXPECT_EQ(qel_ItemInfoForm1->FGrade, 2);
  form.FTitle = LgGbk("请选择欲存放物品");
  form.FLineTags = {101, 102};
  form.FHovered = -1;
  ShowStoredItemInfo(form, 1);
  EXPECT_EQ(qel_ItemInfoForm1->FCode, 102);
  EXPECT_EQ(qel_ItemInfoForm1->FValue, 0);
}

}  // namespace
