#pragma once
// Message 93, the simple notices: a category byte and a sub-code pick the
// notice. Category 9 carries the lists the server sends on request: sub-code
// 1 the exchange list, sub-code 2 the mall catalogue.
#include <cstdint>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// The reader starts at the category byte. Categories 0, 2..8, 10 and 11:
// effects, refused moves, the daily login, numbered notices, proficiency,
// the kill-score board, duel invitations and the battle countdown. A field
// past the body's end raises and ends the message; what came before stays.
void HandleSimpleNotice(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// The duel dialog's answer: accepted only with OK, outside the arenas and
// event grounds, and not while the own character is mounted or disguised.
void AnswerDuelInvitation(bool ok, int32_t inviter);
void HandleSyncListNotice(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterSimpleNotice(TClientRegistry& registry);
