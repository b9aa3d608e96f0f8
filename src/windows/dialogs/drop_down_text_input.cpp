#include "windows/dialogs/drop_down_text_input.h"

#include <utility>

TDropDownTextInputService* qel_DropDownTextInput = nullptr;

bool AskDropDownText(TDropDownKind kind, const std::string& prompt, TDropDownAnswer answer) {
  return qel_DropDownTextInput && qel_DropDownTextInput->Ask(kind, prompt, std::move(answer));
}
