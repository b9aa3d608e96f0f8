#include "graphics/sprites/figure_rules.h"
#include "graphics/sprites/code_ranges.h"

namespace {
using spritecodes::In;
}  // namespace

bool IsDrawableFigure(int32_t figure) {
  return In(figure, 1, 18) || In(figure, 20, 25) || In(figure, 128, 151) || figure == 250;
}

bool IsSpecialForm(int32_t figure) {
  return In(figure, 11, 18) || In(figure, 138, 145) || figure == 250;
}

void ApplyFigureActionRules(int32_t figure, int32_t& action) {
  if (figure == 1 || figure == 2 || figure == 128) return;
  const bool foldsAttack = In(figure, 6, 8) || In(figure, 132, 134);
  if (action == 3 && foldsAttack) action = 2;
  if (action == 5 || action == 6) action = 4;
  if ((In(figure, 20, 25) || In(figure, 146, 151)) && (action == 2 || action == 3)) action = 4;
}

int32_t FigureLift(int32_t figure, SpriteSize size) {
  const bool full = size == SpriteSize::Full;
  if (figure == 3) return full ? 6 : 4;
  if (figure == 4 || figure == 129) return full ? 9 : 6;
  if (figure == 130) return full ? 10 : 7;
  return 0;
}

void RewriteFirstPart(uint16_t& part) {
  if (part == 0)
    part = 65535;
  else if (part == 65534)
    part = 0;
}
