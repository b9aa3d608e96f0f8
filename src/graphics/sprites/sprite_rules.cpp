#include "graphics/sprites/sprite_rules.h"
#include "graphics/sprites/code_ranges.h"

int32_t SpriteRuleCounter = 0;

namespace {

struct Shift {
  int32_t dx, dy;
};

using spritecodes::In;

int32_t ThreeQuarters(int32_t v) {
  return (3 * v) / 4;
}

// Full-size y shift of 20500..20518.
int32_t ShiftT1(int32_t sprite) {
  static constexpr int32_t kShift[19] = {33, 56, 25, 27, 25, 25, 67, 80, 80, 40,
                                         15, 15, 80, 80, 40, 15, 80, 40, 15};
  return kShift[sprite - 20500];
}

bool InGroupA(int32_t s) {
  return In(s, 41001, 41050) || s == 41055 || In(s, 41058, 41075) || In(s, 41087, 41093) ||
         In(s, 41096, 41181) || In(s, 41195, 41291) || In(s, 41295, 41377) || In(s, 43001, 43999) ||
         In(s, 65001, 65009);
}

// Full-size shift of a group-A sprite; most have none.
Shift ShiftT2(int32_t s) {
  struct Row {
    int32_t sprite;
    Shift shift;
  };
  static constexpr Row kRows[] = {
      {41001, {10, 10}},  {41002, {0, -10}},   {41003, {-5, 5}},    {41004, {-5, -5}},
      {41006, {-5, 5}},   {41007, {10, 5}},    {41008, {-15, 10}},  {41009, {10, -20}},
      {41010, {-5, 10}},  {41011, {0, -5}},    {41012, {10, 5}},    {41013, {0, 5}},
      {41015, {10, -10}}, {41025, {40, 0}},    {41026, {67, 5}},    {41027, {18, 5}},
      {41028, {6, -40}},  {41029, {10, 5}},    {41040, {15, -38}},  {41041, {25, -35}},
      {41044, {20, -20}}, {41045, {32, -10}},  {41046, {0, -33}},   {41048, {10, -10}},
      {41049, {5, 2}},    {41055, {5, 33}},    {41061, {10, 0}},    {41062, {0, 12}},
      {41093, {18, 20}},  {41180, {-18, -26}}, {41181, {-18, -26}}, {41200, {0, -40}},
  };
  for (const Row& r : kRows)
    if (r.sprite == s) return r.shift;
  return {0, 0};
}

// The two columns of the action-dependent shifts.
struct ShiftPair {
  Shift first, second;
};

ShiftPair ShiftT3(int32_t s) {
  switch (s) {
    case 41051:
      return {{2, -10}, {-45, -13}};
    case 41052:
      return {{-20, -52}, {-62, -91}};
    case 41053:
      return {{-6, -49}, {-52, -81}};
    case 41054:
      return {{36, -14}, {-12, -72}};
    case 41056:
      return {{6, -34}, {-44, -95}};
    default:
      break;
  }
  switch ((s - 41391) % 3) {
    case 0:
      return {{-105, -220}, {-165, -240}};
    case 1:
      return {{-85, -100}, {-105, -150}};
    default:
      return {{-100, -150}, {-150, -200}};
  }
}

Shift ShiftT4(int32_t s) {
  if (In(s, 44001, 44015)) {
    static constexpr Shift kFive[5] = {{-55, -65}, {-40, -60}, {-40, -65}, {-40, -80}, {-45, -150}};
    return kFive[(s - 44001) % 5];
  }
  if (In(s, 44016, 44022) || In(s, 44076, 44091)) return {0, 0};
  switch (s) {
    case 44023:
    case 44028:
      return {-20, -195};
    case 44024:
    case 44029:
      return {-20, -225};
    case 44025:
    case 44030:
      return {-5, -221};
    case 44026:
      return {-20, -122};
    case 44027:
      return {-20, -165};
    default:
      break;
  }
  if (In(s, 44031, 44045)) {
    static constexpr Shift kFive[5] = {
        {-30, -80}, {-30, -85}, {-30, -100}, {-30, -100}, {-50, -120}};
    return kFive[(s - 44031) % 5];
  }
  if (s == 44047 || s == 44052 || s == 44057) return {-65, -110};
  if (In(s, 44046, 44060)) return {-50, -110};
  return {-120, -120};  // 44061..44075
}

bool IsAnimated(int32_t s) {
  return In(s, 42001, 42003) || In(s, 42007, 42014);
}

void Fix(int32_t& action, int32_t& direction, int32_t newAction) {
  action = newAction;
  direction = 0;
}

}  // namespace

bool ApplySpriteRules(int32_t& x, int32_t& y, int32_t& sprite, SpriteSize size, int32_t& frame,
                      int32_t& direction, int32_t& action) {
  const int32_t s = sprite;
  const bool full = size == SpriteSize::Full;
  const bool moving = action == 1 || action == 2;  // the action as passed

  if (In(s, 20500, 20518)) {
    const int32_t dy = ShiftT1(s);
    y += full ? dy : ThreeQuarters(dy);
    return false;
  }
  if (In(s, 20601, 20609)) {
    frame %= 4;
    return false;
  }
  if (InGroupA(s)) {
    const Shift d = ShiftT2(s);
    x += full ? d.dx : ThreeQuarters(d.dx);
    y += full ? d.dy : ThreeQuarters(d.dy);
    Fix(action, direction, 4);
    frame = 0;
    return true;
  }
  if (In(s, 41051, 41054) || s == 41056 || In(s, 41391, 41399)) {
    const ShiftPair pair = ShiftT3(s);
    const bool second = s < 41391 ? !(action == 2 || action == 3) : action == 1;
    const Shift d = second ? pair.second : pair.first;
    x += d.dx;
    y += d.dy;
    if (moving) frame = 9;
    Fix(action, direction, 3);
    return true;
  }
  if (s == 41057 || In(s, 41182, 41191)) {
    Fix(action, direction, 3);
    return false;
  }
  if (s == 41076 || s == 41078) {
    Fix(action, direction, 3);
    frame %= 20;
    return false;
  }
  if (s == 41077 || s == 41079) {
    Fix(action, direction, 3);
    frame %= 4;
    return false;
  }
  if (In(s, 41192, 41194)) {
    static constexpr int32_t kDy[3] = {31, 51, 55};
    y += kDy[s - 41192];
    Fix(action, direction, 3);
    return false;
  }
  if (In(s, 41292, 41294)) {
    if (moving) frame = 9;
    Fix(action, direction, 3);
    return true;
  }
  if (In(s, 41378, 41390)) {
    Fix(action, direction, 2);
    frame = 0;
    return false;
  }
  if (IsAnimated(s)) {
    const int32_t period = In(s, 42011, 42014) ? 16 : 12;
    SpriteRuleCounter = (SpriteRuleCounter + 1) % period;
    sprite = s * 10 + SpriteRuleCounter / 4 + 1;
    Fix(action, direction, 4);
    frame = 0;
    return true;
  }
  if (In(s, 42004, 42006) || s == 42017 || In(s, 42018, 42023) || s == 42024) {
    const int32_t period = In(s, 42004, 42006) ? 6 : s == 42017 ? 2 : s == 42024 ? 4 : 3;
    Fix(action, direction, 1);
    frame %= period;
    return false;
  }
  if (In(s, 44001, 44091)) {
    const Shift d = ShiftT4(s);
    x += d.dx;
    y += d.dy;
    if (moving) frame = 9;
    Fix(action, direction, 3);
    return true;
  }
  if (In(s, 66002, 66004)) {
    Fix(action, direction, 4);
    frame = 0;
    return false;
  }
  return false;
}
