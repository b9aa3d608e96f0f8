#pragma once
// The game stage's answers to the chat log's "block" and "befriend": the
// settings' live lists and the character's two list files, written at once.

// Installs the answers (once; they read the stage's current objects).
void InstallStageTalkerLists();
