#pragma once
// The sub-codes of messages 189 and 190 that change the own role's battle
// rules: the unit marks, the held unit switches, and the worn fire gun and
// kite the server replaces.
class TClientRegistry;

void RegisterUnitRuleMessages(TClientRegistry& registry);
