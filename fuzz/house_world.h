#pragma once
// The world a house floor needs in a fuzz run, made for one input and
// unmade at the end of its scope: the sample furniture written once into a
// scratch folder, a window manager when none is made yet, a house scene,
// the player and man lists, the own role (40123) and the floor drawer.
#include <memory>

#include "features/housing/dosk_kdraw.h"
#include "features/housing/quov_home_handle.h"
#include "foundation/files/resource_paths.h"
#include "fuzz_scratch.h"
#include "gui/qel_menu_handler.h"
#include "sampledata/home_furniture_writer.h"
#include "scene/scene_ctrl.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace fuzzsupport {

class THouseWorld {
 public:
  THouseWorld(const char* dataFolder, uint16_t map) {
    static const bool written = [dataFolder] {
      sampledata::WriteHomeFurniture(fuzzscratch::Folder(dataFolder, {"pic"}));
      return true;
    }();
    (void)written;
    qel_SharePath = fuzzscratch::Folder(dataFolder, {"pic"});
    if (!qel_MenuHandler) {
      menu = std::make_unique<Tqel_MenuHandler>();
      qel_MenuHandler = menu.get();
    }
    scene = std::make_unique<Tqel_SceneCtrl>();
    qel_SceneCtrl = scene.get();
    scene->FSceneKind = kSceneKindHouse;
    scene->FMapNo = map;
    players = std::make_unique<Tqel_PlayerManager>();
    qel_Players = players.get();
    mans = std::make_unique<Tqel_ManManager>(kOwnRole);
    qel_Mans = mans.get();
    if (map != 0) mans->MyRole->SetMap(map);
    role = std::make_unique<Tqel_Role>();
    role->SetRoleId(kOwnRole);
    qel_Role1 = role.get();
    draw = std::make_unique<TDOSK_KDraw>();
  }
  ~THouseWorld() {
    draw.reset();
    qel_Role1 = nullptr;
    role.reset();
    qel_Mans = nullptr;
    mans.reset();
    qel_Players = nullptr;
    players.reset();
    FreeHomeHandle();
    qel_SceneCtrl = nullptr;
    scene.reset();
    if (menu) {
      menu.reset();
      qel_MenuHandler = nullptr;
    }
  }
  THouseWorld(const THouseWorld&) = delete;
  THouseWorld& operator=(const THouseWorld&) = delete;

  static constexpr int32_t kOwnRole = 40123;
  std::unique_ptr<Tqel_MenuHandler> menu;
  std::unique_ptr<Tqel_SceneCtrl> scene;
  std::unique_ptr<Tqel_PlayerManager> players;
  std::unique_ptr<Tqel_ManManager> mans;
  std::unique_ptr<Tqel_Role> role;
  std::unique_ptr<TDOSK_KDraw> draw;
};

}  // namespace fuzzsupport
