#pragma once
// The answer to another player's offer to exchange word cards.
#include <cstdint>

class Tqel_Role;

// Set while an accepted exchange runs (the word-card window reads it).
extern uint8_t qel_WordCardExchange;

// Answers the offer (162/5 with 1 accepted, 2 refused); an accepted offer
// marks the exchange and asks for the own cards.
void WordCardExchangeCallback(Tqel_Role& role, bool accepted, int32_t partnerId);
