// The activity message's sub-codes that end in the shared list dialog: the
// poke board's top prizes (100), from bodies laid out as the server sends
// them, through the stage's dispatcher.
#include "handlers/activity/activity_general.h"

#include "platform/codepage.h"
#include "windows/lists/choice_lists_fixture.h"

namespace {

using testsupport::Bytes;

class ActivityPrompts : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    Item(30001, "Jade");
    Item(30002, "Silver");
  }
  void TearDown() override {
    if (qel_MorvForm) qel_MorvForm->CloseForm();
    ChoiceListsFixture::TearDown();
  }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }
};

TEST_F(ActivityPrompts, ThePokeBoardsTopPrizesAreListedWithTheirPointsAndTheLastCutRecordLeftOut) {
  Dispatch(50, Bytes().u8(100).u16(30001).u16(40).u16(30002).u16(25).u16(30001).s);
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FTitle, G("苍澜戳戳乐"));
  EXPECT_EQ(List().FLines, (std::vector<std::string>{
                               "1.Jade (" + G("「每格」所需点数:") + "40" + G("点") + ")",
                               "2.Silver (" + G("「每格」所需点数:") + "25" + G("点") + ")"}));
}

TEST_F(ActivityPrompts, AnEmptyPrizeListOpensAnEmptyListAndASecondListWaitsForTheFirst) {
  Dispatch(50, Bytes().u8(100).s);
  ASSERT_TRUE(List().FShown);
  EXPECT_TRUE(List().FLines.empty());
  // While the dialog is open a second offer is refused, not merged.
  Dispatch(50, Bytes().u8(100).u16(30001).u16(40).s);
  EXPECT_TRUE(List().FLines.empty());
}

}  // namespace
