#include "scene/scene_ctrl.h"

#include "world/role/role.h"

Tqel_SceneCtrl* qel_SceneCtrl = nullptr;

Tqel_SceneCtrl::~Tqel_SceneCtrl() {
  FreeOwnRole();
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
