// The panel's answers to NPC services, items and the server in the game
// stage the program builds: the divorces and the explosive boat an NPC
// offers and the matchmaker's pick reach the panel through the service
// world it installs, the summon item's pick and the spouse pairing come
// through the cursor, and the self-created art sets test their needs in
// order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/cursor/qel_cursor.h"
#include "gui/text/qel_editor.h"
#include "platform/codepage.h"
#include "scene/effects/npc_service_world.h"
#include "scene/events/pelk_event_class.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "tests/support/test_items.h"
#include "windows/command/command_fixture.h"
#include "world/man/man_manager.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"
#include "platform/codepage.h"

namespace {

std::string AnswerGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string AnswerReq(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

class CommandAnswers : public CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    PlayAsPlayer();
    qel_SceneCtrl->FMapNo = 1300;
    Own().FX = 400;
    Own().FY = 400;
    qel_Cursor->Reset();
    Sent();
  }
  void TearDown() override {
    qel_Cursor->Reset();
    CommandFixture::TearDown();
  }
  Tqel_Man& Own() { return *qel_Mans->MyRole; }
  // An NPC service run by the scene's effect queue, as an NPC's event
  // would run it.
  void RunService(int service) {
    TPelk_Effect& e = qel_SceneCtrl->AddEffect(&head_);
    e.FType = 19;
    e.FValueA = service;
    qel_SceneCtrl->Tick();
  }
  Tqel_Man* ManAt(int32_t id, int32_t x, int32_t y) {
    Tqel_Man* man = AddMan(id, "m" + std::to_string(id));
    man->FX = x;
    man->FY = y;
    return man;
  }
  TPelk_Object head_;
};

TEST_F(CommandAnswers, TheNpcsQuestionsAreAnsweredByThePanel) {
  // The paid divorce: no spouse needed, 138/18 alone.
  qel_Role1->FMoney = 3000000;
  RunService(83);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, AnswerGbk("你确定要离婚吗？"));
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{AnswerReq({138, 18})});

  // The explosive boat: 158/72 on OK, nothing on Cancel.
  RunService(133);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->CancelClick();
  EXPECT_TRUE(Sent().empty());
  RunService(133);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{AnswerReq({158, 72})});

  // Recording the arts written in a notebook: 152/5 on OK only.
  testsupport::TestItems items;
  items.Add(40787).Kind = 20;
  ASSERT_TRUE(qel_Role1->AddItem(40787, 0, 0, 0));
  qel_Role1->FMoney = 50000;
  for (bool ok : {false, true}) {
    RunService(57);
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, AnswerGbk("记录武功要花银两50000，要记录吗？"));
    ok ? qel_OKCancelForm->OkClick() : qel_OKCancelForm->CancelClick();
    EXPECT_EQ(Sent(), ok ? std::vector<std::string>{AnswerReq({152, 5})}
                         : std::vector<std::string>{});
  }
}

TEST_F(CommandAnswers, TheDivorceGoesToTheSpouseOnlineByHisId) {
  qel_Role1->FSpouseName.Assign(AnswerGbk("阿花"));
  qel_CommandForm->DivorceConfirmed(true, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{AnswerGbk("此人目前不在线上")});
  EXPECT_TRUE(Sent().empty());
  AddPlayer(0x01020304, AnswerGbk("阿花"));
  qel_CommandForm->DivorceConfirmed(false, 0);
  EXPECT_TRUE(Sent().empty()) << "cancelled";
  qel_CommandForm->DivorceConfirmed(true, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{AnswerReq({138, 11, 4, 3, 2, 1})});
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(CommandAnswers, TheMatchmakersPickSendsAnOnlinePlayerOtherThanOneself) {
  Tqel_Man* man = ManAt(0x0A0B, 450, 400);
  RunService(36);
  ASSERT_TRUE(qel_Cursor->PickArmed);
  EXPECT_EQ(qel_Cursor->Kind, 6);
  Hover(&Own());
  qel_Cursor->ClickAction();
  EXPECT_TRUE(Sent().empty()) << "not oneself";
  RunService(36);
  Hover(man);
  qel_Cursor->ClickAction();
  EXPECT_EQ(Sent(), std::vector<std::string>{AnswerReq({138, 14, 0x0B, 0x0A, 0, 0})});
}

TEST_F(CommandAnswers, TheSummonItemsPickAsksAPlayerCloseEnough) {
  // The distance is squared: 110 px gives 12100, one too far; 109 px
  // (11881) is near enough.
  Tqel_Man* far = ManAt(60, 510, 400);
  Tqel_Man* near = ManAt(61, 400, 509);
  struct Case {
    const char* name;
    Tqel_Man* target;
    uint16_t held;
    uint16_t worn;
    std::vector<std::string> sent;
    std::vector<std::string> notices;
  } cases[] = {
      {"too far", far, 23045, 0, {}, {AnswerGbk("距离太远")}},
      {"near",
       near,
       23046,
       0,
       {AnswerReq({155, 51, 61, 0, 0, 0, 0x06, 0x5A})},
       {AnswerGbk("询问讯息已送出，请耐心等候")}},
      {"a summon item worn already", near, 23045, 23046, {}, {}},
      {"the cursor holds no summon item", near, 101, 0, {}, {}},
      {"oneself", &Own(), 23045, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qel_Role1->FWorn[8].ItemCode = c.worn;
    // The cursor's own click on kind 101 arms the panel's pick; the next
    // click runs it.
    qel_Cursor->SetKind(101);
    Hover(nullptr);
    qel_Cursor->ClickAction();
    ASSERT_TRUE(qel_Cursor->PickArmed);
    qel_Cursor->ActionItem = c.held;
    Hover(c.target);
    qel_Cursor->ClickAction();
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(qel_Cursor->Kind, 0) << "the cursor is reset in every case";
  }
  qel_Role1->FWorn[8].ItemCode = 0;
}

TEST_F(CommandAnswers, ThePairingPickRunsThroughTheCursorAndMeasuresTheCircle) {
  qel_Role1->FSpouseId = 90;
  Own().SetBodyFigure(0x01);
  struct Case {
    const char* name;
    int32_t id;
    int32_t dx, dy;
    uint8_t figure;
    const char* notice;  // nullptr: the request goes out
  } cases[] = {
      {"85 aside and 40 below", 90, 85, 40, 0x81, nullptr},
      {"41 below", 90, 85, 41, 0x81, "对方要站在圈圈内"},
      {"86 aside", 90, -86, 0, 0x81, "对方要站在圈圈内"},
      {"squared distance 12101", 90, 110, 1, 0x81, "距离太远"},
      {"both men", 90, 10, 10, 0x02, "请选择适当人选"},
      {"not the spouse", 91, 10, 10, 0x81, "对方必须是自己的配偶"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tqel_Man* man = ManAt(c.id, 400 + c.dx, 400 + c.dy);
    man->SetBodyFigure(c.figure);
    // The server's start of the pairing leaves the cursor on kind 61; the
    // click on it arms the panel's pick, the next click runs it.
    qel_Cursor->SetKind(61);
    Hover(nullptr);
    qel_Cursor->ClickAction();
    ASSERT_TRUE(qel_Cursor->PickArmed);
    Sent();
    Hover(man);
    qel_Cursor->ClickAction();
    if (c.notice) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{AnswerGbk(c.notice)});
      EXPECT_EQ(Sent(), std::vector<std::string>{AnswerReq({163, 11})}) << "the pick ends";
    } else {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{AnswerGbk("爱的讯息已送出，请耐心等候")});
      EXPECT_EQ(Sent(), std::vector<std::string>{AnswerReq({163, 9, 90, 0, 0, 0})});
    }
    qel_Mans->RemoveMan(c.id);
    qel_Cursor->Reset();
  }

  // Aboard a ship the ships' places are measured, not the characters'.
  Own().FOnBoat = 1;
  Own().FBoatX = 1000;
  Own().FBoatY = 1000;
  Tqel_Man* spouse = ManAt(90, 2000, 2000);
  spouse->SetBodyFigure(0x81);
  spouse->FOnBoat = 1;
  for (const auto& [shipX, notice] :
       {std::pair<int32_t, const char*>{1080, nullptr}, {1200, "距离太远"}}) {
    spouse->FBoatX = shipX;
    spouse->FBoatY = 1000;
    qel_Cursor->Reset();
    qel_Cursor->SetKind(61);
    Hover(nullptr);
    qel_Cursor->ClickAction();
    Sent();
    Hover(spouse);
    qel_Cursor->ClickAction();
    const std::vector<std::string> notices = TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], AnswerGbk(notice ? notice : "爱的讯息已送出，请耐心等候")) << shipX;
    Sent();
  }
  Own().FOnBoat = 0;
  qel_Mans->RemoveMan(90);
  qel_Cursor->Reset();
}

TEST_F(CommandAnswers, SelfMadeArtSetsNameTheFirstNeedNotMet) {
  Tqel_Role& r = *qel_Role1;
  const auto meetSet2 = [&r] {
    r.FCombatExp = 10000000;
    r.FSpecialSkills[5].Level = 80;
    r.FFame = 5000;
    r.FJianghuExp = 5000;
    r.FComprehension = 50;
    r.FLearnPoints = 65200;
  };
  meetSet2();
  EXPECT_EQ(Tqel_CommandForm::CheckCustomArtSet(2), 0) << "equal values meet the need";
  EXPECT_EQ(Tqel_CommandForm::CheckCustomArtSet(1), 0);
  EXPECT_EQ(Tqel_CommandForm::CheckCustomArtSet(3), 1);
  r.FSpecialSkills[5].Level = 79;
  EXPECT_EQ(Tqel_CommandForm::CheckCustomArtSet(2), 2);
  // Each need in its order: the first unmet one answers.
  r.FCombatExp = 9999999;
  r.FFame = 0;
  EXPECT_EQ(Tqel_CommandForm::CheckCustomArtSet(2), 1);
  meetSet2();
  r.FFame = 4999;
  r.FLearnPoints = 0;
  EXPECT_EQ(Tqel_CommandForm::CheckCustomArtSet(2), 3);
  meetSet2();
  r.FJianghuExp = 4999;
  EXPECT_EQ(Tqel_CommandForm::CheckCustomArtSet(2), 4);
  meetSet2();
  r.FComprehension = 49;
  EXPECT_EQ(Tqel_CommandForm::CheckCustomArtSet(2), 5);
  meetSet2();
  r.FLearnPoints = 65199;
  EXPECT_EQ(Tqel_CommandForm::CheckCustomArtSet(2), 6);
}

TEST_F(CommandAnswers, SectLeaderTitlesAndSuccessionNameAnOnlineMember) {
  Own().Player()->FFactionId = 12;
  AddPlayer(0x0201, AnswerGbk("大弟子"))->FFactionId = 12;
  AddPlayer(0x0302, AnswerGbk("外人"))->FFactionId = 13;
  Tqel_TextInputForm& prompt = *qel_TextInputForm;
  const auto answer = [&prompt](const std::string& text) {
    prompt.FEditor->Text = text;
    prompt.OkClick();
  };
  qel_CommandForm->SectTitleTargetEntered(true, AnswerGbk("无人"));
  qel_CommandForm->SectTitleTargetEntered(true, AnswerGbk("外人"));
  qel_CommandForm->SectHandOverTargetEntered(true, AnswerGbk("外人"));
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{AnswerGbk("此人不在线上"), AnswerGbk("此人非本门派"),
                                      AnswerGbk("此人非本门派")}));
  EXPECT_TRUE(Sent().empty());

  // The title: a second prompt of at most 8 bytes, then 161/13 with the id
  // kept; the editor takes 16 bytes again.
  qel_CommandForm->SectTitleTargetEntered(true, AnswerGbk("大弟子"));
  ASSERT_TRUE(prompt.FAsking);
  EXPECT_EQ(prompt.FPrompt.Text, AnswerGbk("请输入要给门派弟子的封号"));
  EXPECT_EQ(prompt.FEditor->MaxLength, 8);
  answer(AnswerGbk("护法"));
  EXPECT_EQ(Sent(), std::vector<std::string>{AnswerReq({161, 13, 1, 2, 0, 0}) + AnswerGbk("护法")});
  EXPECT_EQ(prompt.FEditor->MaxLength, 16);

  // The succession: a question naming the member, then 161/6 with his id.
  qel_CommandForm->SectHandOverTargetEntered(true, AnswerGbk("大弟子"));
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, AnswerGbk("确定要把掌门的位置让给大弟子(会扣名声喔)"));
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{AnswerReq({161, 6, 1, 2, 0, 0})});
}

TEST_F(CommandAnswers, TheJointTrainingAnswerIsSentEitherWay) {
  qel_CommandForm->AnswerJointTraining(true, 0x0405);
  qel_CommandForm->AnswerJointTraining(false, 0x0405);
  EXPECT_EQ(Sent(), (std::vector<std::string>{AnswerReq({148, 2, 5, 4, 0, 0, 1}),
                                              AnswerReq({148, 2, 5, 4, 0, 0, 2})}));
}

uint32_t Le32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i)
    v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
  return v;
}

TEST_F(CommandAnswers, ThePrisonBreakFightsTheGuardUnderTheMouse) {
  Tqel_NPC guard;
  guard.FCode = 20001;
  guard.FNpcNo = 7;
  Hover(&guard);
  qel_CommandForm->StartPrisonBreakBattle();
  // The own man stops first (his standing place goes out), then the fight.
  const std::vector<std::string> sent = Sent();
  ASSERT_FALSE(sent.empty());
  const std::string& b = sent.back();
  ASSERT_EQ(b.size(), 28u);
  EXPECT_EQ(b[0], 48);
  EXPECT_EQ(Le32(b, 1), 100020001u) << "an NPC target";
  EXPECT_EQ(b.substr(5, 3), AnswerReq({1, 1, 0})) << "setting bytes 1..3";
  EXPECT_EQ(b[9], 0) << "setting byte 5";
  EXPECT_EQ(b[10], 1) << "battle kind 1";
  EXPECT_EQ(b.substr(19, 4), AnswerReq({0, 0, 7, 0})) << "0 and the guard's place";
  guard.FCode = 9999;
  qel_CommandForm->StartPrisonBreakBattle();
  Hover(nullptr);
  qel_CommandForm->StartPrisonBreakBattle();
  for (const std::string& body : Sent())
    EXPECT_NE(body[0], 48) << "no guard below 10000, nothing under the mouse";
}

TEST_F(CommandAnswers, TheSelfChallengeFightsOneselfOrGivesUp) {
  qel_SceneCtrl->FBattlePending = false;
  qel_CommandForm->SelfChallengeAnswered(true, 1);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], AnswerReq({150, 13, 1}));
  const std::string& b = sent[1];
  ASSERT_EQ(b.size(), 28u);
  EXPECT_EQ(Le32(b, 1), 0u) << "no target";
  EXPECT_EQ(b.substr(5, 6), AnswerReq({1, 1, 0, 9, 1, 3})) << "setting bytes 1..6";
  EXPECT_EQ(Le32(b, 11), 11002u) << "the challenge map";
  EXPECT_LT(Le32(b, 15), 65536u) << "the seed";
  EXPECT_EQ(b.substr(19, 4), std::string(4, '\0'));
  EXPECT_EQ(qel_CommandForm->FSelfMadeArtParam, 14) << "weapon type 1 allows class 14";
  EXPECT_TRUE(qel_SceneCtrl->FBattlePending);
  qel_SceneCtrl->FBattlePending = false;
  for (const auto& [type, weaponClass] :
       std::vector<std::pair<int, int>>{{0, 11}, {2, 12}, {3, 15}, {4, 13}, {11, 18}, {5, 0}}) {
    qel_CommandForm->SelfChallengeAnswered(true, type);
    EXPECT_EQ(qel_CommandForm->FSelfMadeArtParam, weaponClass) << type;
  }
  qel_SceneCtrl->FBattlePending = false;
  Sent();
  qel_CommandForm->SelfChallengeAnswered(false, 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{AnswerReq({150, 10})});
  EXPECT_FALSE(qel_SceneCtrl->FBattlePending);
}

}  // namespace
