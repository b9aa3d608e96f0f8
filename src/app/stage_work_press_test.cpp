// A press on the world map while the own role works with a tool: a press
// the held tool does not serve ends the work and the automatic work with it.
#include <gtest/gtest.h>

#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/work/pelk_work.h"
#include "world/role/role.h"

namespace {

class StageWorkPressTest : public GameStageFixture {
 protected:
  // Auto work of mode 4 runs with the axe 45010 at a spot; the map works
  // the given kind.
  void Working(int32_t mapKind) {
    ASSERT_NE(qel_PelkWork, nullptr);
    Tqel_Role& role = *qel_Role1;
    role.FToolCode = 45010;
    role.FToolValue = 3;
    role.FToolGrade = 1;
    role.FWorkMode = 4;
    role.FWorkState = 5;
    role.FWorkSpotX = 410;
    role.FWorkSpotY = 320;
    role.FAutoMode = 2;
    qel_PelkWork->FWorkKind = mapKind;
    qel_Cursor->SetKind(22);
    qel_NoteForm->FNotices.clear();
    Sent();
  }
  void Press() { qel_MenuHandler->MouseDown(0, ssLeft, 400, 300); }
};

TEST_F(StageWorkPressTest, APressTheToolDoesNotServeEndsTheAutomaticWork) {
  Working(2);  // fishing: the axe does not serve it
  Press();
  EXPECT_EQ(qel_Role1->FWorkMode, 0);
  EXPECT_EQ(qel_Role1->FWorkState, 0);
  EXPECT_EQ(qel_Role1->FWorkSpotX, 0);
  EXPECT_EQ(qel_Role1->FAutoMode, 0);
  EXPECT_EQ(qel_Cursor->Kind, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{plat::Utf8ToGbk("取消自动")});
  // The work's stop request: 90, its serial, step 3.
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_GE(sent[0].size(), 6u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 90);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][5]), 3);
}

TEST_F(StageWorkPressTest, APressTheToolServesLeavesTheWorkRunning) {
  Working(1);  // chopping: the axe serves it
  Press();
  EXPECT_EQ(qel_Role1->FWorkMode, 4);
  EXPECT_EQ(qel_Role1->FWorkState, 5);
  EXPECT_EQ(qel_Cursor->Kind, 22);
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
