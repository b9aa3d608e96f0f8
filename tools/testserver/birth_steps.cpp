// The demo's birth: the role, married and expecting, is told the dates
// and marked; the child is born and the naming entry asked for; the name
// the client sends (164/23) is given to the child.
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/le_bytes.h"
#include "testserver/birth_answers.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

constexpr int32_t kChildIdOffset = 30000000;
constexpr uint16_t kBirthChildNumber = 1;

std::string DateBytes(double days) {
  uint64_t bits = 0;
  std::memcpy(&bits, &days, sizeof bits);
  std::string b;
  lebytes::PutU32(b, static_cast<uint32_t>(bits));
  lebytes::PutU32(b, static_cast<uint32_t>(bits >> 32));
  return b;
}

}  // namespace

std::vector<std::pair<int, std::string>> BirthMessages(int32_t ownRoleId) {
  std::vector<std::pair<int, std::string>> out;
  // Expecting since 2026-01-01, due ten days later; the own role marked.
  out.emplace_back(191, std::string(1, char(95)) + DateBytes(46023.0) + DateBytes(46033.0));
  std::string mark(1, char(99));
  lebytes::PutU16(mark, 1);
  lebytes::PutU32(mark, static_cast<uint32_t>(ownRoleId));
  out.emplace_back(191, mark);
  // A son is born, and wants a name.
  out.emplace_back(191, std::string{char(61), char(1)});
  std::string naming(1, char(85));
  lebytes::PutU16(naming, kBirthChildNumber);
  out.emplace_back(191, naming);
  return out;
}

bool IsChildNameRequest(const std::string& body) {
  return body.size() >= 4 && static_cast<uint8_t>(body[0]) == 164 &&
         static_cast<uint8_t>(body[1]) == 23;
}

std::vector<std::pair<int, std::string>> ChildNameAnswer(const std::string& body,
                                                         int32_t ownRoleId) {
  std::vector<std::pair<int, std::string>> out;
  if (!IsChildNameRequest(body)) return out;
  std::string named(1, char(65));
  lebytes::PutU32(named, static_cast<uint32_t>(ownRoleId + kChildIdOffset));
  named += body.substr(4);
  out.emplace_back(191, named);
  return out;
}

void TestServer::StepBirth() {
  if (BirthAfterShot.empty() || !std::filesystem::exists(BirthAfterShot)) return;
  BirthAfterShot.clear();
  for (const auto& c : FConnections) {
    if (c->Fd < 0 || c->OwnRoleId == 0 || c->InBattle) continue;
    FServing = c.get();
    for (const auto& [code, body] : BirthMessages(c->OwnRoleId))
      SendToClient(static_cast<uint8_t>(code), body);
    FServing = nullptr;
  }
}

}  // namespace testserver
