#include "testserver/event_prompts.h"

#include "net/net_common.h"
#include "platform/codepage.h"
#include "sampledata/chance_items_writer.h"

namespace testserver {

namespace {

constexpr uint8_t kActivity = 50, kCompetition = 169, kBegging = 178, kSect = 191;
constexpr uint8_t kSectOfPlayerSub = 10;
constexpr uint8_t kQuestionSub = 12, kJudgementSub = 13, kSummarySub = 14, kScoreSub = 15;
constexpr uint8_t kClaimListsSub = 151, kMazeSub = 98;
constexpr uint8_t kIslandsPrompt = 17;
constexpr char kAnswerRequest = 0x09, kScoreRequest = 0x0A;

std::string Str8(const char* utf8) {
  const std::string gbk = plat::Utf8ToGbk(utf8);
  return std::string(1, static_cast<char>(gbk.size())) + gbk;
}

std::string QuestionBody(size_t n) {
  const TSampleQuestion& q = kSampleQuiz[n];
  std::string body(1, static_cast<char>(kQuestionSub));
  body += Str8(q.Question);
  for (const char* a : q.Answers) body += Str8(a);
  return body;
}

}  // namespace

TEventMessages EventStartMessages() {
  TEventMessages out;
  out.push_back({kCompetition, std::string{static_cast<char>(kClaimListsSub), kIslandsPrompt}});
  TNetCommon_Write beg;
  beg.WriteByte(1);  // begging succeeded
  beg.WriteWord(120);
  beg.WriteWord(80);
  for (uint16_t item : {kBeggedMazeMap, kBeggedCard}) {
    beg.WriteWord(item);
    beg.WriteWord(0);
    beg.WriteByte(0);
  }
  out.push_back({kBegging, beg.Data()});
  out.push_back({kCompetition, MazeSectionsBody()});
  return out;
}

TEventMessages QuizStartMessages() {
  return {{kActivity, QuestionBody(0)}};
}

std::string MazeSectionsBody() {
  return std::string{static_cast<char>(kMazeSub), 3, 7, 8, 12};
}

TEventMessages EventPromptAnswer(const std::string& request, TQuizProgress& quiz) {
  TEventMessages out;
  if (request.size() < 2 || static_cast<uint8_t>(request[0]) != 0x31) return out;
  if (request[1] == kAnswerRequest && request.size() == 3) {
    const size_t asked = quiz.Asked;
    if (asked == 0 || asked > std::size(kSampleQuiz)) return out;
    const bool right = static_cast<uint8_t>(request[2]) == kSampleQuiz[asked - 1].Right;
    (right ? quiz.Right : quiz.Wrong) += 1;
    out.push_back({kActivity, std::string{static_cast<char>(kJudgementSub), right ? '\x01' : '\x02'}});
    if (asked < std::size(kSampleQuiz)) {
      out.push_back({kActivity, QuestionBody(asked)});
      ++quiz.Asked;
      return out;
    }
    TNetCommon_Write sum;
    sum.WriteByte(kSummarySub);
    sum.WriteWord(quiz.Right);
    sum.WriteWord(quiz.Wrong);
    sum.WriteInt32(quiz.Right);
    sum.WriteInt32(0);
    out.push_back({kActivity, sum.Data()});
    quiz.Asked = std::size(kSampleQuiz) + 1;
    return out;
  }
  if (request[1] == kScoreRequest && request.size() == 2) {
    TNetCommon_Write score;
    score.WriteByte(kScoreSub);
    score.WriteInt32(quiz.Right);
    score.WriteInt32(kSampleQuizPoints);
    out.push_back({kActivity, score.Data()});
  }
  return out;
}

TEventMessages RoleSectMessages(int32_t ownRoleId, uint16_t sect) {
  TNetCommon_Write w;
  w.WriteByte(kSectOfPlayerSub);
  w.WriteInt32(ownRoleId);
  w.WriteWord(sect);
  return {{kSect, w.Data()}};
}

TEventMessages BegAnswerMessages(int32_t ownRoleId) {
  TNetCommon_Write beg;
  beg.WriteByte(1);  // begging succeeded
  beg.WriteWord(110);
  beg.WriteWord(70);
  beg.WriteWord(kBeggedClothes);
  beg.WriteWord(0);
  beg.WriteByte(0);
  TEventMessages out{{kBegging, beg.Data()}};
  for (auto& m : RoleSectMessages(ownRoleId, 0)) out.push_back(std::move(m));
  return out;
}

std::string PokeTopPrizesBody() {
  constexpr uint8_t kPokeTopPrizesSub = 100;
  constexpr uint16_t kPointsACell[] = {40, 60, 100};
  TNetCommon_Write w;
  w.WriteByte(kPokeTopPrizesSub);
  for (size_t i = 0; i < std::size(kPointsACell); ++i) {
    w.WriteWord(sampledata::kSampleSlotPrizes[5 + i]);
    w.WriteWord(kPointsACell[i]);
  }
  return w.Data();
}

}  // namespace testserver
