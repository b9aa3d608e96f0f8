#pragma once
// The record lists of the activity message: records are read while bytes
// remain. Most lists read a last record cut short as far as it goes, the
// missing bytes as 0; the battle lists (kill list, marks, unit bytes) and
// the attribute weapon tables instead stop at a record cut short.
#include <algorithm>
#include <string>

#include "net/net_common.h"

inline std::string TakeListRecord(TNetMsgReader& body, size_t size) {
  std::string record = body.ReadBytes(std::min(body.Remaining(), size));
  record.resize(size, '\0');
  return record;
}

// The next whole record, or false (nothing read) when fewer bytes remain.
inline bool TakeWholeRecord(TNetMsgReader& body, size_t size, std::string& record) {
  if (body.Remaining() < size) return false;
  record = body.ReadBytes(size);
  return true;
}
