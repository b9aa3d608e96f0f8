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

}  // namespace

void BuildDyeTables() {
  for (int c = 0; c < 65536; ++c) {
    const int r = c >> 11, g = (c >> 5) & 63, b = c & 31;
    const int lum = r + g / 2 + b;  // 0..93
    const int R = Nearest(lum * 31, 93);
    const int G = Nearest(lum * 63, 93);
    const int g23 = Nearest(2 * G, 3);
    const int r23 = Nearest(2 * R, 3);
    DyeTables[1][c] = Pack(R, 0, 0);
    DyeTables[2][c] = Pack(0, G, 0);
    DyeTables[3][c] = Pack(0, g23, R);
    DyeTables[4][c] = Pack(R, G, 0);
    DyeTables[5][c] = Pack(R, 0, R);
    DyeTables[6][c] = Pack(0, G, R);
    DyeTables[7][c] = Pack(R, G, R);
    DyeTables[8][c] = Pack(R, g23, r23);
    DyeTables[9][c] = Pack(R, (2 * G) / 3, 0);
    DyeTables[21][c] = Pack(R <= 24 ? (9 * R) / 7 : 31, (3 * G) / 7, (6 * R) / 7);
    DyeTables[22][c] = Pack(R, G, (2 * R) / 3);
    DyeTables[23][c] = Pack(0, g23, (2 * R) / 3);
    DyeTables[24][c] = Pack(R, (3 * G) / 7, 0);
    DyeTables[25][c] = Pack(0, g23, (3 * R) / 7);
    DyeTables[26][c] = Pack(r23, 0, 0);
    DyeTables[27][c] = Pack(0, g23, 0);
    DyeTables[28][c] = Pack(0, G, R);
  }
  // Colour 0 is every frame's key colour: it stays transparent in every dye
  // (the grey level of black is 0, so this only states what the loop gives).
  for (int d = 1; d <= kDyeTableCount; ++d) DyeTables[d][0] = 0;
}
