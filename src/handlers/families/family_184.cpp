#include "handlers/families/family_184.h"

#include "app/stage_ctrl.h"
#include "battle/zarn.h"
#include "features/economy/storage/bag_storage.h"
#include "features/events/bonus_window.h"
#include "features/events/cash_gift.h"
#include "features/events/festival_quiz.h"
#include "features/events/treasure_prompt.h"
#include "features/growth/kf_manager.h"
#include "features/growth/self_made_messages.h"
#include "features/lifeskills/barbecue.h"
#include "features/lifeskills/lifeskills_registration.h"
#include "features/sea/ammu_manager.h"
#include "features/tablegames/boardgames/chess_messages.h"
#include "features/tablegames/hobb/hobb_messages.h"
#include "features/tablegames/mahjong/mj_table.h"
#include "features/tablegames/table_messages.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "net/net_common.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "scene/events/event_messages.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "scene/weather/b_weather.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/command/command_panel.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/control_form.h"
#include "windows/items/item_use.h"
#include "windows/lists/reward_lists.h"
#include "world/man/man_disguises.h"
#include "world/role/air_lights.h"
#include "world/role/role.h"
#include "world/role/role_item_messages.h"

namespace {

// The guessing game's guess: its cursor and how long it waits.
constexpr char kGuessCursorFile[] = "cursor\\cur40_02.ani";
constexpr int32_t kGuessMs = 5000;

// ------------------------------------------------------------ rows built here

void PoisonResult(uint8_t, TNetMsgReader& body) {
  TellPlayerUtf8(body.ReadByte() == 1 ? "抹施毒成功" : "抹施毒失败");
}

// The practice books' cursor: the server's word that the practice runs
// turns the book's cursor into the animated one of a practice under way.
void PracticeCursor(uint8_t, TNetMsgReader&) {
  Tqel_Cursor* c = qel_Cursor;
  if (!c) return;
  if (c->Kind == 47 || c->Kind == 65 || c->Kind == 67) {
    if (c->Kind == 65) c->DisplayMode = 2;
    c->UseCursorFile(2, c->Kind, "cursor\\cur50_02.ani");
  }
  c->ActionStart = qel_NowTime;
  if (c->Host && qel_ControlForm && qel_ControlForm->Visible) c->Host->FocusChatEditor();
}

void PracticeBroken(uint8_t, TNetMsgReader&) {
  TellPlayerUtf8("修练武学秘笈时，被PK走火入魔");
  if (!qel_Cursor) return;
  qel_Cursor->Reset();
  if (qel_Cursor->Host) qel_Cursor->Host->EndSceneAction();
}

void SpecialCursorEnd(uint8_t, TNetMsgReader& body) {
  const uint8_t reason = body.ReadByte();
  if (qel_Cursor) qel_Cursor->WorkAnswer(reason);
}

void SelfCastration(uint8_t, TNetMsgReader&) {
  TellPlayerUtf8("自宫成功");
  if (qel_Role1) qel_Role1->FCastrated = 1;
}

// The quiz starts: the kind follows from the sub-code; a start while a
// quiz is open is dropped by the quiz itself.
void QuizStart(uint8_t sub, TNetMsgReader& body) {
  const uint8_t kind = sub == 96 ? 3 : sub == 174 ? 5 : sub == 182 ? 6 : 7;
  StartFestivalQuiz(kind, body.ReadRest());
}

void CashGiftShower(uint8_t, TNetMsgReader& body) {
  StartCashGiftShower(body.ReadRest());
}

void CheckInCode(uint8_t, TNetMsgReader& body) {
  OpenCheckInCode(body.ReadRest());
}

void TreasureSpot(uint8_t, TNetMsgReader& body) {
  OpenTreasurePrompt(body.ReadRest());
}

void QuizAnswerNotice(uint8_t sub, TNetMsgReader& body) {
  const uint8_t result = body.ReadByte();
  if (sub == 175) {
    static const char* const kLovers[] = {"答对了", "答错了", "有默契喔", "默契有待加强"};
    if (result >= 1 && result <= 4) TellPlayerUtf8(kLovers[result - 1]);
    return;
  }
  if (result == 1)
    TellPlayerUtf8("答对了");
  else if (sub == 97 || result == 2)
    TellPlayerUtf8("答错了");
}

void SandCastleCount(uint8_t, TNetMsgReader& body) {
  TellPlayerUtf8("目前组织沙堡总数量：" + std::to_string(body.ReadInt32()) + "个");
}

void QuickPointRemovalEnd(uint8_t, TNetMsgReader&) {
  // The quick point-removal state the pill started ends: another pill may
  // start it again.
  TItemUseState& s = ItemUseState();
  s.QuickResetActive = false;
  s.QuickResetStart = 0;
  TellPlayerUtf8("你的快速消点状态 已经结束了");
}

// The item a server answer names by the command panel's last used item.
uint16_t LastUsedItem() {
  return qel_CommandForm ? qel_CommandForm->FUsedItemCode : 0;
}

// Item numbers past the table's reach drop the message (the item table
// holds at most 30000 records).
constexpr uint16_t kMaxItemIndex = 30000;
bool ItemIndexInReach(uint16_t item) {
  return GetItemIndex(item) <= kMaxItemIndex;
}

// One entry of the item leaves the bags: an idle one, else one bound to a
// shortcut slot (whose slot is cleared with it).
bool RemoveIdleOrFromShortcut(uint16_t item, uint16_t value, uint8_t grade) {
  return qel_Role1 && (qel_Role1->RemoveItem(item, value, grade, kStateIdle) ||
                       qel_Role1->RemoveItem(item, value, grade, kStateInShortcut));
}

// The same for an item of a grade whatever its value: the first idle
// entry, else the first bound to a shortcut.
bool RemoveOneOfGrade(uint16_t item, uint8_t grade) {
  if (!qel_Role1) return false;
  Tqel_Role& role = *qel_Role1;
  for (uint8_t state : {kStateIdle, kStateInShortcut})
    for (int bag = 1; bag <= 4; ++bag)
      for (int i = 0; i < role.FBagLength[bag]; ++i) {
        const BagEntry& e = role.Bag(bag)[i];
        if (e.ItemCode == item && e.Grade == grade && EntryState(e) == state)
          return role.RemoveItem(item, e.Value, grade, state);
      }
  return false;
}

std::string ItemName(uint16_t item) {
  return GetItemRecord(item).Name.Text();
}

// The server changed the value of one bag entry (a charge used, a count
// kept in the value).
void BagEntryValue(uint8_t, TNetMsgReader& body) {
  const uint16_t item = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint8_t grade = body.ReadByte();
  body.Skip(2);
  const uint16_t newValue = body.ReadWord();
  if (qel_Role1) qel_Role1->SetItemValue(item, value, newValue, grade);
}

// A practice book's progress: the art's new level and proficiency. An art
// the role does not know is not added by it.
void PracticeProgress(uint8_t, TNetMsgReader& body) {
  const uint16_t art = body.ReadWord();
  const uint16_t level = body.ReadWord();
  const int32_t proficiency = body.ReadInt32();
  if (qel_Role1) qel_Role1->SetKongfuProgress(art, level, proficiency);
  TellPlayer(plat::Utf8ToGbk("修练「") + KFManager().GetSkillName(art) + plat::Utf8ToGbk("」，等级：") +
         std::to_string(level) + plat::Utf8ToGbk("，熟练度：") + std::to_string(proficiency));
}

void EventTalkGoesOn(uint8_t, TNetMsgReader&) {
  if (qel_SceneCtrl) qel_SceneCtrl->ContinueEventTalk();
}

// The grill took an item of the bags.
void PutOnGrill(uint8_t, TNetMsgReader& body) {
  const uint16_t item = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint8_t grade = body.ReadByte();
  if (!ItemIndexInReach(item)) return;
  TellPlayer(ItemName(item) + plat::Utf8ToGbk("已经置入烤肉架"));
  RemoveIdleOrFromShortcut(item, value, grade);
}

// Roasted food comes back into the bags; the first of a kind is announced.
void TakeFromGrill(uint8_t, TNetMsgReader& body) {
  const uint16_t item = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint8_t grade = body.ReadByte();
  if (qel_CommandForm && item != qel_CommandForm->FUsedItemCode) {
    TellPlayer(plat::Utf8ToGbk("香喷喷，热腾腾的") + ItemName(item) +
           plat::Utf8ToGbk("，好烫哦！趁热吃吧！"));
    qel_CommandForm->FUsedItemCode = item;
  }
  if (qel_Role1) qel_Role1->AddItem(item, value, grade, 0);
}

// A camp fire (kind 1) or a grill (kind 2) set up from its kit: the kit
// leaves the bags, or the server says why not.
void FireOrGrillPlaced(uint8_t, TNetMsgReader& body) {
  constexpr uint16_t kCampFireKit = 45028, kGrillKit = 45029;
  constexpr uint8_t kKitGrade = 200;
  const uint8_t kind = body.ReadByte();
  const uint8_t result = body.ReadByte();
  if (kind != 1 && kind != 2) return;
  if (result == 1) {
    RemoveOneOfGrade(kind == 1 ? kCampFireKit : kGrillKit, kKitGrade);
    return;
  }
  TellPlayerUtf8(kind == 1 ? "造营火数量客满，请稍待..." : "放置烤肉架失败");
}

// A planting refused: one at a time of the item last used, or the contest
// has not begun.
void PlantingRefused(uint8_t, TNetMsgReader& body) {
  if (body.ReadByte() != 1) return TellPlayerUtf8("比赛未开始");
  switch (LastUsedItem()) {
    case 44232:
      return TellPlayerUtf8("只能同时种一株南瓜");
    case 58106:
      return TellPlayerUtf8("只能同时堆一雪人");
    case 63012:
      return TellPlayerUtf8("只能同时堆一沙堡");
    default:
      return;
  }
}

// A timed practice begins: the cursor turns into the practice cursor with
// its action running from now.
void TimedPracticeStarts(uint8_t, TNetMsgReader&) {
  constexpr int kPracticeCursor = 11;
  // The study window's quick point-spend request waits on this time.
  CommandPanel().QuickCountdownStart = qel_NowTime;
  if (!qel_Cursor) return;
  qel_Cursor->SetKind(kPracticeCursor);
  qel_Cursor->SetActionMode(true);
  qel_Cursor->ActionStart = qel_NowTime;
}

// A pill's timed state ended: the box names the pill last used and the
// learning points it took back.
void PillStateEnds(uint8_t, TNetMsgReader& body) {
  const int32_t points = body.ReadInt32();
  const char* pill = nullptr;
  switch (LastUsedItem()) {
    case 28165:
      pill = "你的生生造化丹消了";
      break;
    case 28201:
      pill = "你的神佑丹消了";
      break;
    case 63555:
      pill = "你的特级神佑丹消了";
      break;
    default:
      return;
  }
  if (qel_MessageForm)
    qel_MessageForm->ShowText(plat::Utf8ToGbk(pill) + std::to_string(points) +
                              plat::Utf8ToGbk("学点"));
}

void CounterDisplay(uint8_t, TNetMsgReader& body) {
  const int32_t value = body.ReadInt32();
  const uint16_t number = body.ReadWord();
  Zarn().ShowCounter(value, number, qel_NowTime);
}

// The map event's wait for the server ends.
void EventWaitEnds(uint8_t, TNetMsgReader& body) {
  if (body.ReadByte() == 1 && Pelk_Event) Pelk_Event->FWaitVerdict = false;
}

// The command panel keeps the own character's disguise.
void KeepOwnDisguise(int32_t figure) {
  if (!qel_CommandForm) return;
  qel_CommandForm->FOwnDisguiseFigure = figure;
  qel_CommandForm->FOwnDisguise = 1;
}

void ChildDisguises(uint8_t, TNetMsgReader& body) {
  ApplyChildDisguises(body, &KeepOwnDisguise);
}

// ------------------------------------------------------------ rows of others

void Pouch(uint8_t sub, TNetMsgReader& body) {
  ApplyPouchRecords(sub, body);
}
void Chest(uint8_t sub, TNetMsgReader& body) {
  ApplyChestRecords(sub, body);
}
// The own character's guess in the guessing game: five seconds on the
// timed cursor; when they run out the guess was wrong.
void Disguises(uint8_t, TNetMsgReader& body) {
  const int32_t guess = ApplyDisguises(body, &KeepOwnDisguise);
  if (guess < 0) return;
  if (qel_StageCtrl) qel_StageCtrl->FGuessFigure = guess;
  if (!qel_Cursor) return;
  qel_Cursor->LoadSlot(cursor_kind::kTimed, kGuessCursorFile);
  qel_Cursor->StartTimedAction(kGuessMs, [](uint32_t elapsed) {
    OnGuessTimeUp(elapsed, qel_StageCtrl ? qel_StageCtrl->FGuessFigure : 0);
  });
}
void Lantern(uint8_t, TNetMsgReader& body) {
  HandleLanternMessage(body);
}
void Weather(uint8_t, TNetMsgReader&) {
  SetWeatherSwitch();
}
void Roasting(uint8_t sub, TNetMsgReader& body) {
  HandleRoasting184(sub, body.ReadRest());
}
void ItemNpc(uint8_t sub, TNetMsgReader& body) {
  HandleItemNpc184(sub, body.ReadRest());
}
void Snowballs(uint8_t sub, TNetMsgReader& body) {
  HandleSnowMessage(sub, body.ReadRest());
}

const std::vector<TFamily184Row> kRows = {
    {wire::kLanternSubCode, wire::kLanternSubCode, &Lantern, "sky lantern"},
    {2, 2, &PoisonResult, "poisoning result"},
    {3, 3, &BagEntryValue, "bag entry value"},
    {4, 4, &CashGiftShower, "cash-gift shower"},
    {5, 6, &HandleArtRecord184, "martial-arts record"},
    {7, 7, &PracticeCursor, "practice cursor"},
    {8, 8, &PracticeBroken, "practice broken by a fight"},
    {9, 9, &PracticeProgress, "practice progress"},
    {10, 10, &EventTalkGoesOn, "event talk goes on"},
    {11, 11, &TreasureSpot, "treasure spot"},
    {13, 13, &CheckInCode, "check-in code"},
    {16, 16, &SelfCastration, "self-castration"},
    {kPouchContents, kPouchTakeDone, &Pouch, "waist pouch and bag states"},
    {20, 25, &ItemNpc, "item NPCs, group 1"},
    {26, 28, &Roasting, "roasting"},
    {29, 29, &PutOnGrill, "put on the grill"},
    {30, 30, &TakeFromGrill, "roasted food"},
    {31, 31, &FireOrGrillPlaced, "camp fire or grill placed"},
    {32, 33, &HandleTableGameMessage, "game lobby"},
    {35, 43, &HandleTableGameMessage, "game lobby and the own chips"},
    {51, 65, &HandleMahjongMessage, "mahjong"},
    {70, 78, &HandleChessMessage, "Chinese chess"},
    {90, 95, &ItemNpc, "sand castles"},
    {96, 96, &QuizStart, "pumpkin quiz"},
    {97, 97, &QuizAnswerNotice, "pumpkin quiz answer"},
    {98, 98, &SandCastleCount, "sand castle count"},
    {99, 99, &PlantingRefused, "planting refused"},
    {100, 119, &HandleTableGameMessage, "table games"},
    {150, 150, &Disguises, "disguises"},
    {kChestContents, kChestRemoved, &Chest, "medicine box"},
    {160, 161, &Snowballs, "snowballs"},
    {162, 163, &ItemNpc, "item NPCs, group 3"},
    {wire::kWeatherSwitchSubCode, wire::kWeatherSwitchSubCode, &Weather, "weather"},
    {170, 170, &QuickPointRemovalEnd, "quick point removal ends"},
    {171, 171, &TimedPracticeStarts, "timed practice starts"},
    {172, 172, &PillStateEnds, "pill state ends"},
    {173, 173, &CounterDisplay, "counter display"},
    {174, 174, &QuizStart, "lovers' quiz"},
    {175, 175, &QuizAnswerNotice, "lovers' quiz answer"},
    {176, 176, &EventWaitEnds, "event wait ends"},
    {177, 180, &HandleHundredBag184, "thunder pack"},
    {181, 181, &ChildDisguises, "children's disguises"},
    {182, 182, &QuizStart, "medicine quiz"},
    {183, 183, &QuizAnswerNotice, "medicine quiz answer"},
    {184, 184, &QuizStart, "fourth quiz"},
    {185, 185, &QuizAnswerNotice, "fourth quiz answer"},
    {186, 197, &HandleHobbMessage, "tile and card games"},
    {198, 198, &HandleTableGameMessage, "table games' common end"},
    {199, 206, &HandleHobbMessage, "tile and card games"},
    {210, 210, &SpecialCursorEnd, "special cursor ends"},
};

}  // namespace

const std::vector<TFamily184Row>& Family184Rows() {
  return kRows;
}

void HandleFamily184(Tqel_StageCtrl& stage, int code, TNetMsgReader& body) {
  // The wait ends before the sub-code is read, so that even a body too short
  // for one never leaves the events waiting.
  HandleRandomWaitEnd(stage, code, body);
  const uint8_t sub = body.ReadByte();
  for (const TFamily184Row& row : kRows)
    if (sub >= row.First && sub <= row.Last) return row.Handle(sub, body);
  // Sub-codes of no row are ignored.
}

void RegisterFamily184(TClientRegistry& registry) {
  registry.AddRoute(184, &HandleFamily184, "HandleMessage184");
}
