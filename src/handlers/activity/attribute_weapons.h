#pragma once
// The attribute weapons of message 50: the server fills the stage's two
// weapon tables (the four growth-weapon slots, two of them the own
// character's, and the forty attribute-weapon slots, twenty of them his),
// updates the worn weapon's values, takes weapons out and answers an
// attribute setting. The status window, the item lists and the prompts
// read the tables back.
#include <cstdint>
#include <string>

#include "world/rules/rules_host.h"

class TClientRegistry;

// Adds the attribute-weapon sub-codes of message 50.
void RegisterAttributeWeapons(TClientRegistry& registry);

// Fills the named fields of a record from its bytes (24 in the own
// weapons' table, 25 in the attribute items').
void DecodeWeaponRecord(TAttributeTable table, TWeaponAttributeRecord& record);

// The prompt for the burst attribute's martial art: among records 1..40
// the first that is the worn weapon (item code and value); when one of
// its attributes is the burst and no art is paired with it, the list of
// arts opens for it.
void OfferBurstSkillChoice();

// The attribute items among records 1..20 (those with an item code); a
// further one is refused at 20.
uint8_t CountWeaponRecords();
