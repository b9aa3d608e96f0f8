// The home layouts' messages (187/1..4, 188/38 and 39) in any order and
// form through the stage's dispatcher, with house floors entered, frames
// drawn and pieces clicked now and then: a bad body may only end its step
// with the client's range error; the floor counts stay within 0..120, the
// drawing lists within their 2500 cells, and every entry's kind is a home
// kind or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/housing/dosk_kdraw.h"
#include "features/housing/home_choice_form.h"
#include "features/housing/home_dialogs.h"
#include "features/housing/home_lists.h"
#include "features/housing/quov_home_handle.h"
#include "house_world.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/house_floor_host.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"

namespace {

void CheckLayouts(const TDOSK_KDraw& d) {
  TDOSK_KDraw& draw = const_cast<TDOSK_KDraw&>(d);
  const TDOSK_KBuildingNPC& s = draw.Store();
  for (int slot = 0; slot < kHomeSlots; ++slot) {
    const int32_t count = s.FCounts[static_cast<size_t>(slot)];
    if (count < 0 || count > kHomeEntries) std::abort();
    for (const FurnitureEntry& e : s.FSlots[static_cast<size_t>(slot)])
      if (e.Kind < 0 || e.Kind > 77) std::abort();
  }
  if (s.FCurrentSlot >= static_cast<uint32_t>(kHomeSlots)) std::abort();
  for (int list = 0; list < 3; ++list)
    if (d.ListCount(list) < 0 || d.ListCount(list) > kDrawListCells) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_home_layout_fuzz");
  fuzzsupport::THouseWorld world("qel_home_layout_data", 0);
  Tqel_SceneCtrl* scene = world.scene.get();
  Tqel_ManManager* mans = world.mans.get();
  TDOSK_KDraw* draw = world.draw.get();
  qel_FrameBuffer.SetSize(160, 120);
  constexpr uint8_t kSubs[] = {1, 2, 3, 4};
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input. Selectors 0..3 are 187's sub-codes, 4 and 5
  // 188/38 and 39; 6 enters the floor map the body's first two bytes name,
  // 7 draws a frame at the view the body gives and clicks the marker of its
  // fifth byte.
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t selector = data[i] % 8;
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    const std::string bytes(reinterpret_cast<const char*>(data + i), n);
    i += n;
    auto byte = [&](size_t at) { return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0; };
    try {
      if (selector < 4) {
        stage.DispatchMessage(187, std::string(1, static_cast<char>(kSubs[selector])) + bytes);
      } else if (selector < 6) {
        stage.DispatchMessage(188,
                              std::string(1, static_cast<char>(selector == 4 ? 38 : 39)) + bytes);
      } else if (selector == 6) {
        const uint16_t map = static_cast<uint16_t>(byte(0) | byte(1) << 8);
        mans->MyRole->SetMap(map);
        scene->FMapNo = map;
        if (qel_HouseFloorHost) qel_HouseFloorHost->LoadHouse(map, byte(2) % 8);
      } else {
        std::vector<int> cells;
        draw->DrawForMap(byte(0) * 8 - 400, byte(1) * 8 - 400, cells);
        for (int c : cells) draw->DrawListCell(byte(0) * 8 - 400, byte(1) * 8 - 400, c);
        draw->Store().FMarkers[byte(4) % kHomeEntries]->Click();
        draw->Store().FMarkers[byte(4) % kHomeEntries]->RightClick();
      }
    } catch (const EQelError&) {
    }
    CheckLayouts(*draw);
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  }
  if (qel_HomeInputForm) qel_HomeInputForm->CloseDialog();
  if (qel_GameBoardForm) qel_GameBoardForm->CloseClick();
  DropHomeChoice();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  return 0;
}
