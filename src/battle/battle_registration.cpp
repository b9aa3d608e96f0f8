// The battle registers its message routes here, and installs its controller
// as the scene's battle service (which the stage's input, the frame loop and
// the link ask), since the layers below cannot reach up to it.
#include "battle/battle_hero.h"
#include "battle/battle_messages.h"
#include "battle/battle_rules_answers.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "gui/client_registry.h"
#include "net/link_services.h"
#include "net/net_common.h"
#include "scene/battle_view_service.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_form.h"
#include "windows/items/item_use.h"
#include "world/rules/battle_rules.h"
#include "world/world_services.h"

namespace {

// What the own role's update handlers ask of the battle: whether one runs,
// and the command table's art lists after the equipped arts or the weapon
// changed, and the own unit's upkeep when the role's values change.
class TBattleRoleAnswers : public TBattleRoleService {
 public:
  bool InBattle() const override { return Zarn().InBattle(); }
  uint8_t BattleMode() const override { return ZarnFight ? ZarnFight->FBattleType : uint8_t{0}; }
  // The own unit follows the role's life, inner power and states at its
  // next step.
  void MarkRoleValuesChanged() override {
    if (ZarnFight) ZarnFight->FStatusChanged = 1;
  }
  void UpdateCommandTable() override {
    if (ZarnFight) ZarnFight->UpdateCommandTable();
  }
  void CancelCommand() override {
    if (ZarnFight) ZarnFight->CancelCommand();
  }
  int32_t ClayFigureValue() const override { return ZarnFight ? ZarnFight->FDollEffect : 0; }
  // The weapon class the command panel kept when the fight against oneself
  // was accepted; only that class may be worn while the art is being made.
  int32_t SelfMadeWeaponClass() const override {
    return qel_CommandForm ? qel_CommandForm->FSelfMadeArtParam : 0;
  }
  bool AttributeWeaponEffectOn() const override {
    return ZarnFight && ZarnFight->AnyEffectRunning();
  }
  int32_t WatchQueriedId() const override { return Zarn().FWatchQueriedId; }
  void SetWatchQueriedId(int32_t roleId) override { Zarn().FWatchQueriedId = roleId; }
  int32_t WatchBattleField() const override { return Zarn().FWatchBattleField; }
};

// What the inventory's and the shortcut slot's item use ask of a running
// battle: thrown items, medicines, poisons and placed spirits arm a battle
// command that the next click carries out; the summoning items note their
// effect; the answers are neutral outside a battle.
void AnswerItemUse() {
  TItemUseWorld& w = ItemUseWorld();
  w.BattleMode = [] { return ZarnFight ? ZarnFight->FBattleType : uint8_t{0}; };
  w.BattleGround = [] {
    return ZarnFight ? static_cast<uint16_t>(ZarnFight->FBattleMap) : uint16_t{0};
  };
  w.GaugeFull = [] { return ZarnFight && ZarnFight->IsGaugeFull(); };
  // The siege's safe zone, by the own man's map and the own unit's row.
  w.InSafeZone = [] { return IsInSiegeSafeZone(); };
  w.SpecialBattle = [] { return IsSpecialBattle(); };
  w.UseItemOrder = [](uint16_t item, uint16_t value, uint8_t grade) {
    if (ZarnFight) ZarnFight->ArmShortcutItem(item, value, grade);
  };
  w.CancelCommand = [] {
    if (ZarnFight && ZarnFight->FActiveCommand != 0) ZarnFight->CancelCommand();
  };
  // A clay figure used in the battle lends the own unit its ultimate art
  // while its effect lasts.
  w.ClayFigureCode = [] {
    return ZarnFight ? static_cast<uint16_t>(ZarnFight->FDollEffect) : uint16_t{0};
  };
  w.SetClayFigureCode = [](uint16_t code) {
    if (ZarnFight) ZarnFight->FDollEffect = code;
  };
  // The worn weapon stays on while one of its moves' effects runs.
  w.AttributeWeaponEffect = [] { return ZarnFight && ZarnFight->AnyEffectRunning(); };
  w.NoteSummonItem = [](uint16_t item) {
    if (ZarnFight) ZarnFight->NoteBattleItemUse(item);
  };
  // The own unit's action state, which also holds back the art keys.
  w.OwnActionState = [] { return ZarnFight ? ZarnFight->FSide1Units[0].ActionState : uint8_t{0}; };
}

// The battle screen's input, which the window manager's routing hands the
// battle while one runs.
class TBattleScreenInput : public TBattleInput {
 public:
  bool InBattle() const override {
    return qel_BattleViewService && qel_BattleViewService->InBattle();
  }
  bool BattleMenuOpen() const override {
    return qel_BattleViewService && qel_BattleViewService->BattleMenuOpen();
  }
  void BattlePress(int32_t x, int32_t y, int button) override {
    if (qel_BattleViewService) qel_BattleViewService->BattlePress(x, y, button);
  }
  void BattleRelease(int32_t x, int32_t y, int button) override {
    if (qel_BattleViewService) qel_BattleViewService->BattleRelease(x, y, button);
  }
  void BattleMove(int32_t x, int32_t y) override {
    if (qel_BattleViewService) qel_BattleViewService->BattleMove(x, y);
  }
  void BattleKeyDown(uint16_t key, bool shiftA) override {
    if (InBattle()) qel_BattleViewService->BattleKeyDown(key, shiftA);
  }
  void BattleKeyUp(uint16_t& key, TShiftState) override {
    if (qel_BattleViewService) qel_BattleViewService->BattleKeyUp(key);
  }
  // The hero battle's bar closes its ability menu.
  void EscapeKey() override {
    if (Zarn().FBattleKind == 19 && qel_BattleHeroHud) qel_BattleHeroHud->EscapeKey();
  }
};

// The battle controller's answers to the link while the game stage's world
// lives: a battlefield query clears its sub's pending flag before it goes.
class TBattleLinkAnswers {
 public:
  TBattleLinkAnswers() {
    LinkServices().ClearBattleQueryFlag = [](uint8_t sub) {
      if (sub < Zarn().FBattleQueries.size()) Zarn().FBattleQueries[sub] = 0;
    };
  }
  ~TBattleLinkAnswers() {
    LinkServices().ClearBattleQueryFlag = [](uint8_t) {};
  }
  TBattleLinkAnswers(const TBattleLinkAnswers&) = delete;
  TBattleLinkAnswers& operator=(const TBattleLinkAnswers&) = delete;
};

}  // namespace

void RegisterBattle(TClientRegistry& registry) {
  static TBattleRoleAnswers roleAnswers;
  static TBattleScreenInput screenInput;
  registry.SetBattleInput(screenInput);
  qel_BattleViewService = &Zarn();
  qel_BattleRoleService = &roleAnswers;
  AnswerItemUse();
  InstallBattleRulesAnswers();
  SetSceneObjectMaker("TBattleLinkAnswers", [] { return std::make_shared<TBattleLinkAnswers>(); });
  registry.AddRoute(198, &HandleBattleMessage, "HandleBattleMessage");
  for (int code = 210; code <= 251; ++code)
    registry.AddRoute(static_cast<uint8_t>(code), &HandleBattleMessage, "HandleBattleMessage");
  registry.AddRoute(253, &HandleBattleMessage, "HandleBattleMessage");
}
