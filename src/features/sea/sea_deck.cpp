// The deck of the own ship: the walkable scene (9903 for the small ships,
// 9902 for the large ones) that the player enters at sea by a click on his
// ship or by setting out while his work at sea runs, its exits under the
// mouse, and the way back to the sea map.
#include "features/sea/sea_deck.h"

#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_world.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "scene/scene_ctrl.h"
#include "world/man/man.h"
#include "world/map_view/map_ctrl.h"
#include "world/vehicles/carts.h"

namespace {

constexpr int kDeckCursor = 11;
constexpr int kCursorOffExit = 20;
constexpr int kCursorOnExit = 21;

struct TExitRect {
  int32_t Left, Top, Right, Bottom;
};

constexpr TExitRect kSmallDeckExits[] = {{423, 818, 572, 890},
                                         {776, 935, 990, 1028},
                                         {1046, 379, 1131, 451},
                                         {1296, 392, 1456, 473},
                                         {1458, 566, 1490, 626}};
constexpr TExitRect kLargeDeckExits[] = {
    {1057, 351, 1100, 400}, {1372, 225, 1518, 301}, {1506, 400, 1593, 475}, {1630, 485, 1770, 560}};

// As the screen's rectangles: the right and bottom edges lie outside.
bool InExit(const TExitRect& r, int32_t x, int32_t y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

// Where the flames burn on the deck scenes: table A for the large ships
// (kinds 3..6), table B for the small ones (kinds 1..2).
constexpr int32_t kLargeDeckFlames[28][2] = {
    {223, 390},  {380, 330},  {169, 386},  {267, 450}, {313, 630}, {745, 655},  {815, 686},
    {825, 630},  {900, 650},  {907, 528},  {946, 466}, {688, 463}, {752, 515},  {1414, 654},
    {1235, 574}, {778, 825},  {1634, 750}, {787, 283}, {840, 530}, {988, 542},  {757, 444},
    {385, 614},  {1173, 579}, {1308, 603}, {551, 704}, {985, 855}, {1550, 627}, {1107, 480}};
constexpr int32_t kSmallDeckFlames[14][2] = {
    {784, 644},  {822, 667},  {880, 638},  {963, 697},  {1015, 677}, {1055, 720}, {944, 554},
    {1005, 558}, {1174, 652}, {1235, 660}, {1350, 709}, {630, 615},  {586, 575},  {885, 372}};
constexpr int32_t kDeckFlameTag = 918;

}  // namespace

int TMorv_BoatManager::FindFreeBoatFireSlot() const {
  for (int i = 0; i < kBoatFireSlots; ++i)
    if (!FBoatFires[static_cast<size_t>(i)]) return i;
  return -1;
}

void TMorv_BoatManager::AddBoatFire(int32_t tag, uint8_t kind, int32_t x, int32_t y) {
  const int slot = FindFreeBoatFireSlot();
  if (slot < 0) return;
  auto fire = std::make_unique<TMorv_BoatFire>();
  if (!fire->Create(kind)) return;
  fire->FTag = tag;
  fire->FX = x;
  fire->FY = y;
  FBoatFires[static_cast<size_t>(slot)] = std::move(fire);
}

void TMorv_BoatManager::CreateBoatFires() {
  const uint8_t kind = qel_CtrlBoat ? qel_CtrlBoat->FShipKind : 0;
  if (kind >= 3 && kind <= 6) {
    for (int i = 0; i < 18; ++i)
      AddBoatFire(kDeckFlameTag, 1, kLargeDeckFlames[i][0] - 125, kLargeDeckFlames[i][1] - 195);
    for (int i = 18; i < 28; ++i)
      AddBoatFire(kDeckFlameTag, 2, kLargeDeckFlames[i][0] - 115, kLargeDeckFlames[i][1] - 205);
  } else if (kind == 1 || kind == 2) {
    for (const auto& p : kSmallDeckFlames) AddBoatFire(kDeckFlameTag, 1, p[0] - 125, p[1] - 195);
  }
  FDeckFlamesCreated = true;
}

void TMorv_BoatManager::FreeBoatFires() {
  for (auto& slot : FBoatFires) slot.reset();
  FDeckFlamesCreated = false;
}

void TMorv_BoatManager::DrawBoatFires(int32_t viewX, int32_t viewY) {
  if (!FOwnBoatBurning) return;
  for (auto& slot : FBoatFires)
    if (slot) slot->Draw(viewX, viewY);
}

const TMorv_BoatFire* TMorv_BoatManager::GetBoatFire(int slot) const {
  return slot >= 0 && slot < kBoatFireSlots ? FBoatFires[static_cast<size_t>(slot)].get() : nullptr;
}

void TMorv_BoatManager::GoOnDeck(uint16_t scene) {
  if (qel_Cursor) qel_Cursor->SetKind(kDeckCursor);
  FOnDeck = true;
  if (qel_CtrlBoat) qel_CtrlBoat->PlaceCrewOnDeck();
  if (Tqel_Man* own = sea::OwnMan()) {
    FSeaX = own->GetX();
    FSeaY = own->GetY();
  }
  if (qel_SceneCtrl) qel_SceneCtrl->LoadElementScene(scene);
  // The stage's view button takes him back to the sea.
  if (qel_CartStageService) qel_CartStageService->QueueShowLeaveButton();
}

void TMorv_BoatManager::EnterDeck() {
  const uint8_t kind = FOwnBoat ? FOwnBoat->FKind : 0;
  if (kind == 1 || kind == 2)
    GoOnDeck(9903);
  else if (kind >= 3 && kind <= 6)
    GoOnDeck(9902);
  if (FOwnBoatBurning && !FDeckFlamesCreated) CreateBoatFires();
}

bool TMorv_BoatManager::IsMouseOnDeckExit() const {
  if (!FOwnBoat || !qel_MenuHandler) return false;
  const int32_t x = qel_MenuHandler->MouseX + sea::ViewX();
  const int32_t y = qel_MenuHandler->MouseY + sea::ViewY();
  const uint8_t kind = FOwnBoat->FKind;
  if (kind == 1 || kind == 2 || kind == 7) {
    for (const TExitRect& r : kSmallDeckExits)
      if (InExit(r, x, y)) return true;
  } else if (kind >= 3 && kind <= 6) {
    for (const TExitRect& r : kLargeDeckExits)
      if (InExit(r, x, y)) return true;
  }
  return false;
}

void TMorv_BoatManager::TickDeckExit() {
  if (!qel_Cursor) return;
  const bool onExit = IsMouseOnDeckExit();
  // The cursor alone shows the exit: the map drawer keeps no exit mark.
  if (qel_Cursor->Kind == kCursorOffExit && onExit)
    qel_Cursor->SetKind(kCursorOnExit);
  else if (qel_Cursor->Kind == kCursorOnExit && !onExit)
    qel_Cursor->SetKind(kCursorOffExit);
}

void LeaveDeck() {
  // The stage's leave buttons go whichever way the deck is left.
  if (qel_CartStageService) qel_CartStageService->HideCartButtons();
  TMorv_BoatManager* m = qel_BoatManager;
  if (!m || !m->FOnDeck) return;
  // Back aboard at sea: where his ship is now (it sailed on while he was on
  // deck), else where he stood.
  Tqel_Man* own = sea::OwnMan();
  if (own) {
    own->SetX(m->FOwnBoat ? m->FOwnBoat->FX : m->FSeaX);
    own->SetY(m->FOwnBoat ? m->FOwnBoat->FY : m->FSeaY);
  }
  // Cleared first: the sea map's load places the sailing boat at the own
  // character again.
  m->FOnDeck = false;
  if (qel_SceneCtrl) qel_SceneCtrl->ReloadWorldMap(own ? own->NowMap : sea::CurrentMap());
  if (m->FOwnBoat && qel_MapCtrl) qel_MapCtrl->CenterViewOn(m->FOwnBoat->FX, m->FOwnBoat->FY);
  if (qel_Cursor) qel_Cursor->Reset();
  if (qel_CtrlBoat) qel_CtrlBoat->FGunBusy = false;
}
