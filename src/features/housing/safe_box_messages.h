#pragma once
// Message 185's safe-box and porter answers and the master-and-apprentice
// notices: the deposit done, the safe box's contents as a withdraw list,
// the storage fee question, the withdrawal done, and the replies and
// warning letters between master and apprentice, and a player's request to
// become the own apprentice.
#include <array>
#include <cstddef>
#include <cstdint>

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

// The master's art values: the art takes the first free slot of the
// martial-arts manager (slot 0 when all are taken), then index and value
// records fill its values.
void HandleArtValues(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 185/24
// The own sect's arts and their levels, into the manager's slots in order.
void HandleSectArts(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 185/27
// Ten signed bytes sent each biased by 100.
struct TStageMasterBytes {
  std::array<int8_t, 10> Values{};
  bool Received = false;
};
TStageMasterBytes& StageMasterBytes();
void HandleMasterBytes(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 185/28
// The states of men in view: the two glows, hidden (other men only), and the
// seven status marks that take turns over a man; a battle's units follow.
void HandleCharacterStates(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 185/29
// The last remembered place: asks whether to travel there (153/34 on yes).
void HandleRememberedPlace(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 185/32
// The special state of a man in view (its wire state 0..3 is the animation
// kind 3, 0, 1, 2), only on a rest of exactly five bytes; the own man's
// windows are held modal while it runs.
void HandleSpecialState(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 185/33

void RegisterSafeBoxMessages(TClientRegistry& registry);
