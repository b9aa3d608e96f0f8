#pragma once
// Short menus that NPCs and server messages put into the list dialog: the
// weapon workshop, the death notice query (which refills the dialog with
// the remembered notices), the five-element elixirs and their conversion,
// the play-time queries, the token effects and the role-deletion notice.
// Each opens a window or sends one short request. Lines are 1-based.
#include <cstdint>

class TMorv_Form;

void OnWorkshopChosen(TMorv_Form& list, int32_t line);
void OnDeathNoticeChosen(TMorv_Form& list, int32_t line);
void OnElixirChosen(TMorv_Form& list, int32_t line);
// FCallerValue (FContext) holds the carried elixir's number 1..5.
void OnElixirConvertChosen(TMorv_Form& list, int32_t line);
void OnPlayTimeQueryChosen(TMorv_Form& list, int32_t line);
void OnTokenQueryChosen(TMorv_Form& list, int32_t line);
void OnDeletionNoticeChosen(TMorv_Form& list, int32_t line);
