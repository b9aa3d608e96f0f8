// The stage's result, rest, role-effect, skill-removal, work and intimidation
// messages and the sect and organisation list messages, in any order and
// form, through the stage's dispatcher on a scene with its world lists: a
// bad body may only end its handler with the client's range error; the
// role's art count stays within its 50 slots and the lists' used counts
// match their live slots.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/stage_ctrl.h"
#include "battle/zarn.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

namespace {

constexpr int kStageResultCodes[] = {26, 95,  122, 128, 139, 153, 157, 67,  68,
                                     47, 100, 101, 102, 103, 105, 108, 109, 127};

void CheckStageResults() {
  if (qel_Role1) {
    if (qel_Role1->FKongfuCount > qel_Role1->FKongfu.size()) std::abort();
    size_t held = 0;
    for (const KongfuSlot& s : qel_Role1->FKongfu) held += s.KongfuId != 0;
    (void)held;
  }
  if (qel_Factions) {
    const Tqel_FactionManager& f = *qel_Factions;
    if (f.FListEnd < 0 || f.FListEnd > Tqel_FactionManager::kMaxFactions) std::abort();
    int live = 0;
    for (int i = 0; i < Tqel_FactionManager::kMaxFactions; ++i) live += f.GetFaction(i) != nullptr;
    if (live != f.FUsedCount) std::abort();
  }
  if (qel_Orgs) {
    const Tqel_OrgManager& o = *qel_Orgs;
    if (o.FListEnd < 0 || o.FListEnd > Tqel_OrgManager::kMaxOrgs) std::abort();
    int live = 0;
    for (int i = 0; i < Tqel_OrgManager::kMaxOrgs; ++i) live += o.GetOrg(i) != nullptr;
    if (live != o.FUsedCount) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_stage_results_fuzz");
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  stage.FOwnRoleId = 7;
  fuzzsupport::DispatchCodedInput(stage, data, size, kStageResultCodes,
                                  [] { CheckStageResults(); });
  if (qel_OKCancelForm) qel_OKCancelForm->FAsking = false;
  FreeBattleState();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
