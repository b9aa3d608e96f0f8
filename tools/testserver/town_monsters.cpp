#include "testserver/town_monsters.h"

namespace testserver {

std::vector<std::pair<uint8_t, std::string>> MonsterAnswer(const std::string& request) {
  if (request.size() < 3) return {};
  const uint8_t code = static_cast<uint8_t>(request[0]);
  std::string body;
  for (size_t i = 1; i + 1 < request.size(); i += 2) {
    body += request.substr(i, 2);                               // the monster number
    if (code == 131) body += std::string{char(3), 0, 0, 0, 0};  // kind 3: back to rest
  }
  if (code == 130) return {{162, body}};
  if (code == 131) return {{161, body}};
  return {};
}

}  // namespace testserver
