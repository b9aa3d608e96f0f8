#pragma once
// The texts the pet windows and messages show: converted once from the
// UTF-8 of the source, and the notice log they go to.
#include <cstdint>
#include <string>

#include "platform/codepage.h"
#include "world/world_services.h"

inline std::string PetGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

