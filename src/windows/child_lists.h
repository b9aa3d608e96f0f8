#pragma once
// Line handlers of the list-choice dialog for the family menus that need
// nothing of the child who follows the player: the guardian choice, the
// children to fetch, and the child shop's cancel. Each gets the 1-based
// line; every request is a child request (code 164).
#include <cstdint>
#include <string>

class TMorv_Form;

// "设定监护人": child request 4 with the line (1 father, 2 mother, 3 system).
void GuardianChoice(TMorv_Form& form, int32_t line);
// The children list: a child fetched already (FLineData "1") is named in a
// notice; else child request 7 with its id (FLineTags).
void FetchChild(TMorv_Form& form, int32_t line);
// The child shop's cancel: every line keeps its item name (20 bytes) and
// its count to buy goes back to 0.
void ClearBuyCounts(TMorv_Form& form);
// A shop line: the name in 20 bytes, then the count right-aligned in 10.
std::string ChildShopLine(const std::string& line, int32_t count);
