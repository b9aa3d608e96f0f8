// The action page's teams, sect skills and services, the martial-art page
// and the emotes in the game stage the program builds: refusals in their
// order, the picks they arm and the requests they send.
#include <gtest/gtest.h>

#include "features/tablegames/dice/multi_dice.h"
#include "scene/games/scene_game.h"

#include "windows/command/command_fixture.h"

#include "app/shell/game_set.h"
#include "features/economy/text_input_form.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"
#include "windows/command/command_panel.h"
#include "windows/command/master_menus.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "windows/hud/bird_button.h"
#include "windows/hud/control_form.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/option_forms.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/group_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/map_view/map_ctrl.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/growth_service.h"
#include "world/world_services.h"

namespace {

std::string ActionGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string Req(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

class CommandActions : public CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    qel_SceneCtrl->FMapNo = 1300;
    PlayAsPlayer();
    Role().FJingMax = Role().FShenMax = 100;
    Role().FJing = Role().FShen = 100;
  }
  void TearDown() override {
    if (qel_MorvForm) qel_MorvForm->CloseForm();
    CommandFixture::TearDown();
  }
  Tqel_Role& Role() { return *qel_Role1; }
  Tqel_Man& Own() { return *qel_Mans->MyRole; }
  void SetSect(uint16_t sect) { Own().Player()->FFactionId = sect; }
  void Run(int32_t number) {
    qel_Cursor->Reset();
    RunNumbered(number);
  }
  // One command's answer: its notices, the pick's cursor kind (0 when no
  // pick is armed) and the requests sent.
  struct Answer {
    std::vector<std::string> notices;
    int pick = 0;
    std::vector<std::string> sent;
    bool operator==(const Answer&) const = default;
  };
  Answer RunFor(int32_t number) {
    Run(number);
    Answer a;
    a.notices = TakeNotices();
    a.pick = qel_Cursor->PickArmed ? qel_Cursor->Kind : 0;
    a.sent = Sent();
    return a;
  }
  void LeadTeamOf(int32_t member) {
    const int slot = qel_Groups->AddGroup(Own().FRoleID, "team");
    ASSERT_GE(slot, 0);
    qel_Groups->GetGroup(slot)->AddMember(*AddMan(member, "m"));
  }
};

TEST_F(CommandActions, TeamCommandsRefuseInOrderAndLeaveOrDisbandByRank) {
  // Not leading a team.
  EXPECT_EQ(RunFor(2009).notices, std::vector<std::string>{ActionGbk("你不是队长")});
  EXPECT_EQ(RunFor(2010).notices, std::vector<std::string>{ActionGbk("你不是队长")});
  EXPECT_EQ(RunFor(2016).notices, std::vector<std::string>{ActionGbk("非队长或无队员")});
  // Leaving without a team sends nothing.
  EXPECT_EQ(RunFor(2011), Answer{});
  // The form-a-team prompt, refused on a no-fight map first.
  qel_SceneCtrl->FMapNo = 6460;
  EXPECT_EQ(RunFor(2008).notices, std::vector<std::string>{ActionGbk("此场景不能使用此指令")});
  qel_SceneCtrl->FMapNo = 1300;
  RunFor(2008);
  EXPECT_TRUE(qel_TextInputForm->Visible);
  qel_TextInputForm->CancelClick();

  LeadTeamOf(60001);
  ASSERT_TRUE(Own().FIsLeader);
  EXPECT_EQ(RunFor(2008).notices, std::vector<std::string>{ActionGbk("无法组队")});
  EXPECT_EQ(RunFor(2009).pick, 6);
  EXPECT_EQ(RunFor(2010).pick, 6);
  // Team fun: a status bit refuses, then the dice game request (125, 2).
  Own().FStatus = 1;
  EXPECT_EQ(RunFor(2016).notices, std::vector<std::string>{ActionGbk("目前无法进行康乐活动")});
  Own().FStatus = 0;
  EXPECT_EQ(RunFor(2016).sent, std::vector<std::string>{Req({125, 2})});
  // A running team dice game holds both the leave and the disband.
  // (154/3 opens it; the commands are asked back on the map's scene kind.)
  Dispatch(154, std::string("\x03", 1));
  ASSERT_NE(qel_MultiDiceHandle, nullptr);
  qel_SceneCtrl->FSceneKind = 0;
  EXPECT_EQ(RunFor(2011), Answer{});
  EXPECT_EQ(RunFor(2012), Answer{});
  FreeMultiDiceGame();
  // The leader disbands (39) by either command; not in scene kind 4.
  EXPECT_EQ(RunFor(2011).sent, std::vector<std::string>{Req({39})});
  qel_SceneCtrl->FSceneKind = 4;
  EXPECT_EQ(RunFor(2012), Answer{});
  qel_SceneCtrl->FSceneKind = 0;
  EXPECT_EQ(RunFor(2012).sent, std::vector<std::string>{Req({39})});
  // A member leaves (41).
  Own().FIsLeader = false;
  EXPECT_EQ(RunFor(2011).sent, std::vector<std::string>{Req({41})});
  Own().FIsLeader = true;
}

// The server closes safe trade for a while (50/71 with 1) and opens it
// again (with 2): closed, the command does nothing at all.
TEST_F(CommandActions, SafeTradeDoesNothingWhileTheServerHasItClosed) {
  const Answer open = RunFor(8004);
  ASSERT_NE(open, Answer{});
  qel_Cursor->Reset();
  Dispatch(50, std::string("\x47\x01", 2));
  EXPECT_EQ(RunFor(8004), Answer{});
  Dispatch(50, std::string("\x47\x02", 2));
  EXPECT_EQ(RunFor(8004), open);
}

TEST_F(CommandActions, SectSkillsAskTheirSectAndAFifthOfJingAndShen) {
  struct Case {
    int32_t command;
    int32_t map;
    uint16_t sect;
    uint16_t jing, shen;
    const char* notice;  // null: the pick is armed
    int pick;
  };
  const Case cases[] = {
      {2013, 9601, 32, 100, 100, "总坛内无法威吓", 0},
      {2013, 21000, 32, 100, 100, "玩家的家内无法威吓", 0},
      {2013, 1300, 31, 100, 100, "你不具备此项技能", 0},
      {2013, 1300, 32, 19, 100, "精不足", 0},
      {2013, 1300, 32, 20, 19, "神不足", 0},
      {2013, 1300, 32, 20, 20, nullptr, 6},
      {2015, 1300, 10, 100, 100, "非丐帮", 0},
      {2015, 1300, 26, 0, 0, nullptr, 45},
      {2020, 1300, 26, 100, 100, "非少林弟子", 0},
      {2020, 1300, 10, 100, 10, "神不足", 0},
      {2020, 1300, 10, 20, 20, nullptr, 45},
  };
  for (const Case& c : cases) {
    qel_SceneCtrl->FMapNo = static_cast<uint16_t>(c.map);
    SetSect(c.sect);
    Role().FJing = c.jing;
    Role().FShen = c.shen;
    const Answer a = RunFor(c.command);
    const std::vector<std::string> notices =
        c.notice ? std::vector<std::string>{ActionGbk(c.notice)} : std::vector<std::string>{};
    EXPECT_EQ(a.notices, notices) << c.command << " on " << c.map;
    EXPECT_EQ(a.pick, c.pick) << c.command << " on " << c.map;
  }
  // The begging and alms cursor is the hand picture.
  EXPECT_EQ(qel_Cursor->SlotFile(45), "cursor\\cur48_01.ani");
  // A team refuses the intimidation after the jing and shen tests.
  SetSect(32);
  LeadTeamOf(60002);
  EXPECT_EQ(RunFor(2013).notices, std::vector<std::string>{ActionGbk("组队不能威吓")});
}

TEST_F(CommandActions, ServicesOfSpousesServantsAndBookBoys) {
  // Affection: exactly 150 px from an edge is far enough, 149 is not.
  qel_MapCtrl->SetMapSize(2000, 1500);
  Role().FSex = 1;
  Role().FJing = 50;
  Own().SetX(150);
  Own().SetY(1350);
  EXPECT_EQ(RunFor(2027).sent, std::vector<std::string>{Req({163, 13})});
  Own().SetX(149);
  EXPECT_EQ(RunFor(2027).notices, std::vector<std::string>{ActionGbk("此位置不行")});
  // Aboard a ship the ship's place is measured, not the character's.
  Own().FOnBoat = 1;
  Own().FBoatX = 150;
  Own().FBoatY = 1350;
  EXPECT_EQ(RunFor(2027).sent, std::vector<std::string>{Req({163, 13})});
  Own().FBoatY = 1351;
  Own().SetX(700);
  EXPECT_EQ(RunFor(2027).notices, std::vector<std::string>{ActionGbk("此位置不行")});
  Own().FOnBoat = 0;
  Own().SetX(149);
  Role().FJing = 49;
  EXPECT_EQ(RunFor(2027).notices, std::vector<std::string>{ActionGbk("精不足,无法使用")});
  Role().FJing = 100;
  Role().FStatus[9] = 31;
  EXPECT_EQ(RunFor(2027).notices, std::vector<std::string>{ActionGbk("昏迷中......")});
  Role().FStatus[9] = 0;

  // Book boys: 1000 in money hires, 999 does not; the dismissal once.
  Role().FMoney = 999;
  EXPECT_EQ(RunFor(2036).notices, std::vector<std::string>{ActionGbk("金钱不足 无法雇用书僮")});
  Role().FMoney = 1000;
  EXPECT_EQ(RunFor(2036).sent, std::vector<std::string>{Req({158, 55, 1})});
  EXPECT_EQ(RunFor(2036).notices, std::vector<std::string>{ActionGbk("已经有雇用书僮了")});
  EXPECT_EQ(RunFor(2037).sent, std::vector<std::string>{Req({158, 55, 2})});
  EXPECT_EQ(RunFor(2037), Answer{});

  // A merchant figure's servant: the dismissal always goes out, with its
  // line only when a servant was hired.
  ASSERT_NE(qel_RoleSkillService, nullptr) << "the game stage keeps the advanced skills";
  Own().SetBodyFigure(12);
  EXPECT_EQ(RunFor(2034), (Answer{{}, 0, {Req({158, 53})}}));
  EXPECT_EQ(RunFor(2033), (Answer{{ActionGbk("已经成功雇用仆人了")}, 0, {Req({158, 52})}}));
  EXPECT_EQ(RunFor(2033).notices, std::vector<std::string>{ActionGbk("已经有雇用仆人了")});
  EXPECT_EQ(RunFor(2034), (Answer{{ActionGbk("脚夫功能已取消")}, 0, {Req({158, 53})}}));

  // Other figures hire a porter: a porter-free map refuses; elsewhere the
  // storage menu opens and the query goes out.
  Own().SetBodyFigure(1);
  qel_SceneCtrl->FMapNo = 9120;
  EXPECT_EQ(RunFor(2033).notices, std::vector<std::string>{ActionGbk("此处不可使用脚夫指令")});
  qel_SceneCtrl->FMapNo = 1300;
  EXPECT_EQ(RunFor(2033).sent, std::vector<std::string>{Req({158, 37})});
  ASSERT_TRUE(qel_MorvForm->FShown);
  EXPECT_EQ(qel_MorvForm->FTitle, ActionGbk("请选择要存放的方式"));
  EXPECT_EQ(qel_MorvForm->FLines,
            (std::vector<std::string>{ActionGbk("1.存放钱庄"), ActionGbk("2.存放保险箱")}));
  // Without a porter the dismissal does nothing.
  EXPECT_EQ(RunFor(2034), Answer{});
}

TEST_F(CommandActions, TheMartialArtPageAndTheEmotes) {
  // Inner-power training: a designated inner art, qi above 11, jing and
  // shen at least half, some basic inner power; then request 98 once in 5 s.
  Role().FEquippedKongfu[5] = 0;
  EXPECT_EQ(RunFor(3000).notices, std::vector<std::string>{ActionGbk("请在武功灯笼先指定使用内功")});
  Role().FEquippedKongfu[5] = 1101;
  Role().FQi = 11;
  EXPECT_EQ(RunFor(3000).notices, std::vector<std::string>{ActionGbk("气不足")});
  Role().FQi = 12;
  Role().FJing = 49;
  EXPECT_EQ(RunFor(3000).notices, std::vector<std::string>{ActionGbk("精或神比例不足")});
  Role().FJing = 50;  // exactly half passes
  Role().FSpecialSkills[5] = SkillRecord{};
  EXPECT_EQ(RunFor(3000).notices, std::vector<std::string>{ActionGbk("基本内功不足")});
  Role().FSpecialSkills[5].Exp = 1;
  const Answer trained = RunFor(3000);
  ASSERT_EQ(trained.sent.size(), 1u);
  EXPECT_EQ(trained.sent[0].substr(0, 2), Req({98, 1}));
  EXPECT_EQ(RunFor(3000), Answer{}) << "a second training within 5 s";
  qel_NowTime += 5000;
  EXPECT_EQ(RunFor(3000).sent.size(), 1u);

  // The talismans: making needs 30 inner power, dispelling 40, and an art
  // of the pair at level 60.
  EXPECT_EQ(RunFor(3007).notices, std::vector<std::string>{ActionGbk("天山六阳掌等级不足")});
  Role().SetKongfu(3616, 60, 0);
  Role().FInnerPower = 30;
  RunFor(3007);
  EXPECT_EQ(qel_Cursor->Kind, 40);
  EXPECT_TRUE(qel_Cursor->ActionMode);
  EXPECT_EQ(RunFor(3008).notices, std::vector<std::string>{ActionGbk("内力不足")});
  Role().FInnerPower = 40;
  EXPECT_EQ(RunFor(3008).pick, 6);
  EXPECT_EQ(RunFor(3010).notices, std::vector<std::string>{ActionGbk("北冥逍遥掌等级不足")});

  // Emotes: 4023 does nothing; the others keep their number for the pick,
  // which shows the emote and tells the men in view.
  EXPECT_EQ(RunFor(4023), Answer{});
  EXPECT_EQ(RunFor(4022).pick, 7);
  EXPECT_EQ(qel_CommandForm->FEmoteNumber, 22);
  EXPECT_EQ(RunFor(4024).pick, 7);
  EXPECT_EQ(qel_CommandForm->FEmoteNumber, 24);
  Tqel_Man* other = AddMan(60003, "x");
  other->SetX(Own().GetX() + 40);
  other->SetY(Own().GetY());
  qel_MenuHandler->Hovered = other;
  qel_CommandForm->PlayEmoteAtTarget();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 6), Req({17, 0x63, 0xEA, 0, 0, 24}));
}

// The rapport commands: the pick asks a free man (144, 1 + his id), the
// cancel asks first (144, 4), the cultivation goes at once (144, 3).
TEST_F(CommandActions, RapportAsksAPickedManAndItsCancelAsksFirst) {
  Tqel_Man* other = AddMan(60005, "y");
  EXPECT_EQ(RunFor(3004).pick, 7);
  qel_MenuHandler->Hovered = other;
  qel_Cursor->ClickAction();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({144, 1, 0x65, 0xEA, 0, 0})});
  // Nor can oneself.
  RunFor(3004);
  qel_MenuHandler->Hovered = &Own();
  qel_Cursor->ClickAction();
  EXPECT_TRUE(Sent().empty());
  qel_MenuHandler->Hovered = nullptr;

  EXPECT_EQ(RunFor(3005), Answer{});
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, ActionGbk("您确定要取消合体对象"));
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({144, 4})});
  EXPECT_EQ(RunFor(3006).sent, std::vector<std::string>{Req({144, 3})});
}

// A made talisman runs on the scene's action clock: when it is up the
// frame loop tells the server (148, 11 for the life-and-death talisman,
// 148, 22 for the mystic-ice one).
TEST_F(CommandActions, AMadeTalismanEndsOnTheScenesActionClock) {
  Role().FInnerPower = 30;
  Role().SetKongfu(3616, 60, 0);
  Role().SetKongfu(1337, 60, 0);
  struct Case {
    int32_t command;
    int kind;
    int endKind;
  };
  for (const Case& c : {Case{3007, 40, 11}, Case{3009, 41, 22}}) {
    SCOPED_TRACE(c.command);
    RunFor(c.command);
    EXPECT_EQ(qel_Cursor->Kind, c.kind);
    qel_SceneCtrl->Tick();
    EXPECT_TRUE(Sent().empty()) << "nothing before the clock is up";
    qel_NowTime += 5001;
    qel_SceneCtrl->Tick();
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(0, 2), Req({148, c.endKind}));
  }
}

// Practising the arts waits while the cursor or the scene is busy.
TEST_F(CommandActions, PractisingTheArtsWaitsForABusyScene) {
  ASSERT_NE(qel_GrowthService, nullptr);
  qel_SceneCtrl->FEffectBusy = true;
  EXPECT_EQ(RunFor(3001), Answer{});
  EXPECT_EQ(qel_GrowthService->TrainingWindow(), nullptr);
  qel_SceneCtrl->FEffectBusy = false;
  RunFor(3001);
  EXPECT_NE(qel_GrowthService->TrainingWindow(), nullptr);
}

// The panel the game stage builds answers the men list: when the own role's
// master is first listed near him, the own man bows (emote 27) before the
// men in view, once.
TEST_F(CommandActions, TheMasterComingNearIsBowedToOnce) {
  qel_Role1->FMasterId = 60005;
  Tqel_Man* master = AddMan(60005, "m");
  master->NowMap = Own().NowMap;
  master->SetX(Own().GetX() + 60);
  master->SetY(Own().GetY() + 40);
  qel_MapCtrl->CenterViewOn(Own().GetX(), Own().GetY());
  qel_MapCtrl->DrawWorld();
  std::vector<std::string> emotes;
  for (const std::string& b : Sent())
    if (!b.empty() && b[0] == 17) emotes.push_back(b);
  ASSERT_EQ(emotes.size(), 1u);
  EXPECT_EQ(emotes[0].substr(0, 6), Req({17, 0x65, 0xEA, 0, 0, 27}));
  EXPECT_TRUE(CommandPanel().TeamEmoteSent);
  qel_MapCtrl->DrawWorld();
  for (const std::string& b : Sent()) EXPECT_NE(b[0], 17) << "bowed twice";
}

TEST_F(CommandActions, OrganisationCommandsByRankWithTheirQueryClock) {
  ASSERT_NE(qel_Orgs, nullptr);
  // Not a member yet.
  EXPECT_EQ(RunFor(5016).notices, std::vector<std::string>{ActionGbk("你未加入组织")});
  EXPECT_EQ(RunFor(5020).notices,
            std::vector<std::string>{ActionGbk("你不属于任何组织,无法使用此功能")});
  // Founding: fame above 149, then 30 recommendations; 25 shows the 5 still
  // missing.
  Role().FFame = 149;
  EXPECT_EQ(RunFor(5001).notices, std::vector<std::string>{ActionGbk("名声要150以上")});
  Role().FFame = 150;
  Role().FRecommendValue = 25;
  EXPECT_EQ(RunFor(5001).notices, std::vector<std::string>{ActionGbk("举荐值尚少") + "5"});

  // A leader of organisation 33, which owns no headquarters.
  Own().Player()->FOrgId = 33;
  const int slot = qel_Orgs->AddOrg(33);
  ASSERT_GE(slot, 0);
  qel_Orgs->GetOrg(slot)->FMembers[0] = qel_Role1->FRoleId;
  qel_Orgs->GetOrg(slot)->FPosts[0] = 1;
  ASSERT_EQ(qel_Orgs->GetOwnOrgPost(), 1);
  EXPECT_EQ(RunFor(5016).notices, std::vector<std::string>{ActionGbk("帮主不能脱离组织")});
  EXPECT_EQ(RunFor(5028).notices,
            std::vector<std::string>{ActionGbk("未拥有总坛,或未升级,不能使用此指令")});
  // The query clock: 5021 then 5019 within a second is dropped; 5024 waits
  // two seconds from the last query.
  qel_NowTime += 10000;
  EXPECT_EQ(RunFor(5021).sent, (std::vector<std::string>{Req({36, 5, 1}), Req({81, 2})}));
  qel_CommandForm->FOrgQueryTime += 1;  // the next command runs 999 ms after it
  EXPECT_EQ(RunFor(5019), Answer{});
  EXPECT_EQ(RunFor(5019).sent, std::vector<std::string>{Req({81, 4})});
  // The organisation report shares the clock.
  qel_CommandForm->FOrgQueryTime += 1;
  EXPECT_EQ(RunFor(5022), Answer{});
  EXPECT_EQ(RunFor(5022).sent, std::vector<std::string>{Req({140})});
  qel_SceneCtrl->FSceneKind = 6;
  EXPECT_EQ(RunFor(5024), Answer{}) << "one second after the last query";
  RunFor(5024);
  EXPECT_EQ(qel_Cursor->Kind, 65);
  EXPECT_EQ(qel_Cursor->SlotFile(65), "cursor\\cur40_02.ani");
  qel_SceneCtrl->FSceneKind = 0;

  // Dissolving asks the password in the masked editor, sends it as typed
  // and leaves nothing in the dialog.
  RunFor(5027);
  ASSERT_TRUE(qel_TextInputForm->FPasswordEditor->Visible);
  EXPECT_FALSE(qel_TextInputForm->FEditor->Visible);
  qel_TextInputForm->FPasswordEditor->Text = "abc123";
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({79, 2, 'a', 'b', 'c', '1', '2', '3'})});
  EXPECT_TRUE(qel_TextInputForm->FPasswordEditor->Text.empty());
  // An empty password goes as well (the server refuses it); Cancel sends
  // nothing.
  RunFor(5027);
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({79, 2})});
  RunFor(5027);
  qel_TextInputForm->FPasswordEditor->Text = "abc123";
  qel_TextInputForm->CancelClick();
  EXPECT_TRUE(Sent().empty());
  // The next plain question shows the plain editor again.
  RunFor(5003);
  EXPECT_TRUE(qel_TextInputForm->FEditor->Visible);
  EXPECT_FALSE(qel_TextInputForm->FPasswordEditor->Visible);
  qel_TextInputForm->CancelClick();

  // Mailing all members asks first; on OK the control bar's mail bird goes
  // to its writing state and request 84 is sent.
  ASSERT_NE(qel_ControlForm, nullptr);
  ASSERT_NE(qel_ControlForm->FMailBird, nullptr);
  RunFor(5011);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text,
            ActionGbk("寄信给全组织人员，每人每封信需花费组织的钱一百两，确定要寄给全组织人员吗？"));
  EXPECT_EQ(qel_ControlForm->FMailBird->FMailWindowState, 0);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(qel_ControlForm->FMailBird->FMailWindowState, 3);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({84})});
}

TEST_F(CommandActions, TheMastersMenuListsApprenticesAndItsPicksSendRequest153) {
  // Apprentices 60011 "Ab" and 60012 "Cd", then an empty record, then one
  // the list never reaches.
  const auto put = [&](size_t at, int32_t id, const std::string& name) {
    auto& r = Role().FApprentices[at];
    r.fill(0);
    for (int i = 0; i < 4; ++i) r[static_cast<size_t>(i)] = static_cast<uint8_t>(id >> (8 * i));
    r[4] = static_cast<uint8_t>(name.size());
    for (size_t i = 0; i < name.size(); ++i) r[5 + i] = static_cast<uint8_t>(name[i]);
  };
  put(0, 60011, "Ab");
  put(1, 60012, "Cd");
  put(3, 60014, "Ef");
  TMorv_Form& menu = *qel_MorvForm;
  // Expelling: without a sect the fame test is skipped.
  SetSect(0);
  Role().FFame = 10;
  menu.MasterMenuChoice(6);
  ASSERT_TRUE(menu.FShown);
  EXPECT_EQ(menu.FLines, (std::vector<std::string>{"Ab", "Cd"}));
  menu.OnLineClick(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({153, 9, 0x6C, 0xEA, 0, 0})});
  // With a sect it needs a fame of 2000.
  SetSect(12);
  menu.CloseForm();
  menu.MasterMenuChoice(6);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ActionGbk("名声低于2000不能开除徒弟")});
  // A warning letter goes by name.
  menu.MasterMenuChoice(4);
  menu.OnLineClick(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({153, 10, 'A', 'b'})});
  // Taking an apprentice waits for the teaching set-up and the switch.
  menu.MasterMenuChoice(3);
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{ActionGbk("你已经达到师父的条件 但你还没有设定武功传授")});
  CommandWindows().TeachingSetUp = [] { return true; };
  // The master-and-apprentice switch of the player's options.
  ASSERT_TRUE(CommandWindows().OptionByte) << "the stage answers the options store";
  qel_GameSet->Option(84) = 0;
  menu.MasterMenuChoice(3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ActionGbk("请先打开师徒关系开关")});
  qel_GameSet->Option(84) = 1;
  menu.MasterMenuChoice(3);
  ASSERT_TRUE(qel_Cursor->PickArmed);
  // The pick: oneself does nothing, an apprentice is refused, another
  // player is asked (153 sub 8).
  qel_MenuHandler->Hovered = &Own();
  qel_Cursor->ClickAction();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
  Tqel_Man* pupil = AddMan(60012, "Cd");
  qel_MenuHandler->Hovered = pupil;
  TakeApprenticePicked();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ActionGbk("他已经是你的徒弟了")});
  Tqel_Man* stranger = AddMan(60020, "Gh");
  qel_MenuHandler->Hovered = stranger;
  TakeApprenticePicked();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({153, 8, 0x74, 0xEA, 0, 0})});
  // Finding a master by name: the own name is refused (the own record is
  // given one: an empty name finds nobody).
  Own().Player()->SetName("Ab");
  MasterNameEntered(true, Own().Player()->GetName());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ActionGbk("不能查询自己")});
  MasterNameEntered(true, "Gh");
  EXPECT_EQ(Sent(), (std::vector<std::string>{Req({153, 20, 0x74, 0xEA, 0, 0}),
                                              Req({153, 6, 0x74, 0xEA, 0, 0})}));
}

TEST_F(CommandActions, LeavingTheSectAndDeletingTheRoleAskTheirPasswordConfirmation) {
  SetSect(0);
  EXPECT_EQ(RunFor(8000).notices, std::vector<std::string>{ActionGbk("你不属于任何门派")});
  SetSect(12);
  RunFor(8000);
  ASSERT_NE(qel_DeleteRoleForm, nullptr);
  EXPECT_TRUE(qel_DeleteRoleForm->Visible);
  EXPECT_EQ(qel_DeleteRoleForm->FKind, 2) << "the confirmation of leaving the sect";
  qel_DeleteRoleForm->SetVisible(false);
  qel_SceneCtrl->FMapNo = 7110;
  EXPECT_EQ(RunFor(8002).notices, std::vector<std::string>{ActionGbk("此地无法拍卖")});
  EXPECT_EQ(RunFor(8014).notices, std::vector<std::string>{ActionGbk("身上没有喜帖")});
}

TEST_F(CommandActions, TheMarriageWarningsPickAsksThePlayerPointedAt) {
  ASSERT_EQ(qel_PartnerPick, &PanelPartnerPick) << "the panel installs the role's partner pick";
  Role().OnMarriageWarningAnswer(true, 1);
  ASSERT_TRUE(qel_Cursor->PickArmed);
  TakeNotices();
  Tqel_Man* merchant = AddMan(60031, "m");
  merchant->SetBodyFigure(12);
  Hover(merchant);
  qel_CommandForm->PickMarriagePartner();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ActionGbk("选择的对象无法联姻")});
  Tqel_Man* bride = AddMan(60032, "b");
  bride->SetBodyFigure(130);
  Hover(bride);
  qel_Cursor->ClickAction();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({138, 6, 0x80, 0xEA, 0, 0})});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{ActionGbk("讯息已送出等待回应")});
}

}  // namespace

namespace {

// The alliance and its end ask the organisation's name in the dialog with
// the organisations' drop-down; the auction look-up in the one with the
// look-up file's names. An open dialog leaves a second command without a
// question, and the answer reaches the panel once.
TEST_F(CommandActions, OrganisationNamesAndTheLookUpAskThroughTheDropDownDialog) {
  Own().Player()->FOrgId = 33;
  const int slot = qel_Orgs->AddOrg(33);
  ASSERT_GE(slot, 0);
  qel_Orgs->GetOrg(slot)->FMembers[0] = qel_Role1->FRoleId;
  qel_Orgs->GetOrg(slot)->FPosts[0] = 1;
  ASSERT_NE(qel_DropDownTextInput, nullptr);
  RunFor(5007);
  ASSERT_NE(qel_MorvTextInputForm, nullptr);
  TMorv_TextInputForm& dialog = *qel_MorvTextInputForm;
  EXPECT_EQ(dialog.FKind, TDropDownKind::Organisations);
  EXPECT_EQ(dialog.FPrompt, ActionGbk("请输入欲结盟的组织名字"));
  RunFor(5008);
  EXPECT_EQ(qel_MorvTextInputForm, &dialog) << "the open dialog keeps its question";
  EXPECT_EQ(dialog.FPrompt, ActionGbk("请输入欲结盟的组织名字"));
  dialog.FEditor->SetText("Foe");
  dialog.OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x88\x04") + "Foe"});
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_MorvTextInputForm, nullptr);

  RunFor(5008);
  ASSERT_NE(qel_MorvTextInputForm, nullptr);
  qel_MorvTextInputForm->CancelClick();
  EXPECT_TRUE(Sent().empty());
  qel_MenuHandler->ProcessQueues();

  qel_Role1->FMoney = 20000;
  RunFor(8017);
  ASSERT_NE(qel_MorvTextInputForm, nullptr);
  EXPECT_EQ(qel_MorvTextInputForm->FKind, TDropDownKind::LookUp);
  qel_MorvTextInputForm->FEditor->SetText(" 0 ");
  qel_MorvTextInputForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Req({148, 17, 0, 0})});
  qel_MenuHandler->ProcessQueues();
}

}  // namespace

#include "foundation/text/common_ini.h"
#include "gui/text/qel_chinese_fonts.h"
#include "platform/ini.h"
#include "sampledata/font_writer.h"

namespace {

// The script switch (command 8033) with both scripts' fonts installed and a
// setting file beside the program, the way the program started from it.
class ScriptSwitch : public CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    const sampledata::TFontImages blank = sampledata::BlankFontImages();
    sampledata::WriteFontFiles(dir_.str(), 0, blank);
    sampledata::WriteFontFiles(dir_.str(), 1, blank);
  }
  void TearDown() override {
    ChineseType = 0;
    qel_ChineseType = 0;
    ReleaseFonts();
    CommandFixture::TearDown();
  }
  static int32_t Stored() {
    return plat::IniFile(qel_VevivPath + "GameSetting.ini")
        .ReadInteger("ChineseTranslate", "ChineseType", -1);
  }
};

TEST_F(ScriptSwitch, AnUnknownValueTurnsTraditionalThenSimplifiedAndTheChoiceOutlivesShutdown) {
  ASSERT_TRUE(plat::WriteWholeFile(qel_VevivPath + "GameSetting.ini",
                                   "[ChineseTranslate]\r\nChineseType=2\r\n"));
  InitCommonIni();
  ASSERT_EQ(ChineseType, 2);
  EXPECT_FALSE(IsSimplifiedChinese(false));

  const size_t mark = MessageMark();
  RunNumbered(8033);
  EXPECT_EQ(MessagesSince(mark),
            std::vector<std::string>{plat::Utf8ToGbk(
                "系统讯息: 已转化为繁体汉字,部分功能需要重启后游戏后才能生效！")});
  EXPECT_EQ(ChineseType, 1);
  EXPECT_EQ(qel_ChineseType, 1);
  EXPECT_FALSE(IsSimplifiedChinese(false));
  EXPECT_EQ(Stored(), 1);

  RunNumbered(8033);
  EXPECT_EQ(LastMessage(), plat::Utf8ToGbk(
                               "系统讯息: 已转化为简体汉字,部分功能需要重启后游戏后才能生效！"));
  EXPECT_EQ(ChineseType, 0);
  EXPECT_EQ(qel_ChineseType, 0);
  EXPECT_TRUE(IsSimplifiedChinese(false));
  // The main window's shutdown saves the choice: the switch is not undone.
  SaveChineseType();
  EXPECT_EQ(Stored(), 0);
}

}  // namespace
