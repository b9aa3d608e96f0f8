#pragma once
// What the player was doing before a scene change or an automatic re-login
// (drill, work with a tool, advanced work or practice, the alchemy stove,
// porter, servant, owl messenger, book boy), kept by the stage controller,
// which outlives the connection; the scene-ready step resumes it.
// The stage controller saves it when the link breaks or the game quits
// with automatic reconnection on (resume_activity.cpp); the scene-ready step
// reads it.
#include <array>
#include <cstdint>

#include "world/role/role_records.h"

enum : uint8_t {
  kResumeNothing = 0,
  kResumeDrill = 1,
  kResumeWorkFirst = 2,  // 2..5: work with a tool, one per work cursor
  kResumeWorkLast = 5,
  kResumeAdvancedWork = 6,
  kResumeAlchemyStove = 7,
  kResumePractice = 8,
};

// Flag bits of TResumeActivity::Flags.
enum : uint8_t {
  kResumePorterMode1 = 0x01,
  kResumePorterMode2 = 0x02,
  kResumeServantHired = 0x04,
  kResumeOwlOut = 0x08,
  kResumeBookBoyHired = 0x10,
};

struct TResumePorterEntry {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Byte = 0;
};

// The own role's work fields as the record keeps them.
struct TResumeRoleWork {
  uint8_t WorkMode = 0;
  uint16_t WorkSpotX = 0, WorkSpotY = 0;
  int16_t WorkToolA = 0, WorkToolB = 0;
  uint32_t WorkValue = 0;
  uint8_t AutoMode = 0;
  uint8_t ToolKind = 0;
  uint8_t WorkSpotKind = 0;
};

struct TResumeActivity {
  uint8_t Kind = kResumeNothing;
  uint8_t Flags = 0;
  // The cursor's work mode when saved (0: started by hand); kind 7 the
  // stove's running flag; kind 8 the practice option byte.
  int32_t WorkMode = 0;
  uint16_t CursorTarget = 0;
  uint8_t CursorByte = 0;  // kinds 6 and 8: the skill's work byte
  uint16_t WorkItem = 0;
  // Kind 7: the recipe item; kind 8: a skill number or a book number.
  int32_t Value = 0;
  uint8_t ToolFlag = 0;  // kind 4: the work cursor is not re-armed
  TResumeRoleWork RoleWork;
  std::array<TResumePorterEntry, 3> Porter{};
  uint8_t OwlByte = 0;
  std::array<std::array<ShortcutSlot, 8>, 50> SavedShortcuts{};
};
