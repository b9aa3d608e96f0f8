#pragma once
// What the shark windows share: a notice to the player and a request of
// the shark family (request 159, its first byte the action).
#include <string>

std::string SharkGbk(const char* utf8);
void SendShark(const std::string& payload);
