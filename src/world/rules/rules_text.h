#pragma once
// The rules' texts are written here in UTF-8 and shown in GBK; a refusal
// notice goes to the notice log as a plain line (kind 0).
#include <string>

#include "platform/codepage.h"
#include "world/world_services.h"

namespace rulestext {

inline std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

}  // namespace rulestext
