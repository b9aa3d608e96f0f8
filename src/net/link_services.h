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
  // of the own role; the race builders advance and clear them.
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
  // Whether the own role's money lock is on.
  std::function<bool()> MoneyLocked;
  // Ids of the friends marked in the friend list and online.
  std::function<std::vector<uint32_t>()> MarkedOnlineFriends;
};

// The one set; default answers until the owners install theirs.
TLinkServices& LinkServices();
// Puts every hook back to its default (tests call it in their set-up).
void ResetLinkServices();

// The reserved id range of GM characters (they may not trade or fight).
bool IsGmRoleId(uint32_t roleId);
