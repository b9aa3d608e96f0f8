// The battle registers its message routes here, and installs its controller
// as the scene's battle service (which the stage's input, the frame loop and
// the link ask), since the layers below cannot reach up to it.
#include "battle/battle_messages.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "world/world_services.h"

void HandleBattleStateNotice(Tqel_StageCtrl&, int, TNetMsgReader&) {}

namespace {

// What the own role's update handlers ask of the battle: whether one runs,
// and the command table's art lists after the equipped arts or the weapon
// changed, and the own unit's upkeep when the role's values change.
class TBattleRoleAnswers : public TBattleRoleService {
 public:
  bool InBattle() const override { return Zarn().InBattle(); }
  // The own unit follows the role's life, inner power and states at its
  // next step.
  void MarkRoleValuesChanged() override {
    if (ZarnFight) ZarnFight->FStatusChanged = 1;
  }
  void UpdateCommandTable() override {
    if (ZarnFight) ZarnFight->UpdateCommandTable();
  }
};

}  // namespace

void RegisterBattle(TClientRegistry& registry) {
  static TBattleRoleAnswers roleAnswers;
  qel_BattleViewService = &Zarn();
  qel_BattleRoleService = &roleAnswers;
  registry.AddRoute(198, &HandleBattleMessage, "HandleBattleMessage");
  for (int code = 210; code <= 251; ++code)
    registry.AddRoute(static_cast<uint8_t>(code), &HandleBattleMessage, "HandleBattleMessage");
  registry.AddRoute(253, &HandleBattleMessage, "HandleBattleMessage");
}
