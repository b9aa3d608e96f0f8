// The shipyard's and harbour's sub-codes of message 186 in any order and
// form through the stage's dispatcher, with the yard ticked and drawn and
// the captain's drag and drop driven now and then: a bad body may only end
// its step with the client's range error; the yard's rows, windows and
// selections stay in their bounds, the market keeps one record per row and
// the choice list one kind per row.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/sea/build_ship.h"
#include "features/sea/build_stock.h"
#include "features/sea/ship_choice.h"
#include "features/sea/ship_item_making.h"
#include "features/sea/shipyard_menu.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr uint8_t kYardSubCodes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11, 12,
                                     13, 40, 14, 15, 44, 47, 49, 83, 104, 105, 106};
constexpr size_t kYardSubCount = sizeof(kYardSubCodes);

void CheckYard(const TMorv_BuildShip& y) {
  if (y.FFirstRow < 1 || y.FFirstRow > kStockRows - kStockSlotsShown + 1) std::abort();
  if (y.FSelectedSlot < 0 || y.FSelectedSlot > kStockSlotsShown) std::abort();
  if (y.FRowAStart < 13 || y.FRowAStart > 23 || y.FRowBStart < 28 || y.FRowBStart > 39)
    std::abort();
  for (int r = 1; r <= kStockRows; ++r)
    if (y.FRowEntry[static_cast<size_t>(r)] < 0 ||
        y.FRowEntry[static_cast<size_t>(r)] > kStockEntries)
      std::abort();
  if (y.FOwnBuildSlot > kBuilderSlots) std::abort();
  if (!(y.FDrag == 0 || (y.FDrag >= 1 && y.FDrag <= kStockSlotsShown) ||
        (y.FDrag >= 101 && y.FDrag <= 100 + kHullPositions)))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_shipyard_messages_fuzz");
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  auto mans = std::make_unique<Tqel_ManManager>(7);
  qel_Mans = mans.get();
  mans->AddMan(7);
  players->AddPlayer(7);
  qel_FrameBuffer.SetSize(800, 600);
  // Input: repeated (selector, length low, length high, body bytes), the
  // last body cut short by the end of the input. Selectors past the
  // sub-codes tick and draw the yard, or press and release the mouse at
  // the body's first bytes.
  size_t i = 0;
  while (i + 3 <= size) {
    const uint8_t selector = data[i] % (kYardSubCount + 2);
    const size_t len = (data[i + 1] | data[i + 2] << 8) % 1024;
    i += 3;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    try {
      if (selector == kYardSubCount) {
        qel_NowTime += 5000;
        if (qel_BuildShip) {
          qel_BuildShip->Tick();
          qel_BuildShip->Draw();
        }
        if (qel_BuildStock) qel_BuildStock->TickBars();
      } else if (selector == kYardSubCount + 1) {
        if (qel_BuildShip && bytes.size() >= 4) {
          const auto at = [&](size_t k) {
            return static_cast<int32_t>(static_cast<uint8_t>(bytes[k]));
          };
          qel_BuildShip->FCaptainId = 7;
          qel_BuildShip->PickUp(at(0) * 800 / 256, at(1) * 600 / 256);
          qel_BuildShip->MouseUp(at(2) * 800 / 256, at(3) * 600 / 256);
        }
      } else {
        stage.DispatchMessage(186,
                              std::string(1, static_cast<char>(kYardSubCodes[selector])) + bytes);
      }
    } catch (const EQelError&) {
    }
    if (qel_BuildShip) CheckYard(*qel_BuildShip);
    if (qel_MainSelForm && qel_MainSelForm->FMenuKind == kShipMenuMarket &&
        qel_MainSelForm->FRows.size() != qel_MainSelForm->FMarket.size())
      std::abort();
    if (qel_SelReBuildShip &&
        (qel_SelReBuildShip->FKinds.size() != qel_SelReBuildShip->FShipNames.size()))
      std::abort();
  }
  if (qel_MainSelForm) qel_MainSelForm->CloseForm();
  if (qel_SelReBuildShip) qel_SelReBuildShip->CloseForm();
  FreeBuildShip();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  qel_Mans = nullptr;
  mans.reset();
  qel_Players = nullptr;
  return 0;
}
