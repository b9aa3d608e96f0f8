#pragma once
// The lantern riddles of map 2808 as the test server plays them: the
// event's start with a riddle on every lantern (lantern 2 already guessed),
// the riddle a clicked lantern asks for, and the verdict on an answer.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

using TGuessLightMessages = std::vector<std::pair<uint8_t, std::string>>;

constexpr uint16_t kRiddleLanternMap = 2808;
// Where the role stands: lanterns 11 and 12 in view.
constexpr uint16_t kRiddleStandX = 1250, kRiddleStandY = 600;
// The row every riddle's right answer is put on, and the prize.
constexpr uint8_t kRiddleRightRow = 2;
constexpr uint16_t kRiddlePrizeItem = 48030;

// Message 181: the start (17) and the riddle numbers of the lanterns (19).
TGuessLightMessages GuessLightStartMessages();
// 148/15 (a lantern's riddle asked for) and 148/16 (its answer).
bool IsGuessLightRequest(const std::string& body);
TGuessLightMessages GuessLightAnswer(const std::string& body, int32_t own);

}  // namespace testserver
