// The medicine box's menu and list on the game stage: taking one piece or
// a quantity rewrites the line from the box's count and asks the server,
// the box itself waits for the server's answer.
#include "windows/lists/medicine_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/widgets/morv_scroll_bar.h"
#include "gui/text/qel_editor.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/items/item_info_form.h"
#include "windows/lists/list_choice_support.h"
#include "windows/lists/message_lists.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

std::string MedGbk(const char* utf8) {
  return listchoice::Gbk(utf8);
}

class MedicineBox : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    Item(32001, "Ginseng");
    Item(32003, "Lotus");
    qel_Role1->ClearChest();
  }
  void TearDown() override {
    List().CloseForm();
    qel_Role1->ClearChest();
    ChoiceListsFixture::TearDown();
  }
  TMorv_Form& Open() {
    FillChoiceListByMessage(255, 103, {});
    return List();
  }
  // A menu line chosen as the dialog does it: the menu closes first.
  void Choose(int32_t line) {
    auto handler = List().OnLineClick;
    if (List().FCloseOnClick) List().CloseForm();
    handler(line);
  }
  void Answer(const char* typed) {
    qel_TextInputForm->FEditor->SetText(typed);
    qel_TextInputForm->OkClick();
  }
};

const std::string kGinseng = "Ginseng     ";  // the name in 12

TEST_F(MedicineBox, TheMenuRefusesAnEmptyBoxAndListsAFullOneByCode) {
  FillChoiceListByMessage(255, 102, {});
  Choose(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{MedGbk("药箱是空的")});
  EXPECT_FALSE(List().FShown);
  qel_Role1->AddChestItem(32003, 2);
  qel_Role1->AddChestItem(32001, 5);
  FillChoiceListByMessage(255, 102, {});
  Choose(2);
  TMorv_Form& f = List();
  ASSERT_TRUE(f.FShown);
  EXPECT_EQ(f.FTitle, MedGbk("按右键可输入数量"));
  EXPECT_EQ(f.FLines, (std::vector<std::string>{kGinseng + "x 5", "Lotus       x 2"}));
  EXPECT_EQ(f.FLineTags, (std::vector<int32_t>{32001, 32003}));
  EXPECT_FALSE(f.FCloseOnClick);
  EXPECT_FALSE(f.FCloseOnRightClick);
}

TEST_F(MedicineBox, OnePieceRewritesTheLineFromTheBoxAndTheLastPieceRemovesIt) {
  qel_Role1->AddChestItem(32001, 5);
  qel_Role1->AddChestItem(32003, 1);
  TMorv_Form& f = Open();
  f.FScrollBar->Position = 1;
  f.OnLineClick(1);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"98 99 01 7D 01 00"});
  EXPECT_EQ(f.FLines[0], kGinseng + "x 4");
  EXPECT_EQ(qel_Role1->GetChestCount(32001), 5) << "the server's answer changes the box";
  f.OnLineClick(2);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"98 99 03 7D 01 00"});
  EXPECT_EQ(f.FLines.size(), 1u);
  EXPECT_EQ(f.FLineTags, std::vector<int32_t>{32001});
  EXPECT_EQ(f.FScrollBar->Position, 0);
  qel_Role1->TakeChestItem(32001, 5);  // gone meanwhile
  f.OnLineClick(1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MedicineBox, AQuantityIsAskedUpToTheBoxAndCutToIt) {
  qel_Role1->AddChestItem(32001, 5);
  TMorv_Form& f = Open();
  f.OnLineRightClick(1);
  EXPECT_FALSE(f.FHighlight);
  ASSERT_TRUE(qel_TextInputForm->Visible);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, MedGbk("请输入要提领「") + "Ginseng" + MedGbk("」的数量") + "(1..5)");
  Answer("2");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"98 99 01 7D 02 00"});
  EXPECT_EQ(f.FLines[0], kGinseng + "X3") << "a quantity has no blank after its mark";
  EXPECT_TRUE(f.FHighlight);
  // More than the box holds takes what it holds, and the line goes.
  f.FClickedLine = 1;
  TakeMedicineCount(f, true, 99);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"98 99 01 7D 05 00"});
  EXPECT_TRUE(f.FLines.empty());
  EXPECT_TRUE(f.FShown) << "an empty list stays open";
  for (const auto& [ok, n] : {std::pair{false, 1}, std::pair{true, 0}, std::pair{true, -3}}) {
    f.FHighlight = false;
    TakeMedicineCount(f, ok, n);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(f.FHighlight);
  }
}

TEST_F(MedicineBox, TheHoverDescribesTheLinesItem) {
  qel_Role1->AddChestItem(32001, 5);
  TMorv_Form& f = Open();
  f.OnLineHover(0);
  EXPECT_EQ(qel_ItemInfoForm1->FCode, 32001);
  EXPECT_EQ(qel_ItemInfoForm1->FValue, 0);
  EXPECT_EQ(f.FHovered, 0);
  f.OnLineHover(7);  // no such line
  EXPECT_EQ(f.FHovered, 0);
}

}  // namespace
