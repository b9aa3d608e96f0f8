// The battle screen's input: the mouse goes to the battle state's handlers;
// the arrow keys hold the scroll flags while they are down.
#include "battle/battle_hero.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"

namespace {

constexpr uint16_t kArrowLeft = 37, kArrowUp = 38, kArrowRight = 39, kArrowDown = 40;

// The scroll flag of an arrow key (up, down, right, left); -1 for others.
int ScrollFlagOf(uint16_t key) {
  switch (key) {
    case kArrowUp:
      return 0;
    case kArrowDown:
      return 1;
    case kArrowRight:
      return 2;
    case kArrowLeft:
      return 3;
    default:
      return -1;
  }
}

}  // namespace

// The battle view hands the mouse to the battle state: the point first (the
// hovered cell follows it), then the press or release. Button 0 is left, 1
// right.
void TZarn::BattlePress(int32_t x, int32_t y, int button) {
  if (!ZarnFight) return;
  ZarnFight->MouseMove(x, y);
  ZarnFight->MouseClick(x, y, button);
}

void TZarn::BattleRelease(int32_t x, int32_t y, int) {
  if (!ZarnFight) return;
  ZarnFight->MouseMove(x, y);
  ZarnFight->MouseUp();
}

void TZarn::BattleMove(int32_t x, int32_t y) {
  if (!ZarnFight) return;
  ZarnFight->MouseMove(x, y);
  if (CommandListShown())
    ZarnFight->FCurrentCommand.Highlighted[2] =
        static_cast<uint8_t>(ZarnFight->ListEntryUnderMouse());
}

void TZarn::BattleKeyDown(uint16_t key, bool) {
  if (!ZarnFight) return;
  if (FBattleKind == 19 && qel_BattleHeroHud) {
    if (IsHeroHudKey(key)) {
      qel_BattleHeroHud->HotKey(key);
      return;
    }
  }
  const int flag = ScrollFlagOf(key);
  if (flag >= 0) ZarnFight->FScrollKeys[static_cast<size_t>(flag)] = 1;
}

void TZarn::BattleKeyUp(uint16_t key) {
  if (!ZarnFight) return;
  // Any arrow released stops the key scrolling.
  if (ScrollFlagOf(key) >= 0) ZarnFight->FScrollKeys.fill(0);
}
