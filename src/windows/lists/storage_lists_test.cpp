// The stored-goods handlers on a list-choice dialog filled by hand as the
// list builders fill it, on a game stage whose link queues the requests.
#include "windows/lists/storage_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/widgets/morv_scroll_bar.h"
#include "gui/text/qel_editor.h"
#include "handlers/game_stage_fixture.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

class SectStore : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    // Two stored entries: item 1234 value 5 grade 3, four pieces; item 300,
    // one piece.
    for (const auto& [data, count] :
         {std::pair<std::string, int32_t>{"1234@5@3", 4}, {"300@0@0", 1}}) {
      form.AddLine(SectItemLine("", "x ", count));
      form.FLineTags.push_back(count);
      form.FLineData.push_back(data);
    }
    form.FScrollBar->Position = 1;
    Sent();
  }
  TMorv_Form form;
};

const std::string kPad(20, ' ');

TEST_F(SectStore, OnePieceAtATimeUntilTheLineGoes) {
  TakeOneSectItem(form, 1);
  // 161 18, item u16, value u16, grade, count u16.
  EXPECT_EQ(Sent(),
            std::vector<std::string>{std::string("\xA1\x12\xD2\x04\x05\x00\x03\x01\x00", 9)});
  EXPECT_EQ(form.FLines[0], kPad + "x 3");
  EXPECT_EQ(form.FLineTags[0], 3);
  TakeOneSectItem(form, 2);
  EXPECT_EQ(Sent(),
            std::vector<std::string>{std::string("\xA1\x12\x2C\x01\x00\x00\x00\x01\x00", 9)});
  ASSERT_EQ(form.FLines.size(), 1u);
  EXPECT_EQ(form.FLineData, std::vector<std::string>{"1234@5@3"});
  EXPECT_EQ(form.FScrollBar->Position, 0);
  EXPECT_EQ(form.FScrollBar->ItemCount, 1);
  TakeOneSectItem(form, 2);  // no such line any more
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SectStore, AQuantityIsCutToTheStockAndShowsWithoutABlank) {
  form.FClickedLine = 1;
  TakeSectItemCount(form, true, 2);
  EXPECT_EQ(Sent(),
            std::vector<std::string>{std::string("\xA1\x12\xD2\x04\x05\x00\x03\x02\x00", 9)});
  EXPECT_EQ(form.FLines[0], kPad + "X2");
  EXPECT_TRUE(form.FHighlight);
  TakeSectItemCount(form, true, 50);  // more than stored: the rest
  EXPECT_EQ(Sent(),
            std::vector<std::string>{std::string("\xA1\x12\xD2\x04\x05\x00\x03\x02\x00", 9)});
  EXPECT_EQ(form.FLines.size(), 1u);
  for (const auto& [ok, n] : {std::pair{false, 1}, std::pair{true, 0}, std::pair{true, -1}}) {
    form.FHighlight = false;
    TakeSectItemCount(form, ok, n);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(form.FHighlight) << "the list takes the input again";
  }
}

TEST_F(SectStore, TheQuestionAsksUpToTheStockAndItsAnswerTakes) {
  AskSectItemCount(form, 1);
  EXPECT_FALSE(form.FHighlight);
  ASSERT_NE(qel_TextInputForm, nullptr);
  EXPECT_TRUE(qel_TextInputForm->Visible);
  qel_TextInputForm->FEditor->SetText("3");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Sent(),
            std::vector<std::string>{std::string("\xA1\x12\xD2\x04\x05\x00\x03\x03\x00", 9)});
  EXPECT_EQ(form.FLines[0], kPad + "X1");
}

TEST_F(SectStore, MenusAskTheServer) {
  SectItemMenuChoice(form, 2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xA1\x13"});
  HundredBagChoice(form, 1);
  EXPECT_EQ(form.FContext, 1);
  HundredBagChoice(form, 2);
  EXPECT_EQ(form.FContext, 2);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"\x98\xAF", "\x98\xAF"}));
}

}  // namespace
