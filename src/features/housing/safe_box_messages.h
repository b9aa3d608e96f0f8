#pragma once
// Message 185's safe-box and porter answers and the master-and-apprentice
// notices: the deposit done, the safe box's contents as a withdraw list,
// the storage fee question, the withdrawal done, and the replies and
// warning letters between master and apprentice, and a player's request to
// become the own apprentice.
#include <cstddef>

class TClientRegistry;
class TNetMsgReader;
class Tqel_StageCtrl;

// The safe box holds at most this many kinds.
constexpr size_t kSafeBoxEntries = 5000;

void HandleApprenticeNotice(Tqel_StageCtrl&, int code,
                            TNetMsgReader& body);  // 185/13, 14, 18, 20..23, 31
void HandleSafeBoxDeposit(Tqel_StageCtrl&, int code, TNetMsgReader& body);    // 185/35
void HandleSafeBoxContents(Tqel_StageCtrl&, int code, TNetMsgReader& body);   // 185/36
void HandleStorageFee(Tqel_StageCtrl&, int code, TNetMsgReader& body);        // 185/37
void HandleSafeBoxWithdrawn(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 185/38

// A player asks to become the own apprentice: yes or no goes back (153/16).
void HandleApprenticeRequest(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 185/16
// The own master expelled the own character: the master is gone and, for a
// sect member his sect has not confirmed, every level drops by a fifth.
void HandleExpelledByMaster(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 185/19
// A study reply of the master's teaching, for the open study window.
void HandleMasterStudyReply(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 185/30
void HandleNewMaster(Tqel_StageCtrl&, int code, TNetMsgReader& body);       // 185/25
void HandleApprenticeList(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 185/26

void RegisterSafeBoxMessages(TClientRegistry& registry);
