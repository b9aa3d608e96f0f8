#pragma once
// The server's side of the famous-sect war as far as the demo and the
// end-to-end tests play it: the match list (message 50 sub-code 31) that the
// war NPC's talk or a cue opens, and the answers to the war's requests
// (0x31 0x16..0x1C). Opening a war gives match 1 with a countdown and puts a
// sample fighter into camp 2 so that the opener may start; joining gives
// the opened match with that fighter; a camp join, a leave, a battlefield
// change and a withdrawal or start are answered as the camps change. A camp
// join grants war money (50/39); a hire and a purchase take their price from
// it when it covers them, a purchase also hands over the item (message 119).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/shot_cues.h"

namespace testserver {

// The sample fighter who waits in the opened match, not in view.
constexpr int32_t kWarFighterId = 30122;

struct TSectWarState {
  uint8_t Match = 0;  // the open match, 0 none
  int32_t Money = 0;  // the war money; a camp join grants kWarMoneyGrant
};

// The war money a camp join grants, enough for a fighter and a few goods.
constexpr int32_t kWarMoneyGrant = 600;

using TWarMessages = std::vector<std::pair<uint8_t, std::string>>;

bool IsSectWarRequest(const std::string& body);
TWarMessages SectWarAnswer(const std::string& body, int32_t ownRoleId, TSectWarState& state);
// The match list: match 1 opened by the sample fighter.
TWarMessages SectWarListMessages();

// The cross-server game the demo's player is placed in: its creator, the
// sample fighter, in slot 1 (camp 1) and the player in slot 2 (camp 2).
constexpr int32_t kWcgGameId = kWarFighterId;
struct TWcgState {
  int32_t GameId = kWcgGameId;  // the game joined, its creator in slot 1
  uint8_t OwnCamp = 2;
  uint8_t Confirmed = 0;
};
bool IsWcgRequest(const std::string& body);
// The answers to the lobby's join (0x31 0x21) and create (0x27), the
// ranking query (0x2B), and the game window's camp (0x23), confirm (0x2C,
// 0x2D) and leave (0x22) requests.
TWarMessages WcgAnswer(const std::string& body, int32_t ownRoleId, TWcgState& state);

// The games the battle server's hall lists (50/57) when a player arrives:
// two games of other servers, waiting for players.
TWarMessages WcgHallLobbyMessages();

// The event chapter whose end asks whether to go on with the task: event 7's
// second stage (talk kind 30, two lines), ending in the task prompt of kind
// 19 with its thinking time.
constexpr uint8_t kTaskChapterStage = 2, kTaskChapterEvent = 7;

enum class TEventWarCue {
  Herald,
  WcgGame,
  TournamentPop,
  JobReward,
  TaskChapter,
  WcgHall,
  WcgHallLeave
};
// What a cue sends besides the herald's scene change: the war money for the
// herald, the lobby list and the game record for the game, the next match's
// pop-up (50/86 kind 1), a job's reward (72) and items handed over (75)
// and the event chapter (169/46); the hall's cues send nothing here (the
// server switches the link and moves the role itself).
TWarMessages EventWarCueMessages(TEventWarCue cue, int32_t ownRoleId, TSectWarState& war,
                                 TWcgState& wcg);
// --war-herald-on-shot FILE (may be given more than once): the role is put
// before the town's war herald (with war money the first time) once FILE
// exists; --wcg-game-on-shot, --tournament-pop-on-shot and
// --job-reward-on-shot FILE: the cross-server game, the tournament pop-up
// and the job reward once FILE exists; --task-chapter-on-shot FILE: the
// event chapter that ends in a task prompt; --wcg-hall-on-shot FILE: a server
// switch (50/67) whose re-login enters the battle server's hall map 15044;
// --wcg-hall-leave-on-shot FILE: the switch over (50/69) and back to the
// town's entry.
struct TEventWarShotCues : TShotCues<TEventWarCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};

}  // namespace testserver
