#pragma once
// Choice handlers of the list dialog for rewards and destinations: the
// treasure's three and six rewards, the poke-a-prize grand prize, the
// island voyage, the training puppets and the advanced tool groups a
// voucher is exchanged for. Each asks first and sends its request on OK,
// then empties the dialog's names. Lines are 1-based.
#include <cstdint>
#include <string>

class TMorv_Form;

void OnRebirthRewardChosen(TMorv_Form& list, int32_t line);
void OnRebirthRewardConfirmed(TMorv_Form& list, bool ok, int32_t tag);
void OnTreasureRewardChosen(TMorv_Form& list, int32_t line);
void OnTreasureRewardConfirmed(TMorv_Form& list, bool ok, int32_t tag);
void OnPokeGrandPrizeChosen(TMorv_Form& list, int32_t line);
void OnPokeGrandPrizeConfirmed(TMorv_Form& list, bool ok, int32_t tag);
void OnIslandChosen(TMorv_Form& list, int32_t line);
void OnIslandConfirmed(TMorv_Form& list, bool ok, int32_t tag);
// FCallerValue holds the puppet item's bag entry (-1: none).
void OnPuppetChosen(TMorv_Form& list, int32_t line);
void OnPuppetConfirmed(TMorv_Form& list, bool ok, int32_t tag);
void OnToolGroupChosen(TMorv_Form& list, int32_t line);
void OnToolGroupConfirmed(TMorv_Form& list, bool ok, int32_t tag);
// The hover of the tool-group list (index 0-based): the group's items
// drawn beside the list.
void DrawToolGroupItems(TMorv_Form& list, int32_t index);
// The item names of tool group 1..27 joined by ",".
std::string ToolGroupItemNames(int32_t group);
// The end of the guessing game's timed cursor: the guess was wrong, and
// the own character is shown in the figure it named.
void OnGuessTimeUp(uint32_t elapsedMs, int32_t figure);
