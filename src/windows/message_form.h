#pragma once
// The shared modal message box, as far as the login road uses it: one text
// with the action that runs when the player closes it. The window itself
// (drawing, the OK button, the text-input variant) is built with the core
// windows; until then the text is kept here, written to the log, and Close
// stands in for the OK press.
#include <functional>
#include <string>

class Tqel_MessageForm {
 public:
  // Shows text (GBK); onClose runs once when the box is closed.
  void ShowTextThen(const std::string& text, std::function<void()> onClose);
  // The OK press: hides the box and runs its close action.
  void Close();
  // The text-input variant: the prompt and the answer's callback
  // (ok, typed text).
  void AskText(const std::string& prompt, std::function<void(bool, const std::string&)> onAnswer);
  void Answer(bool ok, const std::string& text);

  bool FShowing = false;
  std::string FText;
  std::function<void()> FOnClose;
  std::function<void(bool, const std::string&)> FOnAnswer;
};

// The one message box; it lives for the whole run.
Tqel_MessageForm& qel_MessageForm();
