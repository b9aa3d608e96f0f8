// The game stage's messages (chat, lists, notices, teams, challenges, men on
// the map, scene entry and ready, battle start, own-role updates, own items,
// ground items and corpses, the game clock, the
// organisation's member ranks, the confession board, the attribute weapons,
// the list prompts of message 169, the bank's and the job's items, the
// mercenary's mode and a sect's skill loss) in any order and form,
// through the stage's dispatcher, on a scene with its world lists: a bad
// body may only end its handler with the client's range error; the own man
// stays in slot 0, the lists stay in their bounds and every map team and
// its men point at each other.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/stage_ctrl.h"
#include "battle/zarn.h"
#include "foundation/util/frame_clock.h"
#include "login_stage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "world/lists/group_list.h"
#include "world/lists/party_list.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr int kGameCodes[] = {4,   21,  64,  96,  150, 138, 67,  68,  69,  41,  169, 20,  120,
                              117, 255, 42,  43,  44,  45,  46,  47,  50,  209, 49,  2,   6,
                              7,   8,   48,  97,  98,  23,  24,  134, 135, 19,  110, 114, 118,
                              119, 123, 124, 129, 130, 147, 167, 173, 189, 11,  36,  13,  53,
                              61,  66,  131, 132, 16,  17,  168, 170, 113, 51,  28,  29,  159,
                              40,  107, 183, 190};

void CheckWorld() {
  if (qel_Role1 &&
      (qel_Role1->FKongfuCount > qel_Role1->FKongfu.size() || qel_Role1->FItemTotal < 0))
    std::abort();
  if (!qel_Mans || qel_Mans->GetMan(0) != qel_Mans->MyRole || !qel_Mans->MyRole) std::abort();
  if (qel_Parties && (qel_Parties->FListEnd < 0 || qel_Parties->FListEnd > kMaxParties))
    std::abort();
  for (int i = 0; qel_Parties && i < qel_Parties->FListEnd; ++i)
    if (const Tqel_Party* p = qel_Parties->GetParty(i); p && p->FMemberCount > 6) std::abort();
  if (!qel_Groups) return;
  bool ownTeamListed = qel_Groups->FOwnGroup == nullptr;
  for (const auto& g : qel_Groups->FGroups) {
    if (!g) continue;
    if (g.get() == qel_Groups->FOwnGroup) ownTeamListed = true;
    if (g->FMemberCount > Tqel_Group::kMaxMembers || g->HasMember(g->FLeaderID)) std::abort();
  }
  if (!ownTeamListed) std::abort();
  // A man's team is a listed team that lists him or that he leads.
  for (int i = 0; i < qel_Mans->FManCount; ++i) {
    const Tqel_Man* m = qel_Mans->GetMan(i);
    if (!m || !m->FGroup) continue;
    bool listed = false;
    for (const auto& g : qel_Groups->FGroups)
      if (g && g.get() == m->FGroup && (g->HasMember(m->FRoleID) || g->FLeaderID == m->FRoleID))
        listed = true;
    if (!listed) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_game_messages_fuzz");
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  stage.FOwnRoleId = 7;
  fuzzsupport::DispatchCodedInput(stage, data, size, kGameCodes, [] {
    // A frame: the men and their followers step.
    qel_NowTime += 20;
    try {
      if (qel_Mans) qel_Mans->Tick();
    } catch (const EQelError&) {
    }
    CheckWorld();
  });
  FreeBattleState();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
