#pragma once
// The test server's word on the town's monsters: an engagement (request
// 130) is answered with a chase order for the same monsters (message 162),
// a give-up (131) with their rest (message 161, kind 3).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

// The messages answering a request body (code byte first); none for a body
// that is not 130 or 131 or carries no monster number.
std::vector<std::pair<uint8_t, std::string>> MonsterAnswer(const std::string& request);

}  // namespace testserver
