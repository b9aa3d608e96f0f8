#pragma once
// What the message handlers ask of the command panel: the name of the
// player its last command aimed at, the work item it runs, the item of a
// paired action, and its answers to team invitations.
// The window itself, its executor and its other answers are in
// command_form.h.
#include <cstdint>
#include <string>
#include <vector>

#include "world/world_services.h"

// The item whose question, list or target cursor is open: what the item
// use put aside for the answer that finishes it.
struct TPendingItem {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  int32_t BagIndex = -1;
};

// One gun of the gun-loading list, as bag 1 held it when the list was
// built; the server's load and unload answers keep the chosen one current.
struct Rquov_GunInfo {
  std::string Name;   // GBK
  std::string Range;  // the attack range text, "3X3" .. "12X12"
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t Capacity = 0;  // of the gun's kind
  uint8_t Loaded = 0;    // shots in the gun
  uint8_t Free = 0;      // shots it may still take over its life
};

struct TCommandPanelState {
  std::string TargetName;  // GBK
  // The block-list change waiting for the server's answer (message 190
  // sub-code 5): the name being added, the index being removed.
  std::string FPendingBlockName;
  int32_t FPendingBlockIndex = 0;
  uint16_t WorkItem = 0;
  uint16_t PairItem = 0;
  uint16_t PairValue = 0;
  uint8_t PairGrade = 0;
  // The work-target pick of a second-stage tool (45416, 45436).
  bool SecondTool = false;
  // The own resource area last clicked: the one the permit pick
  // authorises for.
  int32_t ResourceArea = 0;
  // The master-and-apprentice picks: the apprentice list's mode (1 expel,
  // 2 warn, 3 cancel the warning), the master asked about, the master to
  // learn from and whether the request went out, the bow to the master.
  uint8_t ApprenticePickMode = 0;
  int32_t AskedMasterId = 0;
  int32_t LearnTargetId = 0;
  bool LearningFromMaster = false;
  bool TeamEmoteSent = false;
  // The campfire clicked for roasting, kept for the roasting window that
  // the server's answer opens (which clears it), and whether that window
  // is open.
  int32_t RememberedCampfire = 0;
  bool Roasting = false;
  // The carer the child menu's carer command last asked the server for.
  int32_t RememberedCarer = 0;
  // The gun-loading list and the chosen gun (1-based; 0 none).
  std::vector<Rquov_GunInfo> Guns;
  int32_t CurrentGun = 0;
  // When the server started the quick point-spend countdown (message 184
  // sub-code 171); 0 none. The study window sends its request from it.
  uint32_t QuickCountdownStart = 0;
};

TCommandPanelState& CommandPanel();

// The panel's answer to the men list: the bow to the master (emote 27)
// goes out once, and the emote-sent flag keeps it from going again.
class TPanelPartnerEmote : public TPartnerEmoteService {
 public:
  bool PartnerEmoteSent() const override { return CommandPanel().TeamEmoteSent; }
  void PlayPartnerEmote(int32_t partnerId) override;
};
// The answer of the team-invitation question: request 45 with 1 (yes) or 0
// and the inviter's id.
void AnswerTeamInvite(bool ok, int32_t inviterId);
// Ends a paired action the cursor holds: the server is told (163, 11) and
// the cursor goes back to the arrow.
void CancelPairAction();
