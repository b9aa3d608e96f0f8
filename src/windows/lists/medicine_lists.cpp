#include "windows/lists/medicine_lists.h"

#include <algorithm>
#include <cstdio>

#include "foundation/tables/item_table.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "windows/chat/note_form.h"
#include "windows/items/item_choice_lists.h"
#include "windows/lists/list_choice_support.h"
#include "windows/lists/message_lists.h"
#include "windows/dialogs/morv_form.h"
#include "windows/social_windows_service.h"
#include "world/role/role.h"

namespace lc = listchoice;

namespace {

constexpr uint8_t kTakeMedicineSub = 153;
constexpr int32_t kInfoRight = 440, kInfoDown = 200;

// The box's count of the line's item; -1 when the line or the item is gone.
int32_t BoxCountOfLine(const TMorv_Form& form, int32_t line) {
  if (line < 1 || static_cast<size_t>(line) > form.FLines.size() || !qel_Role1) return -1;
  const auto code = static_cast<uint16_t>(lc::Code(form, line - 1));
  return qel_Role1->GetChestCount(code);
}

void RemoveMedicineLine(TMorv_Form& form, int32_t line) {
  const auto i = static_cast<std::ptrdiff_t>(line - 1);
  form.FLines.erase(form.FLines.begin() + i);
  if (static_cast<size_t>(i) < form.FLineX.size()) form.FLineX.erase(form.FLineX.begin() + i);
  if (static_cast<size_t>(i) < form.FLineObjects.size())
    form.FLineObjects.erase(form.FLineObjects.begin() + i);
  if (static_cast<size_t>(i) < form.FLineTags.size())
    form.FLineTags.erase(form.FLineTags.begin() + i);
  if (form.FScrollBar) {
    if (form.FScrollBar->Position > 0) --form.FScrollBar->Position;
    form.FScrollBar->SetItemCount(static_cast<int32_t>(form.FLines.size()));
  }
}

// Takes n of the line's item (n at most the box count): all of them remove
// the line, fewer rewrite it with what the box will keep.
void TakeMedicine(TMorv_Form& form, int32_t line, int32_t n, int32_t inBox, const char* mark) {
  const auto code = static_cast<uint16_t>(lc::Code(form, line - 1));
  if (n >= inBox)
    RemoveMedicineLine(form, line);
  else
    form.FLines[static_cast<size_t>(line - 1)] =
        MedicineLine(GetItemRecord(code).Name.Text(), mark, inBox - n);
  if (qel_MsgSender)
    qel_MsgSender->SendCode152(kTakeMedicineSub,
                               PackInt16(static_cast<int16_t>(code)) +
                                   PackInt16(static_cast<int16_t>(std::min(n, inBox))));
}

}  // namespace

std::string MedicineLine(const std::string& name, const char* mark, int32_t count) {
  char padded[64];
  std::snprintf(padded, sizeof padded, "%-12s", name.c_str());
  return padded + std::string(mark) + std::to_string(count);
}

void MedicineBoxMenuChoice(TMorv_Form&, int32_t line) {
  if (line == 1) {
    if (qel_SocialWindowsService) qel_SocialWindowsService->OpenMedicineStore();
    return;
  }
  if (line != 2) return;
  if (!qel_Role1 || qel_Role1->IsChestEmpty()) {
    TellPlayerUtf8("药箱是空的");
    return;
  }
  FillChoiceListByMessage(255, 103, {});
}

void TakeOneMedicine(TMorv_Form& form, int32_t line) {
  const int32_t inBox = BoxCountOfLine(form, line);
  if (inBox <= 0) return;
  TakeMedicine(form, line, 1, inBox, "x ");
}

void AskMedicineCount(TMorv_Form& form, int32_t line) {
  const int32_t inBox = BoxCountOfLine(form, line);
  if (inBox <= 0 || !qel_TextInputForm) return;
  const auto code = static_cast<uint16_t>(lc::Code(form, line - 1));
  form.FClickedLine = line;
  form.FHighlight = false;
  const std::string prompt = lc::Gbk("请输入要提领「") + GetItemRecord(code).Name.Text() +
                             lc::Gbk("」的数量") + "(1.." + std::to_string(inBox) + ")";
  TMorv_Form* list = &form;
  qel_TextInputForm->AskNumber(prompt, inBox,
                               [list](bool ok, int32_t n) { TakeMedicineCount(*list, ok, n); });
}

void TakeMedicineCount(TMorv_Form& form, bool ok, int32_t count) {
  const int32_t line = form.FClickedLine;
  const int32_t inBox = BoxCountOfLine(form, line);
  if (ok && inBox > 0 && count > 0) TakeMedicine(form, line, std::min(count, inBox), inBox, "X");
  // Whatever the answer, the list takes the input again.
  if (qel_MenuHandler) qel_MenuHandler->SetModal(true, &form);
  form.FHighlight = true;
}

void ShowMedicineItemInfo(TMorv_Form& form, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= form.FLines.size()) return;
  const auto code = static_cast<uint16_t>(lc::Code(form, index));
  ShowItemPopupOfLine(form, index, code, 0, GetItemRecord(code).StandardGrade,
                   form.Left + kInfoRight, form.Top + kInfoDown);
}
