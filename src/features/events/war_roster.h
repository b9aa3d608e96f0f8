#pragma once
// What the battle-map chat and the scene entry ask of the war events: the
// sect-war roster and the battle-mode-19 panel.
// The protocol names no message that fills the roster or names its
// fighters: it stays empty, and the battle-map chat recasts no line.
#include <array>
#include <cstdint>
#include <string>

struct TSectWarEntry {
  int32_t RoleId = 0;
  uint16_t NameNumber = 0;
};
extern std::array<TSectWarEntry, 15> SectWarRoster;
// The roster index of a role id, -1 when absent (a role id 0 never matches).
int SectWarIndex(int32_t roleId);
void ClearSectWarRoster();
// The fighter name of a roster name number: empty, as no table of the
// protocol gives the names.
std::string SectWarName(uint16_t nameNumber);

// The maps of battle mode 19 (the team hero battle), where the panel takes
// the control bar's place.
bool IsWarkind19Map(uint16_t map);
// The maps of the mode where the player only fights: the game's other
// windows go.
bool IsWarkind19FightMap(uint16_t map);

// The battle-mode-19 panel (Tdosk_Warkind_19_Form).
bool Warkind19PanelExists();
// Creates the panel when missing, registers and shows it.
void ShowWarkind19Panel();
// Removes and frees the panel when it exists.
void FreeWarkind19Panel();
// Whether a role id is one of the panel's seven listed players.
bool IsWarkind19Listed(int32_t roleId);
