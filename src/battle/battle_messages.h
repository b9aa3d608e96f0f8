#pragma once
// The battle's messages as the first-level dispatch hands them on (codes
// 198, 210..251 and 253), and the orders the battle sends back. The layouts
// are net/battle_wire.h's table.
#include <cstdint>
#include <string>

class Tqel_StageCtrl;
class TNetMsgReader;

// Reads the whole body by its layout first, then checks every index it
// carries (unit 0..249, table 1 or 2, side 0..254, cell 0..250, mark list
// 1..3); a bad one drops the message with a log line, so nothing is half
// applied. A short body raises before anything changes (the dispatcher logs
// it). Codes without a layout (the protocol gives none for the other codes
// routed here) and messages outside a battle are ignored.
void HandleBattleMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// The same without the stage (the handler does not use it).
void ApplyBattleMessage(int code, TNetMsgReader& body);

// Kind 0 of message 169 sub-codes 149 and 215 (body after the kind): the
// battle controller's event values 5, 6 and 7, in a battle only.
void EventBattleValues(TNetMsgReader& body);

// Message 50 sub-codes 3..11 while a battle runs (10 and 11 always): the
// sect-skill timers of the battle's side-1 units and of the own role, the
// battle's sect-skill and qi-gathering bytes, and three flags. body stands
// after the sub-code; a body too short for its fields ends the handling.
void HandleActivityTimerMessage(Tqel_StageCtrl& stage, uint8_t sub, TNetMsgReader& body);

// Builds and sends a battle order: code, sequence (the battle's order
// sequence, counted up), flag (0 own unit, 1 side-2 unit), index, the
// order's fields from the unit's record, the check byte. Nothing without a
// battle state, a sender, or a layout for the code; an index outside
// 0..249 is refused with a log line. Returns the bytes queued (empty when
// none).
std::string SendBattleOrder(uint8_t code, uint8_t flag, int index);
