// What the own character's effect items change in the stage: the slowing
// item's flag, which a battle reads for the light-foot reach, and the
// battle commands of the items that bring commands of their own.
#include "app/stage_ctrl.h"
#include "world/world_services.h"

namespace {

constexpr uint16_t kSlowingItem = 27173;

// The items whose wearing changes the battle's command buttons.
bool ChangesBattleCommands(uint16_t code) {
  static constexpr struct {
    uint16_t First, Last;
  } kRanges[] = {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099},
                 {15119, 15123}, {15901, 15906}, {18120, 18124}};
  for (const auto& r : kRanges)
    if (code >= r.First && code <= r.Last) return true;
  return false;
}

}  // namespace

void Tqel_StageCtrl::OnEffectItem(uint16_t code, uint16_t, uint8_t, uint8_t removed, bool own) {
  // Another man's items change nothing of the own character's.
  if (own) NotifyEffectSlotChange(code, removed);
}

void Tqel_StageCtrl::NotifyEffectSlotChange(uint16_t code, uint8_t change) {
  if (code == kSlowingItem) {
    // The battle reads the flag whenever it works the reach out.
    FEffectItemFlag = change == 0 ? 1 : 0;
    return;
  }
  if (change == 0 && ChangesBattleCommands(code) && qel_BattleRoleService &&
      qel_BattleRoleService->InBattle())
    qel_BattleRoleService->UpdateCommandTable();
}
