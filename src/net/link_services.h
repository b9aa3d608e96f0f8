#pragma once
// What the server link reads of the rest of the client: the frame clock, the
// battle and boat states, the own character and role, notices and a few
// flags of the stage. Those subsystems install their answers here when they
// start; until then (and in tests) the defaults below stand in. One set, one
// thread: the hooks are plain functions called from the frame thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the window manager keeps of the last GM command for its repeat key.
struct TGmMemo {
  uint32_t Target = 0;
  uint8_t Command = 0;
  uint32_t Value = 0;
  uint8_t Byte = 0;
  std::string Text;
};

struct TLinkServices {
  // The frame clock (u32 ms) that the frame loop stores once a frame.
  std::function<uint32_t()> NowTime;
  // A battle state exists / the own character is aboard a boat: the normal
  // queue then leaves without rate limit.
  std::function<bool()> BattleRunning;
  std::function<bool()> AboardBoat;
  // The own character's pixel position and map, and the own role id.
  std::function<int32_t()> OwnPixelX, OwnPixelY;
  std::function<uint16_t()> MapNumber;
  std::function<uint32_t()> OwnRoleId;
  // The race course (1..4), the next checkpoint (1..75) and the finish flag
  // of the own role (its run under way); the race builders advance and
  // clear them.
  std::function<int()> RaceCourse;
  std::function<int()> RaceCheckpoint;
  std::function<void(int)> SetRaceCheckpoint;
  std::function<bool()> RaceFinishFlag;
  // The record of the race table for a course and checkpoint: false when
  // there is none; kind 0 is the finish, 1..12 a checkpoint, 255 empty.
  std::function<bool(int course, int checkpoint, int32_t& x, int32_t& y, uint8_t& kind)> RaceRecord;
  std::function<void()> ClearRaceFinishFlag;
  // A notice line for the player (the notice log).
  std::function<void(const std::string&, int kind)> AddNotice;
  // Drops the stage's pending walk target.
  std::function<void()> DropPendingWalk;
  // The launcher's "-account" argument and the main window's reconnect token.
  std::function<std::string()> AccountPrefix;
  std::function<int32_t()> ReconnectToken;
  // Stores a server switch's token in the main window.
  std::function<void(int32_t)> SetReconnectToken;
  // Sets the main window's flag of message 50 sub-code 11, and reads it
  // (the alchemy furnace refines its low levels without counting materials
  // while it is on).
  std::function<void()> SetActivityFlag;
  std::function<bool()> ActivityFlagOn;
  // Whether the own role's money lock is on.
  std::function<bool()> MoneyLocked;
  // Ids of the friends marked in the friend list and online.
  std::function<std::vector<uint32_t>()> MarkedOnlineFriends;

  // --- what the requests past code 48 read or change elsewhere.
  // The own role's money and how many items of a number it carries.
  std::function<uint32_t()> OwnMoney;
  std::function<int(uint16_t item)> CarriedItemCount;
  // Offline training (49 sub 131): the stage ends the game on the coming
  // disconnection ("server connected broken. type: 12"), then the link is
  // closed once the logout request is queued.
  std::function<void()> MarkGameEndOnDisconnect;
  std::function<void()> CloseLink;
  // The martial-art training window: offline mode, and freeing it after a
  // drill with a non-zero window value (99). The protocol does not say how
  // the window enters its offline mode, so nothing raises it yet.
  std::function<bool()> TrainingWindowOffline;
  std::function<void()> FreeTrainingWindow;
  // The martial-art study window exists (94, 153 sub 18).
  std::function<bool()> StudyWindowExists;
  // The own role records the kind of timed state an item starts (95).
  std::function<void(uint16_t item)> RecordUsedItemKind;
  // The fixed slot of the special martial arts 5500..5529 (97); other arts
  // keep the slot given.
  std::function<uint8_t(uint8_t slot, int16_t art)> SpecialArtSlot;
  // The special game-mode flag and the scene kind (110). No message or
  // action of the protocol says who raises the game-mode flag, so it stays
  // down; the scene controller gives the scene kind.
  std::function<bool()> GameModeFlag;
  std::function<int()> SceneKind;
  // The window manager keeps the last GM command for its repeat hot key (115).
  std::function<void(const TGmMemo&)> RememberGmCommand;
  // The map drawer's special flag (147 types 11 and 12).
  std::function<bool()> MapSpecialFlag;
  // The scene controller's flag set after a GM headquarters request (149).
  std::function<void()> MarkGmHqRequest;
  // Clears the battle controller's pending-query flag of a sub (150).
  std::function<void(uint8_t sub)> ClearBattleQueryFlag;
  // The stage controller's pet-bank texts (1: sub 28, 2: sub 29) and its
  // pet life-skill text (151).
  std::function<void(int which, const std::string&)> SetPetBankText;
  std::function<void(const std::string&)> SetPetLifeSkillText;
  // The own role's pending memory slot, 0 when none (153 subs 30-34).
  std::function<uint8_t()> PendingMemorySlot;
  std::function<void()> ClearPendingMemorySlot;
  // The scene controller drops the effect at the head of its queue (156).
  std::function<void()> DropCurrentEffect;
  // The command panel's siege flag (158 sub 70).
  std::function<bool()> SiegeFlag;
  // The control bar keeps the chosen lotto draw (162 sub 29).
  std::function<void(uint16_t draw)> SetLottoDrawNumber;
};

// The one set; default answers until the owners install theirs.
TLinkServices& LinkServices();
// Puts every hook back to its default (tests call it in their set-up).
void ResetLinkServices();

// The role-id ranges the server operator reserves. The client only hides or
// refuses on them; the server enforces them. One table serves every caller.
struct TRoleIdRange {
  int64_t First, Last;
  bool Holds(int64_t id) const { return id >= First && id <= Last; }
};
struct TRoleIdRanges {
  TRoleIdRange Staff;          // staff characters: most commands do nothing
  TRoleIdRange Protected;      // may neither attack nor be attacked
  int64_t ExtendedStaffLimit;  // ids below it may use the staff chat channel
  TRoleIdRange RecruitExempt;  // cannot be recruited into a team
};
extern const TRoleIdRanges kRoleIdRanges;

// The GM hot keys' id ranges. They only decide which keys a GM character
// may use on the client; the server checks every GM request itself.
struct TGmKeyRanges {
  TRoleIdRange Repeat;        // Alt+Z repeats the last GM command
  TRoleIdRange RepeatItems;   // ... including commands 12 and 13
  TRoleIdRange RepeatHidden;  // ... and command 19 also shows hidden objects
  TRoleIdRange Window;        // F9 opens the GM command window
  TRoleIdRange BattleDebug;   // F9 toggles the battle-debug flag
  TRoleIdRange Teleport;      // F10 scene jump, F11 map event
  TRoleIdRange Headquarters;  // End and Home: the GM headquarters request
  TRoleIdRange BattleShots;   // battle screenshots go to dated folders
};
extern const TGmKeyRanges kGmKeyRanges;

// The reserved id range of GM characters (they may not trade or fight).
bool IsGmRoleId(uint32_t roleId);
bool IsStaffRoleId(int64_t roleId);
bool IsProtectedRoleId(int64_t roleId);
bool IsBelowExtendedStaffLimit(int64_t roleId);
bool IsRecruitExemptRoleId(int64_t roleId);
