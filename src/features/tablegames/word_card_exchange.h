#pragma once
// The answer to another player's offer to exchange word cards.
#include <cstdint>

class Tqel_Role;

// Set when a word-card trade is accepted, cleared only by the command that
// opens the gift window: while set, the word counts fill the trade window.
extern bool WordTradeFlag;

// Answers the offer (162/5 with 1 accepted, 2 refused); an accepted offer
// marks the exchange and asks for the own cards.
void WordCardExchangeCallback(Tqel_Role& role, bool accepted, int32_t partnerId);
