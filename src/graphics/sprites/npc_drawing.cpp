// Whole creature figures: anchor corrections, the layers under a figure
// (ground shadow, fixed shadows, own shadow entries, under-sprites) and the
// figure itself, at full and three-quarter size.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "graphics/sprites/creature_frames.h"
#include "graphics/sprites/mainrole.h"
#include "graphics/sprites/code_ranges.h"

namespace {

struct Shift {
  int32_t dx = 0, dy = 0;
};

using spritecodes::In;

enum class Form : uint8_t { Both, FullOnly };

// Anchor corrections of sprites whose frames sit off the common anchor.
struct AnchorRow {
  int32_t lo, hi;
  Shift shift;
  Form form;
};

constexpr AnchorRow kAnchorRows[] = {
    {10052, 10052, {0, -10}, Form::Both},      {10524, 10525, {0, -20}, Form::Both},
    {10540, 10540, {0, 30}, Form::FullOnly},   {10549, 10549, {0, -110}, Form::FullOnly},
    {10594, 10595, {0, 40}, Form::FullOnly},   {10681, 10681, {0, -65}, Form::FullOnly},
    {10686, 10686, {0, -65}, Form::FullOnly},  {10699, 10699, {0, -65}, Form::FullOnly},
    {10701, 10701, {0, -65}, Form::FullOnly},  {10707, 10707, {0, -65}, Form::FullOnly},
    {10710, 10710, {0, -65}, Form::FullOnly},  {10683, 10683, {0, -80}, Form::FullOnly},
    {10685, 10685, {0, -80}, Form::FullOnly},  {10691, 10691, {0, 24}, Form::FullOnly},
    {10696, 10696, {0, 45}, Form::FullOnly},   {10697, 10697, {0, 60}, Form::FullOnly},
    {10698, 10698, {25, -33}, Form::FullOnly}, {10702, 10702, {5, -65}, Form::FullOnly},
    {10703, 10704, {0, -35}, Form::FullOnly},  {10705, 10705, {0, -15}, Form::FullOnly},
    {10706, 10706, {0, -100}, Form::FullOnly}, {10708, 10708, {10, -71}, Form::FullOnly},
    {10709, 10709, {0, -8}, Form::FullOnly},   {10711, 10711, {0, -24}, Form::FullOnly},
    {10713, 10713, {0, -7}, Form::FullOnly},   {10714, 10714, {0, -125}, Form::FullOnly},
    {10715, 10715, {0, -33}, Form::FullOnly},  {10716, 10716, {-47, -115}, Form::FullOnly},
    {10717, 10717, {-7, 4}, Form::FullOnly},   {10723, 10723, {0, -10}, Form::Both},
    {10724, 10724, {-9, -15}, Form::Both},     {10725, 10725, {-9, -12}, Form::Both},
    {10726, 10726, {-24, -15}, Form::Both},    {10727, 10727, {-18, -15}, Form::Both},
    {10728, 10728, {0, -16}, Form::Both},      {10729, 10729, {0, -5}, Form::Both},
    {10730, 10730, {-20, -7}, Form::Both},     {10731, 10731, {2, 7}, Form::Both},
    {10732, 10732, {0, -12}, Form::Both},      {10733, 10733, {-6, -31}, Form::Both},
    {10734, 10734, {-3, 2}, Form::Both},       {10735, 10735, {5, -14}, Form::Both},
    {10736, 10736, {3, -10}, Form::Both},      {10737, 10737, {-32, 0}, Form::Both},
    {10738, 10738, {0, -20}, Form::Both},      {10739, 10739, {-8, -10}, Form::Both},
    {10740, 10740, {2, -12}, Form::Both},      {10741, 10741, {2, 2}, Form::Both},
    {10742, 10742, {6, -2}, Form::Both},       {10743, 10743, {5, -9}, Form::Both},
    {10744, 10744, {-13, -4}, Form::Both},     {10746, 10746, {-14, -15}, Form::Both},
    {10747, 10747, {-6, -9}, Form::Both},      {10748, 10748, {-11, -59}, Form::Both},
    {10749, 10749, {5, -11}, Form::Both},      {10750, 10750, {-16, -59}, Form::Both},
    {10751, 10751, {12, -15}, Form::Both},     {10752, 10752, {7, -6}, Form::Both},
    {10753, 10753, {12, -14}, Form::Both},     {10754, 10754, {5, -13}, Form::Both},
    {10755, 10755, {-10, -10}, Form::Both},    {10756, 10756, {-20, -32}, Form::Both},
    {10757, 10760, {-19, -32}, Form::Both},    {10761, 10761, {-1, -76}, Form::Both},
    {10762, 10762, {80, -93}, Form::Both},     {10763, 10763, {86, -57}, Form::Both},
    {10764, 10764, {-13, -26}, Form::Both},    {10765, 10765, {14, 94}, Form::Both},
    {10766, 10766, {-100, -20}, Form::Both},   {10768, 10768, {-100, -20}, Form::Both},
    {10767, 10767, {-80, -20}, Form::Both},    {10769, 10769, {-20, -10}, Form::Both},
    {10770, 10770, {-120, -50}, Form::Both},   {10771, 10771, {-140, -40}, Form::Both},
    {10775, 10775, {0, -10}, Form::Both},      {10777, 10777, {0, -10}, Form::Both},
    {10776, 10776, {4, -8}, Form::Both},       {10781, 10781, {0, -40}, Form::Both},
    {10788, 10788, {0, -50}, Form::Both},      {10789, 10789, {0, -20}, Form::Both},
    {10792, 10792, {0, -20}, Form::Both},      {10791, 10791, {0, -100}, Form::Both},
    {10793, 10793, {0, 20}, Form::Both},       {20601, 20602, {0, 60}, Form::Both},
    {20603, 20606, {0, 40}, Form::Both},       {20607, 20608, {0, 30}, Form::Both},
    {20609, 20609, {0, 70}, Form::Both},       {20701, 20701, {0, 15}, Form::Both},
    {20702, 20702, {-4, 3}, Form::Both},       {20703, 20703, {-7, -9}, Form::Both},
    {20704, 20704, {-13, -1}, Form::Both},     {20705, 20705, {-13, 3}, Form::Both},
    {20706, 20706, {4, 12}, Form::Both},       {20714, 20714, {0, -40}, Form::FullOnly},
    {41114, 41114, {0, -80}, Form::Both},      {41116, 41116, {0, -160}, Form::Both},
    {41119, 41119, {15, -10}, Form::Both},     {41120, 41120, {-35, -10}, Form::Both},
    {41121, 41121, {-35, -15}, Form::Both},    {41122, 41122, {0, -120}, Form::Both},
    {41123, 41126, {0, 50}, Form::Both},       {41127, 41127, {0, -20}, Form::Both},
    {41128, 41128, {0, 40}, Form::Both},       {41129, 41130, {-30, 60}, Form::Both},
    {41131, 41132, {0, -50}, Form::Both},      {41133, 41133, {0, -150}, Form::Both},
    {41134, 41134, {10, -130}, Form::Both},    {41135, 41136, {0, -70}, Form::Both},
    {41137, 41137, {0, -90}, Form::Both},      {41139, 41139, {0, -90}, Form::Both},
    {41138, 41138, {0, -140}, Form::Both},     {41140, 41140, {0, -100}, Form::Both},
    {41148, 41149, {0, -100}, Form::Both},     {41141, 41142, {0, -10}, Form::Both},
    {41143, 41143, {20, -105}, Form::Both},    {41144, 41144, {0, -60}, Form::Both},
    {41146, 41146, {0, -60}, Form::Both},      {41145, 41145, {0, -65}, Form::Both},
    {41147, 41147, {20, -60}, Form::Both},     {41150, 41150, {10, -60}, Form::Both},
    {41151, 41151, {10, -40}, Form::Both},     {41159, 41159, {-38, -40}, Form::Both},
    {44092, 44092, {0, -30}, Form::FullOnly},  {44095, 44095, {0, -30}, Form::FullOnly},
    {44096, 44096, {0, -60}, Form::FullOnly},
};

// The rows in the order of their first sprites, for a binary search: every
// figure drawn asks, and most sprites have no row. No two rows share a
// sprite, so the search finds the one row a scan in the order above would.
constexpr auto kAnchorRowsByFirst = [] {
  std::array<AnchorRow, std::size(kAnchorRows)> rows{};
  std::copy(std::begin(kAnchorRows), std::end(kAnchorRows), rows.begin());
  std::sort(rows.begin(), rows.end(),
            [](const AnchorRow& a, const AnchorRow& b) { return a.lo < b.lo; });
  return rows;
}();
static_assert([] {
  for (size_t i = 1; i < kAnchorRowsByFirst.size(); ++i)
    if (kAnchorRowsByFirst[i].lo <= kAnchorRowsByFirst[i - 1].hi) return false;
  return true;
}());

// The correction of a sprite; action and direction as the caller passed them.
Shift AnchorCorrection(int32_t s, int32_t action, int32_t direction, SpriteSize size) {
  const bool validDirection = direction >= 0 && direction <= 7;
  switch (s) {
    case 10772:
      if (!validDirection) return {};
      if (direction <= 4) return {0, -20};
      return direction == 5 ? Shift{10, -20} : Shift{10, -30};
    case 10778:
      return In(direction, 5, 7) ? Shift{10, 0} : Shift{};
    case 10779:
      return In(direction, 4, 7) ? Shift{6, 0} : Shift{};
    case 10786: {
      if (!validDirection) return {};
      static constexpr Shift kMoving[8] = {{12, -10}, {8, -5}, {0, 0},  {5, 0},
                                           {5, 0},    {15, 0}, {15, 0}, {15, -5}};
      static constexpr Shift kAttack[8] = {{-30, 26}, {-10, 36}, {0, 32},   {0, 16},
                                           {0, 16},   {-10, 16}, {-30, 16}, {-30, 16}};
      if (action == 1 || action == 2) return kMoving[direction];
      if (action == 3) return kAttack[direction];
      return {};
    }
    case 10787:
      return action == 1 || action == 3 ? Shift{0, -36} : Shift{};
    case 10790: {
      if (!validDirection) return {};
      static constexpr Shift kByDirection[8] = {{-10, -100}, {-10, -90}, {-20, -70}, {-10, -60},
                                                {20, -60},   {20, -60},  {35, -65},  {20, -90}};
      return kByDirection[direction];
    }
    default:
      break;
  }
  const auto* after = std::upper_bound(kAnchorRowsByFirst.begin(), kAnchorRowsByFirst.end(), s,
                                       [](int32_t v, const AnchorRow& r) { return v < r.lo; });
  if (after == kAnchorRowsByFirst.begin()) return {};
  const AnchorRow& r = *(after - 1);
  if (s > r.hi) return {};
  if (r.form == Form::FullOnly && size != SpriteSize::Full) return {};
  return r.shift;
}

// The sprites that walk on the ground and get the round ground shadow.
bool InShadowClass(int32_t s) {
  const int32_t m = s % 20700;
  if (!In(s, 10000, 19999) && !In(m, 1, 6)) return false;
  return !(In(s, 10546, 10552) || s == 10568 || s == 10569 || s == 10589 || In(s, 10614, 10617) ||
           s == 10788);
}

bool NeverUnder(int32_t s) {
  return In(s, 10680, 10698) || In(s, 10723, 10784) || s == 10788 || s == 10790 || s == 10791;
}

// Where the ground shadow of a sprite sits off its usual place.
Shift GroundShadowShift(int32_t s, int32_t action, int32_t direction, SpriteSize size) {
  const bool full = size == SpriteSize::Full;
  if (s == 10561 || In(s, 10570, 10588) || s == 15063) return {0, -20};
  if (In(s, 10590, 10596)) return {0, -40};
  switch (s) {
    case 10786: {
      if (action == 1 || action == 2) return full ? Shift{0, 20} : Shift{0, 5};
      if (action != 3 || direction < 0 || direction > 7) return {};
      static constexpr Shift kFull[8] = {{35, -20}, {20, -20}, {0, -10}, {0, 0},
                                         {0, 0},    {10, 0},   {30, 0},  {35, 0}};
      static constexpr Shift kSmall[8] = {{40, -15}, {15, -20}, {0, -18}, {0, -5},
                                          {0, 0},    {10, 0},   {26, 0},  {30, 0}};
      return full ? kFull[direction] : kSmall[direction];
    }
    case 10787:
      if (action == 2) return full ? Shift{0, 36} : Shift{0, 12};
      if (action == 1 || action == 3) return full ? Shift{0, 68} : Shift{0, 38};
      return {};
    case 10789:
      return full ? Shift{0, 12} : Shift{0, 20};
    case 10792:
      return full ? Shift{0, 36} : Shift{0, 20};
    case 10793:
      return full ? Shift{0, -18} : Shift{0, -12};
    default:
      return {};
  }
}

// The direction shadows of sprite 20484: sprite, x shift, y against
// y0 - 68 at full size and against y0 at three-quarter size.
struct DirectionShadow {
  int32_t sprite, dx, fullDy, smallDy;
};
constexpr DirectionShadow kDirectionShadows[8] = {
    {65006, -4, 0, -1}, {65007, -14, 24, -2}, {65008, -19, 17, -3}, {65009, -14, 14, -3},
    {65006, -4, 5, -4}, {65007, -2, 30, 0},   {65008, -8, 17, 0},   {65009, -8, 8, -4},
};

bool HasOwnShadowEntry(int32_t s) {
  return In(s, 20500, 20506) || In(s, 20509, 20514) || In(s, 20516, 20518) || In(s, 20581, 20592) ||
         s == 42104 || s == 42106;
}

constexpr int32_t kGroundShadow = 65005;
constexpr int32_t kNpcShadowAction = 4;
constexpr int32_t kUnderlaySprite = 41378;

}  // namespace

void Tmainrole::DrawNpc(int32_t x, int32_t y, const void* owner, int32_t sprite, int32_t action,
                        int32_t direction, int32_t frame, Tqel_PlainPic& target, int32_t dye,
                        int32_t checker, uint8_t drawBody, uint8_t drawUnder, uint8_t shadowKind,
                        uint8_t shadowDrop) {
  DrawNpcSized(SpriteSize::Full, x, y, owner, sprite, action, direction, frame, target, dye,
               checker, drawBody, drawUnder, shadowKind, shadowDrop);
}

void Tmainrole::DrawNpcSmall(int32_t x, int32_t y, const void* owner, int32_t sprite,
                             int32_t action, int32_t direction, int32_t frame,
                             Tqel_PlainPic& target, int32_t dye, int32_t checker, uint8_t drawBody,
                             uint8_t drawUnder, uint8_t shadowKind, uint8_t shadowDrop) {
  DrawNpcSized(SpriteSize::ThreeQuarter, x, y, owner, sprite, action, direction, frame, target, dye,
               checker, drawBody, drawUnder, shadowKind, shadowDrop);
}

void Tmainrole::DrawNpcRaised(int32_t x, int32_t y, const void* owner, int32_t sprite,
                              int32_t action, int32_t direction, int32_t frame,
                              Tqel_PlainPic& target, int32_t dye) {
  if (action < 1 || action > 3) return;
  DrawNpcSized(SpriteSize::ThreeQuarter, x, y - 4, owner, sprite, action, direction, frame % 8,
               target, dye, 0, 1, 1, 0, 0);
}

void Tmainrole::DrawNpcSized(SpriteSize size, int32_t x, int32_t y, const void* owner,
                             int32_t sprite, int32_t action, int32_t direction, int32_t frame,
                             Tqel_PlainPic& target, int32_t dye, int32_t checker, uint8_t drawBody,
                             uint8_t drawUnder, uint8_t shadowKind, uint8_t shadowDrop) {
  const bool full = size == SpriteSize::Full;
  const Shift o = AnchorCorrection(sprite, action, direction, size);
  x += o.dx;
  y += o.dy;
  FoldCreatureActionAndDirection(sprite, action, direction);
  // These four face one step further round at full size.
  if (full && (sprite == 10700 || sprite == 10709 || sprite == 10713 || sprite == 10714))
    direction = direction == 0 ? 7 : direction == INT32_MIN ? direction : direction - 1;
  frame = LimitCreatureFrame(sprite, action, frame);
  if (NeverUnder(sprite)) drawUnder = 0;
  if (action < 1 || action > 3) return;
  if (direction < 0 || direction > 7) direction = 4;
  const int32_t y0 = y;
  y = full ? y0 - 52 : y0 - 4;
  if (action == 2 && sprite != 44093) frame /= 2;
  const bool handled = ApplySpriteRules(x, y, sprite, size, frame, direction, action);
  if (drawUnder != 0 && !handled) {
    if (full)
      DrawUnderFull(x, y, y0, owner, sprite, action, direction, frame, target, dye, checker,
                    shadowKind, shadowDrop);
    else
      DrawUnderSmall(x, y, y0, owner, sprite, action, direction, frame, target, dye, shadowKind,
                     shadowDrop);
  }
  if (drawBody != 1) return;
  if (full)
    DrawCreatureFrame(x, y, owner, sprite, action, direction, frame, target, dye, checker);
  else
    DrawCreatureFrameSmall(x, y, owner, sprite, action, direction, frame, target, dye, checker);
}

void Tmainrole::DrawUnderFull(int32_t x, int32_t& y, int32_t y0, const void* owner, int32_t sprite,
                              int32_t action, int32_t direction, int32_t frame,
                              Tqel_PlainPic& target, int32_t dye, int32_t checker,
                              uint8_t shadowKind, uint8_t shadowDrop) {
  if (shadowKind >= 1 && shadowKind <= 3) {
    DrawCreatureFrame(x, y + 69 + shadowKind, owner, 66001 + shadowKind, kNpcShadowAction, 0, 0,
                      target, dye, 0);
    return;
  }
  if (InShadowClass(sprite)) {
    const Shift s = GroundShadowShift(sprite, action, direction, SpriteSize::Full);
    DrawCreatureFrame(x - 4 + s.dx, y0 - 68 + s.dy + shadowDrop, owner, kGroundShadow,
                      kNpcShadowAction, 0, 0, target, dye, 1);
    y = sprite == 10123 ? y0 - 38 : y0 - 52;
    return;
  }
  if (sprite == 20484) {
    const DirectionShadow& d = kDirectionShadows[direction];
    DrawCreatureFrame(x + d.dx, y0 - 68 + d.fullDy, owner, d.sprite, kNpcShadowAction, 0, 0, target,
                      dye, 1);
  } else if (HasOwnShadowEntry(sprite)) {
    DrawCreatureFrame(x, y, owner, sprite, action == 2 ? 6 : 5, direction, frame, target, dye, 1);
  } else if (In(sprite, 20601, 20609)) {
    DrawCreatureFrame(x, y, owner, sprite, 5, direction, frame, target, dye, 1);
  } else if (sprite == 41094 || sprite == 41095) {
    DrawCreatureFrame(x, y, owner, sprite, kNpcShadowAction, direction, frame, target, dye,
                      checker);
  } else if (In(sprite, 41192, 41194)) {
    static constexpr int32_t kRaise[3] = {40, 14, 8};
    y = y0 - kRaise[sprite - 41192];
  } else if (sprite == 42021) {
    y = y0 - 288;
  } else if (In(sprite, 66002, 66004)) {
    DrawCreatureFrame(x, y, owner, sprite, kNpcShadowAction, 0, 0, target, dye, 1);
  } else {
    y = y0 - 68;
  }
  if (In(sprite, 41379, 41390))
    DrawCreatureFrame(x, y, owner, kUnderlaySprite, action, direction, frame, target, dye, 0);
}

void Tmainrole::DrawUnderSmall(int32_t x, int32_t& y, int32_t y0, const void* owner, int32_t sprite,
                               int32_t action, int32_t direction, int32_t frame,
                               Tqel_PlainPic& target, int32_t dye, uint8_t shadowKind,
                               uint8_t shadowDrop) {
  // The fixed shadows have no three-quarter frames of their own.
  if (shadowKind >= 1 && shadowKind <= 3) {
    DrawCreatureFrame(x, y + 19 + shadowKind, owner, 66001 + shadowKind, kNpcShadowAction, 0, 0,
                      target, dye, 0);
    return;
  }
  if (InShadowClass(sprite)) {
    const Shift s = GroundShadowShift(sprite, action, direction, SpriteSize::ThreeQuarter);
    DrawCreatureFrameSmall(x - 4 + s.dx, y0 - 20 + s.dy + shadowDrop, owner, kGroundShadow,
                           kNpcShadowAction, 0, 0, target, dye, 1);
    y = sprite == 10123 ? y0 - 9 : y0 - 12;
    return;
  }
  if (sprite == 20484) {
    const DirectionShadow& d = kDirectionShadows[direction];
    DrawCreatureFrameSmall(x + d.dx, y0 + d.smallDy, owner, d.sprite, kNpcShadowAction, 0, 0,
                           target, dye, 1);
    y = y0 - 12;
  } else if (HasOwnShadowEntry(sprite)) {
    if (sprite == 42104 || sprite == 42106) y = y0 - 12;
    DrawCreatureFrameSmall(x, y + 1, owner, sprite, action == 2 ? 6 : 5, direction, frame, target,
                           dye, 1);
  } else if (In(sprite, 20601, 20609)) {
    DrawCreatureFrameSmall(x, y, owner, sprite, 5, direction, frame, target, dye, 1);
  } else if (sprite == 41094 || sprite == 41095) {
    DrawCreatureFrame(x, y, owner, sprite, kNpcShadowAction, direction, frame, target, dye, 0);
  } else {
    y = y0 - 20;
  }
  if (In(sprite, 41379, 41390))
    DrawCreatureFrameSmall(x, y, owner, kUnderlaySprite, action, direction, frame, target, dye, 0);
}

void Tmainrole::DrawNpcSmallTranslucent(int32_t x, int32_t y, const void* owner, int32_t sprite,
                                        int32_t action, int32_t direction, int32_t frame,
                                        Tqel_PlainPic& target, int32_t dye, int32_t checker,
                                        uint8_t drawBody, uint8_t drawUnder) {
  frame %= 8;
  checker = 1;
  if (direction < 0 || direction > 7) direction = 4;
  if (action < 1 || action > 3) return;
  const int32_t y0 = y;
  y = y0 - 4;
  if (action == 2 && sprite != 44093) frame /= 2;
  const bool handled =
      ApplySpriteRules(x, y, sprite, SpriteSize::ThreeQuarter, frame, direction, action);
  // As in the other creature draws, a sprite the rules place themselves gets
  // nothing under it.
  if (drawUnder != 0 && !handled) {
    y = y0 - 20;
    if (sprite / 10000 == 1) {
      DrawCreatureFrameSmall(x - 4, y0 - 20, owner, kGroundShadow, kNpcShadowAction, 0, 0, target,
                             dye, 1);
      y = y0 - 12;
    }
  }
  if (drawBody != 0)
    DrawCreatureFrameSmall(x, y, owner, sprite, action, direction, frame, target, dye, checker);
}
