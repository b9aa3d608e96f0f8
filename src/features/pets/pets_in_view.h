#pragma once
// Message 183, the Q-pets of the men in view: a pet attached or taken
// away, going out, coming back, shown at a job, cultivating, and another
// player's pet visiting the own character. The reader starts at the
// sub-code.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandlePetFollowers(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetGoesOut(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetComesBack(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetJobShown(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetCultivating(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetVisit(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterPetsInView(TClientRegistry& registry);
