#pragma once
// The guardian gods' choices in the list dialog: offering an item, giving
// flowers, enshrining, calling back and sending a god away (each confirmed
// first), and raising a god's devotion or level with the two charms, whose
// lists are filled here. Each sends one short request.
#include <cstdint>

class TMorv_Form;

constexpr uint16_t kDevotionCharm = 37284, kLevelCharm = 37338;

void ShowGodDevotionList();
void ShowGodLevelList();
void OnGodOfferChosen(TMorv_Form& list, int32_t line);
void OnGodFlowerChosen(TMorv_Form& list, int32_t line);
void OnGodEnshrineChosen(TMorv_Form& list, int32_t line);
void OnGodRecallChosen(TMorv_Form& list, int32_t line);
void OnGodDismissChosen(TMorv_Form& list, int32_t line);
void OnGodDevotionChosen(TMorv_Form& list, int32_t line);
void OnGodLevelChosen(TMorv_Form& list, int32_t line);
void OnGodEnshrineConfirmed(TMorv_Form& list, bool ok, int32_t tag);
void OnGodRecallConfirmed(TMorv_Form& list, bool ok, int32_t tag);
void OnGodDismissConfirmed(TMorv_Form& list, bool ok, int32_t tag);
