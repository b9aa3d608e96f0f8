#pragma once
// Line handlers of the list-choice dialog when it shows stored goods: the
// sect's item store (take one piece with a left click, a quantity with a
// right click) with its menu, and the hundred-patch bag's menu. The list
// builders of the stored contents wire them; each handler gets the 1-based
// line.
#include <cstdint>
#include <string>

class TMorv_Form;

// The sect item menu: 1 opens the materials window, 2 asks the server for
// the sect store's list (faction request 19).
void SectItemMenuChoice(TMorv_Form& form, int32_t line);
// The sect item list: a line's FLineData holds "item@value@grade" and its
// FLineTags the count stored.
void TakeOneSectItem(TMorv_Form& form, int32_t line);
void AskSectItemCount(TMorv_Form& form, int32_t line);
// The quantity question's answer for the dialog's clicked line.
void TakeSectItemCount(TMorv_Form& form, bool ok, int32_t count);
// The hundred-patch bag's menu: 1 stores, any other line takes out; both
// ask the server for the bag (request 152 sub 175).
void HundredBagChoice(TMorv_Form& form, int32_t line);
// The mode the last choice remembered (1 store, 2 take) for the window the
// server's answer opens.
extern uint8_t qel_HundredBagMode;
// The hundred-patch bag's menu "百纳袋" in the list dialog, answered by
// HundredBagChoice.
void OpenHundredBagMenu();

// The hover (0-based) of item lists whose FLineData holds
// "item@value@grade": the item's description at (210, 80).
void ShowLineItemInfo(TMorv_Form& form, int32_t index);

// A stored line's text: the name padded to 20 bytes, then "x " and the
// count left (one piece taken) or "X" and the count (a quantity taken).
std::string SectItemLine(const std::string& name, const char* mark, int32_t count);
