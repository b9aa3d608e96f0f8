#include "testserver/mini_games.h"

#include <array>
#include <filesystem>

#include "sampledata/event_pack_writer.h"

namespace testserver {

namespace {

constexpr int kGameNotice = 138, kGameResult = 110, kOption = 36, kQuiz = 148, kLobby = 152;
constexpr int kStartSub = 15, kEndSub = 19, kBusyOption = 5, kQuizKind = 13;
constexpr int kLeaveTableSub = 190, kLobbyAreaSub = 22;
// The catching game's count of caught fallers, of 30 released.
constexpr int kCatchCountSub = 163, kCatchFallers = 30;
constexpr int kPaperGame = 155, kPaperResultSub = 55;
// The event games' own report: "1|", three 16-bit values, then 0 won or 1
// lost.
constexpr int kEventReport = '1', kEventReportSub = '|';
constexpr size_t kEventReportSize = 9;
// The competition family: an event switched on (state, which is its kind,
// side, mode) and the event game's start (three 16-bit values).
constexpr uint8_t kCompetition = 169, kEventStartSub = 100, kEventGameSub = 180;
constexpr uint8_t kReportingEventKind = 3;

int Byte(const std::string& s, size_t i) {
  return i < s.size() ? static_cast<uint8_t>(s[i]) : -1;
}

}  // namespace

bool IsMiniGameRequest(const std::string& body) {
  const int code = Byte(body, 0), sub = Byte(body, 1);
  return (code == kGameNotice && (sub == kStartSub || sub == kEndSub)) || code == kGameResult ||
         (code == kOption && sub == kBusyOption) || (code == kQuiz && sub == kQuizKind) ||
         (code == kLobby &&
          (sub == kLeaveTableSub || sub == kLobbyAreaSub || sub == kCatchCountSub)) ||
         (code == kPaperGame && sub == kPaperResultSub) ||
         (code == kEventReport && sub == kEventReportSub);
}

std::string TMiniGameLedger::Note(const LoggedRequest& r, uint64_t nowMs) {
  if (!IsMiniGameRequest(r.body)) return {};
  const int sub = Byte(r.body, 1);
  if (r.code == kGameNotice && sub == kStartSub) {
    const bool again = FRunning;
    FRunning = true;
    FReported = false;
    FStartMs = nowMs;
    return again ? "mini-game started before the last one ended" : "mini-game started";
  }
  if (r.code == kGameNotice && sub == kEndSub) {
    if (!FRunning) return "mini-game end without a start";
    FRunning = false;
    return "mini-game ended after " + std::to_string(nowMs - FStartMs) + " ms";
  }
  if (r.code == kGameResult) {
    // Body: code, serial (4), kind, value, check byte.
    const std::string what =
        "kind " + std::to_string(Byte(r.body, 5)) + " value " + std::to_string(Byte(r.body, 6));
    std::string refusal;
    if (r.body.size() != 8)
      refusal = "a body of " + std::to_string(r.body.size()) + " bytes";
    else if (!FRunning)
      refusal = "no game runs";
    else if (FReported)
      refusal = "the game already reported";
    else if (nowMs - FStartMs < kShortestGameMs)
      refusal = "only " + std::to_string(nowMs - FStartMs) + " ms after the start";
    if (!refusal.empty()) {
      ++FRefused;
      return "mini-game result " + what + " refused: " + refusal;
    }
    FReported = true;
    ++FResults;
    return "mini-game result " + what + " after " + std::to_string(nowMs - FStartMs) + " ms";
  }
  if (r.code == kPaperGame) {
    // The item game's own report: 1 won, 2 lost, and nothing more; a
    // server takes it as the client's word only.
    const int result = Byte(r.body, 2);
    if (r.body.size() != 3 || (result != 1 && result != 2))
      return "paper game report refused: a body of " + std::to_string(r.body.size()) +
             " bytes, result " + std::to_string(result);
    return std::string("paper game report: ") + (result == 1 ? "won" : "lost");
  }
  if (r.code == kEventReport) {
    // The client's word on its own event game: a server checks that one
    // runs and that the values are the ones it sent.
    const int outcome = Byte(r.body, 8);
    if (r.body.size() != kEventReportSize)
      return "event game report refused: a body of " + std::to_string(r.body.size()) + " bytes";
    if (outcome != 0 && outcome != 1)
      return "event game report refused: outcome " + std::to_string(outcome);
    std::string values;
    for (size_t i = 2; i < 8; i += 2)
      values += " " + std::to_string(Byte(r.body, i) | Byte(r.body, i + 1) << 8);
    return "event game report, values" + values + ": " + (outcome == 0 ? "won" : "lost");
  }
  if (r.code == kLobby && sub == kCatchCountSub) {
    // The client's count is its own word: a server takes no more than the
    // game released, and only while a game runs.
    const int count = Byte(r.body, 2);
    if (r.body.size() != 3) return "catch count refused: a body of " + std::to_string(r.body.size()) + " bytes";
    if (!FRunning) return "catch count " + std::to_string(count) + " refused: no game runs";
    if (count > kCatchFallers)
      return "catch count " + std::to_string(count) + " refused: only " +
             std::to_string(kCatchFallers) + " fell";
    return "catch count " + std::to_string(count);
  }
  if (r.code == kOption)
    return Byte(r.body, 2) == 2 ? "mini-game busy state on" : "mini-game busy state off";
  if (r.code == kQuiz) return "mini-game quiz asked for";
  return sub == kLeaveTableSub ? "mini-game table left" : "mini-game lobby left";
}

std::array<uint16_t, 3> TestServer::EventGameValues(int game) {
  constexpr int kFirstEventGame = 61, kSecondValue = 2;
  const int third = ((game - kFirstEventGame - kSecondValue) % 4 + 4) % 4;
  return {0x0101, kSecondValue, static_cast<uint16_t>(third)};
}

void TestServer::SendEventGame(uint16_t a, uint16_t b, uint16_t c) {
  SendToClient(kCompetition,
               std::string{static_cast<char>(kEventStartSub),
                           static_cast<char>(kReportingEventKind), 1, 1});
  std::string body(1, static_cast<char>(kEventGameSub));
  for (uint16_t v : {a, b, c}) {
    body += static_cast<char>(v & 0xFF);
    body += static_cast<char>(v >> 8);
  }
  SendToClient(kCompetition, body);
}

void TestServer::StepMiniGames() {
  // Each stall takes the role once its shot exists.
  const auto putOn = [this](std::string& shot, int32_t x, int32_t y) {
    if (shot.empty() || !std::filesystem::exists(shot)) return;
    shot.clear();
    for (const auto& c : FConnections) {
      if (c->Fd < 0 || c->OwnRoleId == 0 || c->InBattle) continue;
      FServing = c.get();
      SendSceneChange(3300, x + 10, y + 10, 4);
      FServing = nullptr;
    }
  };
  using J = sampledata::SampleTownGameSpots;
  putOn(CakeAfterShot, J::kCakeStallX, J::kCakeStallY);
  using Q = sampledata::SampleTownPaperSpot;
  putOn(PaperAfterShot, Q::kX, Q::kY);
  using N = sampledata::SampleTownReflexSpots;
  putOn(NeedleAfterShot, N::kNeedleX, N::kNeedleY);
  putOn(ToadAfterShot, N::kToadX, N::kToadY);
  using V = sampledata::SampleTownRiverSpots;
  putOn(RaftAfterShot, V::kRaftX, V::kRaftY);
  putOn(PondAfterShot, V::kPondX, V::kPondY);
  putOn(LotteryAfterShot, V::kLotteryX, V::kLotteryY);
  // One cell west of the jar's 40 x 40 spot, so the view stays almost where
  // the jar would have put it.
  putOn(JarSideAfterShot, J::kWineJarX - 20, J::kWineJarY);
  using Tr = sampledata::SampleTownTrialSpot;
  putOn(TrialsAfterShot, Tr::kX, Tr::kY);
  const auto startEvent = [this](std::string& shot, int game) {
    if (shot.empty() || !std::filesystem::exists(shot)) return;
    shot.clear();
    const std::array<uint16_t, 3> v = EventGameValues(game);
    for (const auto& c : FConnections) {
      if (c->Fd < 0 || c->OwnRoleId == 0 || c->InBattle) continue;
      FServing = c.get();
      SendEventGame(v[0], v[1], v[2]);
      FServing = nullptr;
    }
  };
  startEvent(WineEventAfterShot, 62);
  startEvent(PaperEventAfterShot, 63);
  startEvent(BirdEventAfterShot, 64);
}

}  // namespace testserver
