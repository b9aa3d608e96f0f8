#pragma once
// The game stage's answers to the system menu: the music, sound-effect and
// on-screen chat switches of the game options, and the player's quit.

// Installs the answers (once; they read the stage's current objects).
void InstallStageSysMenu();
