#pragma once
// The test server's answers to the own role's item actions: a use (request
// 11) is granted with message 11 for one item, a drop (request 13 with a
// whole drop record) with message 13 naming the dropper, so the client's
// ground item stays and its entry leaves the bag.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

// Nothing for a body that is not a whole request.
std::vector<std::pair<uint8_t, std::string>> ItemUseAnswer(const std::string& request);
std::vector<std::pair<uint8_t, std::string>> ItemDropAnswer(const std::string& request,
                                                            int32_t dropper);

}  // namespace testserver
