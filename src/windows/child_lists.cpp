#include "windows/child_lists.h"

#include <cstdio>

#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/morv_form.h"
#include "windows/note_form.h"

namespace {
constexpr uint8_t kGuardianSub = 4, kFetchChildSub = 7;
constexpr size_t kShopNameBytes = 20;
}  // namespace

std::string ChildShopLine(const std::string& line, int32_t count) {
  std::string name = line.substr(0, kShopNameBytes);
  name.resize(kShopNameBytes, ' ');
  char field[16];
  std::snprintf(field, sizeof field, "%10d", count);
  return name + field;
}

void GuardianChoice(TMorv_Form&, int32_t line) {
  if (line < 1 || line > 3 || !qel_MsgSender) return;
  qel_MsgSender->SendChildRequest(kGuardianSub, std::string(1, static_cast<char>(line)));
}

void FetchChild(TMorv_Form& form, int32_t line) {
  if (line < 1 || static_cast<size_t>(line) > form.FLines.size()) return;
  const size_t i = static_cast<size_t>(line - 1);
  if (i < form.FLineData.size() && form.FLineData[i] == "1") {
    if (qel_NoteForm) qel_NoteForm->AddNotice(form.FLines[i] + plat::Utf8ToGbk("已被接回"), 0);
    return;
  }
  if (i >= form.FLineTags.size() || !qel_MsgSender) return;
  qel_MsgSender->SendChildRequest(kFetchChildSub,
                                  PackInt16(static_cast<int16_t>(form.FLineTags[i])));
}

void ClearBuyCounts(TMorv_Form& form) {
  for (std::string& line : form.FLines) line = ChildShopLine(line, 0);
}
