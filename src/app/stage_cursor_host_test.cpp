// What the cursor's work steps send in the running client: the life-skill
// work report goes out with the cursor's work kind and item.
#include "app/stage_cursor_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/cursor/qel_cursor.h"
#include "app/resume_activity.h"
#include "app/stage_ctrl.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "handlers/game_stage_fixture.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"
#include "tests/support/bytes.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

class StageCursorHostTest : public GameStageFixture {};

// The request 160/32 bodies since the last call: kind, step, the three tool
// values and the item byte (the serial and check byte left out).
std::vector<std::string> WorkReports(const std::vector<std::string>& sent) {
  std::vector<std::string> out;
  for (const std::string& b : sent)
    if (b.size() == 2 + 4 + 2 + 6 + 1 + 1 && static_cast<uint8_t>(b[0]) == 160 &&
        static_cast<uint8_t>(b[1]) == 32)
      out.push_back(b.substr(6, 9));
  return out;
}

// The server's stop of a resource work the cursor was running (message 130,
// state 3, then 0) starts it again, and the start is reported to the server.
TEST_F(StageCursorHostTest, ResourceWorkTheServerStoppedStartsAgainAndIsReported) {
  ASSERT_NE(qel_Cursor, nullptr);
  qel_Role1->FWorkMode = 0;
  qel_Cursor->WorkKind = 4;  // resource work: no tool in hand is sent
  qel_Cursor->WorkItem = 7;
  qel_Cursor->WorkState = 1;
  Dispatch(130, Bytes().u32(kOwnId).u8(3).u8(0).s);
  EXPECT_EQ(qel_Cursor->WorkState, 2);
  Sent();
  Dispatch(130, Bytes().u32(kOwnId).u8(0).u8(0).s);
  EXPECT_EQ(WorkReports(Sent()),
            std::vector<std::string>{Bytes().u8(4).u8(1).u16(0).u16(0).u16(0).u8(7).s});
  EXPECT_EQ(qel_Cursor->WorkState, 1);
  qel_Cursor->Reset();
  qel_Cursor->WorkKind = 0;
  qel_Cursor->WorkItem = 0;
  qel_Cursor->WorkState = 0;
}

// A press on the map while the scene runs a resource work (work kind 4)
// reports the work's stop, which also clears the cursor's work kind and item.
TEST_F(StageCursorHostTest, APressDuringAResourceWorkReportsItsStop) {
  qel_Cursor->WorkKind = 4;
  qel_Cursor->WorkItem = 7;
  qel_SceneCtrl->FAdvancedWork = true;
  Sent();
  qel_MenuHandler->MouseDown(0, TShiftState{}, 400, 300);
  EXPECT_EQ(WorkReports(Sent()),
            std::vector<std::string>{Bytes().u8(4).u8(3).u16(0).u16(0).u16(0).u8(7).s});
  EXPECT_EQ(qel_Cursor->WorkKind, 0);
  EXPECT_EQ(qel_Cursor->WorkItem, 0);
  // Without the scene's work flag a press reports nothing.
  qel_Cursor->WorkKind = 4;
  qel_SceneCtrl->FAdvancedWork = false;
  qel_MenuHandler->MouseDown(0, TShiftState{}, 400, 300);
  EXPECT_TRUE(WorkReports(Sent()).empty());
  qel_Cursor->WorkKind = 0;
}

// Automatic tool work resumed after a scene change arms the working cursor;
// a press on empty ground with a tool that serves no work spot there ends
// the work: the auto mode goes, the cursor turns back to the arrow and the
// work spots report the stop (request 90, step 3).
TEST_F(StageCursorHostTest, APressThatDoesNotSuitTheToolWorkEndsIt) {
  stage_->ResumeActivity = TResumeActivity{};
  stage_->ResumeActivity.Kind = 3;
  stage_->ResumeActivity.RoleWork.WorkMode = 4;
  stage_->ResumeActivity.WorkItem = 45010;
  qel_SceneCtrl->FWaitSceneReady = true;
  Dispatch(49, std::string());
  ASSERT_EQ(qel_Cursor->Kind, 22);
  qel_Role1->FWorkMode = 4;
  Sent();
  qel_MenuHandler->MouseDown(0, TShiftState{}, 400, 300);
  EXPECT_EQ(qel_Role1->FWorkMode, 0);
  EXPECT_EQ(qel_Cursor->Kind, 0);
  bool stopped = false;
  for (const std::string& b : Sent())
    stopped = stopped || (static_cast<uint8_t>(b[0]) == 90 && static_cast<uint8_t>(b[5]) == 3);
  EXPECT_TRUE(stopped);
  stage_->ResumeActivity = TResumeActivity{};
}

// A timed practice of an event puts the typing on the control bar's chat
// line while the bar shows.
TEST_F(StageCursorHostTest, ATimedPracticeFocusesTheChatLine) {
  ASSERT_NE(qel_ControlForm, nullptr);
  ASSERT_NE(qel_ControlForm->FChatEditor, nullptr);
  qel_ControlForm->SetVisible(true);
  qel_MenuHandler->Focused = nullptr;
  TPelk_Effect& e = qel_SceneCtrl->AddEffect(nullptr);
  e.FType = 27;
  e.FValueA = 12;
  e.FValueB = 3;
  qel_SceneCtrl->Tick();
  EXPECT_EQ(qel_Cursor->Kind, 53);
  EXPECT_EQ(qel_MenuHandler->Focused, qel_ControlForm->FChatEditor);
  qel_Cursor->Reset();
}

}  // namespace
