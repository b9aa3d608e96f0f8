#include "windows/shared_dialogs.h"

#include "app/app_log.h"

#include <utility>

Tqel_MessageForm* qel_MessageForm = nullptr;
Tqel_TextInputForm* qel_TextInputForm = nullptr;
Tqel_OKCancelForm* qel_OKCancelForm = nullptr;
TMorv_OKCancelForm* qel_MorvOKCancelForm = nullptr;

// A global never outlives its window.
Tqel_MessageForm::~Tqel_MessageForm() {
  if (qel_MessageForm == this) qel_MessageForm = nullptr;
}
Tqel_TextInputForm::~Tqel_TextInputForm() {
  if (qel_TextInputForm == this) qel_TextInputForm = nullptr;
}
Tqel_OKCancelForm::~Tqel_OKCancelForm() {
  if (qel_OKCancelForm == this) qel_OKCancelForm = nullptr;
}
TMorv_OKCancelForm::~TMorv_OKCancelForm() {
  if (qel_MorvOKCancelForm == this) qel_MorvOKCancelForm = nullptr;
}

Tqel_MessageForm& SharedMessageForm() {
  if (qel_MessageForm) return *qel_MessageForm;
  static Tqel_MessageForm early;
  return early;
}

void Tqel_MessageForm::ShowTextThen(const std::string& text, std::function<void()> onClose) {
  FShowing = true;
  FText = text;
  FOnClose = std::move(onClose);
  FOnAnswer = nullptr;
  WriteLogLine("message: " + text);
}

void Tqel_MessageForm::Close() {
  if (!FShowing) return;
  FShowing = false;
  // The action may show the next message, so it is taken out first.
  auto action = std::move(FOnClose);
  FOnClose = nullptr;
  if (action) action();
}

void Tqel_MessageForm::AskText(const std::string& prompt,
                               std::function<void(bool, const std::string&)> onAnswer) {
  FShowing = true;
  FText = prompt;
  FOnClose = nullptr;
  FOnAnswer = std::move(onAnswer);
}

void Tqel_MessageForm::Answer(bool ok, const std::string& text) {
  if (!FShowing) return;
  FShowing = false;
  auto action = std::move(FOnAnswer);
  FOnAnswer = nullptr;
  if (action) action(ok, text);
}

void Tqel_MessageForm::Clear() {
  FShowing = false;
  FText.clear();
  FOnClose = nullptr;
  FOnAnswer = nullptr;
}
