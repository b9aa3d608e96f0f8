#include "handlers/social/merge_invitation.h"

#include <cstdint>

#include "app/shell/game_set.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/lists/spar_lists.h"
#include "world/lists/player_list.h"

namespace {

constexpr uint8_t kHousingFamily = 188, kSubMergeInvitation = 67;
// The game option that lets sect-merge invitations through.
constexpr int kMergeInvitationOption = 87;

}  // namespace

void HandleMergeInvitation(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  // A body too short for the inviter's id is dropped quietly, as the rest
  // of this family does.
  if (body.Remaining() < 4) return;
  const int32_t inviter = body.ReadInt32();
  if (!qel_GameSet || qel_GameSet->Option(kMergeInvitationOption) == 0) return;
  const Tqel_Player* player =
      qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayer(inviter)) : nullptr;
  if (!player || !qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(0, player->GetName() + plat::Utf8ToGbk("邀你合并门派"),
                        [](bool ok, int32_t) { OnMergeInviteAnswered(ok); });
}

void RegisterMergeInvitation(TClientRegistry& registry) {
  registry.AddSubRoute(kHousingFamily, kSubMergeInvitation, kSubMergeInvitation,
                       &HandleMergeInvitation, "HandleMergeInvitation");
}
