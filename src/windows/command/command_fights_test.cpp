// The fights of the command panel in the game stage the program builds:
// the refusals of the attack command in their order, the attack pick on a
// player, an NPC and a monster with its questions, the call to fight, the
// join and watch picks, and the help call inside a battle.
#include <gtest/gtest.h>

#include <memory>

#include "windows/command/command_fixture.h"
#include "tests/support/bytes.h"

#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"
#include "windows/command/command_panel.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/man/followers.h"
#include "world/man/man_manager.h"
#include "world/npcs/hunters.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"

namespace {

std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The fields of a battle request (48) the picks choose.
struct FightRequest {
  uint32_t Target = 0;
  std::array<uint8_t, 5> Params{};
  uint8_t Kind = 0;
  uint32_t Map = 0;
  uint16_t WordA = 0, WordB = 0;
  bool operator==(const FightRequest&) const = default;
};

uint32_t U32At(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

std::ostream& operator<<(std::ostream& os, const FightRequest& r) {
  os << "target " << r.Target << " params";
  for (uint8_t p : r.Params) os << ' ' << int{p};
  return os << " kind " << int{r.Kind} << " map " << r.Map << " words " << r.WordA << ','
            << r.WordB;
}

class CommandFights : public CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    qel_SceneCtrl->FMapNo = 1300;
    PlayAsPlayer();
    savedNpcs = qel_NPCManager;
    qel_NPCManager = &npcs;
    savedHunters = qel_HunterManager;
    qel_HunterManager = &hunters;
  }
  void TearDown() override {
    Hover(nullptr);
    npcs.Clear();
    hunters.Clear();
    qel_HunterManager = savedHunters;
    qel_NPCManager = savedNpcs;
    CommandFixture::TearDown();
  }
  void Run(int32_t number) { RunNumbered(number); }
  // The battle requests sent since the last call.
  std::vector<FightRequest> Fights() {
    std::vector<FightRequest> out;
    for (const std::string& b : Sent()) {
      if (b.empty() || static_cast<uint8_t>(b[0]) != 48 || b.size() < 24) continue;
      FightRequest r;
      r.Target = U32At(b, 1);
      for (size_t i = 0; i < 5; ++i) r.Params[i] = static_cast<uint8_t>(b[5 + i]);
      r.Kind = static_cast<uint8_t>(b[10]);
      r.Map = U32At(b, 11);
      r.WordA =
          static_cast<uint16_t>(static_cast<uint8_t>(b[19]) | static_cast<uint8_t>(b[20]) << 8);
      r.WordB =
          static_cast<uint16_t>(static_cast<uint8_t>(b[21]) | static_cast<uint8_t>(b[22]) << 8);
      out.push_back(r);
    }
    return out;
  }
  Tqel_NPC& Npc(int16_t no, uint16_t code, uint8_t sect) {
    Tqel_NPC& n = *npcs.NpcAt(npcs.AddNpc(no, code, "npc"));
    n.FSect = sect;
    return n;
  }
  // The man stands where the own man can walk to him.
  Tqel_Man* Fighter(int32_t id) {
    Tqel_Man* m = AddMan(id, Gbk("对手"));
    m->NowMap = qel_Mans->MyRole->NowMap;
    m->SetX(qel_Mans->MyRole->GetX() + 32);
    m->SetY(qel_Mans->MyRole->GetY());
    return m;
  }

  Tqel_NPCManager npcs;
  Tqel_HunterManager hunters;

 private:
  Tqel_NPCManager* savedNpcs = nullptr;
  Tqel_HunterManager* savedHunters = nullptr;
};

TEST_F(CommandFights, TheAttackCommandRefusesInItsOrderThenArmsThePick) {
  struct Case {
    int32_t map;
    const char* notice;
  };
  const Case cases[] = {
      {2700, "比武场内只能切磋"}, {64, "武林大会中无法PK"}, {6460, "此场景不能使用此指令"},
      {9601, "总坛内无法战斗"},   {2885, "总坛内无法战斗"}, {21000, "玩家的家内无法战斗"},
      {1706, "此处不能私自战斗"},
  };
  for (const Case& c : cases) {
    qel_SceneCtrl->FMapNo = static_cast<uint16_t>(c.map);
    Run(2000);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk(c.notice)}) << c.map;
    EXPECT_FALSE(qel_Cursor->PickArmed) << c.map;
  }
  qel_SceneCtrl->FMapNo = 1300;
  qel_Mans->MyRole->FAction = kManDown2;
  Run(2000);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("目前无法攻击别人")});
  qel_Mans->MyRole->FAction = 0;
  Run(2000);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(qel_Cursor->PickArmed);
  EXPECT_EQ(qel_Cursor->Kind, 10);
}

// The boarding reply (186/30) makes the own ship a ghost ship: its crew
// cannot attack; an ordinary ship's can.
TEST_F(CommandFights, TheCrewOfAGhostShipCannotAttack) {
  const auto board = [this](uint8_t kind) {
    Dispatch(186, testsupport::Bytes().u8(30).u32(kOwnId).u8(kind).str8("ship").s);
  };
  board(7);
  Run(2000);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("幽灵船不能肉搏")});
  EXPECT_FALSE(qel_Cursor->PickArmed);
  board(2);
  Run(2000);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(qel_Cursor->PickArmed);
}

TEST_F(CommandFights, AnAttackOnAnNpcOfAChallengeableSectSendsItsBattleRequest) {
  Tqel_NPC& guard = Npc(7, 12345, 20);
  Run(2000);
  Hover(&guard);
  qel_Cursor->ClickAction();
  const std::vector<FightRequest> sent = Fights();
  ASSERT_EQ(sent.size(), 1u);
  // One target, byte 3 = 0 for an NPC (its code lifted into the NPC range),
  // the world map's battle ground under the man, battle kind 1, the NPC's
  // number second.
  EXPECT_EQ(sent[0], (FightRequest{100012345, {1, 1, 0, 4, 0}, 1, 11001, 0, 7}));
  EXPECT_EQ(qel_Cursor->Kind, 0) << "the cursor is reset";

  struct Case {
    uint16_t code;
    uint8_t sect;
    int cursor;
    const char* why;
  };
  const Case quiet[] = {
      {12345, 9, 10, "sect outside 10..40 and 56..64"},
      {60040, 20, 10, "a war NPC"},
      {9999, 20, 10, "a code below 10000"},
      {12345, 20, 6, "not an attack cursor"},
  };
  for (const Case& c : quiet) {
    Tqel_NPC& n = Npc(8, c.code, c.sect);
    qel_Cursor->SetKind(c.cursor);
    Hover(&n);
    qel_CommandForm->PickAttackTarget();
    EXPECT_TRUE(Fights().empty()) << c.why;
  }
  // Map 66, the harbour, forbids every fight.
  qel_SceneCtrl->FMapNo = 66;
  qel_Cursor->SetKind(10);
  Hover(&guard);
  qel_CommandForm->PickAttackTarget();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("港口禁止战斗")});
  EXPECT_TRUE(Fights().empty());
}

TEST_F(CommandFights, AnNpcOfTheOwnSectIsAttackedOnlyByForceAndAfterAQuestion) {
  qel_Role1->SetFactionId(20);
  Tqel_NPC& brother = Npc(9, 23456, 20);
  Hover(&brother);
  qel_Cursor->SetKind(10);
  qel_CommandForm->PickAttackTarget();
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  qel_Cursor->SetKind(2);
  qel_CommandForm->PickAttackTarget();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_TRUE(Fights().empty());
  qel_CommandForm->AttackNpcConfirmed(false, 9);
  EXPECT_TRUE(Fights().empty());
  qel_CommandForm->AttackNpcConfirmed(true, 9);
  EXPECT_EQ(Fights(), (std::vector<FightRequest>{{100023456, {1, 1, 0, 4, 0}, 1, 11001, 0, 9}}));
  qel_CommandForm->AttackNpcConfirmed(true, 99);  // no such NPC
  EXPECT_TRUE(Fights().empty());
}

TEST_F(CommandFights, AnAttackOnAPlayerNeedsForceAndAnAnswer) {
  Tqel_Man* rival = Fighter(31);
  Hover(rival);
  qel_Cursor->SetKind(10);
  qel_CommandForm->PickAttackTarget();
  EXPECT_FALSE(qel_OKCancelForm->FAsking) << "the plain attack cursor leaves players alone";
  qel_Cursor->SetKind(2);
  qel_CommandForm->PickAttackTarget();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->FAsking = false;
  qel_CommandForm->AttackConfirmed(true, 31);
  EXPECT_EQ(Fights(), (std::vector<FightRequest>{{31, {1, 1, 1, 4, 0}, 1, 11001, 0, 0}}));
  // An inn, a merchant, a man gone.
  qel_SceneCtrl->FMapNo = 1309;
  qel_Cursor->SetKind(2);
  qel_CommandForm->PickAttackTarget();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("客栈内无法攻击")});
  qel_SceneCtrl->FMapNo = 1300;
  rival->SetFigureKind(11);
  qel_CommandForm->AttackConfirmed(true, 31);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("无法攻击商人")});
  qel_CommandForm->AttackConfirmed(true, 77);
  EXPECT_TRUE(Fights().empty());
}

TEST_F(CommandFights, AConvoyIsRobbedWithEnoughExperienceAndAfterAQuestion) {
  Tqel_Man* rival = Fighter(31);
  rival->FEscort = std::make_unique<Tqel_Car>(*rival);
  Tqel_Car& cart = *rival->FEscort;
  cart.SetKind(47085);  // a convoy
  qel_Role1->FCombatExp = 99999;
  // Short of experience: neither the man nor his cart may be attacked.
  qel_Cursor->SetKind(2);
  Hover(rival);
  qel_CommandForm->PickAttackTarget();
  Hover(&cart);
  qel_CommandForm->PickAttackTarget();
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{Gbk("实战经验不足100000,无法劫镖"),
                                                     Gbk("实战经验不足100000,无法劫镖")}));
  EXPECT_FALSE(qel_OKCancelForm->FAsking);

  // With it, the cart asks first and the answer attacks its man.
  qel_Role1->FCombatExp = 100000;
  qel_SceneCtrl->FMapNo = 3309;
  qel_CommandForm->PickAttackTarget();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("客栈内无法攻击")});
  qel_SceneCtrl->FMapNo = 1300;
  qel_Cursor->SetKind(10);
  qel_CommandForm->PickAttackTarget();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, Gbk("是否要劫走玩家的镖?"));
  EXPECT_EQ(qel_OKCancelForm->FTag, 31);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Fights(), (std::vector<FightRequest>{{31, {1, 1, 1, 4, 0}, 1, 11001, 0, 0}}));

  // A mercenary's cart carries nothing to rob.
  cart.SetKind(0);
  cart.FClass = kCarMercenary;
  qel_Role1->FCombatExp = 0;
  qel_CommandForm->PickAttackTarget();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  Hover(nullptr);
}

TEST_F(CommandFights, AMonsterUnderTheAttackCursorIsCaught) {
  Tqel_Hunter& wolf = *hunters.GetAt(hunters.Add(3, 5, 300));
  wolf.FVisible = true;
  Run(2000);
  Hover(&wolf);
  qel_Cursor->ClickAction();
  EXPECT_EQ(wolf.FState, kHunterCaught);
  EXPECT_EQ(hunters.FCaughtNo, 3);
}

TEST_F(CommandFights, TheCallToFightAndTheJoinAndWatchPicks) {
  Tqel_Man* rival = Fighter(41);
  Run(2003);
  EXPECT_EQ(qel_Cursor->Kind, 1);
  Hover(rival);
  qel_Cursor->ClickAction();
  EXPECT_EQ(Fights(), (std::vector<FightRequest>{{41, {1, 1, 1, 4, 0}, 2, 11001, 0, 0}}));

  // Joining and watching need a man in a battle (state icon 2).
  Run(2006);
  EXPECT_EQ(qel_Cursor->Kind, 6);
  qel_Cursor->ClickAction();
  EXPECT_TRUE(Fights().empty()) << "he is not fighting";
  rival->FState = 2;
  Run(2006);
  qel_Cursor->ClickAction();
  Run(2005);
  EXPECT_EQ(qel_Cursor->Kind, 31);
  qel_Cursor->ClickAction();
  Run(2007);
  EXPECT_EQ(qel_Cursor->Kind, 12);
  qel_Cursor->ClickAction();
  EXPECT_EQ(Fights(), (std::vector<FightRequest>{{41, {1, 1, 1, 4, 0}, 5, 11001, 0, 0},
                                                 {41, {1, 1, 1, 4, 0}, 8, 11001, 0, 0},
                                                 {41, {1, 0, 1, 4, 2}, 6, 11001, 0, 0}}));
  EXPECT_EQ(GetBattleTargetId(*qel_Mans->MyRole), -1);
}

// Watching: the staff may watch in headquarters and homes, but nobody on a
// no-fight map; an id past the staff range is a player's.
TEST_F(CommandFights, WatchingRefusesHeadquartersAndHomesOnlyToPlayers) {
  struct Case {
    int32_t roleId;
    int32_t map;
    const char* notice;  // null: the pick is armed
  };
  const Case cases[] = {
      {7, 9601, nullptr},
      {7, 21000, nullptr},
      {7, 1206, "此场景不能使用此指令"},
      {1000, 9601, nullptr},
      {1001, 9601, "总坛内无法战斗"},
      {1500, 21000, "玩家的家内无法战斗"},
      {50007, 9705, "总坛内无法战斗"},
      {50007, 1206, "此场景不能使用此指令"},
      {50007, 1300, nullptr},
  };
  for (const Case& c : cases) {
    qel_Role1->FRoleId = c.roleId;
    qel_SceneCtrl->FMapNo = static_cast<uint16_t>(c.map);
    qel_Cursor->Reset();
    Run(2007);
    const std::vector<std::string> notices = TakeNotices();
    if (c.notice) {
      EXPECT_EQ(notices, std::vector<std::string>{Gbk(c.notice)}) << c.roleId << " " << c.map;
      EXPECT_FALSE(qel_Cursor->PickArmed) << c.roleId << " " << c.map;
    } else {
      EXPECT_TRUE(notices.empty()) << c.roleId << " " << c.map;
      EXPECT_EQ(qel_Cursor->Kind, 12) << c.roleId << " " << c.map;
    }
  }
}

TEST_F(CommandFights, TheHelpCallNamesTheMenAroundOnlyInABattle) {
  Run(2002);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("非战斗中，不得执行本指令")});
  qel_SceneCtrl->FSceneKind = kSceneKindBattle;
  Fighter(51);
  Run(2002);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 6), std::string("\x6D\x01\x33\x00\x00\x00", 6));
  Run(2002);
  EXPECT_TRUE(Sent().empty()) << "one a second";
  qel_NowTime += 1001;
  Run(2002);
  EXPECT_EQ(Sent().size(), 1u);
  qel_SceneCtrl->FSceneKind = 0;
}

}  // namespace
