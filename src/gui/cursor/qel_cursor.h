#pragma once
// The one cursor object: which mouse cursor shows, and what a map click is
// about to do. A kind is both the number of the system cursor shown and the
// value a widget's tag asks for while it is hovered. Features arm an action
// (pick a target, work with a tool, fire, throw, a timed action) and the
// window manager's press routing performs or cancels it; a right press on
// nothing arms the last action again.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "gui/cursor/qel_cursor_host.h"

namespace plat {
class OsCursor;
}
class Tqel_MapObject;

class Tqel_Cursor {
 public:
  Tqel_Cursor();
  ~Tqel_Cursor();
  Tqel_Cursor(const Tqel_Cursor&) = delete;
  Tqel_Cursor& operator=(const Tqel_Cursor&) = delete;

  void Apply(int index);
  void SetKind(int kind);
  void SetCarrying(bool flag) { Carrying = flag; }
  void SetActionMode(bool flag);
  void SetCounter(int32_t value) { Counter = value; }
  void SetCommandArgs(uint16_t a1, int16_t a2, uint8_t a3);
  void BeginPickTarget(std::function<void()> callback);
  void UseCursorFile(int mode, int slot, const std::string& file);
  void StartTimedAction(int32_t durationMs, std::function<void(uint32_t)> callback);
  void LoadToolCursors();
  void LoadSecondToolCursors();
  void SetNpcCursor(int32_t npcCode);
  void SetEffectCursor(int type);
  bool InSeaSafeZone(int32_t mapX, int32_t mapY) const;

  void Reset();
  void Tick();
  void DrawCarriedIcon();
  void ClickAction();
  void CancelAction();
  void RepeatAction();
  bool StartWork(int flag);
  // The server's answer to a use (the practice books' and the work's): type
  // 1 says the golden PK hours forbid it (told only for the practice kinds,
  // whose steps start over), 2 that the conditions were not met; then the
  // work goes on or the scene's timed action ends.
  void WorkAnswer(int type);
  void ActionProgress();
  void ActionDone();

  // Loads a cursor file (a path below the program folder, "\" allowed, any
  // case) into a slot. A file that cannot be read or parsed leaves the slot
  // empty, so the system default shows for it, and writes an error line.
  void LoadSlot(int slot, const std::string& file);
  // The file last loaded into a slot, empty for none.
  std::string SlotFile(int slot) const;
  // The index made current by the last Apply.
  int AppliedIndex() const { return appliedIndex_; }

  bool Carrying = false;
  bool ShowCarriedIcon = false;
  bool ActionMode = false;
  int32_t LastAction = 0;
  // Why the current activity was stopped (1 training, 2 and 3 other
  // activities), for the activity's owner to read.
  uint8_t StopCode = 0;
  // The last inner-power training: two must lie 5 s apart.
  uint32_t InnerTrainingTime = 0;
  int32_t Kind = 0;
  // Non-zero while the own character takes part in a paired action (the
  // couples' flight), set and cleared by the server's paired-action updates.
  uint8_t Pairing = 0;
  Tqel_MapObject* CarriedObject = nullptr;
  std::function<void()> PickCallback;
  uint32_t PickTimeout = 5000;
  uint16_t CommandArg1 = 0;
  int16_t CommandArg2 = 0;
  uint8_t CommandArg3 = 0;
  int32_t Counter = 0;
  uint8_t DisplayMode = 0;
  std::function<void(uint32_t)> TimedCallback;
  bool PickArmed = false;
  uint32_t ActionStart = 0;
  int8_t ItemSlot = -1;  // 255 as stored: none
  uint32_t LastNoticeTick = 0;
  uint32_t LastShotTick = 0;
  bool Locked = false;
  uint8_t PracticeLock = 0;
  uint8_t WorkState = 0;
  uint8_t WorkKind = 0;
  uint8_t WorkItem = 0;
  uint16_t ActionItem = 0;
  bool TimedRunning = false;
  // The activity a game interrupted, resumed at the game's end: 1 a
  // martial-arts drill, 2 automatic work, 3 alchemy or high-level skill work.
  uint8_t PendingActivity = 0;
  // When the recipe window last sent a compose; a compose within 1500 ms
  // of it is ignored.
  uint32_t ComposeStamp = 0;

  // What the cursor asks of the other subsystems; a neutral host when null.
  Tqel_CursorHost* Host = nullptr;

 private:
  Tqel_CursorHost& H();
  // Step 4 of a performed action, for the kinds not ended by their own rule.
  void FinishClick();
  // The WorkState rule shared by WorkAnswer and ActionDone.
  void AfterWorkStep();
  // The mouse point of the window manager, (0, 0) without one.
  TPoint Mouse() const;

  std::map<int, std::unique_ptr<plat::OsCursor>> slots_;
  std::map<int, std::string> slotFiles_;
  int appliedIndex_ = 0;
  uint32_t appliedAt_ = 0;
};

// The one cursor; created by CreateStandardWindows, null before.
extern Tqel_Cursor* qel_Cursor;

// The cursor kinds with a fixed meaning.
namespace cursor_kind {
constexpr int kArrow = 0;
constexpr int kKeepOnNothing = 4;
constexpr int kEffectPick = 15;
constexpr int kTool = 20;          // a work tool armed: cannot work here
constexpr int kToolOverSpot = 21;  // a work tool over a spot it can work
constexpr int kToolWorking = 22;
constexpr int kSecondTool = 23;
constexpr int kSecondToolOn = 24;
constexpr int kNpc = 25;
constexpr int kCommand = 44;
constexpr int kCannon = 46;
constexpr int kThrow = 57;
constexpr int kItemNpcWork = 63;
constexpr int kTimed = 103;
}  // namespace cursor_kind
