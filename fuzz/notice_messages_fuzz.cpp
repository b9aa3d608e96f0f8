// The server's notices in any order and form, through the stage's
// dispatcher on a scene with its world lists: message 93's categories, the
// activity message 50 (general sub-codes, battle marks and the kill list,
// light effects), the short-message results (151), the chat bans (140)
// and the address notice (141). A bad body may only end its handler with
// the client's range error; the notice parameters and the kill-score board
// keep their sizes, and the own man stays in slot 0.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/chat_permissions.h"
#include "app/stage_ctrl.h"
#include "battle/zarn.h"
#include "foundation/tables/notice_texts.h"
#include "login_stage.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

constexpr int kNoticeCodes[] = {93, 50, 151, 140, 141};

void CheckNotices() {
  if (!qel_Mans || qel_Mans->GetMan(0) != qel_Mans->MyRole) std::abort();
  const TChatPermissions& p = ChatPermissions();
  if (p.Chat > 1 || p.Public > 1) std::abort();
  if (qel_Role1) {
    const TKillScoreBoard& board = qel_Role1->FKillScores;
    if (board.Players[0].Score != 0 || !board.Players[0].Name.empty() || board.Sects[0].Score != 0)
      std::abort();
    // The battle kill list holds players by id, each once, names cut to 30.
    for (size_t i = 0; i < qel_Role1->FWarKills.size(); ++i) {
      const TWarKill& k = qel_Role1->FWarKills[i];
      if (k.Name.size() > 30 || (k.PlayerId == 0 && k.Kills != 0)) std::abort();
      for (size_t j = i + 1; j < qel_Role1->FWarKills.size(); ++j)
        if (k.PlayerId != 0 && qel_Role1->FWarKills[j].PlayerId == k.PlayerId) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_notice_messages_fuzz");
  Tqel_SceneCtrl scene;
  qel_SceneCtrl = &scene;
  scene.CreateManagers(7);
  stage.FOwnRoleId = 7;
  fuzzsupport::DispatchCodedInput(stage, data, size, kNoticeCodes, CheckNotices);
  ChatPermissions() = TChatPermissions{};
  ClearNoticeParams();
  FreeBattleState();
  scene.FreeManagers();
  qel_SceneCtrl = nullptr;
  return 0;
}
