#include "features/social/mail/pelk_mail.h"

#include <algorithm>

#include "windows/hud/bird_button.h"
#include "windows/hud/control_form.h"

TPelk_Mail* Pelk_MailList = nullptr;
TPelk_Mail* Pelk_Letters = nullptr;

namespace {

// Up to n bytes from the front of body, taken off it.
std::string Take(std::string_view& body, size_t n) {
  n = std::min(n, body.size());
  std::string out(body.substr(0, n));
  body.remove_prefix(n);
  return out;
}

Tqel_BirdButton* Bird() {
  return qel_ControlForm ? qel_ControlForm->FMailBird : nullptr;
}

}  // namespace

void TPelk_Mail::AddListEntry(std::string_view& body) {
  if (body.empty()) return;
  const size_t n = static_cast<uint8_t>(body[0]);
  body.remove_prefix(1);
  std::string sender = Take(body, n);
  uint8_t read = 0;
  if (!body.empty()) {
    read = static_cast<uint8_t>(body[0]);
    body.remove_prefix(1);
    if (read == 0) SetMailAllRead(false);
  }
  std::string subject = Take(body, kSubjectBytes);
  Senders.push_back(std::move(sender));
  ReadFlags.push_back(read);
  Subjects.push_back(std::move(subject));
  ++Count;
}

bool TPelk_Mail::AddLetter(std::string_view& body) {
  if (body.empty()) return false;
  const size_t n = static_cast<uint8_t>(body[0]);
  if (body.size() < n + 2) return false;
  body.remove_prefix(1);
  std::string sender = Take(body, n);
  const size_t length = static_cast<uint8_t>(body[0]);
  body.remove_prefix(1);
  // The subject is always the 30 bytes after L; the next letter starts L
  // bytes after it, so a letter with L below 30 has no text.
  std::string_view letter = body.substr(0, std::min(body.size(), std::max(length, kSubjectBytes)));
  std::string subject = Take(letter, kSubjectBytes);
  std::string text = length > kSubjectBytes ? Take(letter, length - kSubjectBytes) : std::string();
  body.remove_prefix(std::min(length, body.size()));
  Senders.push_back(std::move(sender));
  Subjects.push_back(std::move(subject));
  Bodies.push_back(std::move(text));
  ++Count;
  return true;
}

void TPelk_Mail::DeleteEntry(int32_t n) {
  if (n < 0 || n >= Count) return;
  const auto at = static_cast<size_t>(n);
  if (at < Senders.size()) Senders.erase(Senders.begin() + static_cast<std::ptrdiff_t>(at));
  if (at < Subjects.size()) Subjects.erase(Subjects.begin() + static_cast<std::ptrdiff_t>(at));
  if (at < ReadFlags.size()) ReadFlags.erase(ReadFlags.begin() + static_cast<std::ptrdiff_t>(at));
  if (at < Bodies.size()) Bodies.erase(Bodies.begin() + static_cast<std::ptrdiff_t>(at));
  --Count;
}

void TPelk_Mail::Clear() {
  Senders.clear();
  Subjects.clear();
  Bodies.clear();
  ReadFlags.clear();
  Count = 0;
}

TPelk_Mail& MailListController() {
  if (!Pelk_MailList) Pelk_MailList = new TPelk_Mail();
  return *Pelk_MailList;
}

TPelk_Mail& LettersController() {
  if (!Pelk_Letters) Pelk_Letters = new TPelk_Mail();
  return *Pelk_Letters;
}

void FreeMailList() {
  delete Pelk_MailList;
  Pelk_MailList = nullptr;
}

void FreeLetters() {
  delete Pelk_Letters;
  Pelk_Letters = nullptr;
}

uint8_t MailState() {
  const Tqel_BirdButton* bird = Bird();
  return bird ? bird->FMailWindowState : uint8_t{kMailIdle};
}

void SetMailState(uint8_t state) {
  if (Tqel_BirdButton* bird = Bird()) bird->FMailWindowState = state;
}

void SetMailAllRead(bool allRead) {
  if (Tqel_BirdButton* bird = Bird()) bird->FAllRead = allRead ? 1 : 0;
}
