// The server's questions and picks that the command panel answers, sent
// through the program's dispatcher into the game stage it builds: the
// joint training invitation, the lovers' trial, the paired actions that
// arm the spouse pick, a new self-created art set, the sect name prompt
// and the end of the sect founder's wait.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "features/economy/text_input_form.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "windows/command/command_fixture.h"
#include "windows/command/command_panel.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "windows/dialogs/morv_form.h"
#include "world/man/man_manager.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"

namespace {

std::string QuestionGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string QuestionBytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// A sub-code and 32-bit ids, as the server writes them.
std::string QuestionBody(uint8_t sub, std::initializer_list<int32_t> ids) {
  std::string s(1, static_cast<char>(sub));
  for (int32_t id : ids) lebytes::PutU32(s, static_cast<uint32_t>(id));
  return s;
}

// One paired-action record: the man, his partner, the action.
std::string PairRecord(int32_t id, int32_t partner, uint8_t action) {
  std::string s;
  lebytes::PutU32(s, static_cast<uint32_t>(id));
  lebytes::PutU32(s, static_cast<uint32_t>(partner));
  s += static_cast<char>(action);
  return s;
}

class CommandMessages : public CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    PlayAsPlayer();
    qel_Cursor->Reset();
    Sent();
  }
  void TearDown() override {
    qel_Cursor->Reset();
    if (qel_TextInputForm) qel_TextInputForm->FAsking = false;
    qel_Role1->FGetOnCartID = 0;
    CommandFixture::TearDown();
  }
  Tqel_Man& Own() { return *qel_Mans->MyRole; }
};

TEST_F(CommandMessages, AJointTrainingInvitationOfAnOnlinePlayerIsAnsweredEitherWay) {
  // An inviter who is not online asks nothing.
  Dispatch(181, QuestionBody(1, {0x0404}));
  EXPECT_FALSE(qel_OKCancelForm->FAsking);

  AddPlayer(0x0405, QuestionGbk("小龙女"));
  for (bool ok : {true, false}) {
    Dispatch(181, QuestionBody(1, {0x0405}));
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, QuestionGbk("小龙女问你现在要一起修练玉女心经吗？"));
    EXPECT_EQ(qel_OKCancelForm->FTag, 0x0405);
    EXPECT_EQ(qel_CommandForm->FPendingSectCommand, 0x0405) << "the panel keeps the inviter";
    if (ok)
      qel_OKCancelForm->OkClick();
    else
      qel_OKCancelForm->CancelClick();
    // 148, kind 2, the inviter's id, 1 yes or 2 no.
    EXPECT_EQ(Sent(),
              std::vector<std::string>{QuestionBytes({148, 2, 0x05, 0x04, 0, 0, ok ? 1 : 2})});
  }
}

TEST_F(CommandMessages, AJointTrainingEndsWithTheInvitersIdInTheActionEnd) {
  AddPlayer(0x0405, QuestionGbk("小龙女"));
  Dispatch(181, QuestionBody(1, {0x0405}));
  qel_OKCancelForm->OkClick();
  Sent();
  // The server starts the training (the rest cursor of kind 78); each
  // drill result of the art (2501) runs the cursor's 8 s action again.
  Dispatch(181, QuestionBytes({2}));
  ASSERT_EQ(qel_Cursor->Kind, 78);
  const std::string result = QuestionBytes({10, 0, 90, 0, 0xC5, 0x09, 3, 0, 40, 0, 0, 0});
  Dispatch(112, result);
  qel_NowTime += 5000;
  qel_SceneCtrl->Tick();
  Dispatch(112, result);
  qel_NowTime += 8000;
  qel_SceneCtrl->Tick();
  EXPECT_TRUE(Sent().empty()) << "8000 ms are not yet past";
  qel_NowTime += 1;
  qel_SceneCtrl->Tick();
  // 148, kind 3, the inviter's id the panel kept; then the value is gone.
  EXPECT_EQ(Sent(), std::vector<std::string>{QuestionBytes({148, 3, 0x05, 0x04, 0, 0})});
  EXPECT_EQ(qel_CommandForm->FPendingSectCommand, 0);
}

TEST_F(CommandMessages, TheLoversTrialRunsItsEventOnlyOnItsOwnMap) {
  ASSERT_NE(Pelk_Event, nullptr);
  TPelk_EventPack& pack = *Pelk_Event;
  const int32_t savedCount = pack.EventTable.Count;
  pack.EventTable.Count = 18;
  pack.EventTable.Items[17].Status = true;
  pack.EventTable.Items[17].FConditions.clear();
  pack.EventTable.Items[17].FEffects = {3};
  pack.EffectTable.Items[3].FType = 1;
  AddPlayer(0x0406, QuestionGbk("杨过"));
  const auto ask = [&](bool ok) {
    qel_SceneCtrl->FEffectQueue.clear();
    Dispatch(174, QuestionBody(17, {0x0406}));
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, QuestionGbk("你是否肯为了爱你眼前的人而死？"));
    EXPECT_EQ(qel_OKCancelForm->FTag, 0);
    if (ok)
      qel_OKCancelForm->OkClick();
    else
      qel_OKCancelForm->CancelClick();
  };

  qel_SceneCtrl->FMapNo = 4344;
  ask(true);
  EXPECT_TRUE(qel_SceneCtrl->FEffectQueue.empty()) << "another map";
  qel_SceneCtrl->FMapNo = 4345;
  ask(false);
  EXPECT_TRUE(qel_SceneCtrl->FEffectQueue.empty()) << "no";
  // The event runs with the first NPC of the map's list as its object.
  ASSERT_NE(qel_NPCManager, nullptr);
  qel_NPCManager->AddNpc(5, 38001, "Guard");
  qel_NPCManager->AddNpc(6, 38002, "Monk");
  ask(true);
  ASSERT_EQ(qel_SceneCtrl->FEffectQueue.size(), 1u);
  EXPECT_EQ(qel_SceneCtrl->FEffectQueue[0].FFromEvent, 17);
  ASSERT_EQ(qel_SceneCtrl->FEffectObjects.size(), 1u);
  ASSERT_NE(qel_SceneCtrl->FEffectObjects[0], nullptr);
  EXPECT_EQ(qel_SceneCtrl->FEffectObjects[0]->FId, 38001);
  EXPECT_EQ(qel_SceneCtrl->FEffectObjects[0]->FName, "Guard");
  EXPECT_TRUE(Sent().empty()) << "the answer itself sends nothing";

  // A player who is not online asks nothing.
  qel_OKCancelForm->FAsking = false;
  Dispatch(174, QuestionBody(17, {0x0999}));
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  qel_SceneCtrl->FEffectQueue.clear();
  pack.EventTable.Count = savedCount;
}

TEST_F(CommandMessages, TheOwnPairedStartArmsTheSpousePickAndAnEndCancelsTheQuestion) {
  const int32_t ownId = qel_Role1->FRoleId;
  Tqel_Man* spouse = AddMan(0x0407, QuestionGbk("配偶"));
  // Another man's start (and a short tail that is no record) arms nothing.
  Dispatch(190, QuestionBytes({15}) + PairRecord(0x0407, ownId, 1) + std::string(5, '\0'));
  EXPECT_NE(qel_Cursor->Kind, 61);

  // The own character on a coach: the updates are skipped.
  qel_Role1->FGetOnCartID = 3;
  Dispatch(190, QuestionBytes({15}) + PairRecord(ownId, 0x0407, 1));
  EXPECT_NE(qel_Cursor->Kind, 61);
  qel_Role1->FGetOnCartID = 0;

  // A man on a boat ends the updates for a character on land.
  spouse->FOnBoat = 1;
  Dispatch(190, QuestionBytes({15}) + PairRecord(0x0407, ownId, 2) + PairRecord(ownId, 0x0407, 1));
  EXPECT_NE(qel_Cursor->Kind, 61);
  spouse->FOnBoat = 0;

  Dispatch(190, QuestionBytes({15}) + PairRecord(ownId, 0x0407, 1));
  EXPECT_EQ(qel_Cursor->Kind, 61);
  EXPECT_TRUE(qel_Cursor->PickArmed) << "the click goes to the panel's spouse pick";
  EXPECT_FALSE(qel_Cursor->ActionMode) << "an armed map action would take the click";

  // The partner ends: a question asked with his id is cancelled with a
  // notice; one about someone else stays.
  TakeNotices();
  qel_OKCancelForm->Ask(0x0408, "q", [](bool, int32_t) {});
  Dispatch(190, QuestionBytes({15}) + PairRecord(0x0407, ownId, 3));
  EXPECT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_TRUE(TakeNotices().empty());
  bool answered = true;
  qel_OKCancelForm->Ask(0x0407, "q", [&answered](bool ok, int32_t) { answered = ok; });
  Dispatch(190, QuestionBytes({15}) + PairRecord(0x0407, ownId, 3));
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  EXPECT_FALSE(answered);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{QuestionGbk("对方结束爱的请求")});
  // The love request itself asks with the timed dialog.
  answered = true;
  qel_MorvOKCancelForm->AskTimed(0x0407, "q", 10, [&answered](bool ok, int32_t) { answered = ok; });
  Dispatch(190, QuestionBytes({15}) + PairRecord(0x0407, ownId, 3));
  EXPECT_FALSE(qel_MorvOKCancelForm->FAsking);
  EXPECT_FALSE(answered);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{QuestionGbk("对方结束爱的请求")});
}

TEST_F(CommandMessages, PairedActionsFlyThePairAndMarkTheCursorWhileTheOwnManTakesPart) {
  // The own role under the own man's id.
  const int32_t ownId = kOwnId;
  qel_Role1->FRoleId = ownId;
  ASSERT_NE(qel_Mans->IndexOfMan(ownId), -1);
  Tqel_Man* own = qel_Mans->GetMan(qel_Mans->IndexOfMan(ownId));
  Tqel_Man* spouse = AddMan(0x0407, QuestionGbk("配偶"));
  Tqel_Man* a = AddMan(0x0501, "a");
  Tqel_Man* b = AddMan(0x0502, "b");

  // A start: the man rises alone with the hearts.
  Dispatch(190, QuestionBytes({15}) + PairRecord(0x0407, ownId, 1));
  EXPECT_NE(spouse->FMarks & kMarkPairFlight, 0);
  EXPECT_EQ(spouse->FFlightEffect, 1);
  EXPECT_FALSE(spouse->FFlying);
  EXPECT_EQ(qel_Cursor->Pairing, 0);

  // Paired with the own man: both fly and the cursor is marked.
  Dispatch(190, QuestionBytes({15}) + PairRecord(0x0407, ownId, 2));
  EXPECT_TRUE(spouse->FFlying);
  EXPECT_TRUE(own->FFlying);
  EXPECT_EQ(qel_Cursor->Pairing, 1);
  // Two other men pair without touching the mark.
  Dispatch(190,
           QuestionBytes({15}) + PairRecord(0x0501, 0x0502, 1) + PairRecord(0x0501, 0x0502, 2));
  EXPECT_TRUE(a->FFlying);
  EXPECT_TRUE(b->FFlying);
  EXPECT_EQ(qel_Cursor->Pairing, 1);

  // Ended: the mark goes and both land.
  Dispatch(190, QuestionBytes({15}) + PairRecord(0x0407, ownId, 3));
  EXPECT_EQ(qel_Cursor->Pairing, 0);
  EXPECT_TRUE(spouse->FLanding);
  EXPECT_TRUE(own->FLanding);
  EXPECT_FALSE(a->FLanding);
  // An end of another pair leaves the mark as it is.
  qel_Cursor->Pairing = 1;
  Dispatch(190, QuestionBytes({15}) + PairRecord(0x0501, 0x0502, 3));
  EXPECT_EQ(qel_Cursor->Pairing, 1);
  EXPECT_TRUE(a->FLanding);
}

TEST_F(CommandMessages, ANewArtSetBeginsOnlyWithinTheSetsTheRoleQualifiesFor) {
  Tqel_Role& r = *qel_Role1;
  // Qualified for set 1 only: set 2 wants 10,000,000 combat experience.
  r.FCombatExp = 5000000;
  r.FSpecialSkills[5].Level = 60;
  r.FFame = 2000;
  r.FJianghuExp = 2000;
  r.FComprehension = 45;
  r.FLearnPoints = 65200;
  struct Case {
    uint8_t held;
    const char* notice;  // nullptr: the set begins
    uint8_t setNumber;
  };
  const Case cases[] = {
      {3, "自创武功套数已满，每个人最多3套", 0},
      {0, nullptr, 1},
      {1, "实战经验不足", 0},
  };
  for (const Case& c : cases) {
    qel_CommandForm->FArtSetNumber = 0;
    TakeNotices();
    Dispatch(182, QuestionBytes({18, c.held}));
    const std::vector<std::string> notices = TakeNotices();
    if (c.notice)
      EXPECT_EQ(notices, std::vector<std::string>{QuestionGbk(c.notice)}) << int(c.held);
    else
      EXPECT_TRUE(notices.empty()) << int(c.held);
    EXPECT_EQ(qel_CommandForm->FArtSetNumber, c.setNumber) << int(c.held);
  }
  // Short of the first set: its reason.
  r.FLearnPoints = 100;
  Dispatch(182, QuestionBytes({18, 0}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{QuestionGbk("学习点数不足")});
}

TEST_F(CommandMessages, TheSectNamePromptAsksWhatThePanelWaitsFor) {
  Own().Player()->FFactionId = 12;
  AddPlayer(0x0501, QuestionGbk("大弟子"))->FFactionId = 12;
  // 16-bit count, then 27-byte member records (a length byte and 16 name
  // bytes, a title of 8, the member byte); a cut record is no name. The
  // length byte is not part of the name, and all 16 bytes of a full name count.
  const std::string record =
      std::string(1, '\x06') + QuestionGbk("大弟子") + std::string(27 - 7, '\0');
  const std::string full = "ABCDEFGHIJKLMNOP";
  const std::string second = std::string(1, '\x10') + full + std::string(10, '\0');
  std::string body = QuestionBytes({48, 2, 0}) + record + second + "cut";
  const auto dialog = [] { return qel_MorvTextInputForm; };

  // Nothing asked for: no prompt.
  Dispatch(191, body);
  EXPECT_EQ(dialog(), nullptr);

  qel_CommandForm->FPendingSectCommand = 3;
  Dispatch(191, body);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->FKind, TDropDownKind::Free);
  EXPECT_EQ(dialog()->FPrompt, QuestionGbk("请输入门派弟子的姓名"));
  EXPECT_EQ(dialog()->FEntries, (std::vector<std::string>{QuestionGbk("大弟子"), full}));
  EXPECT_EQ(dialog()->FEditor->MaxLength, 16);
  EXPECT_EQ(qel_CommandForm->FPendingSectCommand, 0);
  // The prompt already open keeps the panel's wait for the next list.
  qel_CommandForm->FPendingSectCommand = 4;
  Dispatch(191, body);
  EXPECT_EQ(qel_CommandForm->FPendingSectCommand, 4);
  EXPECT_EQ(dialog()->FPrompt, QuestionGbk("请输入门派弟子的姓名"));
  // The name goes to the disciple's title: its own prompt follows.
  dialog()->FEditor->Text = QuestionGbk("大弟子");
  dialog()->OkClick();
  qel_MenuHandler->ProcessQueues();
  Tqel_TextInputForm& prompt = *qel_TextInputForm;
  ASSERT_TRUE(prompt.FAsking);
  EXPECT_EQ(prompt.FPrompt.Text, QuestionGbk("请输入要给门派弟子的封号"));
  prompt.CancelClick();

  // The successor: the confirmation names him.
  Dispatch(191, body);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->FPrompt, QuestionGbk("请输入继位者的名字"));
  dialog()->FEditor->Text = QuestionGbk("大弟子");
  dialog()->OkClick();
  qel_MenuHandler->ProcessQueues();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text,
            QuestionGbk("确定要把掌门的位置让给大弟子(会扣名声喔)"));
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{QuestionBytes({161, 6, 0x01, 0x05, 0, 0})});

  // The warning and its cancellation send the name.
  qel_CommandForm->FPendingSectCommand = 2;
  Dispatch(191, body);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->FPrompt, QuestionGbk("请输入要取消警告门派人员的名字"));
  dialog()->FEditor->Text = QuestionGbk("大弟子");
  dialog()->OkClick();
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(Sent(), std::vector<std::string>{QuestionBytes({161, 30}) + QuestionGbk("大弟子")});
}

TEST_F(CommandMessages, TheFoundersWaitTellsTheServerWhenItRunsOut) {
  TMorv_OKCancelForm& wait = *qel_MorvOKCancelForm;
  wait.FShowCountdown = true;
  wait.AskTimed(0, QuestionGbk("系统已经通知你的徒弟群们，请耐心等候它们的同意权"), 60,
                [](bool ok, int32_t tag) { qel_CommandForm->ApprenticeWaitEnded(ok, tag); });
  ASSERT_TRUE(wait.Visible);
  qel_NowTime += 61000;
  for (int i = 0; i < 70 && wait.FAsking; ++i) {
    qel_NowTime += 1000;
    wait.RunCountdown();
  }
  EXPECT_FALSE(wait.FAsking);
  EXPECT_EQ(Sent(), std::vector<std::string>{QuestionBytes({161, 33})});
}

TEST_F(CommandMessages, ATeamInvitationIsRefusedOnHorsebackAndItsBoardClosesOnYes) {
  const std::string no = QuestionBytes({45, 0, 0x09, 0x04, 0, 0});
  AnswerTeamInvite(false, 0x0409);
  EXPECT_EQ(Sent(), std::vector<std::string>{no});
  Own().FRiding = true;
  AnswerTeamInvite(true, 0x0409);
  EXPECT_EQ(Sent(), std::vector<std::string>{no});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{QuestionGbk("骑马不可组队")});
  Own().FRiding = false;

  // The event's list that showed the teams closes and its effect ends.
  TPelk_Object head;
  qel_SceneCtrl->AddEffect(&head);
  ASSERT_EQ(qel_SceneCtrl->FEffectCount, 1);
  qel_MorvForm->FShown = true;
  qel_MorvForm->SetVisible(true);
  AnswerTeamInvite(true, 0x0409);
  EXPECT_EQ(Sent(), std::vector<std::string>{QuestionBytes({45, 1, 0x09, 0x04, 0, 0})});
  EXPECT_FALSE(qel_MorvForm->FShown);
  EXPECT_FALSE(qel_MorvForm->Visible);
  EXPECT_EQ(qel_SceneCtrl->FEffectCount, 0);
  // Without a list shown, no effect is touched.
  qel_SceneCtrl->AddEffect(&head);
  AnswerTeamInvite(true, 0x0409);
  EXPECT_EQ(qel_SceneCtrl->FEffectCount, 1);
  qel_SceneCtrl->DropCurrentEffect();
  Sent();
}

}  // namespace
