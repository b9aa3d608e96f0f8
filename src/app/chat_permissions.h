#pragma once
// The chat bans the server sets (message 140), read by the chat sending of
// the control bar: without the chat permission every channel but the
// service one is refused, without the public one the channels that test it.
// Both are on from start-up.
#include <cstdint>

struct TChatPermissions {
  uint8_t Chat = 1;
  uint8_t Public = 1;
};

TChatPermissions& ChatPermissions();
