#pragma once
// The server's word on escort and delivery jobs, handed-over items and the
// bounty-hunter licence.
class TClientRegistry;
class TNetMsgReader;
class Tqel_StageCtrl;

void HandleJobReward(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleEscortEntrusted(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleItemsReceived(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleBountyLicence(Tqel_StageCtrl&, int, TNetMsgReader& body);

void RegisterJobRewards(TClientRegistry& registry);
