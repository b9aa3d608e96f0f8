#include "features/social/organisation/rank_union.h"

#include "gui/client_registry.h"
#include "net/net_common.h"
#include "world/lists/sect_org_lists.h"
#include "world/npcs/npcs.h"

namespace {

constexpr uint8_t kRankUnionFamily = 181, kSubRankUnion = 35;

}  // namespace

Tqel_RankUnion& RankUnion() {
  // Never destroyed: the men list may ask it while the program winds down.
  static auto* record = new Tqel_RankUnion();
  return *record;
}

void Tqel_RankUnion::ReadFromMessage(TNetMsgReader& body) {
  FOrgId = body.ReadInt32();
  if (FOrgId <= 0) {
    FPlayerId = 0;
    FRank = 0;
    FTitle.clear();
    FOrgName.clear();
  } else {
    FPlayerId = body.ReadInt32();
    FRank = body.ReadByte();
    FTitle = body.ReadString().substr(0, kTitleBytes);
    FOrgName = FPlayerId != 0 && FOrgId <= 0xFFFF && qel_Orgs
                   ? qel_Orgs->OrgName(static_cast<uint16_t>(FOrgId))
                   : std::string();
  }
  RefreshRankStatue();
}

void Tqel_RankUnion::RefreshRankStatue() {
  if (qel_NPCManager) {
    qel_NPCManager->UpdateUnionStatue(FRank == 1 || FRank == 2 ? static_cast<uint8_t>(FRank) : 0,
                                      FStatuePicture);
    return;
  }
  // No map NPCs: the record still remembers its figure.
  if (FRank == 1 || FRank == 2)
    FStatuePicture = FRank == 1 ? kStatueFirst : kStatueSecond;
  else
    FStatuePicture = 0;
}

void HandleRankUnion(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  Tqel_RankUnion& record = RankUnion();
  // The men list asks the ranking from the first record on.
  if (!qel_UnionRankingService) qel_UnionRankingService = &record;
  record.ReadFromMessage(body);
}

void RegisterRankUnion(TClientRegistry& registry) {
  registry.AddSubRoute(kRankUnionFamily, kSubRankUnion, &HandleRankUnion, "HandleRankUnion");
}
