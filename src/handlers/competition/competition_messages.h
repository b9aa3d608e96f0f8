#pragma once
// The competition family of message 169 past the race sign-up answers
// (chat_messages.cpp): the low-cost switches, the map event's foe counter,
// the end of a waiting scene effect, the claim lists with the claim flags
// and reward counters, the guardian gods, the attribute weapons' event
// switch and the bursting chest. Each sub-code is its own route; the
// family's other sub-codes are registered by the areas that build them.
class TClientRegistry;

void RegisterCompetitionMessages(TClientRegistry& registry);
