#pragma once
// The command panel in the game stage the program builds, for the tests of
// its commands: the five-a-second rule kept out of the way, the notices
// taken as they come, the hovered object chosen, and the panel's hooks and
// state reset after each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "windows/command/command_form.h"
#include "windows/command/command_panel.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

class CommandFixture : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    // The areas install their hooks once, with the program's registry:
    // a test's own hooks must not outlive it.
    savedWindows_ = CommandWindows();
    ASSERT_NE(qel_CommandForm, nullptr);
    qel_Role1->FActionWindowCount = 0;
    qel_Role1->FGmFlag = 0;
    qel_NowTime += 5000;
  }
  void TearDown() override {
    if (savedRoleId_ >= 0) qel_Role1->FRoleId = savedRoleId_;
    Hover(nullptr);
    if (qel_OKCancelForm) qel_OKCancelForm->FAsking = false;
    CommandWindows() = savedWindows_;
    CommandPanel() = TCommandPanelState{};
    GameStageFixture::TearDown();
  }
  // The notices shown since the last call.
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out = Notices();
    qel_NoteForm->FNotices.clear();
    return out;
  }
  // A command by its own number (not a panel slot), a second after the
  // last one.
  void RunNumbered(int32_t number) {
    qel_NowTime += 1000;
    qel_CommandForm->ExecuteNumberedCommand(number);
  }
  void Hover(Tqel_HoverTarget* target) { qel_MenuHandler->Hovered = target; }
  // A player's role id for the own role: the fixture's own id lies in the
  // staff and protected ranges, for which many commands do nothing.
  void PlayAsPlayer() {
    savedRoleId_ = qel_Role1->FRoleId;
    qel_Role1->FRoleId = 50007;
  }

 private:
  int32_t savedRoleId_ = -1;
  TCommandWindows savedWindows_;
};
