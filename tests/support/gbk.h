#pragma once
// Tests write the system's texts as UTF-8 literals; the client speaks GBK.
#include <string>

#include "platform/codepage.h"

namespace testsupport {

inline std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

}  // namespace testsupport
