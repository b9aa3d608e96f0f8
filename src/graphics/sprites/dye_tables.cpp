#include "graphics/sprites/dye_tables.h"

uint16_t DyeTables[kDyeTableCount + 1][65536];

namespace {

// x / y taken to the nearest integer; the dye formulas never meet a tie.
int Nearest(int x, int y) {
  return (2 * x + y) / (2 * y);
}

uint16_t Pack(int r, int g, int b) {
  return static_cast<uint16_t>(r * 2048 + g * 32 + b);
}

// Colour c in dye d, through the colour's grey level.
uint16_t DyedColour(int d, int c) {
  const int r = c >> 11, g = (c >> 5) & 63, b = c & 31;
  const int lum = r + g / 2 + b;  // 0..93
  const int R = Nearest(lum * 31, 93);
  const int G = Nearest(lum * 63, 93);
  const int g23 = Nearest(2 * G, 3);
  const int r23 = Nearest(2 * R, 3);
  switch (d) {
    case 1:
      return Pack(R, 0, 0);
    case 2:
      return Pack(0, G, 0);
    case 3:
      return Pack(0, g23, R);
    case 4:
      return Pack(R, G, 0);
    case 5:
      return Pack(R, 0, R);
    case 6:
      return Pack(0, G, R);
    case 7:
      return Pack(R, G, R);
    case 8:
      return Pack(R, g23, r23);
    case 9:
      return Pack(R, (2 * G) / 3, 0);
    case 21:
      return Pack(R <= 24 ? (9 * R) / 7 : 31, (3 * G) / 7, (6 * R) / 7);
    case 22:
      return Pack(R, G, (2 * R) / 3);
    case 23:
      return Pack(0, g23, (2 * R) / 3);
    case 24:
      return Pack(R, (3 * G) / 7, 0);
    case 25:
      return Pack(0, g23, (3 * R) / 7);
    case 26:
      return Pack(r23, 0, 0);
    case 27:
      return Pack(0, g23, 0);
    case 28:
      return Pack(0, G, R);
    default:
      return 0;
  }
}

bool Built[kDyeTableCount + 1];

// The dyes with colours; the others stay all 0, as the tables start.
bool HasColours(int d) {
  return (d >= 1 && d <= 9) || (d >= 21 && d <= 28);
}

void BuildDyeTable(int d) {
  Built[d] = true;
  if (!HasColours(d)) return;
  for (int c = 0; c < 65536; ++c) DyeTables[d][c] = DyedColour(d, c);
  // Colour 0 is every frame's key colour: it stays transparent in every dye
  // (the grey level of black is 0, so this only states what the loop gives).
  DyeTables[d][0] = 0;
}

}  // namespace

void BuildDyeTables() {
  for (int d = 1; d <= kDyeTableCount; ++d) BuildDyeTable(d);
}

const uint16_t* DyeTable(int d) {
  if (d < 1 || d > kDyeTableCount) return nullptr;
  if (!Built[d]) BuildDyeTable(d);
  return DyeTables[d];
}
