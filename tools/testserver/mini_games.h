#pragma once
// The mini-games' requests as the server sees them: a game's start
// (138/15), its result (110), its end (138/19), the busy state (36 5 x), the
// quiz request (148/13), the lobby's closing requests (152/190, 152/22), the
// catching game's count (152/163), the paper game's own report (155/55)
// and the event games' own report ("1|").
// None needs an answer; the ledger checks that they are plausible: one
// result per started game, sent while it runs and not at once.
#include <cstdint>
#include <string>

#include "testserver/testserver.h"

namespace testserver {

class TMiniGameLedger {
 public:
  // The line the server logs for a mini-game request (empty for any other
  // request), with its verdict.
  std::string Note(const LoggedRequest& r, uint64_t nowMs);

  // A result sooner than this after the start is not a played game.
  static constexpr uint64_t kShortestGameMs = 1000;

  bool FRunning = false;
  bool FReported = false;
  uint64_t FStartMs = 0;
  int FResults = 0;  // results accepted
  int FRefused = 0;  // results refused
};

bool IsMiniGameRequest(const std::string& body);

}  // namespace testserver
