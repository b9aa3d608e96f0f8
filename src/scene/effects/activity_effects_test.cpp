// Fights, shops, study and dice from the effect queue: their guards, their
// requests, and the heads that wait until their end drops them.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/files/resource_paths.h"
#include "foundation/tables/npc_table.h"
#include "foundation/util/frame_clock.h"
#include "sampledata/mrg_writer.h"
#include "scene/battle_request.h"
#include "scene/effects/effects_test_support.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "tests/support/bytes.h"
#include "world/lists/group_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

namespace {

using effecttest::EffectFixture;
using testsupport::Bytes;
using testsupport::Gbk;

class ActivityEffects : public EffectFixture {
 public:
  void TearDown() override {
    qel_Role1->FRoleId = savedId;
    EffectFixture::TearDown();
  }
  void SetUp() override {
    EffectFixture::SetUp();
    savedId = qel_Role1->FRoleId;
  }
  TPelk_Effect& Fight(int32_t index, int32_t fromEvent, int32_t war = 1) {
    TPelk_Effect& e = Add(2, &Objects().Slot(1));
    e.FIndex = index;
    e.FFromEvent = fromEvent;
    e.FWar.FWarA = war;
    return e;
  }
  const Req* Find(const std::vector<Req>& reqs, int code) {
    auto it = std::find_if(reqs.begin(), reqs.end(), [&](const Req& r) { return r.code == code; });
    return it == reqs.end() ? nullptr : &*it;
  }
  int32_t savedId = 0;
};

TEST_F(ActivityEffects, AFightReportsItselfAsksForTheBattleAndWaitsForItsEnd) {
  Fight(3, 5);
  Frame();
  const std::vector<Req> reqs = Requests();
  const Req* report = Find(reqs, 111);
  ASSERT_NE(report, nullptr);
  // The event's report ends with the effect's index.
  EXPECT_EQ(report->body.substr(report->body.size() - 2), Bytes().u16(3).s);
  ASSERT_NE(Find(reqs, 48), nullptr);
  EXPECT_LT(report - reqs.data(), Find(reqs, 48) - reqs.data());
  EXPECT_TRUE(scene->FBattlePending);
  EXPECT_TRUE(scene->FEffectBusy);
  Add(14).FValueA = 1007;
  Frame();
  EXPECT_TRUE(notices.lines.empty());  // the notice waits behind the fight
  scene->EndFightEffect();
  EXPECT_EQ(scene->FEffectCount, 1);
  EXPECT_FALSE(scene->FEffectBusy);
}

TEST_F(ActivityEffects, AFightTheServerNeverStartsFreesTheQueueAfterTwentySeconds) {
  Fight(0, 5);
  Frame();
  qel_NowTime += 20001;
  Frame();
  EXPECT_FALSE(scene->FBattlePending);
  EXPECT_EQ(scene->FEffectCount, 0);
}

TEST_F(ActivityEffects, FightGuardsDropWithTheirNotices) {
  qel_Role1->FRoleId = qel_EventRoleIds.FightStaffId;  // staff for fights only
  Fight(0, 5);
  Frame();
  EXPECT_TRUE(Codes().empty());
  qel_Role1->FRoleId = savedId;
  Tqel_Group team(777, "t");
  Own().FGroup = &team;
  Own().FIsLeader = true;
  Fight(0, 5, 46099);
  Frame();
  EXPECT_EQ(notices.lines, (std::vector<std::string>{Gbk("请解散队伍")}));
  Own().FIsLeader = false;
  Fight(0, 5);
  Frame();
  EXPECT_TRUE(Codes().empty());
  Own().FGroup = nullptr;
  EXPECT_EQ(scene->FEffectCount, 0);
  EXPECT_FALSE(scene->FBattlePending);
  // The sect tourney tables while sign-up is closed.
  EXPECT_TRUE(scene->IsSectTourneyNpcClosed(21, Gbk("门派比武")));
  EXPECT_TRUE(scene->IsSectTourneyNpcClosed(22, Gbk("明教门派比武报名")));
  EXPECT_FALSE(scene->IsSectTourneyNpcClosed(22, Gbk("门派比武")));
  qel_Factions->FRegistrationOpen = true;
  EXPECT_FALSE(scene->IsSectTourneyNpcClosed(21, Gbk("门派比武")));
}

TEST_F(ActivityEffects, AnEventWarOnItsOwnMapReadsTheSideFromTheBackgrounds) {
  // Effect 0 of the script becomes a war with battle map 4711 and a side
  // flag; its background records say side 1.
  std::string backs(52, '\0');
  backs[16] = 1;
  plat::CreateDir(dir.str() + "rol");
  sampledata::WriteMrg(dir.str() + "rol/Merk.mrg", {{"4711", backs}});
  TPelk_Effect& table = Pack().EffectTable.Items[0];
  table.FWar.FWarB = 4711;
  scene->StartEventBattle(0, 0);
  const std::vector<Req> reqs = Requests();
  const Req* r = Find(reqs, 48);
  ASSERT_NE(r, nullptr);
  // target 0, bytes A B C, ground source 3, D = 1, E = 3, ground 4711.
  EXPECT_EQ(r->body.substr(0, 14), Bytes().u32(0).u8(1).u8(0).u8(1).u8(3).u8(1).u8(3).u32(4711).s);
  EXPECT_TRUE(scene->FWarMapBattle);
  EXPECT_EQ(scene->FBattleBacks[0][16], 1);
  // Without its own map the war's side flag gives D, E = 1, 3 on the
  // ground of the scene kind.
  table.FWar.FWarB = 0;
  table.FWar.FWarByte2 = 1;
  scene->StartEventBattle(0, 0);
  const std::vector<Req> plain = Requests();
  r = Find(plain, 48);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->body[7], 1);  // ground source of an element scene
  EXPECT_EQ(r->body.substr(8, 2), std::string("\x01\x03", 2));
  EXPECT_FALSE(scene->FWarMapBattle);
}

TEST_F(ActivityEffects, SeaMapsFightOnTheSeaGroundUnlessTheirBoatRuleSkipsIt) {
  struct Row {
    uint16_t map;
    bool manager;
    uint8_t boat;
    uint8_t source;
    uint32_t ground;
  };
  for (const Row& r : {Row{9852, false, 0, 1, 985200}, Row{9852, true, 0, 8, 990200},
                       Row{9852, true, 2, 8, 990300}, Row{9851, true, 1, 1, 985100},
                       Row{1801, false, 0, 8, 990200}}) {
    scene->FMapNo = r.map;
    host.boatManager = r.manager;
    host.boatState = r.boat;
    const TBattleRequestBlock b = scene->PrepareBattleRequest(1, 0, 1, 0, 0);
    EXPECT_EQ(b.Params[3], r.source) << r.map;
    EXPECT_EQ(b.Map % 100 == 0 ? b.Map : b.Map - b.Map % 100, r.ground) << r.map;
    EXPECT_EQ(b.Target, 0u);
  }
  // The player's own fight never takes the sea ground, and an NPC target
  // moves into the NPC range.
  scene->FMapNo = 9852;
  EXPECT_EQ(PrepareBattle(1234, 1, 1, 0, 0, 1).Target, 100001234u);
  EXPECT_EQ(PrepareBattle(1234, 1, 1, 0, 0, 1).Params[3], 1);
}

TEST_F(ActivityEffects, AShopOpensItsStoreAndWaitsForTheWindow) {
  Add(10).FValueA = 31;
  Frame();
  const std::vector<Req> reqs = Requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].code, 9);
  EXPECT_EQ(reqs[0].body.substr(0, 2), Bytes().u16(31).s);
  EXPECT_TRUE(scene->FEffectBusy);
  EXPECT_TRUE(scene->DropWaitingEffect(host.storeToken));
  // Staff get no shop and no message.
  qel_Role1->FRoleId = 3;
  Add(10).FValueA = 31;
  Frame();
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(scene->FEffectCount, 0);
  EXPECT_TRUE(notices.lines.empty());
}

TEST_F(ActivityEffects, StudyListsTheTeachersArtsOrRefuses) {
  TPelk_Object& teacher = Objects().Slot(1);
  const int32_t savedKind = teacher.FId;
  teacher.FId = 39032;
  Add(15, &teacher);
  Frame();
  ASSERT_EQ(host.studyEntries.size(), 1u);
  EXPECT_EQ(host.studyEntries[0].Name, Gbk("读书识字"));
  EXPECT_EQ(host.studyEntries[0].Id, 55555);
  EXPECT_EQ(host.studyEntries[0].Level, 100);
  const std::vector<Req> reqs = Requests();
  const Req* busy = Find(reqs, 36);
  ASSERT_NE(busy, nullptr);
  EXPECT_EQ(scene->FEffectCount, 0);
  // A teacher from the NPC table: slots 3..15 with an art.
  NpcRecord& npc = NpcTable[1];
  const NpcRecord savedNpc = npc;
  const uint16_t savedCount = NpcCount;
  // The teacher alone in the table: a table another test loaded is searched
  // by halving, which a record put in out of its id order would escape.
  NpcCount = 1;
  npc.Id = 41000;
  npc.Arts[2] = {1101, 9};  // not a teaching slot
  npc.Arts[3] = {1102, 20};
  npc.Arts[15] = {1103, 30};
  BuildNpcIndexById();
  teacher.FId = 41000;
  Add(15, &teacher);
  Frame();
  ASSERT_EQ(host.studyEntries.size(), 2u);
  EXPECT_EQ(host.studyEntries[0].Name, "art1102");
  EXPECT_EQ(host.studyEntries[1].Level, 30);
  npc = savedNpc;
  NpcCount = savedCount;
  BuildNpcIndexById();
  // In a coma: the notice and no window.
  host.studyEntries.clear();
  qel_Role1->FStatus[9] = 1;
  Add(15, &teacher);
  Frame();
  EXPECT_EQ(notices.lines, (std::vector<std::string>{Gbk("昏迷中......")}));
  EXPECT_TRUE(host.studyEntries.empty());
  qel_Role1->FStatus[9] = 0;
  teacher.FId = savedKind;
}

TEST_F(ActivityEffects, TheDiceGameAsksToEnterAndWaits) {
  Add(25);
  Frame();
  const std::vector<Req> reqs = Requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].code, 125);
  EXPECT_EQ(reqs[0].body[0], 1);
  EXPECT_TRUE(scene->FEffectBusy);
}

}  // namespace
