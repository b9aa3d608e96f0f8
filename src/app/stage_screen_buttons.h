#pragma once
// The game stage's two free-standing quick buttons ("Btn211" at (660, 5),
// "Btn212" at (710, 5), 44 x 44, click tags 0 and 1): the player drags them
// anywhere, and each character's file "prlfile\MoneyBtn<id>.prl" keeps
// where they were left, as 8-byte records (i32 Left, i32 Top, little-endian)
// in button order. A click on the first opens the item mall.
//
// And the last step of entering the game stage: the server list
// "server.ini" must be readable there.
#include <array>
#include <cstdint>
#include <string>

class Tqel_DragButton;

// Builds, registers and shows both buttons, binds their drop to
// SaveScreenButtonPositions, then LoadScreenButtonPositions. Nothing is
// built on the reconnect link after a server switch.
void BuildScreenButtons(int32_t roleId);
void FreeScreenButtons();
// The buttons while the game stage lives (null before and after).
std::array<Tqel_DragButton*, 2> ScreenButtons();

// The positions file of a character.
std::string ScreenButtonFilePath(int32_t roleId);
// Writes both buttons' Left and Top (the file is made, with its folder).
void SaveScreenButtonPositions(int32_t roleId);
// An existing file gives record k's position to button k (a record cut
// short and records past the second are ignored); a missing one is
// written at once with the buttons where they stand.
void LoadScreenButtonPositions(int32_t roleId);

// The click of the quick buttons: tag 0 opens the item mall; other tags do
// nothing.
void MoneyButtonClick(int32_t tag);

// Opens "server.ini" of the installation folder for reading and closes it
// again. A missing or unreadable list raises EInOutError; at the end of the
// game stage's entry that ends the entry's last step, and the stage's guard
// writes it to the error log.
void CheckServerIni();
