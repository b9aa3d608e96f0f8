#pragma once
// Questions another player puts to this one through the competitions
// family (message 169): a spar invitation (single or team) with a
// 60-second answer, a summons to his side and an offered pair of rings;
// and the other side's answers to the own invitations and offers. Each
// question is a yes/no dialog whose callback sends the answer.
#include <cstdint>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// What the last invitation asked for: 0 a single spar, 1 a team spar. The
// answer goes out for the invitation shown last.
extern uint8_t qel_SparMode;
// The ring item the last offer carried (only 23045 and 23046 are rings a
// player may accept).
extern uint16_t qel_OfferedRing;
// Set while the duel-ticket invitation waits on the timed dialog: a spar
// result then cancels that dialog.
extern uint8_t qel_DuelTicketFlag;

constexpr int32_t kSparAnswerSeconds = 60;

// The own character wears a figure (riding, disguised) that never spars.
bool IsNoSparFigure(uint8_t figure);
// Maps where a spar is never accepted (arenas, event grounds, prison).
bool IsNoSparMap(int32_t map);

// The dialogs' callbacks; the tag is the other player's role id.
void AnswerSparInvitation(bool ok, int32_t inviter);
void AnswerRingOffer(bool ok, int32_t offerer);
void AnswerSummons(bool ok, int32_t summoner);

// Message 169, sub-codes 33..36 and 90..93; the reader stands at the
// sub-code.
void HandleSparMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterSparMessages(TClientRegistry& registry);
