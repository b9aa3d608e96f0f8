#pragma once
// The timed map events' NPC battles: a player of the event's side who
// holds the event's pass clicks one of the side's event NPCs and asks for
// that NPC's battle. And the map groups of the events.
#include <cstdint>

// The battle of an event NPC for the player's side (1 or 2); r (0 or 1)
// picks between the two battles of the NPCs that have two. 0 when the NPC
// has no battle or it is not the side's.
int32_t EventNpcBattleNumber(uint16_t npcNo, uint8_t side, int32_t r);
// Sends the battle request of an event NPC at (x2, y2) for the control
// bar's event side; nothing for an NPC the side may not fight.
void RequestEventNpcBattle(uint16_t npcNo, int32_t x2, int32_t y2, uint8_t kind);
// Whether a map belongs to the map group of an event kind (1..4).
bool IsOnEventMap(uint8_t eventKind, uint16_t map);
