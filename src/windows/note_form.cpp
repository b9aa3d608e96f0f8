#include "windows/note_form.h"

Tqel_NoteForm* qel_NoteForm = nullptr;

void Tqel_NoteForm::AddNotice(const std::string& text, uint8_t kind) {
  FNotices.emplace_back(text, kind);
}

void Tqel_NoteForm::NotifyFriendOnline(int32_t roleId, uint8_t state) {
  FFriendStates.emplace_back(roleId, state);
}

bool Tqel_NoteForm::IsAttachedItemLink(const std::string& link) const {
  for (const std::string& l : FAttachedLinks)
    if (l == link) return true;
  return false;
}
