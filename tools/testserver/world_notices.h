#pragma once
// What the test server says after an entry into the game besides the town:
// the three kinds of server notice, a sale line, the players-online and
// friends-online lists, eight announcements for the second message box,
// whispers from the two listed players, a flower between them, and the
// link probes of chat, steps and places, each once. The client answers
// each probe with a fixed reply and shows none.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

// Players the lists announce (not in view: they are only listed).
constexpr int32_t kListedPlayerId = 30101;
constexpr int32_t kFriendOnlineId = 30102;
// The flower chat line's kind and its words (UTF-8): the first listed
// player sends the second a flower.
constexpr uint8_t kChatFlowerKind = 11;
inline constexpr const char* kFlowerWords = "花好月圆";

// The daily notice, the kill note and the system message with the server's
// clock, as the client shows them.
std::string DailyNoticeText();
std::string KillNoteText();
std::string ServerClockNoticeText();

// (code, body) in the order they are sent.
std::vector<std::pair<uint8_t, std::string>> WorldNoticeMessages();
// The eight announcements of the second message box among them (message 20,
// types 5..12), which the demo's server also sends once more later on.
std::vector<std::pair<uint8_t, std::string>> AnnouncementMessages();

}  // namespace testserver
