#pragma once
// The record lists of the activity message: records are read while bytes
// remain, and a last record cut short is read as far as it goes, the
// missing bytes as 0.
#include <algorithm>
#include <string>

#include "net/net_common.h"

inline std::string TakeListRecord(TNetMsgReader& body, size_t size) {
  std::string record = body.ReadBytes(std::min(body.Remaining(), size));
  record.resize(size, '\0');
  return record;
}
