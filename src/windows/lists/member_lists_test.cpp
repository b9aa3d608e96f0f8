// The people-list and ship-menu handlers on a list-choice dialog filled by
// hand as the list builders fill it, on a game stage whose link queues the
// requests.
#include "windows/lists/member_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "platform/surface.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "windows/hud/control_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

class MemberList : public GameStageFixture {
 protected:
  // Lines of a 20-byte name, 20 more bytes, then the vote count in 6.
  void Fill(const std::vector<std::pair<std::string, int32_t>>& people) {
    for (const auto& [name, id] : people) {
      std::string line = name + std::string(40 - name.size(), ' ') + "     3";
      form.AddLine(line);
      form.FLineTags.push_back(id);
      form.FLineData.push_back("1");
    }
    Sent();
  }
  TMorv_Form form;
};

TEST_F(MemberList, APardonTakesTheLineItAskedAbout) {
  Fill({{"Ann", 5000}, {"Bob", 5001}, {"Cid", 5002}});
  AskPardon(form, 2);
  ASSERT_TRUE(qel_OKCancelForm->Visible);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, plat::Utf8ToGbk("确定要特赦") + "Bob");
  form.FClickedLine = 3;  // not the line the pardon reads
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xA1\x0F\x89\x13\x00\x00", 6)});
  ASSERT_EQ(form.FLines.size(), 2u);
  EXPECT_EQ(form.FLineTags, (std::vector<int32_t>{5000, 5002}));
}

// "上线中" goes left of the list at the row of the hovered line's 1-based
// number, only for a member the list marked online.
TEST_F(MemberList, AnOnlineMemberIsMarkedWhileHovered) {
  texttest::FixtureFonts fonts;
  plat::Surface back{800, 600};
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back;
  form.SetBounds(285, 85, 295, 326);
  form.FLineIndent = 30;
  for (const char* name : {"Ann", "Bob", "Cid"}) form.AddLine(name);
  form.FLineTags = {2};
  TMorv_Form* list = &form;
  form.OnLineHover = [list](int32_t index) { MarkOnlineMember(*list, index); };
  form.ShowForm(1);
  const auto rowY = [&](int32_t row) { return form.Top + form.FTextTop + row * form.FLineHeight; };
  const int32_t markX = form.Left - 23;
  const auto hover = [&](int32_t index) {
    back.Fill(0);
    qel_MenuHandler->SetMousePos(form.Left + 32, rowY(index) + 2);
    form.PaintAndHitTest(*qel_MenuHandler);
  };
  hover(1);
  EXPECT_NE(texttest::SmallFullAt(back, markX, rowY(2), 0xFFFF), -1);
  EXPECT_EQ(texttest::SmallFullAt(back, markX, rowY(1), 0xFFFF), -1);
  hover(0);  // Ann is not online
  for (int32_t row = 0; row < 4; ++row)
    EXPECT_EQ(texttest::SmallFullAt(back, markX, rowY(row), 0xFFFF), -1) << row;
  qel_BackSurface = saved;
}

TEST_F(MemberList, OneVotePerMemberCountedInItsColumn) {
  Fill({{"Ann", 5000}});
  form.FClickedLine = 1;
  AskExpelVote(form, 1);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xA1\x23\x88\x13\x00\x00", 6)});
  EXPECT_EQ(form.FLineData[0], "0");
  EXPECT_EQ(form.FLines[0].substr(40), "     4");
  EXPECT_EQ(form.FLines[0].substr(0, 3), "Ann");
  const size_t notices = Notices().size();
  AskExpelVote(form, 1);
  ASSERT_EQ(Notices().size(), notices + 1);
  EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("此人已投过或无权投票"));
  qel_OKCancelForm->OkClick();  // no second question to answer
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(form.FLines[0].substr(40), "     4");
}

TEST_F(MemberList, TraineesPunishmentsShipsAndWhispers) {
  Fill({{"Ann", 5000}, {"Bob", 5001}});
  form.FScrollBar->Position = 1;
  form.FClickedLine = 2;
  ExpelTraineeConfirmed(form, false);
  EXPECT_TRUE(Sent().empty());
  ExpelTraineeConfirmed(form, true);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x99*\x89\x13\x00\x00", 6)});
  EXPECT_EQ(form.FLines.size(), 1u);
  EXPECT_EQ(form.FScrollBar->Position, 0);
  ShipMenuChoice(form, 1);
  ShipMenuChoice(form, 2);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"\x9C\x1B", "\x9C\x42"}));
  EXPECT_EQ(form.FLineTags.back(), 156);
  form.ShowForm(1);
  ClosePunishList(form);
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xA1\x05"});
  // A member line becomes its name; an online player becomes the partner.
  AddPlayer(5000, "Ann");
  WhisperToLineName(form, 1);
  EXPECT_EQ(form.FLines[0], "Ann");
  EXPECT_EQ(qel_ControlForm->FWhisperTarget, 5000);
}

}  // namespace
