#pragma once
// The event messages the test server sends and answers: a list prompt
// pushed by the claim-list message (169/151), begging's items (178), the
// maze sections reached (169/98), the quiz's questions, judgements and
// summary (50/12, 13, 14) and the score (50/15), and the small lists of
// 115, 121 and 144.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

using TEventMessages = std::vector<std::pair<uint8_t, std::string>>;

// The maze map and the greeting card the beggar is given.
inline constexpr uint16_t kBeggedMazeMap = 41004, kBeggedCard = 37125;
// The quiz of the demo: its questions (UTF-8) and the right answer 1..4.
struct TSampleQuestion {
  const char* Question;
  const char* Answers[4];
  uint8_t Right;
};
inline constexpr TSampleQuestion kSampleQuiz[] = {
    {"苍澜城的城门朝向哪一方？", {"东", "南", "西", "北"}, 2},
    {"一年有几个节气？", {"十二", "二十", "二十四", "三十"}, 3},
};
inline constexpr int32_t kSampleQuizPoints = 250;

// The first wave: the island list pushed as a claim list (kind 17) and
// begging's answer with the maze map and the card.
TEventMessages EventStartMessages();
// The quiz's first question.
TEventMessages QuizStartMessages();
// The maze sections reached (3, 7, 8 and 12).
std::string MazeSectionsBody();

// The quiz's state on one connection.
struct TQuizProgress {
  size_t Asked = 1;  // questions sent
  uint16_t Right = 0, Wrong = 0;
};

// Answers to the requests of code 49 (0x31) the event windows send: an
// answer judged and the next question or the summary; the score query;
// none for the rest (they are logged).
TEventMessages EventPromptAnswer(const std::string& request, TQuizProgress& quiz);

// Begging in town: the role is made one of the beggars' sect, which opens
// the command panel's begging command to it, and its beg (request 143) is
// answered once with a piece of clothing; the role then leaves the sect
// again.
inline constexpr uint16_t kBeggarSect = 26, kBeggedClothes = 20056;
inline constexpr uint8_t kBegRequest = 143;
// The demo's event steps (TestServer::SendEventCue): the shrine keeper, the
// beggar, the server's notices told again (numbered notices, a short
// message's result, a chat ban and its lift) for the notice ticker, and the
// poke board's top prizes offered.
enum class TEventCue { Shrine, Beggar, Notices, PokePrizes };
// The role's sect set (sect 0: none).
TEventMessages RoleSectMessages(int32_t ownRoleId, uint16_t sect);
// The answer to a beg: the items (178 result 1) and the sect taken back.
TEventMessages BegAnswerMessages(int32_t ownRoleId);
// The poke board's top prizes to choose from (activity message 100): three
// of the slot machine's sample prizes with their points a cell.
std::string PokeTopPrizesBody();

}  // namespace testserver
