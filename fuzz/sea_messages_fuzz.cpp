// Message 186 in any order and form through the stage's dispatcher, with
// the boats ticking and put in the draw list now and then: a bad body may
// only end its step with the client's range error; the manager's slots,
// high-water marks and id lookups agree, and the sailing panel's lists stay
// in their bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_invitation.h"
#include "features/sea/sea_supply.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kSeaSubCodes[] = {16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 30, 31, 32,
                                    33, 41, 42, 43, 46, 48, 50, 53, 60, 61, 62, 70, 71,
                                    72, 74, 75, 76, 77, 80, 81, 82, 100, 101, 102, 103,
                                    // the supplies windows and the shots
                                    45, 51, 73,
                                    // where the shots come down
                                    52};
constexpr size_t kSeaSubCount = sizeof(kSeaSubCodes);

void CheckBoats(const TMorv_BoatManager& m) {
  if (m.FBoatHighWater < 0 || m.FBoatHighWater > kBoatSlots) std::abort();
  if (m.FNpcHighWater < 0 || m.FNpcHighWater > kNpcBoatSlots) std::abort();
  for (int i = 0; i < kBoatSlots; ++i) {
    const TMorv_Boat* b = m.GetBoat(i);
    if (!b) continue;
    if (i >= m.FBoatHighWater || m.IndexOfBoat(b->FId) != i) std::abort();
    if (b->FKind < 1 || b->FKind > 8 || b->FFacing > 7) std::abort();
  }
  for (int i = 0; i < kNpcBoatSlots; ++i) {
    const TMorv_NpcBoat* n = m.GetNpcBoat(i);
    if (!n) continue;
    if (i >= m.FNpcHighWater || m.IndexOfNpcBoat(n->FId) != i) std::abort();
  }
  if (m.FOwnBoat && m.BoatById(m.FOwnBoat->FId) != m.FOwnBoat) std::abort();
  if (m.FShotHighWater < 0 || m.FShotHighWater > kShotSlots) std::abort();
  for (int i = m.FShotHighWater; i < kShotSlots; ++i)
    if (m.GetShot(i)) std::abort();
  if (m.FAmmuFireHighWater < 0 || m.FAmmuFireHighWater > kAmmuFireSlots) std::abort();
  for (int i = m.FAmmuFireHighWater; i < kAmmuFireSlots; ++i)
    if (m.GetAmmuFire(i)) std::abort();
  for (int i = 0; i < m.FAmmuFireHighWater; ++i) {
    const TMorv_AmmuFire* f = m.GetAmmuFire(i);
    if (f && f->FAttachedSlot >= (f->FNpc ? kNpcBoatSlots : kBoatSlots)) std::abort();
  }
}

void CheckSupplies(const TMorv_SeaSupply& w) {
  if (w.FKind < 1 || w.FKind > 4 || (w.FRows != 7 && w.FRows != 8)) std::abort();
  for (int row = 1; row <= w.FRows; ++row)
    if (!TMorv_SeaSupply::IsDigits(w.RowText(row))) std::abort();
}

void CheckPanel(const TMorv_CtrlBoat& p) {
  for (size_t s = 1; s <= 7; ++s) {
    const uint8_t c = p.FCrew[s].Post;
    if (!(c <= 3 || (c >= 10 && c <= 16) || (c >= 20 && c <= 26))) std::abort();
  }
  if (p.FWindSector > 8 || p.FAmmoKind < 1 || p.FAmmoKind > 6) std::abort();
  if (p.FTargetHeading < 1 || p.FTargetHeading > 16) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_sea_messages_fuzz");
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  auto mans = std::make_unique<Tqel_ManManager>(7);
  qel_Mans = mans.get();
  mans->AddMan(20);
  auto view = std::make_unique<Tqel_MapCtrl>();
  qel_MapCtrl = view.get();
  // Input: repeated (selector, length low, length high, body bytes), the
  // last body cut short by the end of the input. Selectors past the
  // sub-codes tick the boats for a second or draw the map.
  size_t i = 0;
  while (i + 3 <= size) {
    const uint8_t selector = data[i] % (kSeaSubCount + 2);
    const size_t len = (data[i + 1] | data[i + 2] << 8) % 2048;
    i += 3;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    try {
      if (selector == kSeaSubCount) {
        for (int f = 0; f < 50 && qel_BoatManager; ++f) {
          qel_NowTime += 20;
          qel_BoatManager->Tick();
        }
      } else if (selector == kSeaSubCount + 1) {
        view->DrawWorld();
      } else {
        stage.DispatchMessage(186,
                              std::string(1, static_cast<char>(kSeaSubCodes[selector])) + bytes);
      }
    } catch (const EQelError&) {
    }
    if (qel_BoatManager) CheckBoats(*qel_BoatManager);
    if (qel_CtrlBoat) CheckPanel(*qel_CtrlBoat);
    if (qel_SeaSupply) CheckSupplies(*qel_SeaSupply);
  }
  if (qel_SeaSupply) qel_SeaSupply->CloseWindow();
  if (qel_InvitManGetOnShip) qel_InvitManGetOnShip->CloseWindow();
  TMorv_CtrlBoat::ClosePanel();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  FreeBoatManager();
  qel_MapCtrl = nullptr;
  view.reset();
  qel_Mans = nullptr;
  mans.reset();
  qel_Players = nullptr;
  return 0;
}
