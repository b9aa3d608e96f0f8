#pragma once
// What the item use asks of the little-ghost window, which lives in a
// feature area: whether a named ghost's window exists, showing it with the
// bag's food, and asking a new ghost's name. The feature installs its owner
// for the game stage's lifetime; until then the answers are no and the
// calls do nothing.
class TLittleGhostService {
 public:
  virtual ~TLittleGhostService() = default;
  // The window exists and its ghost has a name.
  virtual bool GhostNamed() const { return false; }
  // Fills the window's food grid from the bag and shows it.
  virtual void ShowGhost() {}
  // Makes the window when absent and asks the ghost's name.
  virtual void AskGhostName() {}
};

extern TLittleGhostService* qel_LittleGhostService;
