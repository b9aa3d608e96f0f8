#include "testserver/family184.h"

#include <filesystem>

#include "platform/le_bytes.h"
#include "sampledata/item_use_items_writer.h"
#include "testserver/lanterns.h"

namespace testserver {

namespace {

constexpr uint8_t kQuizAnswerRequest = 152, kFamily184 = 184;

// The notice sub-code of message 184 that answers each quiz's request.
uint8_t QuizReplySubOf(uint8_t requestSub) {
  switch (requestSub) {
    case 93:
      return 97;
    case 172:
      return 175;
    case 178:
      return 183;
    case 180:
      return 185;
    default:
      return 0;
  }
}

}  // namespace

bool IsQuizAnswerRequest(const std::string& body) {
  return body.size() == 3 && static_cast<uint8_t>(body[0]) == kQuizAnswerRequest &&
         QuizReplySubOf(static_cast<uint8_t>(body[1])) != 0;
}

TFamily184Messages QuizAnswerReply(const std::string& body) {
  if (!IsQuizAnswerRequest(body)) return {};
  const uint8_t answer = static_cast<uint8_t>(body[2]);
  std::string reply(1, static_cast<char>(QuizReplySubOf(static_cast<uint8_t>(body[1]))));
  // 1 right, 2 wrong; a give-up (5) or no answer (11) is wrong too.
  reply += static_cast<char>(answer == kPumpkinRightRow ? 1 : 2);
  return {{kFamily184, reply}};
}

TFamily184Messages Family184CueMessages(TFamily184Cue cue) {
  std::string body;
  switch (cue) {
    case TFamily184Cue::PumpkinQuiz:
      body.push_back(static_cast<char>(96));
      lebytes::PutU16(body, kPumpkinQuestion);
      body.push_back(static_cast<char>(kPumpkinRightRow));
      return {{kFamily184, body}};
    case TFamily184Cue::StitchQuiz:
      body.push_back(static_cast<char>(15));
      for (uint8_t p : kStitchPositions) body.push_back(static_cast<char>(p));
      return {{181, body}};
    case TFamily184Cue::Treasure:
      body.push_back(static_cast<char>(11));
      lebytes::PutU16(body, kTreasureMap);
      lebytes::PutU16(body, kTreasureX);
      lebytes::PutU16(body, kTreasureY);
      return {{kFamily184, body}};
    case TFamily184Cue::CheckIn:
      body.push_back(static_cast<char>(13));
      body += kCheckInCode;
      body += kPassPhrase;
      return {{kFamily184, body}};
    case TFamily184Cue::RewardPackage:
      // Message 119: one package into the bags (code, value, grade, count).
      lebytes::PutU16(body, sampledata::kSampleRewardPackage);
      lebytes::PutU16(body, 0);
      body.push_back(static_cast<char>(200));
      body.push_back(static_cast<char>(1));
      return {{119, body}};
    case TFamily184Cue::TownLanterns: {
      TFamily184Messages out;
      for (std::string& lantern : TownLanternBodies()) out.emplace_back(kFamily184, std::move(lantern));
      return out;
    }
    case TFamily184Cue::CashGifts: {
      body.push_back(static_cast<char>(4));
      body.push_back(static_cast<char>(2));
      static constexpr int16_t kRing[9][2] = {{-120, -40}, {-60, 60},  {0, -90},
                                              {60, 70},    {120, -30}, {-100, 100},
                                              {100, 110},  {-30, 30},  {40, -20}};
      for (size_t i = 0; i < 9; ++i) {
        lebytes::PutU16(body, kShowerItems[i % 2]);
        lebytes::PutU16(body, static_cast<uint16_t>(kShowerX + kRing[i][0]));
        lebytes::PutU16(body, static_cast<uint16_t>(kShowerY + kRing[i][1]));
      }
      return {{kFamily184, body}};
    }
  }
  return {};
}

bool TFamily184ShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, TFamily184Cue> kOptions[] = {
      {"--festival-quiz-on-shot", TFamily184Cue::PumpkinQuiz},
      {"--stitch-quiz-on-shot", TFamily184Cue::StitchQuiz},
      {"--treasure-on-shot", TFamily184Cue::Treasure},
      {"--cash-gifts-on-shot", TFamily184Cue::CashGifts},
      {"--check-in-on-shot", TFamily184Cue::CheckIn},
      {"--reward-package-on-shot", TFamily184Cue::RewardPackage},
      {"--town-lanterns-on-shot", TFamily184Cue::TownLanterns}};
  return ParseFrom(kOptions, option, value);
}

const char* TFamily184ShotCues::Usage() {
  return "  --festival-quiz-on-shot FILE  the pumpkin quiz asks its first question once FILE "
         "exists\n"
         "  --stitch-quiz-on-shot FILE  the ten-question stitch quiz starts once FILE exists\n"
         "  --treasure-on-shot FILE  a treasure prompt points at a sea spot once FILE exists\n"
         "  --cash-gifts-on-shot FILE  the player stands in the town and a cash-gift shower falls "
         "around once FILE exists\n"
         "  --check-in-on-shot FILE  the bonus window shows a check-in code once FILE exists\n"
         "  --reward-package-on-shot FILE  a reward package for the role once FILE exists\n"
         "  --town-lanterns-on-shot FILE  the player stands at the town's entry, where three\n"
         "                  townsfolk release sky lanterns, once FILE exists\n";
}

}  // namespace testserver
