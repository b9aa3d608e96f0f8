#pragma once
// Message 184, a family picked by its first body byte. Every message of it
// ends the map events' wait for a random result; the waist pouch's and the
// medicine chest's sub-codes reach the own role; one switches the map
// weather on. Other sub-codes come with their features.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleFamily184(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterFamily184(TClientRegistry& registry);
