#pragma once
// Line handlers of the list-choice dialog for numbered prompts: the prize
// items, the weapon class and the martial art a "burst" attribute goes
// with. Each asks first and, on OK, sends its raw request (code 49, a
// sub-code and little-endian fields). Each handler gets the 1-based line.
#include <cstdint>

class TMorv_Form;

// The prize's item (two choices): request 49/50 with the prize, then 49/52
// with the choice.
void ConfirmPrizeItem(TMorv_Form& form, int32_t line);
// The same in the second prize list, whose prize is always 1.
void ConfirmPrizeItem2(TMorv_Form& form, int32_t line);
// One of six weapon classes: request 49/53 with the class.
void ConfirmWeaponClass(TMorv_Form& form, int32_t line);
// The art for a burst attribute: 49/54 (attribute 11) and 49/56 with the
// art and the weapon in FContext.
void ConfirmBurstArt(TMorv_Form& form, int32_t line);
// The art for a burst slot: 49/116 with the art and the weapon.
void ConfirmBurstArtSlot(TMorv_Form& form, int32_t line);

// The prize list (ten prizes): on OK a top-three player goes on to the
// prize's second step (prompt 4), anyone else gets request 49/50.
void ConfirmPrize(TMorv_Form& form, int32_t line);
void PrizeConfirmed(int32_t tag);
// The pet-merchant scroll's Q-pet menu (six actions, the tag line + 30):
// each uses one of the scroll's uses only once its own tests pass.
void ConfirmPetMenu(TMorv_Form& form, int32_t line);
void PetMenuConfirmed(TMorv_Form& form, int32_t tag);
// "更改外号及名称": 1 a new nickname, 2 a new name (not on the reconnect
// link).
void NicknameMenuChoice(TMorv_Form& form, int32_t line);
// The attribute to forget: request 49/118 with the worn weapon's second
// word and the attribute (FLineTags), the name in FLineData.
void ConfirmForgetAttribute(TMorv_Form& form, int32_t line);
