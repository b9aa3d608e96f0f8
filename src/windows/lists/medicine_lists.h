#pragma once
// Line handlers of the list dialog for the medicine box: its two-line menu
// (store or take), and the list of what the box holds, where a left click
// takes one piece, a right click asks how many, and a rested-on line shows
// the item's description. The box itself changes only when the server
// answers; the list shows what is left meanwhile.
#include <cstdint>
#include <string>

class TMorv_Form;

// "1.存放药材" opens the materials window (store), "2.提领药材" lists the
// box unless it is empty.
void MedicineBoxMenuChoice(TMorv_Form& form, int32_t line);
// The box list: FLineTags holds each line's item number.
void TakeOneMedicine(TMorv_Form& form, int32_t line);
void AskMedicineCount(TMorv_Form& form, int32_t line);
// The quantity question's answer, for the dialog's clicked line.
void TakeMedicineCount(TMorv_Form& form, bool ok, int32_t count);
// The hover of the box list (0-based line): the item at its highest grade.
void ShowMedicineItemInfo(TMorv_Form& form, int32_t index);

// A box line: the name padded to 12 bytes, then the mark ("x " or "X") and
// the count.
std::string MedicineLine(const std::string& name, const char* mark, int32_t count);
