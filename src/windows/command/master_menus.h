#pragma once
// The answers of the master-and-apprentice menus and picks and of the short
// service menus the command panel opens (master_menus.cpp).
#include <cstdint>
#include <string>
#include <vector>

#include "windows/command/command_form.h"

// The command panel's "为人师表": tells the server the player acts as a
// master (153/15) and offers the master's menu, whose lines run
// `TMorv_Form::MasterMenuChoice`.
void ShowMasterMenu();
std::vector<TTeachableArt> TeachableArts();
bool TeachingSetUp();
void TeachConditionClicked(int32_t line);
// Line n of the apprentice list by the panel's pick mode: 1 expel, 2 send
// a warning, 3 cancel the warning.
void ApprenticeClicked(int32_t line);
// The find-master menu: 1 point at him, 2 type his name. The protocol
// names the menu but no command or window that opens it.
void MasterPickChoice(int32_t line);
void MasterNameEntered(bool ok, const std::string& name);
void MasterPicked();
// "收徒": with teaching set up and the master-and-apprentice switch on,
// the cursor picks the player to take (`TakeApprenticePicked`).
void BeginTakeApprentice();
// Seeking a master: the cursor picks the player asked (153/7).
void BeginPickApprenticeRequest();
void ApprenticeRequestPicked();
void TakeApprenticePicked();
// The answer to a master's invitation: 1 yes, 2 no, with the inviter's id.
void MasterInviteAnswered(bool ok, int32_t inviterId);
void LearnFromMasterPicked();
void OpenCastrateInfo();
// The own man bows (emote 27) to his master before the men in view.
void SendTeamEmote27(int32_t masterId);
void GunLoadChoice(int32_t line, bool gunHoldsBullets);
// The gun-loading menu: the guns of bag 1 fill the panel's gun list and
// the list dialog offers them; a choice opens the bullet window. The
// system page's gun-loading command opens it.
void OpenGunLoadMenu();
// A gun's list record from its bag entry (capacity, shots and range by
// the gun's item number and value).
struct Rquov_GunInfo;
Rquov_GunInfo GunInfoOf(uint16_t item, uint16_t value, uint8_t grade);
void StrongBoxMenuChoice(int32_t line);
void InlayMenuChoice(int32_t line);
