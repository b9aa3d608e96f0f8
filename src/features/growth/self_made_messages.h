#pragma once
// Message 182's creation sub-codes (0..2, 4..15, 17, 19), message 184's
// martial-arts record rows (5, 6), and the creation windows' registration.
#include <cstdint>
#include <string>

class TClientRegistry;
class Tqel_StageCtrl;
class TNetMsgReader;

void HandleSelfMadeArtMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// Message 184 rows 5 (the record opens its window) and 6 (the record's
// result); body after the sub-code.
void HandleArtRecord184(uint8_t sub, TNetMsgReader& body);
bool IsArtRecordSubCode(uint8_t sub);
// Everything of a creation under way closes: the creation window, the
// light chooser and builder, the preview; the creating flag is cleared.
void CloseArtCreationStage();
// A battle starts: kinds other than the self-challenge (9) close the
// creation window and, while the light builder shows, cancel the chooser.
void CloseArtCreationForBattle(uint8_t battleKind);
void RegisterSelfMadeArts(TClientRegistry& registry);
