#pragma once
// The server's messages about the own role's items and martial-art slots:
// items used up (11), items given as a list (36) and the slot list (170);
// and the waist pouch's records of message 184.
#include <cstdint>

class TClientRegistry;
class Tqel_StageCtrl;
class TNetMsgReader;

void HandleMessage11(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleMessage36(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleMessage170(Tqel_StageCtrl&, int, TNetMsgReader& body);

// Message 184's pouch sub-codes, each a list of 5-byte records (code,
// value, grade): the pouch contents from slot 0 up, puts confirmed and
// take-outs confirmed. body stands after the sub-code.
constexpr uint8_t kPouchContents = 17;
constexpr uint8_t kPouchPutDone = 18;
constexpr uint8_t kPouchTakeDone = 19;
void ApplyPouchRecords(uint8_t sub, TNetMsgReader& body);
// Message 184's medicine-chest sub-codes, each a list of (code, count)
// pairs: the contents (which also mark the chest loaded) and items put in,
// items taken out into the bags and items gone.
constexpr uint8_t kChestContents = 151;
constexpr uint8_t kChestAdded = 152;
constexpr uint8_t kChestTaken = 153;
constexpr uint8_t kChestRemoved = 154;
void ApplyChestRecords(uint8_t sub, TNetMsgReader& body);

void RegisterRoleItemMessages(TClientRegistry& registry);
