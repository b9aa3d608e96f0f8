// The sea headquarters' messages in any order and form through the stage's
// dispatcher: the zone data (194/1), the device counts, the start of the
// arranging and the beast (194/2..4), the sea-war rows (188/82..90), the
// boat list that ends with the own ship, ticks, clicks in the zone editor,
// the depot inquiry over the stored data, and the map drawn now and then.
// A bad body may only end its step with the client's range error; the
// facility list stays within its 1000 places, numbered in order, every
// damage number within its six digits, and the editor's list within 1000.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_beast.h"
#include "features/sea/sea_build.h"
#include "features/sea/sea_depot.h"
#include "features/sea/sea_zone.h"
#include "features/sea/sea_zone_edit.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/map_view/map_ctrl.h"

namespace {

void CheckNumbers(const TVOLM_HitNumJump& n) {
  if (n.FDigitCount > 6 || n.FValue < 0 || n.FValue > 999999) std::abort();
  for (const TVOLM_SingleNumJump& d : n.FDigits)
    if (d.Digit > 9 || d.Step < 0 || d.Step > 21) std::abort();
}

void CheckZone(TSeaZone& z) {
  if (z.Count() < 0 || z.Count() > kSeaZoneFacilitySlots) std::abort();
  for (int32_t i = 0; i < z.Count(); ++i) {
    const Tquov_SeaZoneEqu* f = z.Facility(i);
    if (!f || f->FNumber != i + 1) std::abort();
    if (f->FNumbers) CheckNumbers(*f->FNumbers);
  }
  if (z.Facility(z.Count()) || z.Facility(-1)) std::abort();
  if (z.Mark()) CheckNumbers(z.Mark()->FNumbers);
}

// The editor keeps the order the data came in (the last save's), so only
// its bounds and each element's own agreement are checked.
void CheckEditor(const TVOLM_SeaZoneEdit& e) {
  if (e.Count() < 0 || e.Count() > kZoneElementSlots) std::abort();
  for (int32_t i = 0; i < e.Count(); ++i) {
    const TVOLM_SZ_Element* el = e.Element(i);
    if (!el || el->Type != ZoneTypeOfKind(el->Record.Kind)) std::abort();
  }
  if (e.Element(e.Count())) std::abort();
}

std::string OwnBoatList() {
  // 186/60: the own ship (id 7, kind 1) at (5150, 5850).
  return std::string("\x3C\x07\x00\x00\x00\x01\x03own\xA4\x01\xA4\x01\x1E\x14\xDA\x16", 18);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_sea_zone_messages_fuzz");
  // The windows these messages open are freed through the window manager's
  // queue, as in the client.
  std::unique_ptr<Tqel_MenuHandler> menu;
  if (!qel_MenuHandler) {
    menu = std::make_unique<Tqel_MenuHandler>();
    qel_MenuHandler = menu.get();
  }
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  auto mans = std::make_unique<Tqel_ManManager>(7);
  qel_Mans = mans.get();
  mans->AddMan(7);
  auto view = std::make_unique<Tqel_MapCtrl>();
  qel_MapCtrl = view.get();
  if (qel_SceneCtrl) qel_SceneCtrl->FMapNo = kSeaZoneMap;
  // Input: repeated (selector, length low, length high, body bytes), the
  // last body cut short by the end of the input. Selector 0 is 194/1, 1..9
  // are 188/82..90, 10 the own boat list, 11 a second of ticks, 12 a
  // drawn map, 13..15 are 194/2..4, 16 a click of the editor (a row of the
  // panel chosen first), 17 the depot inquiry.
  size_t i = 0;
  while (i + 3 <= size) {
    const uint8_t selector = data[i] % 18;
    const size_t len = (data[i + 1] | data[i + 2] << 8) % 12000;
    i += 3;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    try {
      if (selector == 0) {
        stage.DispatchMessage(194, std::string(1, '\x01') + bytes);
      } else if (selector <= 9) {
        stage.DispatchMessage(188, std::string(1, static_cast<char>(81 + selector)) + bytes);
      } else if (selector == 10) {
        stage.DispatchMessage(186, OwnBoatList());
      } else if (selector >= 13 && selector <= 15) {
        stage.DispatchMessage(194, std::string(1, static_cast<char>(selector - 11)) + bytes);
      } else if (selector == 16) {
        if (qel_SeaZoneEdit && qel_SeaBuild && bytes.size() >= 5) {
          const auto at = [&](size_t k) { return static_cast<int32_t>(static_cast<uint8_t>(bytes[k])); };
          qel_SeaBuild->MouseDown(TShiftState{}, qel_SeaBuild->Left + 50,
                                  qel_SeaBuild->Top + 50 + 25 * (at(0) % 6));
          if (qel_OKCancelForm && qel_OKCancelForm->FAsking) {
            if (at(1) & 1) qel_OKCancelForm->OkClick();
            else qel_OKCancelForm->CancelClick();
          }
          if (qel_SeaZoneEdit) {
            qel_SeaZoneEdit->FMode = static_cast<uint8_t>(at(1) >> 7);
            qel_SeaZoneEdit->MouseMove(at(2) * 50, at(3) * 40);
            qel_SeaZoneEdit->DrawCursor();
            qel_SeaZoneEdit->MouseDown(at(2) * 50, at(3) * 40);
            if (at(4) == 0xFF && qel_SeaBuild) qel_SeaBuild->Confirm();
          }
        }
      } else if (selector == 17) {
        OpenDepotInquiry();
      } else if (selector == 11) {
        for (int f = 0; f < 50 && qel_BoatManager; ++f) {
          qel_NowTime += 20;
          qel_BoatManager->Tick();
        }
      } else {
        view->DrawWorld();
      }
    } catch (const EQelError&) {
    }
    if (qel_BoatManager) CheckZone(qel_BoatManager->Zone());
    if (qel_SeaZoneEdit) CheckEditor(*qel_SeaZoneEdit);
    if (qel_FeedStBeast && qel_FeedStBeast->FLevel > 5) std::abort();
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  }
  if (qel_InquireDepotForm) qel_InquireDepotForm->CloseDepot();
  if (qel_FeedStBeast) qel_FeedStBeast->CloseBeast();
  TVOLM_SeaZoneEdit::EndEdit();
  if (qel_SeaBuild) qel_SeaBuild->CloseWindow();
  if (qel_OKCancelForm && qel_OKCancelForm->FAsking) qel_OKCancelForm->CancelClick();
  TMorv_CtrlBoat::ClosePanel();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  FreeBoatManager();
  FreeAmmuManager();
  KeepSeaZoneData(std::string());
  qel_MapCtrl = nullptr;
  view.reset();
  qel_Mans = nullptr;
  mans.reset();
  qel_Players = nullptr;
  if (menu) {
    qel_MenuHandler->ProcessQueues();
    menu.reset();
    qel_MenuHandler = nullptr;
  }
  return 0;
}
