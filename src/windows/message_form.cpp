#include "windows/message_form.h"

#include <utility>

#include "app/app_log.h"

Tqel_MessageForm& qel_MessageForm() {
  static Tqel_MessageForm form;
  return form;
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
