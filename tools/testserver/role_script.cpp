#include "testserver/role_script.h"

#include "platform/le_bytes.h"
#include "testserver/testserver.h"

namespace testserver {

using namespace lebytes;

namespace {

constexpr uint8_t kJingCode = 22;

// A value of the update messages: a flag byte (0: signed) and 32 bits.
void PutValue(std::string& out, int32_t v) {
  PutU8(out, 0);
  PutI32(out, v);
}

}  // namespace

std::vector<std::pair<uint8_t, std::string>> RoleScriptStep() {
  std::string jing;
  PutU8(jing, kJingCode);
  PutValue(jing, kScriptLowJing);
  std::string fields;
  for (const SkillFieldStep& s : kScriptSkillFields) {
    PutU8(fields, s.Group);
    PutU8(fields, s.Index);
    PutU8(fields, s.SubField);
    PutValue(fields, s.Value);
  }
  return {{123, jing}, {118, fields}};
}

void TestServer::SendRoleScriptStep() {
  for (const auto& [code, body] : RoleScriptStep()) SendToClient(code, body);
}

}  // namespace testserver
