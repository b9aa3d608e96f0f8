#pragma once
// The NPC services (effect type 19): a service number picks a window, a
// question or a request, after local checks that refuse with a notice.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "scene/effects/npc_service_world.h"

class TPelk_Object;

namespace npcsvc {

// How a service ended: at once (the queue drops the head), or waiting on a
// window that drops it, or on the server's answer.
enum class TEnd : uint8_t { Done, WaitsWindow, WaitsServer };
// A row whose request builder drops the head itself (request 156) still
// ends Done: the queue drops only while the head is the row's own.

// What a service row gets: the number and the head's object (may be null),
// and the token a waiting window hands back to the queue.
struct TServiceCall {
  int32_t Service = 0;
  TPelk_Object* Object = nullptr;
  uint32_t Token = 0;
};

// The services a staff character keeps; all others are dropped silently.
bool StaffMayUse(int32_t service);
// The services refused to merchant figures.
bool MerchantRefused(int32_t service);

// The two halves of the table; each returns how the row ended.
TEnd RunService0To99(const TServiceCall& call);
TEnd RunService100To236(const TServiceCall& call);

// --- shared by both halves

// A notice in the chat log (kind 0 unless said), from a UTF-8 literal.
// Request code, sub-code and trailing bytes, queued on the link.
void SendSub(uint8_t code, uint8_t sub, std::initializer_list<uint32_t> bytes = {});
void SendBody(const std::string& body);
// The own role's carried money, 0 without a role.
int64_t Money();
// Count of an item the role carries (idle, shortcut or worn-returned
// entries); 0 for a code the item table does not hold.
int32_t Carried(uint16_t code);
uint8_t Bag5Grade(uint16_t code);
bool InParty();
bool IsLeader();
int32_t PartyMembers();
bool HasOrganisation();
// The stage controller's online time in 75-second units.
int32_t OnlineUnits();
bool IsMerchant();
uint16_t CurrentMap();
// A value from the owners above the scene (0 when none answers).
int64_t Val(TServiceValue v);
using V = TServiceValue;
// The role's rate limit: false for the sixth action within a second.
bool TakeActionSlot();
// Opens a window through its owner; false (the ask kept and logged) when
// it is not built.
bool OpenWindow(const std::string& name, std::initializer_list<int32_t> values = {},
                std::initializer_list<std::string> texts = {});
bool OpenAsk(TServiceWindowAsk ask);
// A window that keeps the queue busy until it closes (it gets the token):
// the row waits only when an owner opened it.
TEnd WaitForWindow(const char* name, const TServiceCall& call);
// The 25-hour online-time notice.
void SayOnlineTimeShort();
// The cool-down of the timed event battles: a cool-down item of bag 5
// refuses with the wait in minutes (notice kind 2); true when one did.
bool CoolingDown(std::initializer_list<uint16_t> coolDownItems);
// The timed event battle: a cool-down item of bag 5 refuses with the wait
// in minutes; otherwise 25 hours online start the battle.
void TimedEventBattle(std::initializer_list<uint16_t> coolDownItems, uint32_t battle, uint8_t kind);
// Request 48 for a battle of the given number and kind with a seed below
// the limit (the event battles' fixed request bytes).
void SendServiceBattle(uint32_t battle, uint8_t kind, uint32_t seedLimit);

}  // namespace npcsvc
