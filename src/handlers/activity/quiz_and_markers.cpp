#include "handlers/activity/quiz_and_markers.h"

#include <array>
#include <string>

#include "app/stage_ctrl.h"
#include "features/events/quiz_forms.h"
#include "foundation/tables/event_points.h"
#include "foundation/util/game_calendar.h"
#include "gui/client_registry.h"
#include "handlers/activity/activity_records.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "handlers/competition/event_scenes.h"
#include "windows/hud/control_form.h"
#include "world/npcs/npc_event_state.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kQuizActivityCode = 50;

enum : uint8_t {
  kSubQuestion = 12,
  kSubAnswerResult = 13,
  kSubQuizSummary = 14,
  kSubQuizScore = 15,
  kSubQuizSignUp = 17,
  kSubMarkers = 18,
  kSubEventEnd = 19,
  kSubEventStart = 20,
  kSubSpots = 21,
  kSubRoamingNpc = 92,
};

constexpr size_t kQuestionBytes = 100;
constexpr size_t kAnswerBytes = 30;

std::string QuizGbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

// Cut on a character boundary: a double-byte character is never halved.
std::string Cut(const std::string& text, size_t bytes) {
  return CutGbkPrefix(text, static_cast<int64_t>(bytes));
}

uint16_t OwnMap() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  return own ? own->NowMap : 0;
}

// The first NPC of a kind in the NPC list, or nil.
Tqel_NPC* FirstNpcOfKind(uint16_t kind) {
  return qel_NPCManager ? qel_NPCManager->NpcAt(qel_NPCManager->IndexOfNthNpc(kind, 1)) : nullptr;
}

// The NPC takes the place in both of its coordinate pairs.
void PlaceNpc(Tqel_NPC& npc, int32_t x, int32_t y) {
  npc.FX = npc.FHomeX = x;
  npc.FY = npc.FHomeY = y;
}

// The quiz window shows the question and its four numbered answers.
void ShowQuizWindow(TQuizState& quiz, bool summary) {
  quiz.Shown = 1;
  ShowQuizQuestion(quiz.Question, quiz.Answers, summary);
}

void QuizQuestion(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  TQuizState& quiz = stage.FActivity.Quiz;
  if (qel_Mans && qel_Mans->MyRole) qel_Mans->MyRole->StopWalking();
  // The window shows what was read, also of a body cut short (which
  // raises once the reads reach its end).
  struct TShowOnExit {
    TQuizState& Quiz;
    ~TShowOnExit() { ShowQuizWindow(Quiz, false); }
  } show{quiz};
  if (body.AtEnd()) return;
  quiz.Question = Cut(body.ReadString8(), kQuestionBytes);
  for (std::string& answer : quiz.Answers) answer = Cut(body.ReadString8(), kAnswerBytes);
}

// 3 greets the quiz master with an emote.
void QuizAnswerResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t result = body.ReadByte();
  if (result == 1) TellPlayer(QuizGbk("答对了"));
  if (result == 2) TellPlayer(QuizGbk("答错了"));
  constexpr uint32_t kQuizMaster = 8184321;
  constexpr uint8_t kGreeting = 4;
  if (result == 3 && qel_MsgSender) qel_MsgSender->SendEmote(kQuizMaster, kGreeting, {});
}

void QuizSummary(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t right = body.ReadWord();
  const uint16_t wrong = body.ReadWord();
  const int32_t total = body.ReadInt32();
  body.ReadInt32();
  TQuizState& quiz = stage.FActivity.Quiz;
  quiz.Finished = 1;
  const int32_t divisor = right + wrong == 0 ? 1 : right + wrong;
  quiz.Question = QuizGbk("「智力大挑战活动结束」");
  quiz.Answers = {Cut(QuizGbk("累计答对") + std::to_string(total) + QuizGbk("题"), kAnswerBytes),
                  Cut(QuizGbk("本次活动一共答对") + std::to_string(right) + QuizGbk("题"), kAnswerBytes),
                  Cut(QuizGbk("本次活动一共答错") + std::to_string(wrong) + QuizGbk("题"), kAnswerBytes),
                  Cut(QuizGbk("本次活动答对率") + std::to_string(right * 100 / divisor) + "_", kAnswerBytes)};
  ShowQuizWindow(quiz, true);
}

// The score query window shows the two values when it is open.
void QuizScore(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t right = body.ReadInt32();
  const int32_t score = body.ReadInt32();
  stage.FActivity.Quiz.RightTotal = right;
  stage.FActivity.Quiz.Score = score;
  TakeQuizScore(right, score);
}

// A paid sign-up brings the money left after the fee.
void QuizSignUp(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t result = body.ReadByte();
  if (result == 1) TellPlayer(QuizGbk("「智力大挑战活动」，报名成功"));
  if (result == 2) TellPlayer(QuizGbk("非报名时间！"));
  if (result == 3) TellPlayer(QuizGbk("已经报名..."));
  if (body.AtEnd()) return;
  const uint32_t money = body.ReadUInt32();
  if (qel_Role1) qel_Role1->FMoney = money;
}

// The NPC kinds 59005..59010 with their event flag (1..6) and map.
struct TEventNpc {
  uint32_t Kind;
  uint16_t Map;
};
constexpr std::array<TEventNpc, 6> kEventNpcs{{
    {59005, 4000}, {59006, 5000}, {59007, 6000}, {59008, 7000}, {59009, 8000}, {59010, 9151}}};

// The marker slot of an event NPC kind.
size_t MarkerSlot(uint32_t kind) {
  if (kind >= 59000 && kind <= 59004) return kind - 59000;
  if (kind >= 59011 && kind <= 59024) return kind - 59006;
  return 0;
}

// Records of (kind, x, y, action): action 1 sets the NPC at an event point,
// 2 takes it away; a position that is no event point is skipped.
void EventNpcMarkers(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  auto& slots = stage.FActivity.EventMarkers;
  while (!body.AtEnd()) {
    const std::string record = TakeListRecord(body, 9);
    const uint8_t* b = lebytes::Bytes(record);
    const uint32_t kind = lebytes::U32(b, 0);
    const int32_t x = lebytes::U16(b, 4), y = lebytes::U16(b, 6);
    const uint8_t action = lebytes::U8(b, 8);
    if (action == 2)
      for (auto& slot : slots)
        if (slot.Kind == kind && slot.X == x && slot.Y == y) slot = {};
    const size_t entry = FindEventPoint(x, y);
    if (entry == 0) continue;
    const TEventPoint point = EventPointAt(entry);
    if (action == 1) slots[MarkerSlot(kind)] = {kind, point.Map, point.X, point.Y};
    if (point.Map != OwnMap() || kind > 0xFFFF) continue;
    if (Tqel_NPC* npc = FirstNpcOfKind(static_cast<uint16_t>(kind))) {
      PlaceNpc(*npc, x, y);
      if (action == 1 || action == 2) npc->SetVisible(action == 1);
    }
  }
}

void EventNpcFlags(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  const uint8_t on = sub == kSubEventStart ? 1 : 0;
  while (!body.AtEnd()) {
    const std::string record = TakeListRecord(body, 4);
    const uint32_t kind = lebytes::U32(lebytes::Bytes(record), 0);
    for (size_t i = 0; i < kEventNpcs.size(); ++i) {
      if (kEventNpcs[i].Kind != kind) continue;
      stage.FActivity.EventFlags[i] = on;
      if (OwnMap() != kEventNpcs[i].Map) continue;
      if (Tqel_NPC* npc = FirstNpcOfKind(static_cast<uint16_t>(kind))) npc->SetVisible(on != 0);
    }
  }
}

void EventSpots(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  auto& values = stage.FActivity.SpotValues;
  values.fill(0);
  const bool here = OwnMap() == kCounterSpotMap && qel_NPCManager;
  if (here)
    for (int32_t i = 0; i < qel_NPCManager->FCount; ++i) {
      Tqel_NPC* npc = qel_NPCManager->NpcAt(i);
      if (npc && npc->FCode >= 56660 && npc->FCode <= 56665) npc->SetVisible(false);
    }
  while (!body.AtEnd()) {
    const std::string record = TakeListRecord(body, 3);
    const uint8_t* b = lebytes::Bytes(record);
    const uint8_t spot = lebytes::U8(b, 0);
    if (spot < 1 || spot > kCounterSpots.size()) return;
    values[spot - 1u] = lebytes::U16(b, 1);
    if (!here) continue;
    const auto [x, y, group] = kCounterSpots[spot - 1u];
    for (int32_t i = 0; i < qel_NPCManager->FCount; ++i) {
      Tqel_NPC* npc = qel_NPCManager->NpcAt(i);
      if (npc && npc->FX == x && npc->FY == y) {
        npc->SetVisible(true);
        break;
      }
    }
  }
}

void RoamingNpc(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t row = body.ReadByte();
  uint16_t& roaming = stage.FActivity.RoamingMap;
  roaming = 0;
  const uint16_t map = OwnMap();
  Tqel_NPC* npc = FirstNpcOfKind(kWanderingNpc);
  for (const TWanderPlace& place : kWanderingNpcPlaces)
    if (place.Map == map && npc) npc->SetVisible(false);
  if (row > kWanderingNpcPlaces.size()) return;
  if (row == 0) return;
  const TWanderPlace& place = kWanderingNpcPlaces[row - 1u];
  if (place.Map == map && npc) {
    PlaceNpc(*npc, place.X, place.Y);
    npc->SetVisible(true);
  }
  roaming = place.Map;
}

// The event state the map's NPCs read when they are loaded or their
// visibility is refreshed: what these messages and the competitions
// family's stage and switches keep, for the program's life.
class TNpcEventAnswers : public TNpcEventState {
 public:
  uint16_t SpotCounter(uint8_t slot) const override {
    if (!qel_StageCtrl || slot < 1 || slot > kCounterSpots.size()) return 0;
    return qel_StageCtrl->FActivity.SpotValues[slot - 1u];
  }
  bool RoamingPlace(uint16_t code, int32_t& map, int32_t& x, int32_t& y) const override {
    if (code == 60234 || code == 60235) {
      for (const auto& hidden : qel_EventScene.FHiddenNpcs)
        if (hidden.Code == code) {
          map = hidden.Map, x = hidden.X, y = hidden.Y;
          return true;
        }
      return false;
    }
    if (!qel_StageCtrl) return false;
    const auto& slot = qel_StageCtrl->FActivity.EventMarkers[MarkerSlot(code)];
    if (slot.Kind != code) return false;
    map = slot.Map, x = slot.X, y = slot.Y;
    return true;
  }
  bool PresenceFlag(uint16_t code) const override {
    if (!qel_StageCtrl) return false;
    for (size_t i = 0; i < kEventNpcs.size(); ++i)
      if (kEventNpcs[i].Kind == code) return qel_StageCtrl->FActivity.EventFlags[i] != 0;
    return false;
  }
  uint16_t AnnouncedMap() const override {
    return qel_StageCtrl ? qel_StageCtrl->FActivity.RoamingMap : 0;
  }
  uint8_t Map2806Stage() const override { return qel_EventScene.FStage; }
  bool NpcSwitch(int n) const override {
    return n >= 1 && n <= 6 && qel_EventScene.FPanelSwitches[static_cast<size_t>(n)] != 0;
  }
  bool EventFlag(int n) const override {
    return qel_ControlForm && n >= 1 && n <= Tqel_ControlForm::kEventGateFlagCount &&
           qel_ControlForm->FEventGateFlags[n] != 0;
  }

 private:
  ServiceSlot<TNpcEventState> FSlot{qel_NpcEventState, this};
};
TNpcEventAnswers gNpcEventAnswers;

}  // namespace

void RegisterQuizAndMarkers(TClientRegistry& registry) {
  registry.AddSubRoute(kQuizActivityCode, kSubQuestion, &QuizQuestion, "QuizQuestion");
  registry.AddSubRoute(kQuizActivityCode, kSubAnswerResult, &QuizAnswerResult, "QuizAnswerResult");
  registry.AddSubRoute(kQuizActivityCode, kSubQuizSummary, &QuizSummary, "QuizSummary");
  registry.AddSubRoute(kQuizActivityCode, kSubQuizScore, &QuizScore, "QuizScore");
  registry.AddSubRoute(kQuizActivityCode, kSubQuizSignUp, &QuizSignUp, "QuizSignUp");
  registry.AddSubRoute(kQuizActivityCode, kSubMarkers, &EventNpcMarkers, "EventNpcMarkers");
  registry.AddSubRoute(kQuizActivityCode, kSubEventEnd, &EventNpcFlags, "EventNpcFlags");
  registry.AddSubRoute(kQuizActivityCode, kSubEventStart, &EventNpcFlags, "EventNpcFlags");
  registry.AddSubRoute(kQuizActivityCode, kSubSpots, &EventSpots, "EventSpots");
  registry.AddSubRoute(kQuizActivityCode, kSubRoamingNpc, &RoamingNpc, "RoamingNpc");
}
