#include "battle/zarn.h"

#include "battle/zarn_fight.h"

TZarn& Zarn() {
  static TZarn zarn;
  return zarn;
}

TZarn::~TZarn() {
  if (ZarnFight == FFight.get()) ZarnFight = nullptr;
}

void TZarn::EnterBattle() {
  if (!FFight) FFight = std::make_unique<TZarn_Fight>();
  ZarnFight = FFight.get();
  ZarnFight->FBattleKind = FBattleKind;
}

void TZarn::SetBattleFields(const TBattleSetup& setup) {
  FSetup = setup;
  if (ZarnFight) ZarnFight->FBattleKind = setup.Kind;
}

void FreeBattleState() {
  TZarn& zarn = Zarn();
  if (ZarnFight == zarn.FFight.get()) ZarnFight = nullptr;
  zarn.FFight.reset();
  zarn.FEntered = false;
}
