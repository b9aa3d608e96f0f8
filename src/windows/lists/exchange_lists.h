#pragma once
// Renaming the character with its item and the entertainment-coin exchange:
// both ask for a value with the tagged prompts of the shared text dialog,
// whose tag says what was asked (the item, the prize line). The list dialog
// shows the exchange table the server sent; a prize is asked for in a
// quantity the points, the free bag places and the load allow.
#include <cstdint>
#include <string>

class TMorv_Form;

constexpr uint16_t kRenameItem = 37750;

// Item use of the renaming item: asks the new name.
void AskRename();
// The tagged answer of the renaming prompt (OK only).
void OnRenameConfirmed(bool ok, const std::string& text, uint16_t tag);

// Fills and shows the exchange list from the received table.
void ShowCoinExchangeList();
void OnExchangePrizeChosen(TMorv_Form& list, int32_t line);
// The tagged answer of the quantity prompt; the tag is the prize line.
void OnExchangeCountEntered(bool ok, int32_t count, uint16_t tag);
