// Placed furniture in use: a click on a cabinet, a stall, a bed or the game
// board, the owner's right press for the rights dialog, the hovered piece's
// name, and the priced questions of a bed and a game board.
#include "features/economy/trade/player_trade.h"
#include "features/housing/dosk_kdraw.h"
#include "features/housing/home_furniture_use.h"
#include "features/housing/home_lists.h"
#include "features/housing/quov_home_handle.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "net/link_services.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kFurnitureUseFamily = 188;
constexpr uint16_t kFurnitureLabelColour = 0xFFE0;

struct LabelRow {
  uint8_t first, last;
  int16_t dx, dy;
};
// Where a piece's name sits above its anchor cell, by kind.
constexpr LabelRow kLabels[] = {
    {1, 1, 80, 100},    {3, 3, 80, 100},   {2, 2, 0, 100},     {4, 4, 0, 100},
    {5, 5, 60, 80},     {7, 7, 60, 80},    {6, 6, 10, 80},     {8, 8, 10, 80},
    {9, 9, 70, 110},    {11, 11, 70, 110}, {10, 10, -10, 110}, {12, 12, -10, 110},
    {13, 13, 50, 130},  {15, 15, 50, 130}, {14, 14, -30, 130}, {16, 16, -30, 130},
    {17, 17, 20, 90},   {19, 19, 20, 90},  {18, 18, 10, 90},   {20, 20, 10, 90},
    {21, 24, 20, 110},  {25, 25, 60, 70},  {27, 27, 60, 70},   {26, 26, 0, 70},
    {28, 28, 0, 70},    {29, 29, 30, 60},  {31, 31, 30, 60},   {30, 30, 0, 70},
    {32, 32, 0, 70},    {33, 33, 70, 150}, {35, 35, 70, 150},  {34, 34, 0, 150},
    {36, 36, 0, 150},   {37, 37, 60, 100}, {39, 39, 60, 100},  {38, 38, 20, 100},
    {40, 40, 20, 100},  {41, 41, 80, 120}, {43, 43, 80, 120},  {42, 42, -30, 120},
    {44, 44, -30, 120}, {45, 45, 70, 120}, {47, 47, 70, 120},  {46, 46, -30, 120},
    {48, 48, -30, 120}, {49, 49, 50, 70},  {51, 51, 50, 70},   {50, 50, 15, 65},
    {52, 52, 15, 65},   {53, 53, 50, 65},  {55, 55, 50, 65},   {54, 54, 15, 65},
    {56, 56, 15, 65},   {57, 58, 30, 80},  {59, 60, 30, 70},   {61, 64, 30, 70},
    {65, 65, 0, 100},   {68, 68, 0, 100},  {66, 67, 30, 100},  {69, 74, 0, 100},
    {75, 75, 32, 100},  {76, 76, 30, 110}, {77, 77, 24, 58}};

bool LabelOffset(int kind, int32_t& dx, int32_t& dy) {
  for (const LabelRow& r : kLabels)
    if (kind >= r.first && kind <= r.last) {
      dx = r.dx;
      dy = r.dy;
      return true;
    }
  return false;
}

void AskYes(const std::string& utf8, std::function<void()> onYes) {
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(0, plat::Utf8ToGbk(utf8), [onYes = std::move(onYes)](bool ok, int32_t) {
    if (ok) onYes();
  });
}

int PieceKind(int marker) {
  return qel_HomeLayout ? qel_HomeLayout->CurrentEntry(marker).Kind : 0;
}

void AskPriced(const char* before, const char* after, void (*answer)(), TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 4) return;
  // A price with its top bit set ends the handling: nothing is asked.
  const int32_t price = body.ReadInt32();
  if (price < 0) return;
  AskYes(std::string(before) + std::to_string(price) + " 两" + after, answer);
}

void AskGameBoardUse(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  AskPriced("小游戏,需要要花银两 ", "是否要使用？", &BoardAnswer, body);
}

void AskBedRest(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  AskPriced("休息要花银两 ", "是否要休息？", &RestAnswer, body);
}

}  // namespace

bool IsHouseOwnerOrTenant() {
  const Tquov_homeHandle* h = qel_HomeHandle;
  if (!h || !qel_Role1) return false;
  const int32_t own = qel_Role1->FRoleId;
  if (own == 0) return false;
  return own == h->FRenterId || (h->FRenterId == 0 && own == h->FOwnerId);
}

void RestAnswer() {
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub35();
}

void OwnerRestAnswer() {
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub35();
}

void BoardAnswer() {
  if (qel_MsgSender) qel_MsgSender->SendCode158Sub36();
}

void TDOSK_NPCModule::Click() {
  const int32_t id = qel_Role1 ? qel_Role1->FRoleId : 0;
  // Hints only: the server checks who may use a piece.
  if (IsGmRoleId(static_cast<uint32_t>(id))) return;
  if (qel_PlayerTrade && id > kRoleIdRanges.ExtendedStaffLimit) return;
  const int kind = PieceKind(FIndex);
  Tqel_MsgSender* s = qel_MsgSender;
  const bool owner = IsHouseOwnerOrTenant();
  if (kind >= 1 && kind <= 16) {
    if (s) s->SendHomeBoxOpen(5, static_cast<uint8_t>(FIndex + 1));
  } else if (kind >= 17 && kind <= 20) {
    if (s) s->SendCode158Sub16();
  } else if (kind >= 21 && kind <= 24) {
    if (s) s->SendCode158Sub20();
    if (owner && qel_HomeHandle) qel_HomeHandle->FSlotMode = 5;
  } else if (kind >= 25 && kind <= 32) {
    if (owner)
      AskYes("是否要休息？", &OwnerRestAnswer);
    else if (s)
      s->SendCode158Sub34();
  } else if (kind == 77) {
    if (owner) {
      OpenGameBoard();
      MarkHouseBoardOpened();
    } else if (s) {
      s->SendCode158Sub33();
    }
  }
}

void TDOSK_NPCModule::RightClick() {
  if (!IsHouseOwnerOrTenant() || !qel_HomeHandle) return;
  qel_HomeHandle->OpenFurnitureOptions(static_cast<uint8_t>(FIndex));
}

void TDOSK_NPCModule::DrawLabel(int32_t viewX, int32_t viewY) const {
  if (!qel_HomeLayout || !qel_HomeDraw || !qel_Chinese || !qel_BackSurface) return;
  const FurnitureEntry& e = qel_HomeLayout->CurrentEntry(FIndex);
  int32_t dx = 0, dy = 0;
  if (!LabelOffset(e.Kind, dx, dy)) return;
  int32_t x = 0, y = 0;
  qel_HomeDraw->CellToMap(e.X, e.Y, x, y);
  qel_Chinese->DrawText(x - dx - viewX, y - dy - viewY, 0, kFurnitureLabelColour, 0, 300, 20,
                        HomeGroupName(HomeGroupOfKind(e.Kind)), *qel_BackSurface, true);
}

void RegisterHomeFurnitureUse(TClientRegistry& registry) {
  registry.AddSubRoute(kFurnitureUseFamily, 38, &AskGameBoardUse, "AskGameBoardUse");
  registry.AddSubRoute(kFurnitureUseFamily, 39, &AskBedRest, "AskBedRest");
}
