#pragma once
// The tournament replies of message 169: the query windows' lines, the
// hero boards, the prize choice, the team tournament's lines and its role
// picks.
class TClientRegistry;

void RegisterTournamentMessages(TClientRegistry& registry);
