#include "features/economy/amount_entry.h"

#include <climits>
#include <memory>

#include "gui/text/qel_editor.h"
#include "windows/dialogs/shared_dialogs.h"

int32_t ParseAmount(const std::string& text) {
  if (text.empty()) return -1;
  int64_t value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return -1;
    value = value * 10 + (ch - '0');
    if (value > INT32_MAX) value = INT32_MAX;
  }
  return static_cast<int32_t>(value);
}

void AskAmount(const std::string& prompt, std::function<void(bool, int32_t)> answer) {
  Tqel_TextInputForm* dialog = qel_TextInputForm;
  if (!dialog) return;
  // The length the editor had goes back once this question is answered; it
  // is read after the ask, which answers an open question (and so restores
  // its length) first.
  auto length = std::make_shared<int32_t>(0);
  dialog->AskNumber(prompt, 0, [dialog, length, answer = std::move(answer)](bool ok, int32_t) {
    // The editor still holds what was typed; the next ask clears it.
    const int32_t amount = ok ? ParseAmount(dialog->FEditor->Text) : -1;
    dialog->FEditor->SetMaxLength(*length);
    answer(ok, amount);
  });
  *length = dialog->FEditor->MaxLength;
  dialog->FEditor->SetMaxLength(kAmountDigits);
}
