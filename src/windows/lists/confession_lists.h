#pragma once
// The confession board in the list dialog: its menu, the ranking with the
// detail pop-up of the line under the mouse, posting (the conditions; the
// letter itself is written in the mail composer), cheering for a confessor
// and deleting the own confession. Lines are 1-based, hover indexes
// 0-based.
#include <cstdint>
#include <string>
#include <vector>

class TMorv_Form;

// The NPC's menu: both tables emptied and asked for again.
void ShowConfessionMenu();
// The same menu without the requests, for a caller that sent them.
void OpenConfessionMenu();
void OnConfessionMenuChosen(TMorv_Form& list, int32_t line);
void ShowConfessionDetail(TMorv_Form& list, int32_t index);
void OnConfessionDeleteConfirmed(bool ok);
void OnConfessionCheerChosen(TMorv_Form& list, int32_t line);
void OnConfessionCheerConfirmed(bool ok, int32_t roleId);
// A text cut into lines of 25 bytes, a double-byte character never split.
std::vector<std::string> CutConfessionLines(const std::string& text);
