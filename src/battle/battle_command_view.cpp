// The command buttons of the battle view: each button at its layout place,
// its caption in white when it can be used and in grey when not, and the
// list of the chosen button's entries beside it while it is open. A press on
// a button runs its command; a press on an entry runs the entry.
#include <algorithm>
#include <string>

#include "battle/battle_hero.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/growth/kf_manager.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/text/qel_chinese.h"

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
constexpr int32_t kEntryWidth = 135;
constexpr int32_t kEntryHeight = 20;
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
  const int b = f.FActiveCommand;
  return f.FCurrentCommand.Enabled && f.FCurrentCommand.MenuLevel >= 2 && b >= 1 &&
         b < kBattleCommandSlots && f.FCommands[b].ArtCount > 1;
}

// A button's face is centred on its hit circle (24 pixels around
// (X + 24, Y + 24)); button 26 is the 302 x 26 bar from (X, Y).
static void ButtonFace(const TableStructure& b, int index, int32_t& x, int32_t& y, int32_t& w,
                       int32_t& h) {
  if (index == 26) {
    x = b.X, y = b.Y, w = 302, h = 26;
    return;
  }
  w = ButtonWidth(b);
  h = kButtonHeight;
  x = b.X + 24 - w / 2;
  y = b.Y + 24 - h / 2;
}

void TZarn::DrawCommandButtons(Tqel_PlainPic& target) {
  if (!ZarnFight) return;
  TZarn_Fight& f = *ZarnFight;
  if (HeroHudTakesCommands(f.FBattleType)) return;
  const bool menu = f.FCurrentCommand.Enabled != 0;
  for (int i = 1; i < kBattleCommandSlots; ++i) {
    const TableStructure& b = f.FCommands[i];
    if (!Shown(b)) continue;
    int32_t x = 0, y = 0, w = 0, h = 0;
    ButtonFace(b, i, x, y, w, h);
    // While no command can be chosen the buttons show as disabled.
    const bool on = b.Enabled && menu;
    FillBox(target, x, y, w, h, on ? kButtonFace : kButtonFaceOff);
    EdgeBox(target, x, y, w, h, i == f.FSelectedCommand && menu ? kCaptionOn : kButtonEdge);
    if (qel_Chinese)
      qel_Chinese->DrawTextToPic(x + kButtonPadding, y + (h - 15) / 2 + 1, 0,
                                 on ? kCaptionOn : kCaptionOff, 0, 400, 15, b.Caption.Text(),
                                 target, true);
  }
  if (!CommandListShown()) return;
  const TableStructure& b = f.FCommands[f.FActiveCommand];
  // The list stands right of its button, or left of it near the screen's
  // right edge; the entry hit test reads the same offsets.
  TableStructure& cur = f.FCurrentCommand;
  cur.ListOffsetX = b.X + 48 + kEntryWidth + 15 <= kScreenWidth ? 33 : -kEntryWidth - 15;
  cur.ListOffsetY = -15;
  const int32_t left = b.X + cur.ListOffsetX + 15;
  for (int e = 1; e <= std::min<int>(b.ArtCount, 16); ++e) {
    const int32_t top = b.Y + cur.ListOffsetY + (e - 1) * kEntryHeight + 15;
    const bool hover = cur.Highlighted[2] == e;
    FillBox(target, left, top, kEntryWidth, kEntryHeight, hover ? kEntryHover : kEntryFace);
    if (qel_Chinese)
      qel_Chinese->DrawTextToPic(left + 4, top + 2, 0, kCaptionOn, 0, 400, 15,
                                 EntryText(f, f.FActiveCommand, e), target, true);
  }
}
