#pragma once
// The server's side of the mail: a mailbox kept per connection, seeded at
// the first mail request with three letters (a townsman's, the system's
// and customer service's), listed by the mail bird's request (56 answered
// with 62), read by number (58 with 70, the letter then read), deleted by
// numbers (66). Letters sent are answered with message 26: 55 with result
// 3 and the names (8 for a name the town does not know), 199 sub 3 with 3
// and customer service. The organisation's mass mail: 84 with its cost
// (152 sub 1), 85 with how many members it reached (152 sub 3).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

struct TMailLetter {
  std::string Sender;   // GBK
  std::string Subject;  // 30 bytes, padded
  std::string Text;
  bool Read = false;
};

struct TMailboxState {
  bool Seeded = false;
  bool Invited = false;  // the smith's invitation went out
  std::vector<TMailLetter> Letters;
};

// The three letters of the sample mailbox, the town's smith's first (the
// sender of the mail notice after the entry).
std::vector<TMailLetter> SampleMailbox();
// The organisation the sample role belongs to: what a mass mail costs and
// how many members it reaches.
constexpr uint32_t kOrgMassMailCost = 1500;
constexpr uint32_t kOrgMembers = 15;
// A recipient the town does not know.
inline constexpr const char* kUnknownRecipient = "nobody";

using TMailMessages = std::vector<std::pair<uint8_t, std::string>>;

bool IsMailRequest(const std::string& body);
TMailMessages MailAnswer(const std::string& body, TMailboxState& state);

// Bodies of messages 62 and 70 for letters.
std::string MailListBody(const std::vector<TMailLetter>& letters);
std::string LetterBody(const TMailLetter& letter);

}  // namespace testserver
