#include "testserver/block_list_answers.h"

#include <algorithm>

#include "platform/codepage.h"

namespace testserver {

namespace {

constexpr uint8_t kRequest = 163, kAsk = 3, kAdd = 4, kRemove = 5;
constexpr uint8_t kMessage = 190, kListSub = 4, kResultSub = 5;

std::string ListBody(const std::vector<std::string>& names) {
  std::string body(1, static_cast<char>(kListSub));
  for (const std::string& n : names) {
    const std::string name = n.substr(0, 16);
    body += static_cast<char>(name.size());
    body += name;
  }
  return body;
}

std::string ResultBody(uint8_t op, bool done) {
  return std::string{static_cast<char>(kResultSub), static_cast<char>(op), static_cast<char>(done ? 1 : 0)};
}

}  // namespace

bool IsBlockListRequest(const std::string& body) {
  return body.size() >= 2 && static_cast<uint8_t>(body[0]) == kRequest &&
         (body[1] == kAsk || body[1] == kAdd || body[1] == kRemove);
}

std::vector<std::pair<uint8_t, std::string>> BlockListAnswer(const std::string& body,
                                                              TBlockListState& state) {
  if (!state.Seeded) {
    // The sample role already refuses mail from one name.
    state.Seeded = true;
    state.Names = {plat::Utf8ToGbk("黑风")};
  }
  const uint8_t sub = static_cast<uint8_t>(body[1]);
  const std::string name = body.substr(2, 16);
  auto& names = state.Names;
  const auto at = std::find(names.begin(), names.end(), name);
  if (sub == kAsk) return {{kMessage, ListBody(names)}};
  if (sub == kAdd) {
    const bool ok = !name.empty() && at == names.end() && names.size() < kBlockListLimit &&
                    name != kUnblockableName;
    if (ok) names.push_back(name);
    return {{kMessage, ResultBody(1, ok)}};
  }
  const bool ok = at != names.end();
  if (ok) names.erase(at);
  return {{kMessage, ResultBody(2, ok)}};
}

}  // namespace testserver
