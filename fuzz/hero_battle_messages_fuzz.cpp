// Message 252's sub-codes in any order and form, through the stage's
// dispatcher, with a battle running and the hero battle's panel made: a
// bad body may only end its step with the client's range error; the
// panel's slots stay within the fourteen participants, a team marker's id
// is never held twice, and every placed unit stands on the grid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/herobattle/hero_battle_state.h"
#include "features/herobattle/warkind19_form.h"
#include "login_stage.h"
#include "platform/errors.h"

namespace {

void Check() {
  const Tdosk_Warkind_19_Form* hud = dosk_Warkind_19_Form1;
  if (hud->FShownSlot > kDotaPlayerSlots || hud->FHeroSlot > kDotaPlayerSlots) std::abort();
  for (size_t i = 0; i < hud->FTeamMarkers.size(); ++i)
    for (size_t j = i + 1; j < hud->FTeamMarkers.size(); ++j)
      if (hud->FTeamMarkers[i].FPlayerId != 0 &&
          hud->FTeamMarkers[i].FPlayerId == hud->FTeamMarkers[j].FPlayerId)
        std::abort();
  if (!ZarnFight) return;
  for (const Human* list : {ZarnFight->FSide1Units, ZarnFight->FSide2Units})
    for (int n = 0; n < kBattleUnitSlots; ++n)
      if (list[n].Placed &&
          (list[n].CellMajor > kBattleCellMax || list[n].CellMinor > kBattleCellMax))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqel_StageCtrl& stage = fuzzsupport::FreshLoginStage("qel_hero_battle_messages_fuzz");
  Zarn().FreeMemoryBytes = [] { return int64_t{1} << 32; };
  Zarn().EnterBattle();
  Zarn().FUnitsPending = false;
  Zarn().FBattleKind = 19;
  auto hud = std::make_unique<Tdosk_Warkind_19_Form>();
  dosk_Warkind_19_Form1 = hud.get();
  ClearDotaPlayers();
  // Input: repeated (sub-code, length, body bytes), the last body cut
  // short by the end of the input.
  size_t i = 0;
  while (i + 2 <= size) {
    const uint8_t sub = data[i] % 56;
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    std::string body(1, static_cast<char>(sub));
    body.append(reinterpret_cast<const char*>(data + i), n);
    i += n;
    try {
      stage.DispatchMessage(252, body);
    } catch (const EQelError&) {
    }
    if (!dosk_Warkind_19_Form1) std::abort();
    Check();
  }
  hud.reset();
  Zarn().LeaveBattle();
  Zarn().FBattleKind = 0;
  ClearDotaPlayers();
  return 0;
}
