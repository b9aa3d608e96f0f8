#pragma once
// What an NPC click does on the cross-server battle maps.
#include <cstdint>

class Tqel_MenuHandler;

// A left click on NPC number n. While the link runs through its reconnect
// socket, maps 15044 and 15049 are the battle server's hall and every NPC
// click there is the hall's (true): on 15049 it only sends 0x31 0x61; on
// 15044 NPC 41246 opens the lobby and 41247 the option pop-up's kind 5,
// unless a cross-server window is open already. False elsewhere, where the
// NPC's own click goes on.
bool ClickCrossServerNpc(Tqel_MenuHandler& manager, uint16_t n);
