#pragma once
// What the lower layers ask of the growth windows: the command panel, item
// use and the stage's resume step open the martial-arts training window;
// the window manager's routing, a game's end and a re-login ask whether it
// is open and training. The growth feature installs the one service while
// the game stage's world lives; with nothing installed every opener does
// nothing and every answer is "no".
#include <cstdint>
#include <string>

class Tqel_GrBasic;

class TGrowthService {
 public:
  virtual ~TGrowthService() = default;
  // Makes the training window when absent, fills it and shows it; item is
  // the code of the item whose use opened it (0 for none).
  virtual void OpenTraining(uint16_t /*item*/) {}
  // The open training window, null when none, and its controls 1..4 (close,
  // scroll up, scroll down, thumb), which take presses while it is open.
  virtual Tqel_GrBasic* TrainingWindow() const { return nullptr; }
  virtual Tqel_GrBasic* TrainingControl(int /*n*/) const { return nullptr; }
  virtual void CloseTraining() {}
  // A training request went out and training goes on (the idle flag is 0).
  virtual bool TrainingUnderWay() const { return false; }
  // A re-login takes the training up again: the window is open, automatic
  // jing refill is on and training goes on.
  virtual bool TrainingToResume() const { return false; }
  // With the book boy hired a re-login takes up any training window that
  // is open and not paused: the window is set training again and its
  // automatic jing refill is saved on. False when there is no such window.
  virtual bool KeepTrainingForBookBoy() { return false; }
  // A press while the training cursor runs stops the training: the window
  // is paused (its progress no longer sets the cursor) until the next drill.
  virtual void StopTraining() {}
  // One of the point-allocation books and pills was used: its window, made
  // when absent, opened for the item's kind and filled.
  virtual void OpenPointAllocation(uint16_t /*item*/) {}
  // The guardian-god window for the selected god (a god's altar item).
  virtual void OpenGuardianGod() {}
  // The inner-power menu of the command panel, made and modal.
  virtual void OpenInnerPower() {}
  // The window of an item-opened drill is freed once its request went out.
  virtual void FreeTrainingAfterSend() {}
  // The pick of the partner for a combined art was given up: the open
  // self-created art window asks the question again.
  virtual void AskCombinedArt(const std::string& /*question*/) {}
};

extern TGrowthService* qel_GrowthService;

// The book exchanges count what the own role carries: book fragments
// (56000..56999) in any bag, at least 20 to exchange for a secret book
// (kind 1) and 15 for a treasure book (kind 2). The secret books to combine
// are counted by the advanced-skill state (TRoleSkillService).
bool HasEnoughFragments(int kind);
