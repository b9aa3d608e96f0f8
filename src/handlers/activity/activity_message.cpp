#include "handlers/activity/activity_message.h"

#include <cstdint>

#include "foundation/files/program_logs.h"
#include "gui/client_registry.h"
#include "app/stage_ctrl.h"
#include "handlers/activity/attribute_weapons.h"
#include "handlers/stage/cancel_pending_actions.h"
#include "handlers/activity/famous_war_lobby.h"
#include "handlers/social/team_messages.h"
#include "handlers/handler_seams.h"
#include "net/link_services.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "platform/errors.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

enum : uint8_t {
  kFirstActivitySub = 12,
  kSubClearPageItems = 32,
  kSubClearPageItems2 = 34,
  kSubCancelInCity = 45,
  kSubReconnectLink = 66,
  kSubServerSwitch = 67,
  kSubSwitchOver = 69,
  kSubDropLock = 71,
};

// A dotted IPv4 address: the only form the link's socket connects to, so
// anything else in a switch message is refused before the link is touched.
bool IsDottedIPv4(const std::string& text) {
  int parts = 0;
  size_t i = 0;
  while (i <= text.size()) {
    size_t digits = 0;
    int value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 4) {
      value = value * 10 + (text[i] - '0');
      ++i;
      ++digits;
    }
    if (digits == 0 || digits > 3 || value > 255) return false;
    ++parts;
    if (i == text.size()) break;
    if (text[i] != '.' || parts == 4) return false;
    ++i;
  }
  return parts == 4;
}

void ServerSwitch(TNetMsgReader& r) {
  const int32_t token = r.ReadInt32();
  const size_t length = r.ReadByte();
  if (length > kSwitchAddressMax) throw ERangeError("server switch: address longer than 15");
  const std::string address = r.ReadBytes(length);
  // The rest of the fixed-size address field, when sent, is padding.
  Tqel_StageCtrl* stage = qel_StageCtrl;
  Tqel_Commute* link = qel_Commute;
  if (!stage || !link) return;
  if (!IsDottedIPv4(address)) {
    WriteRepeatedErrorLogLine("server switch refused",
                              "server switch refused: the address is not a dotted IPv4 address");
    return;
  }
  // The new server is reached on the current port: the message names no
  // other. The change is logged so that a switch can always be traced.
  WriteLogLine("server switch: " + stage->FServerAddress + ":" +
               std::to_string(stage->FServerPort) + " -> " + address + ":" +
               std::to_string(stage->FServerPort));
  if (LinkServices().SetReconnectToken) LinkServices().SetReconnectToken(token);
  // The same number names the server the player is moved to: its group
  // decides from now on whether the forbidden-word test applies.
  stage->FServerNumber = token;
  stage->FServerAddress = address;
  stage->FInputLock = true;
  link->FReconnectRequested = false;
  // The disconnected event of the main socket asks for the reconnect.
  link->FMainSocket.Close();
}

}  // namespace

namespace {

// Each handler's reader starts at the sub-code.
void ReconnectLink(Tqel_StageCtrl&, int, TNetMsgReader&) {
  // The protocol also clears a table copy kept with the saved activity
  // here, but nothing ever fills or reads such a copy, so none is kept.
  if (!qel_Commute) return;
  qel_Commute->FUseReconnectSocket = true;
  // The link now runs on the cross-server battle server.
  qel_Commute->FCrossServer = true;
}

void HandleServerSwitch(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  ServerSwitch(body);
}

void SwitchOver(Tqel_StageCtrl& stage, int, TNetMsgReader&) {
  stage.FInputLock = false;
}

// The quiz challenge starts (1) only in the four cities, and there it ends
// what the character is doing; its end (2) lifts its hold anywhere.
void CancelInCity(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t quiz = body.ReadByte();
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!own || !qel_Role1) return;
  const uint16_t m = own->NowMap;
  const bool city = m == 1300 || m == 2800 || m == 3300 || m == 8100;
  if (quiz == 1 && city) {
    qel_Role1->FQuizActive = 1;
    CancelPendingActions();
  }
  if (quiz == 2) qel_Role1->FQuizActive = 0;
}

void DropLock(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t value = body.ReadByte();
  if (value == 1) stage.FDropLock = true;
  if (value == 2) stage.FDropLock = false;
}

}  // namespace

void RegisterActivityMessage(TClientRegistry& registry) {
  // Sub-codes below 12 are the stage's challenge invitations.
  registry.AddSubRoute(50, 0, kFirstActivitySub - 1, &HandleChallenge, "HandleMessage50");
  registry.AddSubRoute(50, kSubReconnectLink, kSubReconnectLink, &ReconnectLink, "ReconnectLink");
  registry.AddSubRoute(50, kSubServerSwitch, kSubServerSwitch, &HandleServerSwitch, "HandleServerSwitch");
  registry.AddSubRoute(50, kSubSwitchOver, kSubSwitchOver, &SwitchOver, "SwitchOver");
  registry.AddSubRoute(50, kSubDropLock, kSubDropLock, &DropLock, "DropLock");
  // The famous-clan war's lobby clears the shortcut pages when the own
  // match opens (32) and when the own character joins a camp (34).
  registry.AddSubRoute(50, kSubClearPageItems, kSubClearPageItems, &HandleWarMatchOpened,
                       "HandleWarMatchOpened");
  registry.AddSubRoute(50, kSubClearPageItems2, kSubClearPageItems2, &HandleWarJoined,
                       "HandleWarJoined");
  registry.AddSubRoute(50, kSubCancelInCity, kSubCancelInCity, &CancelInCity,
                       "CancelPendingActions");
  RegisterAttributeWeapons(registry);
}
