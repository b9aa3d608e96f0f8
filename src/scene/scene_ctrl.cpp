#include "scene/scene_ctrl.h"

#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

Tqel_SceneCtrl* qel_SceneCtrl = nullptr;

Tqel_SceneCtrl::Tqel_SceneCtrl() = default;

Tqel_SceneCtrl::~Tqel_SceneCtrl() {
  FreeManagers();
  FreeOwnRole();
}

void Tqel_SceneCtrl::CreateManagers(int32_t ownRoleId) {
  FreeManagers();
  // The men point at player records by role id, so the player list comes
  // first and goes last.
  FPlayers = std::make_unique<Tqel_PlayerManager>();
  qel_Players = FPlayers.get();
  FMans = std::make_unique<Tqel_ManManager>(ownRoleId);
  qel_Mans = FMans.get();
}

void Tqel_SceneCtrl::FreeManagers() {
  if (qel_Mans == FMans.get()) qel_Mans = nullptr;
  FMans.reset();
  if (qel_Players == FPlayers.get()) qel_Players = nullptr;
  FPlayers.reset();
}

void Tqel_SceneCtrl::CreateOwnRole(int32_t roleId) {
  FreeOwnRole();
  qel_Role1 = new Tqel_Role();
  qel_Role1->SetRoleId(roleId);
}

void Tqel_SceneCtrl::FreeOwnRole() {
  delete qel_Role1;
  qel_Role1 = nullptr;
}
