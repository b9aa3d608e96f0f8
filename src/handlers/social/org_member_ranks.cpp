#include "handlers/social/org_member_ranks.h"

#include <cstdint>
#include <string>

#include "gui/client_registry.h"
#include "net/net_common.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/prompt_builder.h"
#include "windows/social_windows_service.h"

namespace {

constexpr uint8_t kOrgFamily = 173, kSubMemberRanks = 16;
constexpr uint8_t kExpelPrompt = 14;

}  // namespace

void HandleOrgMemberRanks(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const std::string ranks = body.ReadRest();
  if (qel_SceneCtrl && qel_SceneCtrl->FExpelListAsked) {
    qel_SceneCtrl->FExpelListAsked = false;
    FillChoiceListByPrompt(0, kExpelPrompt, ranks);
    return;
  }
  if (qel_SocialWindowsService) qel_SocialWindowsService->ShowOrgMemberRanks(ranks);
}

void RegisterOrgMemberRanks(TClientRegistry& registry) {
  registry.AddSubRoute(kOrgFamily, kSubMemberRanks, kSubMemberRanks, &HandleOrgMemberRanks,
                       "HandleOrgMemberRanks");
}
