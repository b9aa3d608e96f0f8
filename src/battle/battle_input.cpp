// The battle screen's input. The mouse keeps the battle's mouse point (edge
// scrolling and the hovered cell follow it); the arrow keys hold the scroll
// flags while they are down.
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "gui/qel_input_rules.h"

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

void TrackMouse(int32_t x, int32_t y) {
  TZarn_Fight& f = *ZarnFight;
  f.FMouseX = x;
  f.FMouseY = y;
  int major = 0, minor = 0;
  if (TZarn::ScreenToCell(major, minor, f.FFieldWidth, f.FFieldHeight, f.FViewX, f.FViewY, x, y) &&
      f.Area(major, minor).InArea) {
    f.FPrevHoverMajor = f.FHoverMajor;
    f.FPrevHoverMinor = f.FHoverMinor;
    f.FHoverMajor = static_cast<uint8_t>(major);
    f.FHoverMinor = static_cast<uint8_t>(minor);
  }
}

}  // namespace

// A left press on an entry of the open list runs the entry; on a command
// button it runs the button's command. SEAM: the orders a click on a cell
// gives come with the target execution; until then a press elsewhere only
// moves the battle's mouse point and hovered cell.
void TZarn::BattlePress(int32_t x, int32_t y, int button) {
  if (!ZarnFight) return;
  TZarn_Fight& f = *ZarnFight;
  TrackMouse(x, y);
  f.FClicked = 1;
  f.FClickButton = static_cast<uint8_t>(button);
  if (button != qel_input::kButtonLeft) return;
  if (const int entry = CommandEntryAt(x, y); entry != 0) {
    f.FCurrentCommand.Highlighted[2] = static_cast<uint8_t>(entry);
    f.ChooseSubEntry();
    return;
  }
  if (const int command = CommandButtonAt(x, y); command != 0) {
    if (!f.FCommands[command].Enabled) return;
    f.FCurrentCommand.MenuLevel = 1;
    f.FSelectedCommand = static_cast<uint8_t>(command);
    f.RunCommand(true);
  }
}

void TZarn::BattleRelease(int32_t x, int32_t y, int) {
  if (!ZarnFight) return;
  TrackMouse(x, y);
  ZarnFight->FClicked = 0;
  ZarnFight->FDragging = 0;
}

void TZarn::BattleMove(int32_t x, int32_t y) {
  if (!ZarnFight) return;
  TrackMouse(x, y);
  if (CommandListShown())
    ZarnFight->FCurrentCommand.Highlighted[2] = static_cast<uint8_t>(CommandEntryAt(x, y));
}

void TZarn::BattleKeyDown(uint16_t key, bool) {
  if (!ZarnFight) return;
  const int flag = ScrollFlagOf(key);
  if (flag >= 0) ZarnFight->FScrollKeys[static_cast<size_t>(flag)] = 1;
}

void TZarn::BattleKeyUp(uint16_t key) {
  if (!ZarnFight) return;
  // Any arrow released stops the key scrolling.
  if (ScrollFlagOf(key) >= 0) ZarnFight->FScrollKeys.fill(0);
}
