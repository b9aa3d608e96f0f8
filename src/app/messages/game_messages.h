#pragma once
// The stage controller's game-stage messages: the general result notice
// (26), the work spots (100..103, 105, 108, 109), role effects, rest and
// skill removal (95, 122, 153, 157), a martial art's update (128) and the
// price of a rest (139). Each reads the body with the bounds-checked reader;
// a body cut short ends the handler where it stands.
#include <cstdint>
#include <functional>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleResultNotice(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);  // 26
// Result 11 (a job item handed in at the wrong place) frees the post-office
// job controller; the life-skill area installs it.
extern std::function<void()> FreePostOfficeJob;
// The escort agency's refusals and results (11, 12, 15..22) free its
// controller and say whether one was held; the economy area installs it.
extern std::function<bool()> FreeEscortJob;
// Items taken back (107) may have been pet food: the open pet window lists
// its food again; the pets area installs it.
extern std::function<void()> RefreshPetWindow;

void HandleWorkResult(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);    // 100
void HandleSpotValues(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);    // 101
void HandleSowing(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);        // 102
void HandlePlotStages(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);    // 103
void HandleToolWear(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);      // 105
void HandlePlotContents(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);  // 108
void HandleSpotStates(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);    // 109

void HandleRest(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);           // 95
void HandleSkillsRemoved(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);  // 122
void HandleRoleEffect(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);     // 153
void HandleStatusFlags(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);    // 157
void HandleKongfuUpdate(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);   // 128
void HandleRestCost(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);       // 139

void HandleBankItemResult(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);     // 40
void HandleJobItemsTakenBack(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);  // 107
// 190 sub-code 3; the reader starts at the sub-code.
void HandleSectSkillLoss(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

// Adds the routes above to the app area's registration.
void RegisterGameMessages(TClientRegistry& registry);
void RegisterItemReturnMessages(TClientRegistry& registry);
// Message 185: the antidote state, the sect member lists, the expel result.
void RegisterApprenticeMessages(TClientRegistry& registry);

// The NPC to whom rescued players are sent, named in result notice 61 (UTF-8).
inline constexpr const char* kRescueNpcName = "衙门捕头";
// The animated cursor of the overnight rest, and the screen cursor slot it
// is loaded into.
inline constexpr const char* kRestCursorFile = "cursor\\cur40_02.ani";
constexpr int kRestCursorSlot = 15;
