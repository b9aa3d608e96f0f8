#pragma once
// The remembered-login file "\prlfile\login.dat" under the program folder.
// It never holds what the player typed: kind 1 only opens it when it exists,
// kind 2 leaves it empty. An error opening or writing it is raised.
#include <cstdint>

class THobb_ForTeststr {
 public:
  static void UseLoginFile(int32_t kind);
};
