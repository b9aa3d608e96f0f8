#pragma once
// Choice handlers of the list dialog for listed items: crystallising a
// weapon, buying a virtual item with points (with its four category tabs),
// and eliminating items for points; the item pop-up of a hovered line.
// Lines are 1-based, hover indexes 0-based.
#include <cstdint>
#include <string>

class TMorv_Form;

// The item pop-up of line `index` (FCodes, FValues, FGrades) at (210, 80).
void ShowListItemInfo(TMorv_Form& list, int32_t index);
// The item pop-up at (x, y), unless it already shows line `index`.
void ShowItemPopupOfLine(TMorv_Form& list, int32_t index, uint16_t code, uint16_t value, uint8_t grade,
                         int32_t x, int32_t y);

// Rebuilds the virtual exchange list for tab 1..4 from FPackedData's
// 7-byte records (item, count per exchange, points, number left); a
// trailing part record is ignored.
void FillExchangeTab(TMorv_Form& list, int32_t tab);
// The tab 1..4 an item kind belongs to, 0 for none.
int32_t ExchangeTabOfKind(uint8_t kind);

void OnCrystalliseWeaponChosen(TMorv_Form& list, int32_t line);
void OnCrystalliseWeaponConfirmed(TMorv_Form& list, bool ok, int32_t tag);
void OnExchangeItemChosen(TMorv_Form& list, int32_t line);
void OnExchangeItemConfirmed(TMorv_Form& list, bool ok, int32_t tag);
// FCodes holds the held count, FValues the item code.
void OnEliminateItemChosen(TMorv_Form& list, int32_t line);
void OnEliminateQuantity(TMorv_Form& list, bool ok, int32_t number);
