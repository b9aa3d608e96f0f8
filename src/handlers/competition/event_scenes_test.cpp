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
    npc.SetVisible(false);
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


TEST_F(EventScenes, TheBossesInvulnerabilityIsAnnounced) {
  for (const auto& [sub, text] : {std::pair<uint8_t, const char*>{181, "川岛次郎无敌开始"},
                                  {182, "川岛次郎无敌时间结束"}}) {
    qel_NoteForm->FNotices.clear();
    Event(sub);
    ASSERT_EQ(qel_NoteForm->FNotices.size(), 1u) << int{sub};
    EXPECT_EQ(qel_NoteForm->FNotices[0].first, Gbk(text));
    EXPECT_EQ(qel_NoteForm->FNotices[0].second & 0xFF, 1);
  }
}

TEST_F(EventScenes, TheBarsAndThePanelsEventValuesFollowTheServer) {
  qel_EventScene = TEventSceneState{};
  TEventSceneState& e = qel_EventScene;
  Event(110, Bytes().u32(11).u32(12).u32(13).u8(7).u8(1).u8(5).s);
  EXPECT_EQ(e.FEventNumbers, (std::array<int32_t, 3>{11, 12, 13}));
  EXPECT_EQ(e.FEventNumberBytes, (std::array<uint8_t, 3>{7, 1, 0})) << "1 stays 1, others 0";
  Event(111, Bytes().u8(2).u8(1).s);
  EXPECT_EQ(e.FEventNumberBytes, (std::array<uint8_t, 3>{7, 0, 1}));
  // A short 110 keeps what it gave before the body ended (the read past
  // the end raises; the stage's message loop logs it).
  EXPECT_ANY_THROW(Event(110, Bytes().u32(21).u32(22).s));
  EXPECT_EQ(e.FEventNumbers, (std::array<int32_t, 3>{21, 22, 13}));
  EXPECT_EQ(e.FEventNumberBytes[0], 7);
  Event(110, Bytes().u32(31).u32(static_cast<uint32_t>(-1)).u32(33).u8(0).u8(0).u8(0).s);
  EXPECT_EQ(e.FEventNumbers, (std::array<int32_t, 3>{31, 22, 13})) << "a negative number ends it";
  Event(116, Bytes().u16(1).u16(2).u16(3).s);
  EXPECT_EQ(e.FPanelValues, (std::array<uint16_t, 3>{1, 2, 3}));
  Event(117, Bytes().u8(4).s);
  Event(121, Bytes().u8(5).s);
  Event(122, Bytes().u8(6).s);
  Event(123, Bytes().u16(700).s);
  EXPECT_EQ(e.FByte117, 4);
  EXPECT_EQ(e.FByte121, 5);
  EXPECT_EQ(e.FByte122, 6);
  EXPECT_EQ(e.FValue123, 700);
}

TEST_F(EventScenes, MenInViewTakeTheirEventBytesAndNpcsTheirStates) {
  qel_EventScene = TEventSceneState{};
  AddMan(31, "A");
  AddMan(32, "B");
  // Records (id, byte); someone out of view is skipped, a negative id ends.
  Event(109, Bytes().u32(31).u8(4).u32(99).u8(5).u32(32).u8(6).s);
  Event(187, Bytes().u32(31).u8(7).s);
  Event(188, Bytes().u32(static_cast<uint32_t>(-1)).u8(1).u32(32).u8(8).s);
  auto& bytes = qel_EventScene.FManEventBytes;
  EXPECT_EQ(bytes[31], (std::array<uint8_t, 3>{4, 7, 0}));
  EXPECT_EQ(bytes[32], (std::array<uint8_t, 3>{6, 0, 0}));
  EXPECT_EQ(bytes.count(99), 0u);

  Tqel_NPC& home = HiddenNpc(60400, 1);
  home.FHomeX = 100;
  home.FHomeY = 200;
  Tqel_NPC& away = HiddenNpc(60400, 2);
  away.FHomeX = 300;
  away.FHomeY = 200;
  Event(104, Bytes().u16(2).u16(60400).u16(300).u16(200).u8(3).u16(60400).u16(5).u16(5).u8(4).s);
  EXPECT_EQ(home.FEventState, 0);
  EXPECT_EQ(away.FEventState, 3);
}

TEST_F(EventScenes, ABossEventsPhasesListsAndCaptions) {
  qel_EventScene = TEventSceneState{};
  TEventSceneState& e = qel_EventScene;
  auto list = [&](int l) { return e.FPhaseLists[static_cast<size_t>(l)]; };
  auto cell = [](uint8_t a, uint8_t b) { return TEventSceneState::TPhaseCell{a, b, 1}; };
  auto same = [](const TEventSceneState::TPhaseCell& x, const TEventSceneState::TPhaseCell& y) {
    return x.A == y.A && x.B == y.B && x.Marked == y.Marked;
  };
  Event(124, Bytes().u8(1).s);
  EXPECT_EQ(e.FBossPhaseOn, 1);
  EXPECT_GE(e.FPhaseNumber, 1);
  EXPECT_LE(e.FPhaseNumber, 20);
  // List A: a pair already there is only marked again, not added twice.
  Event(125, Bytes().u8(3).u8(4).u8(5).u8(6).s);
  Event(125, Bytes().u8(3).u8(4).s);
  EXPECT_TRUE(same(list(0)[0], cell(3, 4)));
  EXPECT_TRUE(same(list(0)[1], cell(5, 6)));
  EXPECT_EQ(list(0)[2].A, 0);
  Event(126, Bytes().u8(3).u8(4).s);
  EXPECT_EQ(list(0)[0].A, 0);
  Event(128, Bytes().u8(9).u8(9).s);
  EXPECT_TRUE(same(list(2)[0], cell(9, 9)));
  // 127 clears A and C and sets B.
  Event(127, Bytes().u8(1).u8(2).s);
  EXPECT_EQ(list(0)[1].A, 0);
  EXPECT_EQ(list(2)[0].A, 0);
  EXPECT_TRUE(same(list(1)[0], cell(1, 2)));
  // Fifteen cells fill a list; a sixteenth is dropped.
  std::string many;
  for (uint8_t a = 1; a <= 16; ++a) many += Bytes().u8(a).u8(100).s;
  Event(125, many);
  EXPECT_EQ(list(0)[14].A, 15);
  qel_NowTime += 30;
  Event(129);
  EXPECT_EQ(list(1)[0].A, 0);
  EXPECT_EQ(e.FPhaseEnd, qel_NowTime);
  EXPECT_EQ(e.FBossPhaseOn, 0);
  // 124 with another phase byte leaves the switch off.
  Event(124, Bytes().u8(2).s);
  EXPECT_EQ(e.FBossPhaseOn, 0);
  EXPECT_EQ(list(0)[0].A, 0);
  EXPECT_EQ(e.FPhaseByte, 2);

  // List D with its phase bytes.
  qel_NowTime += 30;
  Event(137, Bytes().u8(7).u8(8).u8(9).u8(10).s);
  EXPECT_TRUE(same(list(3)[1], cell(9, 10)));
  EXPECT_EQ(e.FPhaseByte1, 2);
  EXPECT_EQ(e.FPhaseByte2, 2);
  EXPECT_EQ(e.FListDTime, qel_NowTime);
  Event(134, Bytes().u8(1).u8(1).s);
  EXPECT_TRUE(same(list(3)[0], cell(1, 1)));
  EXPECT_EQ(list(3)[1].A, 0) << "134 starts the list anew";
  EXPECT_EQ(e.FPhaseByte1, 1);
  Event(138);
  EXPECT_EQ(e.FThirdStart, qel_NowTime);

  const std::pair<uint8_t, const char*> captions[] = {
      {133, "「川岛次郎施展『分身术法』」"}, {135, "「川岛次郎施展『晴月闪』」"},
      {136, "「荒冢 牙施展『御鬼术』」"},    {140, "「荒冢 牙施展『血走』」"},
      {141, "「荒冢 牙施展『吸魂术』」"}};
  for (const auto& [sub, text] : captions) {
    e.FCaptionMode = 0;
    qel_NowTime += 10;
    Event(sub);
    EXPECT_EQ(e.FBossCaption, Gbk(text)) << int{sub};
    EXPECT_EQ(e.FCaptionMode, 2);
    EXPECT_EQ(e.FCaptionStart, qel_NowTime);
  }
  EXPECT_EQ(list(3)[0].A, 0) << "135 clears list D";
}


TEST_F(EventScenes, TheHiddenNpcsStandOnEventPlacesOfTheOwnMap) {
  qel_EventScene = TEventSceneState{};
  plat::CreateDir(dir_.str() + "dat");
  // Place 1 lies on the own map 3300, place 2 on map 1300.
  plat::WriteWholeFile(dir_.str() + "dat/EventPlace.dat",
                       Bytes().u32(3300).u32(400).u32(300).u32(1300).u32(440).u32(300).s);
  qel_Mans->MyRole->NowMap = 3300;
  Tqel_NPC& npc = HiddenNpc(60234, 1);
  auto record = [](int32_t code, uint16_t x, uint16_t y, uint8_t op) {
    return Bytes().u32(static_cast<uint32_t>(code)).u16(x).u16(y).u8(op).s;
  };
  const auto& slots = qel_EventScene.FHiddenNpcs;
  Event(112, record(60234, 400, 300, 1));
  EXPECT_EQ(slots[0].Code, 60234);
  EXPECT_EQ(slots[0].Map, 3300);
  EXPECT_TRUE(npc.FVisible);
  EXPECT_EQ(npc.FX, 400);
  EXPECT_EQ(npc.FHomeY, 300);
  Event(112, record(60234, 400, 300, 2));
  EXPECT_EQ(slots[0].Code, 0);
  EXPECT_FALSE(npc.FVisible);
  // A place on another map fills the slot and leaves the own map's NPC.
  Event(112, record(60235, 440, 300, 1) + record(60234, 440, 300, 1));
  EXPECT_EQ(slots[1].Map, 1300);
  EXPECT_EQ(slots[0].X, 440);
  EXPECT_FALSE(npc.FVisible);
  EXPECT_EQ(npc.FX, 400);
  // Taking it from a place on another map clears its slot only.
  Event(112, record(60235, 440, 300, 2));
  EXPECT_EQ(slots[1].Code, 0);
  // A code without a slot changes none; a negative code ends the message.
  Event(112, record(70000, 400, 300, 1) + record(-1, 400, 300, 1) + record(60234, 400, 300, 1));
  EXPECT_EQ(slots[0].X, 440);
  EXPECT_FALSE(npc.FVisible);
}

}  // namespace

namespace {

// Sub-code 100 switches the map's event NPCs: the code-60007 pairs swap by
// the event's kind, the event's own NPCs go when it ends, and in the event
// scene everyone but the scene's own monsters wears a scene figure.
class EventSwitch : public EventScenes {
 protected:
  Tqel_NPC& NpcAt(uint16_t code, int16_t no, int32_t x, int32_t y, bool visible) {
    Tqel_NPC& npc = HiddenNpc(code, no);
    npc.FHomeX = x;
    npc.FHomeY = y;
    npc.SetVisible(visible);
    return npc;
  }
  void Start(uint8_t state, uint8_t side = 0) { Event(100, Bytes().u8(state).u8(side).u8(0).s); }
};

TEST_F(EventSwitch, KindTwoOnMap2800SwapsOnlyItsOwnPair) {
  qel_Mans->MyRole->NowMap = 2800;
  Tqel_NPC& a = NpcAt(60007, 1, 140, 460, true);
  Tqel_NPC& b = NpcAt(60007, 2, 320, 400, false);
  // Map 2800's own pair when the event ends.
  Tqel_NPC& c = NpcAt(60007, 3, 420, 1400, false);
  Tqel_NPC& d = NpcAt(60007, 4, 540, 1420, true);
  Start(2);
  EXPECT_FALSE(a.FVisible);
  EXPECT_TRUE(b.FVisible);
  EXPECT_FALSE(c.FVisible);
  EXPECT_TRUE(d.FVisible);
  EXPECT_EQ(qel_ControlForm->FEventKind, 2);
  // State 5 changes nothing at all.
  qel_ControlForm->FEventActive = 0;
  Start(5);
  EXPECT_EQ(qel_ControlForm->FEventActive, 0);
  EXPECT_EQ(qel_ControlForm->FEventKind, 2);
  EXPECT_TRUE(b.FVisible);
  // Off: map 2800's pair turns back, the event's own NPCs go.
  Tqel_NPC& own = NpcAt(60040, 5, 10, 10, true);
  Tqel_NPC& sideThree = NpcAt(60862, 6, 20, 20, true);
  Tqel_NPC& other = NpcAt(60064, 7, 30, 30, true);
  Start(0);
  EXPECT_TRUE(c.FVisible);
  EXPECT_FALSE(d.FVisible);
  EXPECT_FALSE(own.FVisible);
  EXPECT_FALSE(sideThree.FVisible);
  EXPECT_TRUE(other.FVisible);
  EXPECT_FALSE(a.FVisible) << "map 1300's pair stays as it was on map 2800";
}

TEST_F(EventSwitch, SideThreeShowsOnlyItsNpcOnMap3300) {
  qel_Mans->MyRole->NowMap = 3300;
  Tqel_NPC& three = NpcAt(60862, 1, 0, 0, false);
  Tqel_NPC& a = NpcAt(60007, 2, 920, 520, true);
  Start(1, 3);
  EXPECT_TRUE(three.FVisible);
  EXPECT_TRUE(a.FVisible) << "nothing else happens";
  Start(1, 0);
  EXPECT_FALSE(a.FVisible);
}

TEST_F(EventSwitch, TheEventSceneDressesItsNpcs) {
  qel_Mans->MyRole->NowMap = 3301;
  Tqel_NPC& plain = NpcAt(60100, 1, 0, 0, true);
  plain.FSprite2 = 500;
  Tqel_NPC& kept = NpcAt(60101, 2, 0, 0, true);
  kept.FSprite2 = 41005;
  Tqel_NPC& own = NpcAt(55002, 3, 0, 0, true);
  own.FSprite2 = 700;
  Start(4);  // kind 4 on maps 3301..3305 is the event scene
  EXPECT_GE(plain.FSprite2, 10664);
  EXPECT_LE(plain.FSprite2, 10667);
  EXPECT_EQ(kept.FSprite2, 41005);
  EXPECT_EQ(own.FSprite2, 700);
  // Ending it there hides the scene's own monsters.
  Start(0);
  EXPECT_FALSE(own.FVisible);
  EXPECT_TRUE(plain.FVisible);
}

}  // namespace
