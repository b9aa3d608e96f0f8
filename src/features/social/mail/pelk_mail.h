#pragma once
// The mail controller: what the server's mailbox list (message 62) and
// letters (message 70) carry, one entry a letter in parallel lists. The
// client keeps no mail of its own: each message replaces the controller's
// entries. Two controllers live while their windows do: the mailbox list
// (Pelk_MailList, freed with the mailbox window) and the letters
// (Pelk_Letters, freed with the read window).
//
// Also the mail bird's state as the mail windows keep it: the mode byte
// (MailState) and the all-read flag live on the control bar's bird.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TPelk_Mail {
 public:
  // Letter numbers travel as one byte: a list holds at most 256 entries,
  // the rest of a longer body is left unread.
  static constexpr int32_t kMaxEntries = 256;
  static constexpr size_t kSubjectBytes = 30;

  // Takes one mailbox entry (name length, name, read flag, 30-byte
  // subject) from the front of body. A body that ends early keeps what was
  // read: read flag 0, the subject as far as it goes.
  void AddListEntry(std::string_view& body);
  // Takes one letter (name length, name, length L of subject and text,
  // subject, L - 30 text bytes) from the front of body. False, with
  // nothing taken or added, when the body ends before L.
  bool AddLetter(std::string_view& body);
  // Removes entry n (0-based); the later ones move up.
  void DeleteEntry(int32_t n);
  void Clear();

  std::vector<std::string> Senders;
  std::vector<std::string> Subjects;
  std::vector<std::string> Bodies;
  std::vector<uint8_t> ReadFlags;
  int32_t Count = 0;
};

extern TPelk_Mail* Pelk_MailList;
extern TPelk_Mail* Pelk_Letters;
// Each made on first use; freed (and the global cleared) by its window.
TPelk_Mail& MailListController();
TPelk_Mail& LettersController();
void FreeMailList();
void FreeLetters();

// The bird's mode byte: 0 idle, 1 mailbox shown, 2 letter shown, 3
// composing. Without a control bar the state reads 0 and is not kept.
enum : uint8_t { kMailIdle = 0, kMailboxShown = 1, kLetterShown = 2, kMailComposing = 3 };
uint8_t MailState();
void SetMailState(uint8_t state);
void SetMailAllRead(bool allRead);
