#include "testserver/accounts.h"

#include "net/net_common.h"
#include "net/net_utils.h"
#include "platform/codepage.h"
#include "platform/errors.h"

namespace testserver {

namespace {

// The four birthplaces the creation form offers.
constexpr uint16_t kBirthplaces[] = {1305, 3304, 2802, 8105};
// The highest value the creation form lets an attribute reach.
constexpr int kAttributeMax = 30;
// The longest name and nickname the role record carries.
constexpr size_t kNameMax = 16;

Account MakeAccount(const std::string& name, const std::string& password,
                    const std::string& second) {
  Account a;
  a.Name = name;
  a.Password = NormalizedPassword(password);
  a.SecondPassword = NormalizedPassword(second);
  return a;
}

}  // namespace

std::string NormalizedAccountName(const std::string& typed) {
  // The client adds its own prefix to an all-digit account; the server
  // compares without one.
  std::string text;
  NormalizeAccount(typed, "", text);
  return StripSpacesLower(text);
}

std::string NormalizedPassword(const std::string& typed) {
  return StripSpacesLower(typed);
}

std::vector<Account> DefaultAccounts() {
  std::vector<Account> table;
  // First login: sets its password and second password, then creates a role.
  Account first = MakeAccount("newbie", "first1", "");
  first.MustSetPasswords = true;
  table.push_back(first);
  // No role yet: goes to role creation at once.
  table.push_back(MakeAccount("rookie", "secret1", "second1"));
  // A role: enters the game with it.
  Account veteran = MakeAccount("veteran", "secret2", "second2");
  veteran.Role = SampleRole{};
  table.push_back(veteran);
  // Real-name registration first, then role creation.
  Account idcheck = MakeAccount("idcheck", "secret3", "second3");
  idcheck.NeedsRealName = true;
  table.push_back(idcheck);
  // Locked out.
  Account banned = MakeAccount("banned", "secret4", "second4");
  banned.Locked = true;
  table.push_back(banned);
  // A second role in the game, for what two players do together (the safe
  // trade): its own name, so that each side can tell the other.
  Account partner = MakeAccount("partner", "secret5", "second5");
  partner.Role = SampleRole{};
  table.push_back(partner);
  AssignRoleIds(table, 10001);
  table.back().Role->Name = plat::Utf8ToGbk("山外客");
  // A game master: the GM keys and the GM command window need a role id in
  // the staff range, which the ids above lie outside of.
  Account gm = MakeAccount("warden", "secret6", "second6");
  gm.Gm = true;
  gm.RoleId = kSampleGmRoleId;
  gm.Role = MakeAccountRole(gm.RoleId, plat::Utf8ToGbk("巡察使"));
  gm.Role->Tail.GmFlag = 1;
  table.push_back(gm);
  return table;
}

bool ParseAccountOption(const std::string& text, Account& out, std::string& error) {
  const size_t c1 = text.find(':');
  if (c1 == std::string::npos || c1 == 0) {
    error = "expected NAME:PASSWORD[:flags]";
    return false;
  }
  const size_t c2 = text.find(':', c1 + 1);
  const std::string password = text.substr(c1 + 1, c2 == std::string::npos ? c2 : c2 - c1 - 1);
  if (password.empty()) {
    error = "empty password";
    return false;
  }
  out = MakeAccount(text.substr(0, c1), password, "");
  if (c2 == std::string::npos) return true;
  const std::string flags = text.substr(c2 + 1);
  size_t start = 0;
  while (start <= flags.size()) {
    const size_t comma = flags.find(',', start);
    const std::string flag =
        flags.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (flag == "first") {
      out.MustSetPasswords = true;
    } else if (flag == "role") {
      out.Role = SampleRole{};
    } else if (flag == "realname") {
      out.NeedsRealName = true;
    } else if (flag == "locked") {
      out.Locked = true;
    } else if (flag == "gm") {
      out.Gm = true;
    } else if (flag.rfind("second=", 0) == 0 && flag.size() > 7) {
      out.SecondPassword = NormalizedPassword(flag.substr(7));
    } else if (!flag.empty()) {
      error = "unknown flag " + flag;
      return false;
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return true;
}

void AssignRoleIds(std::vector<Account>& accounts, int32_t firstId) {
  int32_t id = firstId;
  for (Account& a : accounts) {
    a.RoleId = id++;
    if (!a.Role) continue;
    *a.Role = MakeAccountRole(a.RoleId, plat::Utf8ToGbk("云中客"));
    a.Role->Tail.GmFlag = a.Gm ? 1 : 0;
  }
}

SampleRole MakeAccountRole(int32_t roleId, const std::string& name) {
  SampleRole r = MakeSampleRole(roleId);
  r.Name = name;
  return r;
}

bool ParseCreateBody(const std::string& body, const uint8_t (&base)[7], int freePoints,
                     CreateBody& out, std::string& error) {
  try {
    TNetMsgReader r(body);
    out.Birthplace = r.ReadWord();
    out.Name = r.ReadString8();
    out.Nickname = r.ReadString8();
    for (uint8_t& v : out.Attributes) v = r.ReadByte();
    out.Face = r.ReadByte();
    out.Figure = r.ReadByte();
    out.Month = r.ReadByte();
    out.Day = r.ReadByte();
    if (!r.AtEnd()) {
      error = "trailing bytes";
      return false;
    }
  } catch (const ERangeError&) {
    error = "short body";
    return false;
  }
  bool known = false;
  for (uint16_t b : kBirthplaces) known = known || b == out.Birthplace;
  if (!known) {
    error = "unknown birthplace";
    return false;
  }
  if (out.Name.empty() || out.Name.size() > kNameMax || out.Nickname.empty() ||
      out.Nickname.size() > kNameMax) {
    error = "bad name or nickname length";
    return false;
  }
  int sum = 0, baseSum = 0;
  for (int i = 0; i < 7; ++i) {
    if (out.Attributes[i] < base[i] || out.Attributes[i] > kAttributeMax) {
      error = "attribute out of range";
      return false;
    }
    sum += out.Attributes[i];
    baseSum += base[i];
  }
  if (sum > baseSum + freePoints) {
    error = "more points than given";
    return false;
  }
  if (out.Month < 1 || out.Month > 12 || out.Day < 1 || out.Day > 30) {
    error = "bad birthday";
    return false;
  }
  return true;
}

SampleRole MakeCreatedRole(int32_t roleId, const CreateBody& c) {
  SampleRole r = MakeAccountRole(roleId, c.Name);
  r.Nickname = c.Nickname;
  // The sample world has one town: every birthplace enters it, at the
  // sample role's point.
  (void)c.Birthplace;
  for (int i = 0; i < 7; ++i) r.Attributes.Base[i] = c.Attributes[i];
  // The figure is the record's body figure byte; the face has no place in it.
  r.Attributes.BodyFigure = c.Figure;
  r.Attributes.Birthday[1] = BirthMonthDay(c.Month, c.Day);
  return r;
}

}  // namespace testserver
