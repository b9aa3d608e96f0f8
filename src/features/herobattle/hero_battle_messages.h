#pragma once
// Message 252: the server's running account of a team hero battle. The
// first body byte is the sub-code; sub-codes 0, 1 and above 54 do nothing.
// Every entry is read whole before it is applied: an entry whose id has no
// participant slot or no unit is still consumed, and a cut entry ends the
// message's handling with what was applied kept.
#include <cstdint>

class Tqel_StageCtrl;
class TNetMsgReader;
class TZarn_Fight;
struct Human;

void HandleHeroBattleMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

// The sub-code groups, each reading its entries from the body after the
// sub-code byte.
void HandleHeroParticipants(Tqel_StageCtrl& stage, uint8_t sub, TNetMsgReader& body);
void HandleHeroStatus(uint8_t sub, TNetMsgReader& body);
void HandleHeroUnits(uint8_t sub, TNetMsgReader& body);
void HandleHeroField(uint8_t sub, TNetMsgReader& body);

// Shared by the groups: the battle's first unit of a participant id among
// units first..count-1 of the first list (active units only when asked);
// null without a battle, for id 0 or without a match.
Human* HeroUnitOf(int32_t id, int count, bool activeOnly, int* index = nullptr, int first = 0);
// The second list's unit an id of 100,000,000 and above names, when it is
// present and carries the full id (or whatever stands there, unchecked).
Human* FieldUnitOf(int32_t id, bool checked, int* index = nullptr);
// The battle's recount and change flags after units came, went or moved.
void HeroUnitBookkeeping(TZarn_Fight& fight);

constexpr int32_t kFieldUnitIds = 100000000;
