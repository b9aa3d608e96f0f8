// The option pop-up: tournament queries and prize exchange, the timed task
// prompts of event talks, the siege carts, the coin exchange, the
// tournament results the server sends and the cross-server rankings.
#include <algorithm>
#include <utility>

#include "battle/siege_entry.h"
#include "features/events/wcg_forms.h"
#include "foundation/tables/game_tables.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "windows/hud/small_buttons.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/chat/note_form.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"

Tdosk_Pop_5* dosk_Pop_51 = nullptr;
void (*Pop5DivisionOpener)(uint8_t division) = nullptr;

namespace {

constexpr uint8_t kPopCompetition = 0x9B, kPopTaskAnswer = 0x1C;
constexpr uint32_t kPopBattleSeedLimit = 113465536;

struct TPopTask {
  uint8_t Kind, Group;
  int32_t Battle;
};
// Kind 23 continues into the same battle as kind 22: the server's table
// gives them one battle.
constexpr TPopTask kPopTasks[] = {
    {3, 1, 430200},   {4, 1, 460000},    {5, 2, 645500},    {6, 2, 645600},   {7, 3, 380300},
    {8, 3, 380900},   {9, 4, 127501},    {10, 4, 127502},   {14, 5, 491500},  {15, 5, 491600},
    {17, 6, 211400},  {18, 6, 211600},   {19, 7, 1713400},  {20, 7, 1713200}, {21, 7, 1713700},
    {22, 7, 1713300}, {23, 7, 1713300},  {24, 8, 251301},   {25, 8, 251601},  {26, 9, 1736603},
    {27, 9, 1736808}, {28, 10, 1739900}, {29, 10, 1740100},
};

constexpr const char* kPopEditionLink = "查询历届成绩";

std::string PopGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void PopText(int32_t x, int32_t y, int32_t text, int32_t back, int32_t wrap, int32_t line,
             const std::string& s, bool transparent = true) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawText(x, y, 0, text, back, wrap, line, s, *qel_BackSurface, transparent);
}

void PopLargeText(int32_t x, int32_t y, int32_t text, int32_t wrap, int32_t line,
                  const std::string& s) {
  if (!qel_Chinese || !qel_BackSurface) return;
  qel_Chinese->DrawLargeText(x, y, 0, text, 0, wrap, line, s, *qel_BackSurface, true);
}

int32_t PopBytes(const std::string& s) {
  return static_cast<int32_t>(s.size());
}

// A cart cannot be taken while any of the own role's status counters runs.
bool PopRoleInStatus() {
  if (!qel_Role1) return false;
  for (int i = 1; i <= 27; ++i)
    if (qel_Role1->FStatus[i] != 0) return true;
  return false;
}

void PopSend(std::string body) {
  if (qel_MsgSender) qel_MsgSender->SendPrebuilt(body);
}

bool Enlarged(uint8_t kind) {
  return kind >= 252 && kind <= 254;
}

}  // namespace

Tdosk_Pop_5::Tdosk_Pop_5() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Picture = UiPicIndex("ash002");
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(223, 5, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->OnPress = [this] { CloseWindow(); };
  FCloseButton->SetEnabled(true);
  FCloseButton->SetVisible(true);
  SetEnabled(true);
  SetVisible(true);
}

Tdosk_Pop_5::~Tdosk_Pop_5() {
  if (dosk_Pop_51 == this) dosk_Pop_51 = nullptr;
}

bool Tdosk_Pop_5::TaskNumbers(uint8_t kind, uint8_t& group, int32_t& battle) {
  for (const TPopTask& t : kPopTasks)
    if (t.Kind == kind) {
      group = t.Group;
      battle = t.Battle;
      return true;
    }
  return false;
}

bool Tdosk_Pop_5::IsTaskPrompt() const {
  uint8_t g = 0;
  int32_t n = 0;
  return TaskNumbers(FKind, g, n);
}

void Tdosk_Pop_5::OpenKind(uint8_t count, uint8_t kind) {
  FCount = count;
  FKind = kind;
  if (Enlarged(kind) && Width != 300) {
    SetBounds(250, 80, 300, 400);
    Picture = UiPicIndex("ash004");
    FCloseButton->SetBounds(264, 16, 16, 16);
  }
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void Tdosk_Pop_5::OpenTaskPrompt(uint8_t kind, uint32_t talkStart) {
  FStartTime = talkStart;
  FSecondsLeft =
      std::max<int32_t>(0, kTaskSeconds - static_cast<int32_t>((qel_NowTime - talkStart) / 1000));
  OpenKind(2, kind);
}

void Tdosk_Pop_5::CloseWindow() {
  if (FClosed) return;
  FClosed = true;
  if (dosk_Pop_51 == this) dosk_Pop_51 = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

void Tdosk_Pop_5::AnswerEdition(bool ok, int32_t n) {
  FDrawEnabled = true;
  if (!ok || n <= 0 || n > 0xFFFF) return;
  PopSend(std::string{0x31, 0x5A, 0x03, static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)});
}

std::string Tdosk_Pop_5::OptionText(int b) const {
  if (b < 1 || b > FCount) return {};
  switch (FKind) {
    case 0:
    case 1:
      return b <= 3 ? HeroBoardQueryChoices.At(b) : std::string();
    case 2:
      return b <= 3 ? HeroBoardPrizeChoices.At(b) : std::string();
    case 11:
    case 12:
    case 13: {
      // Kind 13 carries only the crossbow cart, listed as its second option.
      if (FKind == 13 && b == 2) return SiegeEntryChoicesBow.At(2);
      return b <= 3 ? SiegeEntryChoicesFull.At(b) : std::string();
    }
    case 251:
      return b <= 2 ? ExchangeConfirmChoices.At(b) : std::string();
    case 255:
      return b <= 5 ? TournamentQueryChoices.At(b) : std::string();
    default:
      return IsTaskPrompt() && b <= 2 ? TaskContinueChoices.At(b) : std::string();
  }
}

int Tdosk_Pop_5::OptionAt(int32_t x, int32_t y, bool forClick) const {
  for (int b = 1; b <= FCount; ++b) {
    const int32_t len = PopBytes(OptionText(b));
    const int32_t top = Top + 45 + 25 * (b - 1);
    // Both rectangles end 12 pixels a byte from the pop-up's left edge,
    // not from the text's, so they stop short of a line's last bytes.
    if (len > 0 && x >= Left + 18 && x < Left + 12 * len && y >= top - (forClick ? 3 : 0) &&
        y < top + 16)
      return b;
  }
  return 0;
}

bool Tdosk_Pop_5::OverEditionLink(int32_t x, int32_t y) const {
  const int32_t len = PopBytes(PopGbk(kPopEditionLink));
  const int32_t rx = x - Left, ry = y - Top;
  return rx >= 60 && rx < 62 + 8 * len && ry >= 80 && ry < 96;
}

void Tdosk_Pop_5::Paint() {
  if (Enlarged(FKind)) return DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(Picture, Left, Top, plat::TRect{0, 0, 254, 100}, true);
  DrawUiPicRect(Picture, Left, Top + 100, plat::TRect{0, 160, 254, 240}, true);
}

void Tdosk_Pop_5::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible || FClosed) return;
  if (Enlarged(FKind) && !FDrawEnabled) return;
  Paint();
  OpenKind(FCount, FKind);
  const int hovered = OptionAt(handler.MouseX, handler.MouseY);
  for (int b = 1; b <= FCount; ++b) {
    const std::string text = OptionText(b);
    if (text.empty()) continue;
    const bool over = b == hovered;
    PopText(Left + 18, Top + 45 + 25 * (b - 1), over ? 31 : 2113, over ? 2016 : 0,
            12 * PopBytes(text), 16, text, !over);
  }
  switch (FKind) {
    case 0:
      PopText(Left + 60, Top + 20, 31, 0, 144, 12, PopGbk("查询历届英雄"));
      break;
    case 1:
      PopText(Left + 60, Top + 20, 31, 0, 144, 12, PopGbk("查询本届赛程"));
      break;
    case 2:
      PopText(Left + 60, Top + 20, 31, 0, 192, 12, PopGbk("兑换武林盟主奖项"));
      break;
    case 255:
      PopText(Left + 60, Top + 20, 31, 0, 192, 12, PopGbk("查询名次战绩"));
      break;
    case 251:
      PopText(Left + 20, Top + 20, 31, 0, 312, 12, PopGbk("兑换苍澜币还会送对对碰代币"));
      break;
    case 11:
    case 12:
    case 13: {
      // The cart of an option that uses one, shown beside the pop-up.
      uint16_t cart = 0;
      if (FKind == 11 && hovered >= 2) cart = static_cast<uint16_t>(48036 + hovered);
      if (FKind == 12 && hovered == 2) cart = 48038;
      if (FKind == 13 && hovered == 2) cart = 48039;
      if (cart != 0 && qel_ItemPicDB && qel_BackSurface)
        qel_ItemPicDB->DrawItemPicture(*qel_BackSurface, 424, 250, cart);
      break;
    }
    case 252:
      PopLargeText(Left + 30, Top + 40, 0xF800, 320, 18, PopGbk("下一场比赛对手与时间"));
      if (!FLines.empty()) {
        const std::string line = PopGbk("下次比赛对手: ") + FLines.front();
        PopText(Left + 40, Top + 120, 31, 0, std::max(400, 12 * PopBytes(line)), 12, line);
      }
      PopText(Left + 40, Top + 150, 31, 0, std::max(400, 12 * PopBytes(FDateText)), 12, FDateText);
      break;
    case 253:
      PopLargeText(Left + 50, Top + 40, 0xF800, 256, 18, PopGbk("武林大会前 八 强"));
      for (size_t n = 0; n < FLines.size(); ++n)
        PopText(Left + 40, Top + 120 + 20 * static_cast<int32_t>(n), 31, 0, 400, 12,
                std::to_string(n + 1) + ". " + FLines[n]);
      break;
    case 254: {
      PopLargeText(Left + 40, Top + 40, 0xF800, 192, 18, PopGbk("请点选查询项目"));
      const std::string link = PopGbk(kPopEditionLink);
      const bool over = OverEditionLink(handler.MouseX, handler.MouseY);
      PopText(Left + 60, Top + 80, over ? 31 : 2113, over ? 2016 : 0, 8 * PopBytes(link) + 2, 18,
              link, !over);
      int32_t y = 150;
      for (const std::string& line : FLines) {
        PopText(Left + 60, Top + y, 31, 0, 256, 18, line);
        y += 18 * ((PopBytes(line) + 25) / 26);
      }
      break;
    }
    default:
      break;
  }
  uint8_t group = 0;
  int32_t battle = 0;
  if (TaskNumbers(FKind, group, battle)) {
    const uint32_t passed = qel_NowTime - FStartTime;
    FSecondsLeft = passed > static_cast<uint32_t>(kTaskSeconds) * 1000
                       ? 0
                       : kTaskSeconds - static_cast<int32_t>(passed / 1000);
    const bool late = FSecondsLeft < 60;
    PopText(Left + 60, Top + 20, late ? 0xFFFF : 31, late ? 0xF800 : 2016, 360, 16,
            PopGbk("剩余思考时间:") + std::to_string(FSecondsLeft) + PopGbk("秒"), false);
    for (int d = 1; d <= 4; ++d) {
      const std::string help = TaskDecisionLines.At(d);
      PopText(Left + 40, Top + 73 + 20 * d, 0xA800, 0, 12 * PopBytes(help), 12, help);
    }
    if (passed >= static_cast<uint32_t>(kTaskSeconds) * 1000) {
      // Left alone, the prompt ends the task by itself.
      PopSend(std::string{static_cast<char>(kPopCompetition), kPopTaskAnswer, 0x02,
                          static_cast<char>(group)});
      return CloseWindow();
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void Tdosk_Pop_5::TaskAnswer(int k) {
  uint8_t group = 0;
  int32_t battle = 0;
  if (!TaskNumbers(FKind, group, battle)) return;
  PopSend(std::string{static_cast<char>(kPopCompetition), kPopTaskAnswer,
                      static_cast<char>(k == 1 ? 0x01 : 0x02), static_cast<char>(group)});
  if (k == 1 && qel_MsgSender) {
    const uint8_t params[5] = {1, 1, 0, 14, 0};
    qel_MsgSender->SendBattleRequest(0, params, 0, static_cast<uint32_t>(battle),
                                     NpcRandom(kPopBattleSeedLimit), 0, 0);
  }
  CloseWindow();
}

void Tdosk_Pop_5::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (FClosed) return;
  if (FKind == 254) {
    if (!OverEditionLink(x, y) || !qel_TextInputForm) return;
    FDrawEnabled = false;
    qel_TextInputForm->AskNumber(PopGbk("请输入查询届数"), 0, [](bool ok, int32_t n) {
      if (dosk_Pop_51) dosk_Pop_51->AnswerEdition(ok, n);
    });
    return;
  }
  const int k = OptionAt(x, y, true);
  if (k == 0) return;
  if (IsTaskPrompt()) return TaskAnswer(k);
  switch (FKind) {
    case 0:
      if (qel_Role1) qel_Role1->FRaceDivision = static_cast<uint8_t>(k);
      PopSend(
          std::string{static_cast<char>(kPopCompetition), 0x04, 0x00, 0x00, static_cast<char>(k)});
      return CloseWindow();
    case 1:
      if (Pop5DivisionOpener) Pop5DivisionOpener(static_cast<uint8_t>(k));
      return CloseWindow();
    case 2:
      if (qel_MsgSender)
        qel_MsgSender->SendCompetitionRequest(5, std::string(1, static_cast<char>(k)));
      return CloseWindow();
    case 251:
      if (k == 1) return PopSend(std::string{0x31, 0x43});
      return CloseWindow();
    case 255: {
      static const std::string requests[5] = {
          std::string("\x31\x2B\x64", 3), std::string("\x31\x2B\x00", 3),
          std::string("\x31\x5A\x01", 3), std::string("\x31\x5A\x02", 3),
          std::string("\x31\x5A\x03\x00\x00", 5)};
      PopSend(requests[k - 1]);
      return CloseWindow();
    }
    case 11:
    case 12:
    case 13: {
      // Kind 13's second option is the crossbow cart, the third of kind 11.
      const int option = FKind == 13 && k == 2 ? 3 : k;
      if (option >= 2 && PopRoleInStatus()) return TellPlayer(PopGbk("状态中无法使用"));
      // The pop-up stays up until the battle's start closes it.
      EnterSiegeWithCart(static_cast<uint16_t>(option - 1));
      return;
    }
    default:
      return;
  }
}

void OpenSiegeCartChoice(uint8_t count, uint8_t kind) {
  if (!dosk_Pop_51) {
    dosk_Pop_51 = new Tdosk_Pop_5();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(dosk_Pop_51);
  }
  dosk_Pop_51->OpenKind(count, kind);
}

void CloseEventWindows() {
  if (dosk_Pop_51) dosk_Pop_51->CloseWindow();
}

void CloseScenePopups() {
  if (dosk_Pop_51 && (dosk_Pop_51->FKind == 3 || dosk_Pop_51->FKind == 4))
    dosk_Pop_51->CloseWindow();
}
