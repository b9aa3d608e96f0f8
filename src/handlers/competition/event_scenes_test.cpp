// The event scenes through message 169: the stage with its
// NPC, the progress flags the element scenes are gated by and the NPCs that
// progress brings out, and the beasts' skill notices.
#include "handlers/competition/event_scenes.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "handlers/game_stage_fixture.h"
#include "scene/element_scene/element_scene_services.h"
#include "tests/support/bytes.h"
#include "tests/support/gbk.h"
#include "windows/chat/note_form.h"
#include "windows/hud/control_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/npcs/npcs.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;

class EventScenes : public GameStageFixture {
 protected:
  void Event(uint8_t sub, const std::string& rest = {}) {
    Dispatch(169, std::string(1, static_cast<char>(sub)) + rest);
  }
  // A hidden NPC of the map list with a code and a number.
  Tqel_NPC& HiddenNpc(uint16_t code, int16_t no) {
    Tqel_NPC& npc = *qel_NPCManager->NpcAt(qel_NPCManager->AddNpc(no, code, "n"));
    SetNpcVisible(npc, false);
    return npc;
  }
  // The event flags the element scenes ask for, 1..22.
  static std::vector<int> GateFlags() {
    std::vector<int> set;
    for (int k = 1; k <= 22; ++k)
      if (qel_EventGateService->EventGateFlag(k)) set.push_back(k);
    return set;
  }
};

TEST_F(EventScenes, TheBeastsSkillsAreAnnounced) {
  const std::pair<uint8_t, const char*> cases[] = {
      {142, "玄武施展气疗术"},   {143, "朱雀施展重生术"}, {144, "白虎施展狂怒吼"},
      {145, "青龙施展金钟铁甲"}, {146, "麒麟施展定身术"}, {147, "风怪无敌开始"},
      {148, "风怪无敌时间结束"},
  };
  for (const auto& [sub, text] : cases) {
    qel_NoteForm->FNotices.clear();
    Event(sub);
    ASSERT_EQ(qel_NoteForm->FNotices.size(), 1u) << int{sub};
    EXPECT_EQ(qel_NoteForm->FNotices[0].first, Gbk(text));
    EXPECT_EQ(qel_NoteForm->FNotices[0].second & 0xFF, 1) << "kind 1";
  }
}

TEST_F(EventScenes, ProgressGatesTheSceneByStage) {
  struct Case {
    uint8_t stage, k;
    std::vector<int> gates;
    bool stage5Flag;
  };
  const Case cases[] = {
      {3, 5, {5}, false},  {7, 22, {22}, false}, {3, 23, {}, false}, {3, 0, {}, false},
      {0, 5, {}, false},   {5, 7, {1}, true},    {5, 21, {}, false}, {8, 5, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << int{c.stage} << " progress " << int{c.k});
    qel_EventGateService->ClearEventGateFlags();
    qel_EventScene = TEventSceneState{};
    Event(174, Bytes().u8(c.stage).s);
    EXPECT_EQ(qel_EventScene.FStage, c.stage);
    Event(173, Bytes().u8(c.k).s);
    EXPECT_EQ(GateFlags(), c.gates);
    EXPECT_EQ(qel_EventScene.FStage5Marker, c.stage5Flag ? 1 : 0);
    if (c.k <= 20) {
      EXPECT_EQ(qel_EventScene.FStage5Flags[c.k], c.stage5Flag ? 1 : 0);
    }
  }
}

TEST_F(EventScenes, ProgressAndStagesBringTheirNpcsOut) {
  Tqel_NPC& first = HiddenNpc(60777, 1);
  Tqel_NPC& second = HiddenNpc(60777, 2);
  Tqel_NPC& other = HiddenNpc(60780, 3);
  Event(174, Bytes().u8(1).s);
  Event(173, Bytes().u8(14).s);
  EXPECT_FALSE(first.FVisible);
  EXPECT_TRUE(second.FVisible) << "progress 14: the second NPC 60777";
  EXPECT_FALSE(other.FVisible);
  Event(173, Bytes().u8(17).s);
  EXPECT_TRUE(other.FVisible) << "progress 17: the first NPC 60780";

  // The stage's NPC comes out on the event map only, found by code and tag.
  Tqel_NPC& stage2 = HiddenNpc(41270, 9);
  Tqel_NPC& wrongTag = HiddenNpc(41270, 4);
  qel_Mans->MyRole->NowMap = 2800;
  Event(174, Bytes().u8(2).s);
  EXPECT_FALSE(stage2.FVisible);
  qel_Mans->MyRole->NowMap = 2806;
  Event(174, Bytes().u8(2).s);
  EXPECT_TRUE(stage2.FVisible);
  EXPECT_FALSE(wrongTag.FVisible);
  Event(174, Bytes().u8(9).s);
  EXPECT_EQ(qel_EventScene.FStage, 9) << "kept, though it brings no NPC";
  Event(174);
  Event(173);
  EXPECT_EQ(qel_EventScene.FStage, 9) << "an empty body changes nothing";
}

TEST_F(EventScenes, SwitchesShowTheirNpcOnTheirMapOnly) {
  struct Case {
    uint8_t sub;
    int32_t map;
    uint16_t code;
    size_t slot;  // the switch, 0 for the own character's flag
  };
  const Case cases[] = {{99, 15000, 40210, 0},  {183, 66, 60913, 1},   {185, 1300, 60916, 2},
                        {198, 3300, 60935, 3},  {203, 2800, 60967, 4}, {205, 1300, 60983, 5},
                        {213, 2801, 38414, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.sub});
    const auto on = [&c] {
      return c.slot == 0 ? qel_EventScene.FOwnEventFlag : qel_EventScene.FPanelSwitches[c.slot];
    };
    Tqel_NPC& npc = HiddenNpc(c.code, 1);
    qel_Mans->MyRole->NowMap = static_cast<uint16_t>(c.map + 1);
    Event(c.sub, Bytes().u8(1).s);
    EXPECT_EQ(on(), 1);
    EXPECT_FALSE(npc.FVisible) << "another map";
    qel_Mans->MyRole->NowMap = static_cast<uint16_t>(c.map);
    Event(c.sub, Bytes().u8(3).s);
    EXPECT_EQ(on(), 1) << "another value keeps the switch";
    EXPECT_TRUE(npc.FVisible);
    Event(c.sub, Bytes().u8(2).s);
    // Switch 6 is only ever turned on.
    EXPECT_EQ(on(), c.sub == 213 ? 1 : 0);
    EXPECT_EQ(npc.FVisible, c.sub == 213);
  }
}

TEST_F(EventScenes, EventNpcsArePlacedAndTakenAway) {
  const auto place = [this](uint16_t count, std::initializer_list<std::array<uint16_t, 4>> rs) {
    Bytes b;
    b.u16(count);
    for (const auto& r : rs) b.u16(r[0]).u16(r[1]).u16(r[2]).u8(static_cast<uint8_t>(r[3]));
    Event(101, b.s);
  };
  // On an ordinary map the first NPC of the code is moved and shown, and
  // hidden again only from its own place.
  Tqel_NPC& guard = HiddenNpc(60030, 1);
  qel_Mans->MyRole->NowMap = 1300;
  place(1, {{60030, 300, 400, 1}});
  EXPECT_TRUE(guard.FVisible);
  EXPECT_EQ(guard.FX, 300);
  EXPECT_EQ(guard.FHomeY, 400);
  place(1, {{60030, 300, 401, 2}});
  EXPECT_TRUE(guard.FVisible);
  place(2, {{60030, 300, 400, 2}});
  EXPECT_FALSE(guard.FVisible) << "the count may claim more records than there are";
  // In the event scene each record places a copy of the code's NPC.
  qel_ControlForm->FEventKind = 4;
  qel_Mans->MyRole->NowMap = 3301;
  const int32_t before = qel_NPCManager->FCount;
  place(2, {{60030, 100, 120, 1}, {60030, 140, 160, 1}});
  EXPECT_EQ(qel_NPCManager->FCount, before + 2);
  const int32_t copy = qel_NPCManager->IndexOfNpcAt(60030, 140, 160);
  ASSERT_GE(copy, 0);
  EXPECT_TRUE(qel_NPCManager->NpcAt(copy)->FVisible);
  place(1, {{60030, 140, 160, 2}});
  EXPECT_EQ(qel_NPCManager->IndexOfNpcAt(60030, 140, 160), -1);
}

}  // namespace
