#pragma once
// The server's side of the mail block list: request 163 sub-code 3 asks for
// it (answered with message 190 sub-code 4, the names as length-prefixed
// runs), sub-codes 4 and 5 add and remove a name (190 sub-code 5: the
// operation and 1 for done). The list is kept per connection, at most 30
// names; adding a name already listed, a 31st one or the unknown name is
// refused (result 0), as is removing a name not listed.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

constexpr size_t kBlockListLimit = 30;
// A name the block list refuses.
inline constexpr const char* kUnblockableName = "nobody";

struct TBlockListState {
  bool Seeded = false;
  std::vector<std::string> Names;  // GBK
};

bool IsBlockListRequest(const std::string& body);
std::vector<std::pair<uint8_t, std::string>> BlockListAnswer(const std::string& body,
                                                              TBlockListState& state);

}  // namespace testserver
