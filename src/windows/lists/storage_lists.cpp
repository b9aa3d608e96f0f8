#include "windows/lists/storage_lists.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "foundation/tables/item_table.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/items/item_choice_lists.h"
#include "windows/lists/message_lists.h"
#include "windows/social_windows_service.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

constexpr uint8_t kSectItemTakeSub = 18;
constexpr uint8_t kSectItemListSub = 19;
constexpr uint8_t kHundredBagSub = 175;

struct TStoredItem {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
};

// "item@value@grade" as the list builder writes it; missing parts are 0.
TStoredItem ParseStoredItem(const std::string& data) {
  TStoredItem item;
  long parts[3] = {0, 0, 0};
  size_t start = 0;
  for (int i = 0; i < 3 && start <= data.size(); ++i) {
    const size_t at = data.find('@', start);
    parts[i] = std::strtol(data.substr(start, at - start).c_str(), nullptr, 10);
    if (at == std::string::npos) break;
    start = at + 1;
  }
  item.Code = static_cast<uint16_t>(parts[0]);
  item.Value = static_cast<uint16_t>(parts[1]);
  item.Grade = static_cast<uint8_t>(parts[2]);
  return item;
}

std::string StoredItemName(uint16_t code) {
  uint16_t index = 0;
  return GetItemRecord(code, index).Name.Text();
}

bool ValidLine(const TMorv_Form& form, int32_t line) {
  return line >= 1 && static_cast<size_t>(line) <= form.FLines.size() &&
         static_cast<size_t>(line) <= form.FLineTags.size() &&
         static_cast<size_t>(line) <= form.FLineData.size();
}

// Takes n pieces of the line: the whole stock removes the line, otherwise
// it shows what is left; the server is asked for the pieces.
void TakeSectPieces(TMorv_Form& form, int32_t line, int32_t n, const char* mark) {
  const size_t i = static_cast<size_t>(line - 1);
  const TStoredItem item = ParseStoredItem(form.FLineData[i]);
  const int32_t count = form.FLineTags[i];
  if (n >= count) {
    form.FLines.erase(form.FLines.begin() + static_cast<std::ptrdiff_t>(i));
    form.FLineTags.erase(form.FLineTags.begin() + static_cast<std::ptrdiff_t>(i));
    form.FLineData.erase(form.FLineData.begin() + static_cast<std::ptrdiff_t>(i));
    if (form.FScrollBar) {
      if (form.FScrollBar->Position > 0) --form.FScrollBar->Position;
      form.FScrollBar->SetItemCount(static_cast<int32_t>(form.FLines.size()));
    }
  } else {
    form.FLineTags[i] = count - n;
    form.FLines[i] = SectItemLine(StoredItemName(item.Code), mark, count - n);
  }
  std::string payload = PackInt16(item.Code) + PackInt16(item.Value);
  payload += static_cast<char>(item.Grade);
  payload += PackInt16(static_cast<int16_t>(std::min(n, count)));
  if (qel_MsgSender) qel_MsgSender->SendFactionRequest(kSectItemTakeSub, payload);
}

// After a quantity question the list takes the input again.
void BackToList(TMorv_Form& form) {
  if (qel_MenuHandler) qel_MenuHandler->SetModal(true, &form);
  form.FHighlight = true;
}

}  // namespace

std::string SectItemLine(const std::string& name, const char* mark, int32_t count) {
  char padded[64];
  std::snprintf(padded, sizeof padded, "%-20s", name.c_str());
  return padded + std::string(mark) + std::to_string(count);
}

void SectItemMenuChoice(TMorv_Form&, int32_t line) {
  if (line == 1) {
    if (qel_SocialWindowsService) qel_SocialWindowsService->OpenSectItemDeposit();
    return;
  }
  if (line == 2 && qel_MsgSender) qel_MsgSender->SendFactionRequest(kSectItemListSub, {});
}

void TakeOneSectItem(TMorv_Form& form, int32_t line) {
  if (!ValidLine(form, line) || form.FLineTags[static_cast<size_t>(line - 1)] <= 0) return;
  TakeSectPieces(form, line, 1, "x ");
}

void AskSectItemCount(TMorv_Form& form, int32_t line) {
  if (!ValidLine(form, line) || !qel_TextInputForm) return;
  const size_t i = static_cast<size_t>(line - 1);
  const TStoredItem item = ParseStoredItem(form.FLineData[i]);
  const int32_t count = form.FLineTags[i];
  form.FClickedLine = line;
  form.FHighlight = false;
  const std::string prompt = plat::Utf8ToGbk("请输入要提领「") + StoredItemName(item.Code) +
                             plat::Utf8ToGbk("」的数量") + "(1.." + std::to_string(count) + ")";
  TMorv_Form* target = &form;
  qel_TextInputForm->AskNumber(prompt, count,
                               [target](bool ok, int32_t n) { TakeSectItemCount(*target, ok, n); });
}

void TakeSectItemCount(TMorv_Form& form, bool ok, int32_t count) {
  const int32_t line = form.FClickedLine;
  if (ok && count > 0 && ValidLine(form, line)) {
    const int32_t stored = form.FLineTags[static_cast<size_t>(line - 1)];
    if (stored > 0) TakeSectPieces(form, line, std::min(count, stored), "X");
  }
  BackToList(form);
}

void OpenHundredBagMenu() {
  FillChoiceListByMessage(255, 121, {});
}

uint8_t qel_HundredBagMode = 2;

void HundredBagChoice(TMorv_Form& form, int32_t line) {
  form.FContext = line == 1 ? 1 : 2;
  qel_HundredBagMode = line == 1 ? 1 : 2;
  if (qel_MsgSender) qel_MsgSender->SendCode152(kHundredBagSub);
}

void ShowLineItemInfo(TMorv_Form& form, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= form.FLineData.size()) return;
  const TStoredItem item = ParseStoredItem(form.FLineData[static_cast<size_t>(index)]);
  ShowItemPopupOfLine(form, index, item.Code, item.Value, item.Grade, 210, 80);
}
