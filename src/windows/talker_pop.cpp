#include "windows/talker_pop.h"

#include <algorithm>

namespace {
std::vector<std::pair<int32_t, std::string>>& TalkerList() {
  static std::vector<std::pair<int32_t, std::string>> list;
  return list;
}
}  // namespace

void Tqel_TalkerPop::AddTalker(int32_t roleId, const std::string& name) {
  auto& list = TalkerList();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [roleId](const auto& e) { return e.first == roleId; }),
             list.end());
  list.insert(list.begin(), {roleId, name});
  if (list.size() > kMaxTalkers) list.resize(kMaxTalkers);
}

const std::vector<std::pair<int32_t, std::string>>& Tqel_TalkerPop::Talkers() {
  return TalkerList();
}

void Tqel_TalkerPop::Clear() {
  TalkerList().clear();
}
