#include "handlers/org_member_ranks.h"

#include <cstdint>
#include <string>

#include "foundation/files/program_logs.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/prompt_builder.h"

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
  // SEAM: the organisation's member window shows the ranks once the
  // organisation family's windows come.
  WriteLogLine("organisation member ranks: the member window is not built yet");
}

void RegisterOrgMemberRanks(TClientRegistry& registry) {
  registry.AddSubRoute(kOrgFamily, kSubMemberRanks, kSubMemberRanks, &HandleOrgMemberRanks,
                       "HandleOrgMemberRanks");
}
