#pragma once
// The organisation's and the account's lists in the list dialog: the sea
// headquarters menu, the side taken when the headquarters siege begins, the
// expulsion of a member, and the migration of the character to another
// server of "server.ini". Lines are 1-based.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/server_list.h"

class TMorv_Form;

void OnSeaHqMenuChoice(TMorv_Form& list, int32_t line);
void OnSiegeSideChosen(TMorv_Form& list, int32_t line);
// FNames (FLineData) holds the members' names by line.
void OnExpelMemberChosen(TMorv_Form& list, int32_t line);
void OnExpelMemberConfirmed(TMorv_Form& list, bool ok, int32_t tag);

// The migration list's servers, read again each time the list opens.
extern std::vector<TServerEntry> qel_MigrationServers;
void LoadServerList();
// The migration list (server choice) of the own server's list.
void ShowMigrationList();
void OnMigrationServerChosen(TMorv_Form& list, int32_t line);
void OnMigrationServerConfirmed(TMorv_Form& list, bool ok, int32_t tag);
