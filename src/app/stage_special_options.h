#pragma once
// The game stage's answers to the special options window: the settings'
// switches, the display flag of "Other.dat", the automatic reconnect and its
// password, which is kept scrambled in the stage controller's memory only.

// Installs the answers (once; they read the stage's current objects).
void InstallStageSpecialOptions();

// The byte the reconnect password is scrambled with (XOR, byte by byte); the
// reconnect code undoes it with the same value.
constexpr unsigned char kReconnectPasswordXor = 0x5A;
