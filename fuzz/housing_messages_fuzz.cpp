// Message 188's housing and 187's furnishing sub-codes in any order and
// form, through the stage's dispatcher, with houses entered and land maps
// clicked now and then: a bad body may only end its step with the client's
// range error;
// the lot list holds only lots its land map has, with their floor maps and
// signs of at most 16 bytes, and the own lots are at most six.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/economy/storage/jewel_box.h"
#include "features/housing/home_buying_stall.h"
#include "features/housing/home_choice_form.h"
#include "features/housing/home_dialogs.h"
#include "features/housing/home_lists.h"
#include "features/housing/home_stall_forms.h"
#include "features/housing/home_trade_answer_form.h"
#include "features/housing/quov_home_handle.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/housing_service.h"

namespace {

constexpr uint8_t kHousingSubCodes[] = {7,  10, 11, 14, 16, 31, 34, 43, 40, 41, 17, 18, 19,
                                        20, 21, 22, 23,
                                        // The land and house answers.
                                        1, 2, 3, 4, 5, 6, 8, 9, 12, 13, 15, 32, 35, 36, 37,
                                        // The sect-merge notices and the owl's find.
                                        56, 68, 70, 71, 72, 73,
                                        // The owl flown, the servant, the treasure box
                                        // opened and done, weather, tokens.
                                        57, 60, 64, 79, 80, 81, 99,
                                        // The centre's view, authorisations, authorisers.
                                        46, 49, 50, 63, 96, 62, 58, 59,
                                        // Practice steps, effect frames, the allowance.
                                        54, 65, 92};
constexpr size_t kSubCount = sizeof(kHousingSubCodes);
// Message 187's sub-codes 10..19.
constexpr uint8_t kFirstFurnishingSub = 10;
constexpr size_t kFurnishingSubCount = 10;
// Message 188's selling stall sub-codes 24..29.
constexpr uint8_t kFirstStallSub = 24;
constexpr size_t kStallSubCount = 6;

void CheckHome(const Tquov_homeHandle& h) {
  for (const Rquov_EmptySpace& lot : h.FLots) {
    if (lot.LotNo < 1 || lot.LotNo > LotCountOfLandMap(lot.LandMap)) std::abort();
    if (lot.Sign.size() > 16) std::abort();
    if (lot.FloorMap[0] != static_cast<int16_t>(HouseMapOfLot(lot.LandMap, lot.LotNo)))
      std::abort();
  }
  if (h.OwnLotCount() > 6) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_housing_messages_fuzz");
  // The dialogs a lot click opens are the window manager's to free.
  std::unique_ptr<Tqel_MenuHandler> menu;
  if (!qel_MenuHandler) {
    menu = std::make_unique<Tqel_MenuHandler>();
    qel_MenuHandler = menu.get();
  }
  auto scene = std::make_unique<Tqel_SceneCtrl>();
  qel_SceneCtrl = scene.get();
  FreeHomeHandle();
  // Input: repeated (selector, length low, length high, body bytes), the
  // last body cut short by the end of the input. Selectors past the
  // sub-codes enter the map the body's first two bytes name, or click the
  // land map at the point its next four bytes give.
  size_t i = 0;
  while (i + 3 <= size) {
    const uint8_t selector = data[i] % (kSubCount + 2 + kFurnishingSubCount + kStallSubCount);
    const size_t len = (data[i + 1] | data[i + 2] << 8) % 2048;
    i += 3;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    auto u16 = [&](size_t at) {
      return at + 2 <= bytes.size()
                 ? static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) |
                                         static_cast<uint8_t>(bytes[at + 1]) << 8)
                 : uint16_t{0};
    };
    if (selector == kSubCount) {
      scene->FMapNo = u16(0);
      if (qel_HousingService)
        qel_HousingService->SceneEntered(scene->FMapNo,
                                         scene->FMapNo / 1000 == 23 || scene->FMapNo / 1000 == 24);
    } else if (selector == kSubCount + 1) {
      if (qel_HousingService) {
        qel_HousingService->ClickLandMap(u16(0), u16(2));
        uint16_t map = 0;
        int32_t x = 0, y = 0;
        uint8_t dir = 0;
        qel_HousingService->HouseExit(u16(4), map, x, y, dir);
        qel_HousingService->HoverDoor(u16(6));
      }
      if (qel_HomeOkCancelForm) qel_HomeOkCancelForm->CloseDialog();
      if (qel_HomeTradeAnsForm) qel_HomeTradeAnsForm->CloseDialog();
      if (qel_PermitFriListForm) qel_PermitFriListForm->CloseClick();
      if (qel_GameBoardForm) qel_GameBoardForm->CloseClick();
      if (qel_ChandleryForm) qel_ChandleryForm->CloseClick();
      if (qel_ChandleryBuyerForm) qel_ChandleryBuyerForm->CloseClick();
      if (qel_InPutQForm) qel_InPutQForm->CancelClick();
      if (qel_RegraterForm) qel_RegraterForm->CloseClick();
    } else {
      // Past the special selectors, the furnishing family's notices, then
      // the selling stall's sub-codes.
      const size_t past = selector >= kSubCount + 2 ? selector - kSubCount - 2 : 0;
      const bool furnishing = selector >= kSubCount + 2 && past < kFurnishingSubCount;
      const bool stall = selector >= kSubCount + 2 && !furnishing;
      const uint8_t sub = furnishing ? static_cast<uint8_t>(kFirstFurnishingSub + past)
                          : stall
                              ? static_cast<uint8_t>(kFirstStallSub + past - kFurnishingSubCount)
                              : kHousingSubCodes[selector];
      try {
        stage.DispatchMessage(furnishing ? 187 : 188,
                              std::string(1, static_cast<char>(sub)) + bytes);
      } catch (const EQelError&) {
      }
    }
    if (qel_HomeHandle) CheckHome(*qel_HomeHandle);
    // The closed dialogs go as a frame would free them.
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  }
  if (qel_HomeOkCancelForm) qel_HomeOkCancelForm->CloseDialog();
  if (qel_HomeTradeAnsForm) qel_HomeTradeAnsForm->CloseDialog();
  if (qel_PermitFriListForm) qel_PermitFriListForm->CloseClick();
  if (qel_GameBoardForm) qel_GameBoardForm->CloseClick();
  if (qel_ChandleryForm) qel_ChandleryForm->CloseClick();
  if (qel_ChandleryBuyerForm) qel_ChandleryBuyerForm->CloseClick();
  if (qel_InPutQForm) qel_InPutQForm->CancelClick();
  if (qel_RegraterForm) qel_RegraterForm->CloseClick();
  DropHomeChoice();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  FreeJewelBox();
  FreeHomeHandle();
  qel_SceneCtrl = nullptr;
  scene.reset();
  if (menu) {
    menu.reset();
    qel_MenuHandler = nullptr;
  }
  return 0;
}
