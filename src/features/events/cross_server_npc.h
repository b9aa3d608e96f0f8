#pragma once
// What an NPC click does on the cross-server battle maps.
#include <cstdint>

class Tqel_MenuHandler;

// A click on NPC number n while the link runs through its reconnect socket.
void CrossServerNpcClick(Tqel_MenuHandler& manager, uint16_t n);
