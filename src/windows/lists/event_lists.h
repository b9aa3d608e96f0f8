#pragma once
// Short menus that NPCs and server messages put into the list dialog: the
// weapon workshop, the death notice query (which refills the dialog with
// the remembered notices), the five-element elixirs and their conversion,
// the play-time queries, the token effects and the role-deletion notice.
// Each opens a window or sends one short request. Lines are 1-based.
#include <cstdint>

class TMorv_Form;
class Tqel_StageCtrl;
class TNetMsgReader;

void OnWorkshopChosen(TMorv_Form& list, int32_t line);
// The command panel's death notice query: killed or kill notes.
void ShowDeathNoticeMenu();
void OnDeathNoticeChosen(TMorv_Form& list, int32_t line);
void OnElixirChosen(TMorv_Form& list, int32_t line);
// FCallerValue (FContext) holds the carried elixir's number 1..5.
void OnElixirConvertChosen(TMorv_Form& list, int32_t line);
// The command panel's play-time queries: the anti-addiction time or the
// offline study time left.
void ShowPlayTimeMenu();
void OnPlayTimeQueryChosen(TMorv_Form& list, int32_t line);
void OnTokenQueryChosen(TMorv_Form& list, int32_t line);
void OnDeletionNoticeChosen(TMorv_Form& list, int32_t line);

// The date (days since 1899-12-30) the server set for the role's deletion;
// 0 when none is set.
extern double qel_RoleDeletionDate;
// Message 50 sub-code 123: the deletion date; a date other than 0 shows
// the deletion notice. The reader starts at the sub-code byte.
void HandleRoleDeletionNotice(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
