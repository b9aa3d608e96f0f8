#pragma once
// The server's side of the festival quizzes and the treasure prompt. Cues
// armed with a screenshot start a quiz (the pumpkin quiz, 184 96, or the
// ten-question stitch quiz, 181 15), point at a treasure spot (184 11) or
// let a cash-gift shower fall around the player (184 4) or hand out a
// check-in code in the bonus window (184 13) or hand over a reward
// package (119), whose use lists the packages to exchange it for; the
// package chosen (152 100) is only logged. The town's lantern cue puts
// the player at the town's entry, where three townsfolk release their sky
// lanterns (184 1).
// The single-question quizzes' answers (152 93, 172, 178, 180) are judged
// against the right position the cue sent and told back (184 97, 175,
// 183, 185); the stitch quiz's result (148 14) and the dig (152 9) are only
// logged.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/shot_cues.h"

namespace testserver {

// The pumpkin quiz's question and where its right answer stands.
constexpr uint16_t kPumpkinQuestion = 1;
constexpr uint8_t kPumpkinRightRow = 2;
// The stitch quiz's right-answer positions.
constexpr uint8_t kStitchPositions[10] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2};
// The treasure spot: a sea area away from the town.
constexpr uint16_t kTreasureMap = 9806, kTreasureX = 8736, kTreasureY = 2304;

using TFamily184Messages = std::vector<std::pair<uint8_t, std::string>>;

// A quiz answer (request 152 93, 172, 178 or 180, body from the code).
bool IsQuizAnswerRequest(const std::string& body);
TFamily184Messages QuizAnswerReply(const std::string& body);

// Where the shower's cue puts the player in the town, and its gifts: a
// money shower (the quickest to land) of nine in a ring around that spot.
constexpr uint16_t kShowerX = 740, kShowerY = 1160;
constexpr uint16_t kShowerItems[2] = {32201, 40304};

// The check-in code and pass phrase the bonus cue hands out.
constexpr const char* kCheckInCode = "QE00012345";
constexpr const char* kPassPhrase = "SPRING-LANTERN-2026!";

enum class TFamily184Cue : uint8_t {
  PumpkinQuiz,
  StitchQuiz,
  Treasure,
  CashGifts,
  CheckIn,
  RewardPackage,
  TownLanterns
};
TFamily184Messages Family184CueMessages(TFamily184Cue cue);

// Each --NAME-on-shot FILE sends its cue's messages once FILE exists.
struct TFamily184ShotCues : TShotCues<TFamily184Cue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};

}  // namespace testserver
