// The server's half of the login road against the account table: login and
// its refusals, real-name registration, first passwords, role name check,
// role creation and selection, role deletion, and the re-login after a
// server switch.
#include "net/net_common.h"
#include "net/net_utils.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "testserver/item_use_script.h"
#include "testserver/wear_script.h"
#include "testserver/burst.h"
#include "testserver/lanterns.h"
#include "testserver/mall_answers.h"
#include "testserver/families.h"
#include "testserver/sect_lists.h"
#include "testserver/item_answers.h"
#include "sampledata/role_action_items.h"
#include "testserver/chat_lines.h"
#include "testserver/challenges.h"
#include "testserver/notices.h"
#include "testserver/world_notices.h"
#include "testserver/server_wire.h"
#include "testserver/testserver.h"
#include "testserver/stage_results.h"
#include "testserver/sync_answers.h"
#include "testserver/weapon_answers.h"
#include "testserver/work_answers.h"
#include "testserver/world_road.h"
#include "scene/work/work_spot_table.h"

namespace testserver {

namespace {

const std::string kMarkerFirstLogin = "%&wen!elor*#";
const std::string kMarkerNoRole = "%&wen!elor*2";
const std::string kMarkerSetPasswords = "%&wen!elor*3";

// Login refusal codes the client knows.
enum : uint8_t {
  kLoginError = 1,
  kUnknownAccount = 2,
  kRealNameNeeded = 7,
  kWrongPassword = 8,
  kAccountLocked = 16,
  kRealNameAccepted = 50,
  kRealNameMalformed = 51,
};

// Password results (message 22).
enum : uint8_t {
  kPasswordFailed = 0,
  kPasswordSet = 1,
  kSecondPasswordFailed = 3,
  kSameSecondPassword = 4,
  kSamePassword = 5,
};

// The base attributes a new role starts from and the points the creation
// form may add with server kind 1.
constexpr uint8_t kNewRoleBase[7] = {5, 5, 5, 5, 5, 5, 5};
constexpr int kFreePoints = 12;
constexpr uint8_t kServerKind = 1;

// The address a server switch hands out: this server, on loopback.
const std::string kSwitchAddress = "127.0.0.1";
// The server-switch message carries the address as a length byte and 15
// bytes.
constexpr size_t kAddressField = 15;

bool WellFormedPassword(const std::string& p) {
  if (p.size() < 6 || p.size() > 10) return false;
  for (char c : p)
    if (static_cast<uint8_t>(c) <= 0x20) return false;
  return true;
}

// The identity number as the client sends it: 17 digits and a digit or "x".
bool WellFormedIdNumber(const std::string& n) {
  if (n.size() != 18) return false;
  for (size_t i = 0; i < 17; ++i)
    if (n[i] < '0' || n[i] > '9') return false;
  return (n[17] >= '0' && n[17] <= '9') || n[17] == 'x';
}

// The role id of a re-login account: the client writes the id in decimal,
// zero-padded and with its own account prefix in front.
bool ReloginRoleId(const std::string& account, int32_t& id) {
  size_t d = 0;
  while (d < account.size() && !(account[d] >= '0' && account[d] <= '9')) ++d;
  if (d == account.size() || account.size() - d > 10) return false;
  int64_t v = 0;
  for (size_t i = d; i < account.size(); ++i) {
    if (account[i] < '0' || account[i] > '9') return false;
    v = v * 10 + (account[i] - '0');
  }
  if (v <= 0 || v > INT32_MAX) return false;
  id = static_cast<int32_t>(v);
  return true;
}

}  // namespace

Account* TestServer::FindAccount(const std::string& normalizedName) {
  for (Account& a : FAccounts)
    if (NormalizedAccountName(a.Name) == normalizedName) return &a;
  return nullptr;
}

Account* TestServer::FindRoleById(int32_t roleId) {
  for (Account& a : FAccounts)
    if (a.Role && a.RoleId == roleId) return &a;
  return nullptr;
}

bool TestServer::NameTaken(const std::string& name) const {
  for (const std::string& n : TakenNames)
    if (n == name) return true;
  for (const Account& a : FAccounts)
    if (a.Role && a.Role->Name == name) return true;
  return false;
}

void TestServer::AnswerAccountRoad(const LoggedRequest& r) {
  const std::string& body = r.body;
  if (r.code == 1 && r.sub == 0) return AnswerLogin(body);
  if (r.code == 1 && r.sub == 1) return AnswerRealName(body);
  // Everything else belongs to a logged-in account.
  if (Cur().Sess.AccountIndex < 0) return;
  if (r.code == 88) return AnswerNewPasswords(body);
  if (r.code == 20) return AnswerChangePassword(body);
  if (r.code == 32) return AnswerRoleName(body);
  if (r.code == 24) return AnswerEntry(body);
  if (r.code == 25) return AnswerEnterGame(body);
  if (r.code == 51 && r.sub == 1) return AnswerDeleteRole(body);
}

void TestServer::SendLoginRefusal(uint8_t code) {
  // A refusal keeps the client in its handshake phase.
  Cur().Out += EncodeServerBlock(1, std::string{char(0), static_cast<char>(code)}, Cur().Keys);
}

void TestServer::AnswerLogin(const std::string& body) {
  std::string account, password;
  try {
    TNetMsgReader r(body, 2);
    account = r.ReadString();
    password = r.ReadString();
    r.ReadString();  // the version is not checked
  } catch (const ERangeError&) {
    return SendLoginRefusal(kLoginError);
  }
  Cur().Sess = Session{};
  int32_t roleId = 0;
  if (FSwitchToken != 0 && ReloginRoleId(account, roleId) && roleId == FSwitchRole) {
    Account* a = FindRoleById(roleId);
    if (!a) return SendLoginRefusal(kUnknownAccount);
    if (password != NormalizedPassword(ReconnectPassword)) return SendLoginRefusal(kWrongPassword);
    Cur().Sess.AccountIndex = static_cast<int>(a - FAccounts.data());
    Cur().Sess.Relogin = true;
    return SendLoginAccepted(*a);
  }
  Account* a = FindAccount(account);
  if (!a) return SendLoginRefusal(kUnknownAccount);
  if (a->Locked) return SendLoginRefusal(kAccountLocked);
  if (password != a->Password) return SendLoginRefusal(kWrongPassword);
  if (a->NeedsRealName) {
    Cur().Sess.PendingRealName = static_cast<int>(a - FAccounts.data());
    return SendLoginRefusal(kRealNameNeeded);
  }
  Cur().Sess.AccountIndex = static_cast<int>(a - FAccounts.data());
  SendLoginAccepted(*a);
}

void TestServer::AnswerRealName(const std::string& body) {
  if (Cur().Sess.PendingRealName < 0) return SendLoginRefusal(kLoginError);
  std::string name, number;
  try {
    TNetMsgReader r(body, 2);
    name = r.ReadString();
    number = r.ReadString();
    if (!r.AtEnd()) return SendLoginRefusal(kRealNameMalformed);
  } catch (const ERangeError&) {
    return SendLoginRefusal(kRealNameMalformed);
  }
  if (name.size() < 4 || !WellFormedIdNumber(number)) return SendLoginRefusal(kRealNameMalformed);
  Account& a = FAccounts[static_cast<size_t>(Cur().Sess.PendingRealName)];
  a.NeedsRealName = false;
  Cur().Sess.PendingRealName = -1;
  Cur().Sess.AccountIndex = static_cast<int>(&a - FAccounts.data());
  SendLoginRefusal(kRealNameAccepted);
  SendLoginAccepted(a);
}

void TestServer::SendLoginAccepted(const Account& a) {
  std::string text;
  const bool hasRole = a.Role.has_value();
  if (a.MustSetPasswords && !Cur().Sess.Relogin) {
    text = hasRole ? kMarkerSetPasswords : kMarkerFirstLogin;
    Cur().Sess.SettingPasswords = true;
  } else {
    text = hasRole ? a.Role->Name : kMarkerNoRole;
  }
  std::string body(1, char(1));
  body += PackInt32(static_cast<int32_t>(LoginSeed));
  body += static_cast<char>(text.size());
  body += text;
  if (!hasRole) {
    // An unused text, the base attributes of a new role, the role id it
    // will have, a spare byte and the server kind.
    body += char(0);
    for (uint8_t v : kNewRoleBase) body += static_cast<char>(v);
    body += PackInt32(a.RoleId);
    body += char(0);
    body += static_cast<char>(kServerKind);
  } else {
    // The second account text (none), the role's data bytes, its id and the
    // server kind, which the client reads only when a byte follows it.
    body += char(0);
    for (int i = 0; i < 7; ++i) body += static_cast<char>(a.Role->Attributes.Base[i]);
    body += PackInt32(a.RoleId);
    body += static_cast<char>(kServerKind);
    body += char(0);
  }
  Cur().Out += EncodeHandshakeBlock(1, body, Cur().Keys);
  Cur().PreviousKeys = Cur().Keys;
  Cur().HavePrevious = true;
  Cur().Keys.Seed(LoginSeed);
  Cur().LoggedIn = true;
}

void TestServer::AnswerNewPasswords(const std::string& body) {
  Account& a = FAccounts[static_cast<size_t>(Cur().Sess.AccountIndex)];
  std::string password, second;
  try {
    TNetMsgReader r(body, 1);
    password = r.ReadString();
    second = r.ReadString();
    if (!r.AtEnd() || !Cur().Sess.SettingPasswords) throw ERangeError("unexpected request 88");
  } catch (const ERangeError&) {
    return SendToClient(22, std::string(1, char(kPasswordFailed)));
  }
  uint8_t result = kPasswordSet;
  if (!WellFormedPassword(password))
    result = kPasswordFailed;
  else if (!WellFormedPassword(second))
    result = kSecondPasswordFailed;
  else if (password == a.Password)
    result = kSamePassword;
  else if (!a.SecondPassword.empty() && second == a.SecondPassword)
    result = kSameSecondPassword;
  if (result == kPasswordSet) {
    a.Password = password;
    a.SecondPassword = second;
    a.MustSetPasswords = false;
  }
  Cur().Sess.SettingPasswords = false;
  SendToClient(22, std::string(1, static_cast<char>(result)));
}

void TestServer::AnswerChangePassword(const std::string& body) {
  Account& a = FAccounts[static_cast<size_t>(Cur().Sess.AccountIndex)];
  uint8_t result = kPasswordFailed;
  try {
    TNetMsgReader r(body, 1);
    const std::string current = r.ReadString();
    const std::string fresh = r.ReadString();
    const std::string second = r.ReadString();
    if (r.AtEnd() && current == a.Password && WellFormedPassword(fresh) &&
        WellFormedPassword(second)) {
      a.Password = fresh;
      a.SecondPassword = second;
      result = kPasswordSet;
    }
  } catch (const ERangeError&) {
  }
  SendToClient(22, std::string(1, static_cast<char>(result)));
}

void TestServer::AnswerRoleName(const std::string& body) {
  const Account& a = FAccounts[static_cast<size_t>(Cur().Sess.AccountIndex)];
  Cur().Sess.PendingName.clear();
  // One role per account: only the first slot can be filled.
  const uint8_t slot = body.size() >= 2 ? static_cast<uint8_t>(body[1]) : 0;
  const std::string name = body.size() > 2 ? body.substr(2) : std::string();
  const bool free = slot == 1 && !a.Role && !name.empty() && name.size() <= 16 && !NameTaken(name);
  if (free) {
    Cur().Sess.PendingName = name;
    Cur().Sess.PendingSlot = slot;
  }
  SendToClient(37, std::string(1, free ? char(0) : char(1)));
}

void TestServer::AnswerEntry(const std::string& body) {
  Cur().Sess.EntryAsked = false;
  try {
    TNetMsgReader r(body, 1);
    const uint32_t a = r.ReadUInt32();
    const uint8_t entry = r.ReadByte();
    const uint32_t b = r.ReadUInt32();
    const int32_t token = r.ReadInt32();
    const uint8_t expected = static_cast<uint8_t>(Cur().Keys.EntryValue() % wire::kEntryDivisor);
    // After a switch the entry must carry the token handed out; otherwise
    // the client's start value.
    const int32_t wanted = Cur().Sess.Relogin ? FSwitchToken : wire::kNoReconnectToken;
    Cur().Sess.EntryAsked = r.AtEnd() && a == wire::kEntryFixedA && b == wire::kEntryFixedB &&
                            entry == expected && token == wanted;
  } catch (const ERangeError&) {
  }
}

void TestServer::AnswerEnterGame(const std::string& body) {
  if (!Cur().Sess.EntryAsked || body.size() < 2) return;
  Cur().Sess.EntryAsked = false;
  Account& a = FAccounts[static_cast<size_t>(Cur().Sess.AccountIndex)];
  const std::string rest = body.substr(2);
  if (rest.empty()) {
    if (a.Role && !Cur().Sess.SettingPasswords) EnterGame(*a.Role);
    return;
  }
  CreateBody c;
  std::string error;
  const bool ok = !a.Role && !Cur().Sess.PendingName.empty() &&
                  static_cast<uint8_t>(body[1]) == Cur().Sess.PendingSlot &&
                  ParseCreateBody(rest, kNewRoleBase, kFreePoints, c, error) &&
                  c.Name == Cur().Sess.PendingName && !NameTaken(c.Name);
  Cur().Sess.PendingName.clear();
  if (!ok) {
    // The name answer again, as taken: the creation form lets the player
    // try once more.
    SendToClient(37, std::string(1, char(1)));
    return;
  }
  a.Role = MakeCreatedRole(a.RoleId, c);
  a.Face = c.Face;
  EnterGame(*a.Role);
}

SampleRole TestServer::EnteredRole(const SampleRole& stored) const {
  SampleRole role = stored;
  if (GrowthWeapon) role.Worn[5] = {sampledata::kSampleGrowthBlade, kSampleGrowthKey, 200};
  // Tools that wear out come with a spare orchard axe, so that automatic
  // work goes on with it.
  if (ToolSteps > 0) role.Items.push_back({sampledata::kOrchardAxe, 1, 100});
  if (WorldRoad) AddWorldRoadItems(role.Items);
  if (AssistantAids) {
    role.Tail.AssistantEnabled = 1;
    if (role.Attributes.Skills[8].Level < 20) role.Attributes.Skills[8].Level = 20;
  }
  if (GhostItems) {
    role.Items.push_back({45030, 0, 100});
    for (int k = 0; k < 3; ++k) role.Items.push_back({46011, static_cast<uint16_t>(k), 100});
    for (int k = 0; k < 3; ++k) role.Items.push_back({31011, 0, 100});
  }
  return role;
}

void TestServer::EnterGame(const SampleRole& entered) {
  if (FWcgHall && Cur().Sess.Relogin) return EnterWcgHall(EnteredRole(entered));
  SampleRole role = EnteredRole(entered);
  TownPoint at = kTownEntry;
  if (Stalls) {
    at = FStallRolesPlaced++ % 2 == 0 ? kStallGround : kStallNeighbour;
    role.X = at.X;
    role.Y = at.Y;
    Cur().ShownAt = at;
  }
  SendToClient(30, BuildEnterWorldBody(role));
  // The own role's entry point and the men around it, then scene ready.
  SendPopulation(role.RoleId, at);
  Cur().OwnRoleId = role.RoleId;
  Cur().OwnName = role.Name;
  SendOtherPlayers(Cur());
  // Compose requests are answered from this copy of the role.
  Cur().Crafting.Role = role;
  Cur().Crafting.HasRole = true;
  Cur().BattleArmed = BattleAfterEntryMs != 0 || !BattleStartShot.empty();
  Cur().OrchardArmed = OrchardAfterEntryMs != 0 || !OrchardShot.empty();
  Cur().CoachArmed = Coaches;
  Cur().DoorArmed = DoorAfterEntryMs != 0 || !DoorAfterShot.empty();
  Cur().JarArmed = JarAfterEntryMs != 0;
  SendSceneReady();
  SendGameClock();
  if (Stalls) SendStalls();
  SendToClient(172, SamplePlayCoinsBody());
  SendToClient(169, SampleGuardianGodsBody());
  for (const auto& [code, body] : EntryPouchAndChest(WaistPack)) SendToClient(code, body);
  for (const std::string& chat : GreetingChatBodies()) SendToClient(4, chat);
  // A letter from a townsman waits: the mail bird flies in.
  SendToClient(63, MailNoticeBody(kTownMailSender, 1));
  if (WorldNotices)
    for (const auto& [code, body] : WorldNoticeMessages()) SendToClient(code, body);
  if (Notices)
    for (const auto& [code, body] : NoticeMessages(role.RoleId)) SendToClient(code, body);
  DailyRun = EntryDailyRun(TodayNumber());
  {
    const auto [code, body] = DailyLoginState(DailyRun);
    SendToClient(code, body);
  }
  if (Challenges)
    for (const auto& [code, body] : ChallengeMessages()) SendToClient(code, body);
  if (StageResults) {
    for (const auto& [code, body] : StageResultMessages(role.RoleId)) SendToClient(code, body);
    Cur().RestEndArmed = true;
  }
  if (Burst) SendToClient(169, TownBurstBody());
  if (WearScript)
    for (const auto& [code, body] : WearScriptMessages(role.Worn[5])) SendToClient(code, body);
  if (ItemUseScript)
    for (const auto& [code, body] : ItemUseScriptMessages(HundredBag)) SendToClient(code, body);
  if (GrowthWeapon) {
    SendToClient(50, GrowthWeaponsBody(role.RoleId));
    Cur().GrowthFreePoints = kSampleGrowthFreePoints;
  }
  if (Lanterns)
    for (const std::string& body : TownLanternBodies()) SendToClient(184, body);
  if (Mall)
    for (const auto& [code, body] : MallEntryMessages()) SendToClient(code, body);
  if (SectLists) SendToClient(191, PardonListBody());
  if (Families) SendFamilies();
  if (SectHome) {
    for (const auto& [code, body] : SectHomeMessages()) SendToClient(code, body);
    SendSceneChange(kSectHomeMap, kSectHomeX, kSectHomeY, kSectHomeDir);
  }
  if (Orchard) SendSceneChange(kSampleWorkMap, kOrchardStand.X, kOrchardStand.Y, kOrchardStandDir);
  if (Pets && (PetRole == 0 || PetRole == Cur().OwnRoleId))
    for (const auto& [code, body] : PetArrivalMessages(Cur().Pet)) SendToClient(code, body);
  if (FScenario == Scenario::ServerSwitch && !Cur().Sess.Relogin) SendServerSwitch();
}

void TestServer::SendFamilies() {
  for (const FamilyMessage& m : FamilyScenarioMessages()) SendToClient(m.Code, m.Body);
  FamiliesSent = true;
}

void TestServer::AnswerDeleteRole(const std::string& body) {
  Account& a = FAccounts[static_cast<size_t>(Cur().Sess.AccountIndex)];
  bool ok = false;
  try {
    TNetMsgReader r(body, 2);
    const std::string password = r.ReadString8();
    const std::string second = r.ReadRest();
    // The deletion form sends both texts upper-cased as typed.
    ok = a.Role && NormalizedPassword(password) == a.Password && !a.SecondPassword.empty() &&
         NormalizedPassword(second) == a.SecondPassword;
  } catch (const ERangeError&) {
  }
  if (ok) a.Role.reset();
  SendToClient(54, std::string(1, ok ? char(1) : char(2)));
}

void TestServer::SendForcedEnd(uint32_t roleId, uint8_t reason, uint16_t minutes) {
  std::string body = PackInt32(static_cast<int32_t>(roleId));
  body += static_cast<char>(reason);
  if (reason == 5) body += PackInt16(minutes);
  SendToClient(5, body);
}

int32_t TestServer::SendServerSwitch() {
  ++FSwitchCount;
  // Never 0 nor the client's "no token" value.
  FSwitchToken = static_cast<int32_t>(7340000u + FSwitchCount);
  FSwitchRole = Cur().Sess.AccountIndex >= 0
                    ? FAccounts[static_cast<size_t>(Cur().Sess.AccountIndex)].RoleId
                    : static_cast<int32_t>(RoleId);
  std::string body(1, char(67));
  body += PackInt32(FSwitchToken);
  body += static_cast<char>(kSwitchAddress.size());
  std::string field = kSwitchAddress;
  field.resize(kAddressField, '\0');
  body += field;
  SendToClient(50, body);
  return FSwitchToken;
}

void TestServer::SendSceneReady() {
  SendToClient(49, std::string());
}

}  // namespace testserver
