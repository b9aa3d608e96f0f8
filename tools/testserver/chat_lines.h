#pragma once
// The chat lines the test server sends after a role enters the game: lines
// that need no online sender, from a GM id (one naming a sample item by an
// item link) and on the immortal channel; and the mail notice that follows.
#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

// The sample item the GM line links to (精钢刀 of the sample item table).
constexpr uint16_t kChatLinkItem = 11001;
constexpr int32_t kChatGmId = 100;
constexpr int32_t kChatImmortalSender = 20001;

// Message 4 bodies: kind, sender id, link block, text (GBK).
std::vector<std::string> GreetingChatBodies();

// The mail notice after entry: a letter from a townsman waits unread.
constexpr int32_t kTownMailSender = 30001;
// Message 63: the sender's id and a state byte.
std::string MailNoticeBody(int32_t sender, uint8_t state);

}  // namespace testserver
