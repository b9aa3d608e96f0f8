#include "handlers/competition/event_scenes.h"

#include <vector>

#include "app/stage_ctrl.h"
#include "foundation/tables/event_places.h"
#include "foundation/util/frame_clock.h"
#include "gui/client_registry.h"
#include "net/wire_constants.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/hud/control_form.h"
#include "windows/hud/scoreboards.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/npcs/hunters.h"
#include "world/npcs/npcs.h"

TEventSceneState qel_EventScene;

namespace {

constexpr uint8_t kCompetitionFamily = 169;
constexpr uint8_t kSubFirstSkill = 142, kSubLastSkill = 148;
constexpr uint8_t kSubProgress = 173, kSubStage = 174;
constexpr int32_t kStageMap = 2806;
constexpr uint8_t kSubOwnFlag = 99, kSubSixthSwitch = 213, kSubPlaceNpcs = 101;
constexpr size_t kPlacedNpcBytes = 7;
constexpr uint8_t kSubNpcStates = 104, kSubManByteA = 109, kSubEventNumbers = 110;
constexpr uint8_t kSubEventNumberBytes = 111, kSubPanelValues = 116, kSubByte117 = 117;
constexpr uint8_t kSubByte121 = 121, kSubByte122 = 122, kSubValue123 = 123;
constexpr uint8_t kSubPhaseReset = 124, kSubListA = 125, kSubListACleared = 126;
constexpr uint8_t kSubListB = 127, kSubListC = 128, kSubPhaseEnds = 129;
constexpr uint8_t kSubCaptionFirst = 133, kSubCaptionLast = 141;
constexpr uint8_t kSubBossInvulnerable = 181, kSubBossVulnerable = 182;
constexpr uint8_t kSubManByteB = 187, kSubManByteC = 188, kSubHiddenNpcs = 112;
constexpr int32_t kFirstHiddenNpc = 60234;
constexpr size_t kHiddenNpcBytes = 9;
// The boss whose invulnerability 181 and 182 announce.
const char* const kInvulnerableBoss = "川岛次郎";
// Captions are shown in display mode 2.
constexpr uint8_t kCaptionShown = 2;

// The command panel's switches 1..5: sub-code, and the map and NPC code
// the switch shows or hides.
struct TSwitchNpc {
  uint8_t Sub;
  int32_t Map;
  uint16_t Code;
};
constexpr TSwitchNpc kSwitchNpcs[7] = {{0, 0, 0},          {183, 66, 60913},   {185, 1300, 60916},
                                       {198, 3300, 60935}, {203, 2800, 60967}, {205, 1300, 60983},
                                       {213, 2801, 38414}};

int32_t OwnMap() {
  return qel_Mans && qel_Mans->MyRole ? qel_Mans->MyRole->NowMap : 0;
}

void ShowNpc(int32_t index, bool visible = true) {
  Tqel_NPC* npc = qel_NPCManager ? qel_NPCManager->NpcAt(index) : nullptr;
  if (npc) npc->SetVisible(visible);
}

// The first NPC of a code shown or hidden, only on its map.
void ShowNpcOnMap(int32_t map, uint16_t code, bool visible) {
  if (OwnMap() == map && qel_NPCManager) ShowNpc(qel_NPCManager->IndexOfNpc(code, -1), visible);
}

// 101: event NPCs placed (1) or taken away (2). In the event scene they
// are copies of an NPC of their code; elsewhere the map's first NPC of the
// code is shown at the place or hidden from it.
void PlaceNpcs(TNetMsgReader& body) {
  const uint16_t count = body.ReadWord();
  const bool eventScene =
      qel_ControlForm && InEventScene(*qel_ControlForm, OwnMap()) && qel_NPCManager;
  for (uint16_t r = 0; r < count && body.Remaining() >= kPlacedNpcBytes; ++r) {
    const uint16_t code = body.ReadWord();
    const uint16_t x = body.ReadWord(), y = body.ReadWord();
    const uint8_t op = body.ReadByte();
    if (eventScene) {
      qel_NPCManager->AddOrRemoveObject(code, x, y, op);
      continue;
    }
    Tqel_NPC* npc =
        qel_NPCManager ? qel_NPCManager->NpcAt(qel_NPCManager->IndexOfNpc(code, -1)) : nullptr;
    if (!npc) continue;
    if (op == 1 && !npc->FVisible) {
      npc->FX = npc->FHomeX = x;
      npc->FY = npc->FHomeY = y;
      npc->SetVisible(true);
    } else if (op == 2 && npc->FVisible && npc->FHomeX == x && npc->FHomeY == y) {
      npc->FEventState = 0;
      npc->SetVisible(false);
    }
  }
}

// 99: the own character's event flag, which shows NPC 40210 on map 15000.
void OwnFlag(uint8_t v) {
  if (v == 1) qel_EventScene.FOwnEventFlag = 1;
  if (v == 2) qel_EventScene.FOwnEventFlag = 0;
  ShowNpcOnMap(15000, 40210, qel_EventScene.FOwnEventFlag != 0);
}

// 183..213: a command-panel switch (1 on, 2 off; switch 6 only turns on)
// and the NPC it shows on its map.
void PanelSwitch(uint8_t sub, uint8_t v) {
  int n = 1;
  while (n <= 6 && kSwitchNpcs[n].Sub != sub) ++n;
  if (n > 6) return;
  uint8_t& on = qel_EventScene.FPanelSwitches[static_cast<size_t>(n)];
  if (v == 1) on = 1;
  if (v == 2 && sub != kSubSixthSwitch) on = 0;
  ShowNpcOnMap(kSwitchNpcs[n].Map, kSwitchNpcs[n].Code, on != 0);
}

// 142..148: a sacred beast or the wind demon uses a skill.
void SkillNotice(uint8_t sub) {
  static const char* const kSkills[] = {"玄武施展气疗术", "朱雀施展重生术", "白虎施展狂怒吼",
                                        "青龙施展金钟铁甲", "麒麟施展定身术", "风怪无敌开始",
                                        "风怪无敌时间结束"};
  TellPlayerUtf8(kSkills[sub - kSubFirstSkill], 1);
}

// 173: progress k of the current stage.
void Progress(uint8_t k) {
  const uint8_t t = qel_EventScene.FStage;
  const bool ordinaryStage = (t >= 1 && t <= 4) || t == 6 || t == 7;
  if (ordinaryStage && k >= 1 && k <= Tqel_ControlForm::kEventGateFlagCount && qel_ControlForm)
    qel_ControlForm->FEventGateFlags[k] = 1;
  // Progress 13..20 brings one NPC out: the first or second of its code.
  static constexpr struct {
    uint16_t Code;
    int32_t Nth;
  } kShown[8] = {{60777, 1}, {60777, 2}, {60778, 1}, {60779, 1},
                 {60780, 1}, {60780, 2}, {60781, 1}, {60781, 2}};
  if (k >= 13 && k <= 20 && qel_NPCManager)
    ShowNpc(qel_NPCManager->IndexOfNthNpc(kShown[k - 13].Code, kShown[k - 13].Nth));
  if (t == 5 && k <= 20) {
    if (qel_ControlForm) qel_ControlForm->FEventGateFlags[1] = 1;
    qel_EventScene.FStage5Marker = 1;
    qel_EventScene.FStage5Flags[k] = 1;
  }
}

// 174: the event's stage; on its map the stage's NPC comes out.
void Stage(uint8_t t) {
  qel_EventScene.FStage = t;
  static constexpr struct {
    uint16_t Code;
    int32_t Tag;
  } kStageNpcs[8] = {{0, 0},     {41269, 6},  {41270, 9},  {41271, 7},
                     {41272, 10}, {41273, 11}, {41274, 12}, {41275, 8}};
  if (t < 1 || t > 7 || OwnMap() != kStageMap || !qel_NPCManager) return;
  ShowNpc(qel_NPCManager->IndexOfNpc(kStageNpcs[t].Code, kStageNpcs[t].Tag));
}

// 104: the NPCs of a code at their home places get a state byte.
void NpcStates(TNetMsgReader& body) {
  const uint16_t count = body.ReadWord();
  for (uint16_t r = 0; r < count && body.Remaining() >= kPlacedNpcBytes; ++r) {
    const uint16_t code = body.ReadWord();
    const uint16_t x = body.ReadWord(), y = body.ReadWord();
    const uint8_t state = body.ReadByte();
    if (!qel_NPCManager) continue;
    for (int32_t i = 0; i < qel_NPCManager->FCount; ++i) {
      Tqel_NPC* npc = qel_NPCManager->NpcAt(i);
      if (npc && npc->FCode == code && npc->FHomeX == x && npc->FHomeY == y) {
        npc->FEventState = state;
        break;
      }
    }
  }
}

// 109, 187, 188: event byte A, B or C of men in view.
void ManEventBytes(uint8_t sub, TNetMsgReader& body) {
  const size_t which = sub == kSubManByteA ? 0 : sub == kSubManByteB ? 1 : 2;
  while (body.Remaining() >= 5) {
    const int32_t id = body.ReadInt32();
    const uint8_t value = body.ReadByte();
    if (id < 0) return;
    if (!qel_Mans || qel_Mans->IndexOfMan(id) < 0) continue;
    qel_EventScene.FManEventBytes[id][which] = value;
    // Bytes B and C are also the kinds of the guardian gods that follow
    // and possess the man.
    if (Tqel_Man* man = qel_Mans->GetMan(qel_Mans->IndexOfMan(id))) {
      if (sub == kSubManByteB) man->FFollowingGod = value;
      if (sub == kSubManByteC) man->FPossessingGod = value;
    }
  }
}

// 112: the hidden event NPCs shown at (1) or taken from (2) an event
// place; the place's map says whether the own map's NPC moves.
void HiddenNpcs(TNetMsgReader& body) {
  auto& slots = qel_EventScene.FHiddenNpcs;
  std::vector<TEventPlace> places;
  bool read = false;
  while (body.Remaining() >= kHiddenNpcBytes) {
    const int32_t code = body.ReadInt32();
    const uint16_t x = body.ReadWord(), y = body.ReadWord();
    const uint8_t op = body.ReadByte();
    if (code < 0) return;
    if (op == 2)
      for (auto& h : slots)
        if (h.Code == code && h.X == x && h.Y == y) h = {};
    if (!read) {
      places = ReadEventPlaces();
      read = true;
    }
    const TEventPlace* place = nullptr;
    for (const TEventPlace& p : places)
      if (p.X == x && p.Y == y) {
        place = &p;
        break;
      }
    if (!place) continue;
    // Only the two hidden NPCs have a slot.
    const int64_t slot = int64_t{code} - kFirstHiddenNpc;
    if (op == 1 && slot >= 0 && slot < static_cast<int64_t>(slots.size()))
      slots[static_cast<size_t>(slot)] = {static_cast<uint16_t>(code), place->Map, x, y};
    if (place->Map != OwnMap() || !qel_NPCManager || code > 0xFFFF || (op != 1 && op != 2))
      continue;
    Tqel_NPC* npc = qel_NPCManager->NpcAt(qel_NPCManager->IndexOfNpc(static_cast<uint16_t>(code), -1));
    if (!npc) continue;
    npc->FX = npc->FHomeX = x;
    npc->FY = npc->FHomeY = y;
    npc->SetVisible(op == 1);
  }
}

uint8_t OneOrZero(uint8_t v) {
  return v == 1 ? 1 : 0;
}

// 110: three event numbers and bytes; a short body keeps what it gave.
void EventNumbers(TNetMsgReader& body) {
  TEventSceneState& e = qel_EventScene;
  for (int32_t& n : e.FEventNumbers) {
    const int32_t v = body.ReadInt32();
    if (v < 0) return;
    n = v;
  }
  e.FEventNumberBytes[0] = body.ReadByte();
  e.FEventNumberBytes[1] = OneOrZero(body.ReadByte());
  e.FEventNumberBytes[2] = OneOrZero(body.ReadByte());
}

// Mark or insert: the entry holding (a, b) is marked; else the first free
// entry takes it; a full list drops it.
void MarkOrInsert(TEventSceneState::TPhaseList& list, uint8_t a, uint8_t b) {
  for (auto& c : list)
    if (c.A == a && c.B == b) {
      c.Marked = 1;
      return;
    }
  for (auto& c : list)
    if (c.A == 0 && c.B == 0) {
      c = {a, b, 1};
      return;
    }
}

void Caption(const char* utf8) {
  qel_EventScene.FBossCaption = plat::Utf8ToGbk(utf8);
  qel_EventScene.FCaptionMode = kCaptionShown;
  qel_EventScene.FCaptionStart = qel_NowTime;
}

// 124..141: a boss event's phases, its cell lists and its captions.
void BossPhase(uint8_t sub, TNetMsgReader& body) {
  TEventSceneState& e = qel_EventScene;
  auto& lists = e.FPhaseLists;
  switch (sub) {
    case kSubPhaseReset: {
      const uint8_t phase = body.ReadByte();
      e.FBossPhaseOn = 0;
      for (int l = 0; l < 3; ++l) lists[static_cast<size_t>(l)] = {};
      e.FPhaseByte = phase;
      if (phase == 1) {
        e.FBossPhaseOn = 1;
        e.FPhaseValue = 0;
        e.FPhaseNumber = static_cast<uint8_t>(1 + wire::Random(20));
      }
      return;
    }
    case kSubListA:
      while (body.Remaining() >= 2) {
        const uint8_t a = body.ReadByte(), b = body.ReadByte();
        MarkOrInsert(lists[0], a, b);
      }
      return;
    case kSubListACleared: {
      const uint8_t a = body.ReadByte(), b = body.ReadByte();
      for (auto& c : lists[0])
        if (c.A == a && c.B == b) {
          c = {};
          break;
        }
      return;
    }
    case kSubListB: {
      const uint8_t a = body.ReadByte(), b = body.ReadByte();
      lists[0] = {};
      lists[2] = {};
      MarkOrInsert(lists[1], a, b);
      return;
    }
    case kSubListC: {
      const uint8_t a = body.ReadByte(), b = body.ReadByte();
      MarkOrInsert(lists[2], a, b);
      return;
    }
    case kSubPhaseEnds:
      lists[1] = {};
      e.FPhaseEnd = qel_NowTime;
      e.FBossPhaseOn = 0;
      return;
    case 133:
      return Caption("「川岛次郎施展『分身术法』」");
    case 136:
      return Caption("「荒冢 牙施展『御鬼术』」");
    case 141:
      return Caption("「荒冢 牙施展『吸魂术』」");
    case 140:
      return Caption("「荒冢 牙施展『血走』」");
    case 134:
    case 137: {
      lists[3] = {};
      e.FPhaseByte1 = 0;
      const uint8_t byte = sub == 134 ? 1 : 2;
      while (body.Remaining() >= 2) {
        const uint8_t a = body.ReadByte(), b = body.ReadByte();
        MarkOrInsert(lists[3], a, b);
        e.FPhaseByte1 = e.FPhaseByte2 = byte;
        e.FListDTime = qel_NowTime;
      }
      return;
    }
    case 135:
      lists[3] = {};
      e.FPhaseByte1 = 0;
      return Caption("「川岛次郎施展『晴月闪』」");
    case 138:
      e.FThirdStart = qel_NowTime;
      return;
    default:
      return;
  }
}

void BossNotice(uint8_t sub) {
  const char* tail = sub == kSubBossInvulnerable ? "无敌开始" : "无敌时间结束";
  TellPlayerUtf8(std::string(kInvulnerableBoss) + tail, 1);
}

void HandleEventScene(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub >= kSubFirstSkill && sub <= kSubLastSkill) return SkillNotice(sub);
  if (sub == kSubBossInvulnerable || sub == kSubBossVulnerable) return BossNotice(sub);
  if (sub >= kSubPhaseReset && sub <= kSubCaptionLast) return BossPhase(sub, body);
  switch (sub) {
    case kSubNpcStates:
      return NpcStates(body);
    case kSubHiddenNpcs:
      return HiddenNpcs(body);
    case kSubManByteA:
    case kSubManByteB:
    case kSubManByteC:
      return ManEventBytes(sub, body);
    case kSubEventNumbers:
      return EventNumbers(body);
    case kSubEventNumberBytes: {
      const uint8_t b2 = body.ReadByte(), b3 = body.ReadByte();
      qel_EventScene.FEventNumberBytes[1] = OneOrZero(b2);
      qel_EventScene.FEventNumberBytes[2] = OneOrZero(b3);
      return;
    }
    case kSubPanelValues: {
      std::array<uint16_t, 3> v{};
      for (uint16_t& x : v) x = body.ReadWord();
      qel_EventScene.FPanelValues = v;
      return;
    }
    case kSubByte117:
      qel_EventScene.FByte117 = body.ReadByte();
      return;
    case kSubByte121:
      qel_EventScene.FByte121 = body.ReadByte();
      return;
    case kSubByte122:
      qel_EventScene.FByte122 = body.ReadByte();
      return;
    case kSubValue123:
      qel_EventScene.FValue123 = body.ReadWord();
      return;
    default:
      break;
  }
  if (body.AtEnd()) return;
  if (sub == kSubPlaceNpcs) return PlaceNpcs(body);
  if (sub == kSubProgress) return Progress(body.ReadByte());
  if (sub == kSubStage) return Stage(body.ReadByte());
  if (sub == kSubOwnFlag) return OwnFlag(body.ReadByte());
  PanelSwitch(sub, body.ReadByte());
}

// The NPC of a code standing home at a point, shown or hidden.
void ShowNpcAtHome(uint16_t code, int32_t x, int32_t y, bool visible) {
  if (!qel_NPCManager) return;
  for (int32_t i = 0; i < qel_NPCManager->FCount; ++i) {
    Tqel_NPC* npc = qel_NPCManager->NpcAt(i);
    if (npc && npc->FCode == code && npc->FHomeX == x && npc->FHomeY == y) {
      npc->SetVisible(visible);
      return;
    }
  }
}

constexpr uint16_t kPairedNpc = 60007, kSideThreeNpc = 60862;
constexpr uint8_t kSideThree = 3;
constexpr uint16_t kSceneFigureCount = 4, kKeptFigureGroup = 41;

// An NPC or monster of the event scene takes one of its four figures,
// unless it has one of the 41000 group or is one of the scene's own.
template <typename T>
void PutOnSceneFigure(T& who) {
  if (who.FSprite2 / 1000 == kKeptFigureGroup || IsEventSceneOwnCode(who.FCode)) return;
  who.FSprite2 = static_cast<uint16_t>(kEventSceneSprite + NpcRandom(kSceneFigureCount));
}

}  // namespace

void SwitchEventNpcs(uint8_t state, uint8_t side) {
  const int32_t map = OwnMap();
  const bool eventScene = qel_ControlForm && InEventScene(*qel_ControlForm, map);
  struct TPoint {
    int32_t X, Y;
  };
  if (state >= 1 && state <= 4) {
    if (side == kSideThree) {
      if (map == 3300) ShowNpcOnMap(3300, kSideThreeNpc, true);
      return;
    }
    if (eventScene) {
      if (qel_NPCManager)
        for (int32_t i = 0; i < qel_NPCManager->FCount; ++i)
          if (Tqel_NPC* npc = qel_NPCManager->NpcAt(i)) PutOnSceneFigure(*npc);
      if (qel_HunterManager)
        for (int32_t i = 0; i < qel_HunterManager->FCount; ++i)
          if (Tqel_Hunter* h = qel_HunterManager->GetAt(i)) PutOnSceneFigure(*h);
      return;
    }
    if (map != 1300 && map != 2800 && map != 3300 && map != 8100) return;
    // The pair of the event's kind: the first hidden, the second shown.
    static constexpr TPoint kPairs[4][2] = {{{920, 520}, {1000, 480}},
                                            {{140, 460}, {320, 400}},
                                            {{420, 1400}, {540, 1420}},
                                            {{780, 460}, {920, 400}}};
    const TPoint* pair = kPairs[state - 1];
    ShowNpcAtHome(kPairedNpc, pair[0].X, pair[0].Y, false);
    ShowNpcAtHome(kPairedNpc, pair[1].X, pair[1].Y, true);
    return;
  }
  if (state != 0 || !qel_NPCManager) return;
  // Each map's pair back: the first shown, the second hidden.
  static constexpr struct {
    int32_t Map;
    TPoint Shown, Hidden;
  } kBack[4] = {{1300, {140, 460}, {320, 400}},
                {2800, {420, 1400}, {540, 1420}},
                {3300, {920, 520}, {1000, 480}},
                {8100, {780, 460}, {920, 400}}};
  for (const auto& b : kBack)
    if (b.Map == map) {
      ShowNpcAtHome(kPairedNpc, b.Shown.X, b.Shown.Y, true);
      ShowNpcAtHome(kPairedNpc, b.Hidden.X, b.Hidden.Y, false);
    }
  for (int32_t i = 0; i < qel_NPCManager->FCount; ++i) {
    Tqel_NPC* npc = qel_NPCManager->NpcAt(i);
    if (!npc) continue;
    const bool eventNpc =
        (npc->FCode >= 60028 && npc->FCode <= 60063) || npc->FCode == kSideThreeNpc;
    if (eventNpc || (eventScene && IsEventSceneOwnCode(npc->FCode))) npc->SetVisible(false);
  }
}

void RegisterEventScenes(TClientRegistry& registry) {
  registry.AddSubRoute(kCompetitionFamily, kSubFirstSkill, kSubLastSkill, &HandleEventScene,
                       "HandleEventScene");
  registry.AddSubRoute(kCompetitionFamily, kSubProgress, kSubStage, &HandleEventScene,
                       "HandleEventScene");
  registry.AddSubRoute(kCompetitionFamily, kSubOwnFlag, kSubOwnFlag, &HandleEventScene,
                       "HandleEventScene");
  registry.AddSubRoute(kCompetitionFamily, kSubPlaceNpcs, kSubPlaceNpcs, &HandleEventScene,
                       "HandleEventScene");
  for (uint8_t sub : {kSubNpcStates, kSubManByteA, kSubEventNumbers, kSubEventNumberBytes, kSubHiddenNpcs,
                      kSubPanelValues, kSubByte117, kSubBossInvulnerable, kSubBossVulnerable,
                      kSubManByteB, kSubManByteC})
    registry.AddSubRoute(kCompetitionFamily, sub, sub, &HandleEventScene, "HandleEventScene");
  registry.AddSubRoute(kCompetitionFamily, kSubByte121, kSubPhaseEnds, &HandleEventScene,
                       "HandleEventScene");
  registry.AddSubRoute(kCompetitionFamily, kSubCaptionFirst, 138, &HandleEventScene,
                       "HandleEventScene");
  registry.AddSubRoute(kCompetitionFamily, 140, 141, &HandleEventScene, "HandleEventScene");
  for (int n = 1; n <= 6; ++n)
    registry.AddSubRoute(kCompetitionFamily, kSwitchNpcs[n].Sub, kSwitchNpcs[n].Sub,
                         &HandleEventScene, "HandleEventScene");
  registry.AddGameStageEnd([] { qel_EventScene = TEventSceneState{}; });
}
