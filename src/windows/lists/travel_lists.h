#pragma once
// Choice handlers of the list dialog for remembered places: the travel
// item's menu, the lightness art's menu and the memory-point lists of
// remembering and travelling. Lines are 1-based.
#include <cstdint>
#include <string>

class TMorv_Form;

void OnPlaceArtChoice(TMorv_Form& list, int32_t line);
// FNames' first entry holds the memory-point records (6 bytes each: map,
// x, y as little-endian words).
void OnLightnessArtMenuChoice(TMorv_Form& list, int32_t line);
void OnRememberSlotChosen(TMorv_Form& list, int32_t line);
void OnRememberSlotConfirmed(TMorv_Form& list, bool ok, int32_t tag);
void OnTravelSlotChosen(TMorv_Form& list, int32_t line);
// The memory-point list: data is the purpose byte (2 remember, 3 travel)
// and then the records.
void OpenMemoryPointList(const std::string& data);

#include "windows/items/item_use.h"

namespace useaction {
// Item 58118: the menu "乾坤诀" (remember this place, or travel).
TUseFlow PlaceMemoryMenu(TItemUse& u);
// Items 58117 and 48022: the place prompt of the teleport scrolls.
TUseFlow TravelScroll(TItemUse& u);
}  // namespace useaction
