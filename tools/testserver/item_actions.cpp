#include "testserver/item_actions.h"

namespace testserver {

namespace {

uint16_t ItemWordAt(const std::string& b, size_t i) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[i]) | static_cast<uint8_t>(b[i + 1]) << 8);
}

}  // namespace

std::vector<std::pair<uint8_t, std::string>> ItemUseAnswer(const std::string& request) {
  // 11, code, value, grade, count, serial, check byte, target.
  if (request.size() != 16) return {};
  // The use is granted item by item: the answer takes one entry.
  return {{11, request.substr(1, 5) + char(1)}};
}

std::vector<std::pair<uint8_t, std::string>> ItemDropAnswer(const std::string& request,
                                                            int32_t dropper) {
  // 13, code, value, grade, x, y; the other form of request 13 (a bonus
  // hand-over) is shorter or longer and goes unanswered.
  if (request.size() != 10 || ItemWordAt(request, 1) == 0) return {};
  std::string body;
  for (int k = 0; k < 4; ++k)
    body += static_cast<char>((static_cast<uint32_t>(dropper) >> (8 * k)) & 0xFF);
  return {{13, body + request.substr(1)}};
}

}  // namespace testserver
