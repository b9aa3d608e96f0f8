// Readable lines for the requests the server logs. Secrets (passwords,
// second passwords, the real-name pair) appear by length only: the log is
// printed and kept by tests, and must never carry their bytes.
#include <cstdio>
#include <functional>

#include "net/net_common.h"
#include "platform/errors.h"
#include "testserver/accounts.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

std::string Secret(const std::string& name, const std::string& value) {
  return name + "=<" + std::to_string(value.size()) + " bytes>";
}

std::string Hex(const std::string& bytes, size_t from) {
  static const char* digits = "0123456789ABCDEF";
  std::string hex;
  for (size_t i = from; i < bytes.size(); ++i) {
    if (!hex.empty()) hex += ' ';
    hex += digits[static_cast<uint8_t>(bytes[i]) >> 4];
    hex += digits[static_cast<uint8_t>(bytes[i]) & 15];
  }
  return hex;
}

std::string Hex32(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", v);
  return buf;
}

std::string Trailing(const TNetMsgReader& r) {
  return r.AtEnd() ? "" : " (trailing bytes)";
}

std::string DescribeLogin(const std::string& body) {
  TNetMsgReader r(body, 2);
  const std::string account = r.ReadString();
  const std::string password = r.ReadString();
  const std::string version = r.ReadString();
  return "account=" + account + " " + Secret("password", password) + " version=" + version +
         Trailing(r);
}

std::string DescribeRealName(const std::string& body) {
  TNetMsgReader r(body, 2);
  const std::string name = r.ReadString();
  const std::string number = r.ReadString();
  return "real-name " + Secret("name", name) + " " + Secret("id-number", number) + Trailing(r);
}

std::string DescribeChangePassword(const std::string& body) {
  TNetMsgReader r(body, 1);
  const std::string current = r.ReadString();
  const std::string fresh = r.ReadString();
  const std::string second = r.ReadString();
  return "change-password " + Secret("current", current) + " " + Secret("new", fresh) + " " +
         Secret("second", second) + Trailing(r);
}

std::string DescribeEntry(const std::string& body) {
  TNetMsgReader r(body, 1);
  const uint32_t a = r.ReadUInt32();
  const uint8_t entry = r.ReadByte();
  const uint32_t b = r.ReadUInt32();
  const int32_t token = r.ReadInt32();
  return "entry fixed-a=" + Hex32(a) + " entry-byte=" + std::to_string(entry) +
         " fixed-b=" + Hex32(b) + " token=" + std::to_string(token) + Trailing(r);
}

std::string DescribeEnterGame(const std::string& body) {
  TNetMsgReader r(body, 1);
  const int slot = r.ReadByte();
  const std::string rest = r.ReadRest();
  std::string s = "enter-game slot=" + std::to_string(slot);
  if (rest.empty()) return s + " existing role";
  TNetMsgReader c(rest);
  s += " birthplace=" + std::to_string(c.ReadWord());
  s += " name=" + c.ReadString8();
  s += " nickname=" + c.ReadString8();
  s += " attributes=";
  for (int i = 0; i < 7; ++i) s += (i ? "," : "") + std::to_string(c.ReadByte());
  s += " face=" + std::to_string(c.ReadByte());
  s += " figure=" + std::to_string(c.ReadByte());
  s += " month=" + std::to_string(c.ReadByte());
  s += " day=" + std::to_string(c.ReadByte());
  return s + Trailing(c);
}

std::string DescribeRoleName(const std::string& body) {
  TNetMsgReader r(body, 1);
  const int slot = r.ReadByte();
  return "role-name slot=" + std::to_string(slot) + " name=" + r.ReadRest();
}

std::string DescribeDeleteRole(const std::string& body) {
  TNetMsgReader r(body, 2);
  const std::string password = r.ReadString8();
  const std::string second = r.ReadRest();
  return "delete-role " + Secret("password", password) + " " + Secret("second", second);
}

std::string DescribeNewPasswords(const std::string& body) {
  TNetMsgReader r(body, 1);
  const std::string password = r.ReadString();
  const std::string second = r.ReadString();
  return "set-passwords " + Secret("password", password) + " " + Secret("second", second) +
         Trailing(r);
}

}  // namespace

std::string DescribeRequest(const std::string& body) {
  if (body.empty()) return "empty";
  const int code = static_cast<uint8_t>(body[0]);
  const int sub = body.size() >= 2 ? static_cast<uint8_t>(body[1]) : -1;
  std::function<std::string(const std::string&)> describe;
  if (code == 1 && sub == 0) describe = DescribeLogin;
  if (code == 1 && sub == 1) describe = DescribeRealName;
  if (code == 20) describe = DescribeChangePassword;
  if (code == 24) describe = DescribeEntry;
  if (code == 25) describe = DescribeEnterGame;
  if (code == 32) describe = DescribeRoleName;
  if (code == 51 && sub == 1) describe = DescribeDeleteRole;
  if (code == 88) describe = DescribeNewPasswords;
  if (describe) {
    try {
      return describe(body);
    } catch (const ERangeError&) {
      // Nothing of a malformed request is shown: it may hold a secret.
      return "malformed request " + std::to_string(code) + " of " + std::to_string(body.size()) +
             " bytes";
    }
  }
  if (code == 170) return "keep-alive";
  if (code == 5) return "logout";
  // Requests whose fields the server does not know yet: the bytes after the
  // code, so that a test can still see what arrived.
  if (code == 1 || code == 51)
    return "request " + std::to_string(code) + " sub " + std::to_string(sub) + " of " +
           std::to_string(body.size()) + " bytes";
  return Hex(body, 1);
}

}  // namespace testserver
