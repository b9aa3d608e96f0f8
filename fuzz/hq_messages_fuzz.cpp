// The headquarters layouts' messages (180/5..9) in any order and form
// through the stage's dispatcher, with headquarters maps entered, frames
// drawn in both modes, presses on the edit layout and a saved-design file
// of any bytes loaded: a bad body may only end its step with the client's
// range error; the slot counts stay within 0..1500, the edit layout's
// entries past 1400 stay free, the drawing lists within their 2500 cells,
// and every entry's kind is a kind of the store or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "features/housing/hq_layout_messages.h"
#include "features/housing/pelk_kdraw.h"
#include "features/housing/pelk_zone_forms.h"
#include "foundation/files/resource_paths.h"
#include "fuzz_scratch.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/kits/kit_combo_box.h"
#include "gui/qel_menu_handler.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "sampledata/hq_pictures_writer.h"
#include "scene/scene_ctrl.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

void CheckLayouts(TPelk_KDraw& d) {
  TPelk_KBuildingNPC& s = d.Store();
  for (int slot = 0; slot < kHQSlots; ++slot) {
    const int32_t count = s.SlotCount(slot);
    if (count < 0 || count > kHQLayoutEntries) std::abort();
    for (const FurnitureEntry& e : s.Slot(slot))
      if (e.Kind < 0 || e.Kind >= kHQKinds) std::abort();
  }
  for (int i = kHQEditEntries; i < kHQLayoutEntries; ++i)
    if (s.Edit()[static_cast<size_t>(i)].Kind != 0) std::abort();
  for (int list = 0; list < 3; ++list)
    if (d.ListCount(list) < 0 || d.ListCount(list) > kDrawListCells) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_hq_messages_fuzz");
  static const bool written = [] {
    sampledata::WriteHQPictures(fuzzscratch::Folder("qel_hq_messages_data", {"pic", "prlfile"}));
    return true;
  }();
  (void)written;
  qel_SharePath = fuzzscratch::Folder("qel_hq_messages_data", {"pic", "prlfile"});
  std::unique_ptr<Tqel_MenuHandler> menu;
  if (!qel_MenuHandler) {
    menu = std::make_unique<Tqel_MenuHandler>();
    qel_MenuHandler = menu.get();
  }
  auto scene = std::make_unique<Tqel_SceneCtrl>();
  qel_SceneCtrl = scene.get();
  scene->FSceneKind = kSceneKindHeadquarters;
  auto players = std::make_unique<Tqel_PlayerManager>();
  qel_Players = players.get();
  auto mans = std::make_unique<Tqel_ManManager>(40123);
  qel_Mans = mans.get();
  auto role = std::make_unique<Tqel_Role>();
  role->SetRoleId(40123);
  qel_Role1 = role.get();
  auto draw = std::make_unique<TPelk_KDraw>();
  qel_FrameBuffer.SetSize(160, 120);
  // Input: repeated (selector, length, body bytes), the last body cut short
  // by the end of the input. Selectors 0..4 are 180's sub-codes 5..9; 5
  // enters the headquarters map the body's first byte picks (9601..9613,
  // 9701..9713) and sets it up; 6 draws a frame at the view the body gives
  // and presses its cell in the mode of its fifth byte; 7 writes the body
  // as the saved-design file and loads the design its first byte names.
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
      if (selector < 5) {
        stage.DispatchMessage(180, std::string(1, static_cast<char>(5 + selector)) + bytes);
      } else if (selector == 5) {
        const uint16_t map =
            static_cast<uint16_t>((byte(0) % 2 == 0 ? 9601 : 9701) + byte(0) / 2 % 13);
        mans->MyRole->SetMap(map);
        scene->FMapNo = map;
        LoadHeadquartersMap(map);
      } else if (selector == 6) {
        const int32_t vx = byte(0) * 16, vy = byte(1) * 8;
        std::vector<int> cells;
        draw->DrawForMap(vx, vy, cells);
        for (int c : cells) draw->DrawObjectCell(vx, vy, byte(2) % 3, byte(3) % 11, c);
        draw->DrawForEdit(vx, vy);
        draw->SetPaletteMode(byte(4) % 4);
        if (draw->FKind == 0) draw->SelectPiece(byte(5) % kHQKinds);
        draw->FMouseX = byte(2) * 3;
        draw->FMouseY = byte(3) * 2;
        draw->BeginPress();
        draw->EditStep();
        draw->EndPress();
      } else {
        plat::WriteWholeFile(qel_SharePath + "prlfile/Altar.dat",
                             bytes.size() > 4 ? std::string(2970 + 810000, bytes[4]) : bytes);
        if (qel_ZoneWorkForm) {
          qel_ZoneWorkForm->LoadDesigns();
          qel_ZoneWorkForm->LoadDesignClick();
          qel_ZoneWorkForm->DesignPicked(byte(0) % 10);
          qel_ZoneWorkForm->DesignChosen(byte(1) % 2 == 1, -1);
          if (qel_ChooseForm) qel_ChooseForm->Close();
        }
      }
    } catch (const EQelError&) {
    }
    CheckLayouts(*draw);
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  }
  if (qel_ChooseForm) qel_ChooseForm->Close();
  if (qel_ZoneWorkForm) qel_ZoneWorkForm->CloseClick();
  if (qel_ZoneStoreForm) qel_ZoneStoreForm->CloseClick();
  if (qel_BoxSelectMenu) qel_BoxSelectMenu->CloseMenu();
  if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
  draw.reset();
  qel_Role1 = nullptr;
  role.reset();
  qel_Mans = nullptr;
  mans.reset();
  qel_Players = nullptr;
  players.reset();
  qel_SceneCtrl = nullptr;
  scene.reset();
  if (menu) {
    menu.reset();
    qel_MenuHandler = nullptr;
  }
  return 0;
}
