#include "handlers/family_184.h"

#include "features/economy/bag_storage.h"
#include "features/events/bonus_window.h"
#include "features/events/cash_gift.h"
#include "features/events/festival_quiz.h"
#include "features/events/treasure_prompt.h"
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
#include "foundation/util/frame_clock.h"
#include "net/net_common.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "scene/events/event_messages.h"
#include "scene/weather/b_weather.h"
#include "windows/chat/note_form.h"
#include "windows/hud/control_form.h"
#include "world/man/man_disguises.h"
#include "world/role/air_lights.h"
#include "world/role/role.h"
#include "world/role/role_item_messages.h"

namespace {

void Say(const std::string& utf8) {
  if (qel_NoteForm) qel_NoteForm->AddNotice(plat::Utf8ToGbk(utf8), 0);
}

// ------------------------------------------------------------ rows built here

void PoisonResult(uint8_t, TNetMsgReader& body) {
  Say(body.ReadByte() == 1 ? "抹施毒成功" : "抹施毒失败");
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
  Say("修练武学秘笈时，被PK走火入魔");
  if (!qel_Cursor) return;
  qel_Cursor->Reset();
  if (qel_Cursor->Host) qel_Cursor->Host->EndSceneAction();
}

void SpecialCursorEnd(uint8_t, TNetMsgReader& body) {
  const uint8_t reason = body.ReadByte();
  if (qel_Cursor) qel_Cursor->EndSpecialCursor(reason);
}

void SelfCastration(uint8_t, TNetMsgReader&) {
  Say("自宫成功");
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
    if (result >= 1 && result <= 4) Say(kLovers[result - 1]);
    return;
  }
  if (result == 1)
    Say("答对了");
  else if (sub == 97 || result == 2)
    Say("答错了");
}

void SandCastleCount(uint8_t, TNetMsgReader& body) {
  Say("目前组织沙堡总数量：" + std::to_string(body.ReadInt32()) + "个");
}

void QuickPointRemovalEnd(uint8_t, TNetMsgReader&) {
  // SEAM: the command panel's quick point-removal state is cleared here
  // once the command panel keeps it.
  Say("你的快速消点状态 已经结束了");
}

// ------------------------------------------------------------ rows of others

void Pouch(uint8_t sub, TNetMsgReader& body) {
  ApplyPouchRecords(sub, body);
}
void Chest(uint8_t sub, TNetMsgReader& body) {
  ApplyChestRecords(sub, body);
}
void Disguises(uint8_t, TNetMsgReader& body) {
  ApplyDisguises(body);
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
    {4, 4, &CashGiftShower, "cash-gift shower"},
    {5, 6, &HandleArtRecord184, "martial-arts record"},
    {7, 7, &PracticeCursor, "practice cursor"},
    {8, 8, &PracticeBroken, "practice broken by a fight"},
    {11, 11, &TreasureSpot, "treasure spot"},
    {13, 13, &CheckInCode, "check-in code"},
    {16, 16, &SelfCastration, "self-castration"},
    {kPouchContents, kPouchTakeDone, &Pouch, "waist pouch and bag states"},
    {20, 25, &ItemNpc, "item NPCs, group 1"},
    {26, 28, &Roasting, "roasting"},
    {32, 33, &HandleTableGameMessage, "game lobby"},
    {35, 43, &HandleTableGameMessage, "game lobby and the own chips"},
    {51, 65, &HandleMahjongMessage, "mahjong"},
    {70, 78, &HandleChessMessage, "Chinese chess"},
    {90, 95, &ItemNpc, "sand castles"},
    {96, 96, &QuizStart, "pumpkin quiz"},
    {97, 97, &QuizAnswerNotice, "pumpkin quiz answer"},
    {98, 98, &SandCastleCount, "sand castle count"},
    {100, 119, &HandleTableGameMessage, "table games"},
    {150, 150, &Disguises, "disguises"},
    {kChestContents, kChestRemoved, &Chest, "medicine box"},
    {160, 161, &Snowballs, "snowballs"},
    {162, 163, &ItemNpc, "item NPCs, group 3"},
    {wire::kWeatherSwitchSubCode, wire::kWeatherSwitchSubCode, &Weather, "weather"},
    {170, 170, &QuickPointRemovalEnd, "quick point removal ends"},
    {174, 174, &QuizStart, "lovers' quiz"},
    {175, 175, &QuizAnswerNotice, "lovers' quiz answer"},
    {177, 180, &HandleHundredBag184, "thunder pack"},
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
