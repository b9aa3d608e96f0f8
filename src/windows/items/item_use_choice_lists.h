#pragma once
// Choice handlers of the list dialog for lists that using an item opens:
// the equipment a weapon part goes into, the skill a skill book raises,
// the attribute of the worn ancient weapon, the carried item of a class an
// exchange stone takes, the products of an exchange item, and the hover
// text of the attribute-point list. Lines are 1-based, hover indexes
// 0-based; each list ends in one request.
//
// The dialog's item entries 0..499 are its line items (the equipment
// list), entries 500..799 its hover items (the class-item list).
#include <cstdint>

class TMorv_Form;

// --- the equipment list (items 37159..37161; FCallerValue the item)
// The item pop-up of entry `index` at (210, 80), unless it shows already.
void ShowEquipTargetInfo(TMorv_Form& list, int32_t index);
void OnEquipTargetChosen(TMorv_Form& list, int32_t line);
void OnEquipTargetConfirmed(TMorv_Form& list, bool ok, int32_t tag);

// --- the skill lists (items 28299..28305)
void OnSkillChosen(TMorv_Form& list, int32_t line);
void OnSkillConfirmed(TMorv_Form& list, bool ok, int32_t tag);

// --- the worn ancient weapon's two attributes (item 44097); the list
// stays open while a choice is refused.
void OnWeaponAttributeChosen(TMorv_Form& list, int32_t line);

// --- the carried items of one class (item 37300)
void ArmClassItemInfo(TMorv_Form& list, int32_t index);
void OnClassItemChosen(TMorv_Form& list, int32_t line);

// --- the products of an exchange item
// Lists the item's products ("name" x count) and shows the list in `mode`.
void ShowExchangeProducts(TMorv_Form& list, uint8_t mode, uint16_t item);
void OnExchangeProductChosen(TMorv_Form& list, int32_t line);

// --- the attribute-point list: the description of hovered line 0..6,
// drawn on the frame it is hovered.
void DrawAttributePointInfo(int32_t index);
