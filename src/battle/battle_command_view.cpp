// The command buttons of the battle view: each button at its layout place,
// its caption in white when it can be used and in grey when not, and the
// list of the chosen button's entries beside it while it is open. A press on
// a button runs its command; a press on an entry runs the entry.
#include <algorithm>
#include <string>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/growth/kf_manager.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_chinese.h"

namespace {

constexpr uint16_t kButtonFace = 0xA304;     // warm brown: a usable button
constexpr uint16_t kButtonFaceOff = 0x630C;  // grey: shown disabled
constexpr uint16_t kButtonEdge = 0x2104;     // dark outline
constexpr uint16_t kCaptionOn = 0xFFFF;
constexpr uint16_t kCaptionOff = 0xAD55;
constexpr uint16_t kEntryFace = 0x18C6;  // the open list
constexpr uint16_t kEntryHover = 0x4A69;
constexpr int32_t kButtonHeight = 20;
constexpr int32_t kButtonPadding = 8;
constexpr int32_t kEntryWidth = 110;
constexpr int32_t kEntryHeight = 18;
constexpr int32_t kScreenWidth = 800;

void FillBox(Tqel_PlainPic& t, int32_t x0, int32_t y0, int32_t w, int32_t h, uint16_t c) {
  for (int32_t y = std::max(y0, 0); y < std::min(y0 + h, t.FHeight); ++y)
    for (int32_t x = std::max(x0, 0); x < std::min(x0 + w, t.FWidth); ++x)
      t.FPixels[static_cast<size_t>(y) * static_cast<size_t>(t.FWidth) + static_cast<size_t>(x)] =
          c;
}

void EdgeBox(Tqel_PlainPic& t, int32_t x0, int32_t y0, int32_t w, int32_t h, uint16_t c) {
  FillBox(t, x0, y0, w, 1, c);
  FillBox(t, x0, y0 + h - 1, w, 1, c);
  FillBox(t, x0, y0, 1, h, c);
  FillBox(t, x0 + w - 1, y0, 1, h, c);
}

int32_t ButtonWidth(const TableStructure& b) {
  return Tqel_Chinese::TextWidthSmall(b.Caption.Text(), 0) + 2 * kButtonPadding;
}

// A button is drawn when it has a caption and a place.
bool Shown(const TableStructure& b) {
  return !b.Caption.Empty() && !(b.X == 0 && b.Y == 0);
}

std::string EntryText(const TZarn_Fight& f, int button, int entry) {
  const WugonRd& e = f.FCommands[button].Arts[entry];
  // Button 17 lists modes of one art; button 21 the mercenary orders.
  if (button != 17 && button != 21 && e.ArtId != 0) {
    const std::string name = KFManager().GetSkillName(e.ArtId);
    if (!name.empty()) return name;
    return std::to_string(e.ArtId);
  }
  return std::to_string(entry);
}

}  // namespace

bool TZarn::CommandListShown() const {
  if (!ZarnFight) return false;
  const TZarn_Fight& f = *ZarnFight;
  const int b = f.FSelectedCommand;
  return f.FCurrentCommand.MenuLevel >= 2 && b >= 1 && b < kBattleCommandSlots &&
         f.FCommands[b].ArtCount > 1;
}

int TZarn::CommandButtonAt(int32_t x, int32_t y) const {
  if (!ZarnFight) return 0;
  const TZarn_Fight& f = *ZarnFight;
  for (int i = 1; i < kBattleCommandSlots; ++i) {
    const TableStructure& b = f.FCommands[i];
    if (!Shown(b)) continue;
    if (x >= b.X && x < b.X + ButtonWidth(b) && y >= b.Y && y < b.Y + kButtonHeight) return i;
  }
  return 0;
}

// The list stands right of its button, or left of it when it would leave
// the screen.
static int32_t CommandListLeft(const TableStructure& b) {
  const int32_t right = b.X + ButtonWidth(b) + 2;
  return right + kEntryWidth <= kScreenWidth ? right : b.X - kEntryWidth - 2;
}

int TZarn::CommandEntryAt(int32_t x, int32_t y) const {
  if (!CommandListShown()) return 0;
  const TZarn_Fight& f = *ZarnFight;
  const TableStructure& b = f.FCommands[f.FSelectedCommand];
  const int32_t left = CommandListLeft(b);
  if (x < left || x >= left + kEntryWidth || y < b.Y) return 0;
  const int entry = (y - b.Y) / kEntryHeight + 1;
  return entry <= b.ArtCount ? entry : 0;
}

void TZarn::DrawCommandButtons(Tqel_PlainPic& target) {
  if (!ZarnFight) return;
  TZarn_Fight& f = *ZarnFight;
  for (int i = 1; i < kBattleCommandSlots; ++i) {
    const TableStructure& b = f.FCommands[i];
    if (!Shown(b)) continue;
    const int32_t w = ButtonWidth(b);
    FillBox(target, b.X, b.Y, w, kButtonHeight, b.Enabled ? kButtonFace : kButtonFaceOff);
    EdgeBox(target, b.X, b.Y, w, kButtonHeight, kButtonEdge);
    if (qel_Chinese)
      qel_Chinese->DrawTextToPic(b.X + kButtonPadding, b.Y + 3, 0,
                                 b.Enabled ? kCaptionOn : kCaptionOff, 0, 400, 15, b.Caption.Text(),
                                 target, true);
  }
  if (!CommandListShown()) return;
  const TableStructure& b = f.FCommands[f.FSelectedCommand];
  const int32_t left = CommandListLeft(b);
  for (int e = 1; e <= b.ArtCount; ++e) {
    const int32_t top = b.Y + (e - 1) * kEntryHeight;
    const bool hover = f.FCurrentCommand.Highlighted[2] == e;
    FillBox(target, left, top, kEntryWidth, kEntryHeight, hover ? kEntryHover : kEntryFace);
    if (qel_Chinese)
      qel_Chinese->DrawTextToPic(left + 4, top + 2, 0, kCaptionOn, 0, 400, 15,
                                 EntryText(f, f.FSelectedCommand, e), target, true);
  }
}
