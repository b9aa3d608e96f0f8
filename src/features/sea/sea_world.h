#pragma once
// The few answers of the world that the sea's boats, manager and panel ask
// for, in one place: the own character and role, men by id, the current map
// and scene kind, the map view origin, the water test and the name of an
// online player.
#include <cstdint>
#include <string>

#include "windows/chat/note_form.h"

class Tqel_Man;

namespace sea {

Tqel_Man* OwnMan();
int32_t OwnId();
Tqel_Man* ManById(int32_t id);
uint16_t CurrentMap();
uint8_t SceneKind();
int32_t ViewX();
int32_t ViewY();
// Boats cannot sail onto a tile marked in the map's water bitmap, nor off
// the map.
bool IsWaterAt(int32_t x, int32_t y);
std::string PlayerName(int32_t id);
// The online player list holds the id.
bool IsListedPlayer(int32_t id);
// The role's boat id (0 when aboard none) and the own man's.
int32_t RoleBoatId();
void SetRoleAndOwnBoatId(int32_t id);
void SendShip(uint8_t sub, const std::string& payload);

}  // namespace sea

namespace sea {
// The control bar shows while no sea panel takes its place.
void SetControlBarVisible(bool visible);
}  // namespace sea

namespace sea {
// A 16-px walk cell of the map is blocked (outside it included).
bool IsBlockedCell(int32_t col, int32_t row);
}  // namespace sea
