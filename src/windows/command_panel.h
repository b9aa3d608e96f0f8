#pragma once
// What the message handlers ask of the command panel: the name of the
// player its last command aimed at, the work item it runs, the item of a
// paired action, and its answers to team invitations.
// SEAM: the panel's state and answers; the window, its commands, refusals
// and prompts come with the command panel.
#include <cstdint>
#include <string>

struct TCommandPanelState {
  std::string TargetName;  // GBK
  uint16_t WorkItem = 0;
  uint16_t PairItem = 0;
  uint16_t PairValue = 0;
  uint8_t PairGrade = 0;
};

TCommandPanelState& CommandPanel();
// The answer of the team-invitation question: request 45 with 1 (yes) or 0
// and the inviter's id.
void AnswerTeamInvite(bool ok, int32_t inviterId);
// Ends a paired action the cursor holds (the cursor's kind back to 0).
void CancelPairAction();
