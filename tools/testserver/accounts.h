#pragma once
// The test server's accounts: a small in-memory table of account names,
// passwords and at most one role each, the checks of the login road
// (account and password in the client's normalised form, the creation body
// field by field) and the role record a created role enters the game with.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "testserver/role_data.h"

namespace testserver {

// The role id of the default game master: inside the staff range that the
// client's GM keys and GM command window ask for.
constexpr int32_t kSampleGmRoleId = 300;

struct Account {
  std::string Name;               // as the player types it
  std::string Password;           // normalised as the client sends it
  std::string SecondPassword;     // normalised; empty until set
  bool MustSetPasswords = false;  // first login: passwords before anything else
  bool NeedsRealName = false;     // answers 7 until a real-name request passes
  bool Locked = false;            // answers 16
  bool Gm = false;                // may send the GM requests (115, 149, 150 sub 3)
  int32_t RoleId = 0;             // the id its (next) role has
  std::optional<SampleRole> Role;
  uint8_t Face = 0;  // of the created role; the role record has no place for it
};

// The account and password forms the client puts into its login request.
std::string NormalizedAccountName(const std::string& typed);
std::string NormalizedPassword(const std::string& typed);

// The table the demo starts with (listed in the program's usage text).
std::vector<Account> DefaultAccounts();

// Parses "NAME:PASSWORD[:flags]", flags a comma list of first, role,
// realname, locked and second=TEXT. False with a reason for a malformed one.
bool ParseAccountOption(const std::string& text, Account& out, std::string& error);

// Gives every account of the table a distinct role id from firstId on and a
// role to the accounts that are to have one.
void AssignRoleIds(std::vector<Account>& accounts, int32_t firstId);

// A role with the sample's bags and attributes under the given id and name.
SampleRole MakeAccountRole(int32_t roleId, const std::string& name);

// The body of a role creation request, field by field.
struct CreateBody {
  uint16_t Birthplace = 0;
  std::string Name, Nickname;
  uint8_t Attributes[7] = {};
  uint8_t Face = 0, Figure = 0, Month = 0, Day = 0;
};
// Reads the whole body; false when it is short, overlong or a field is out
// of range (reason in error). baseSum and freePoints bound the attributes.
bool ParseCreateBody(const std::string& body, const uint8_t (&base)[7], int freePoints,
                     CreateBody& out, std::string& error);
// The role a creation body makes: name, looks, attributes and a start point
// on the birthplace map.
SampleRole MakeCreatedRole(int32_t roleId, const CreateBody& c);

}  // namespace testserver
