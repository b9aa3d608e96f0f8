#pragma once
// Making the one sprite composer at start-up, behind a header that pulls in
// none of the composer's drawing types.
#include <cstdint>
#include <string>

// Creates qel_MainRole with the byte budgets of the memory class, once; a
// later call does nothing. False, with the reason, when the composer cannot
// be made (a mandatory part palette file is missing).
bool CreateSpriteComposer(int32_t memoryClass, std::string& error);
