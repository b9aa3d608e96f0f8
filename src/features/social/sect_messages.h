#pragma once
// Message 191's sect sub-codes: the server reports each step of a sect's
// life (founding votes, membership, leaders, officers, titles, punishments,
// warnings, money and items) and the client keeps its sect and player
// lists and the own role up to date and tells the player.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleSectMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterSectMessages(TClientRegistry& registry);
