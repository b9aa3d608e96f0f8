#pragma once
// What the effects that move the player or start an activity ask of owners
// that live above the scene (windows, the battle controller, the home and
// boat handlers). Their areas install a host derived from this one; until a
// window or handler exists, the neutral host below keeps a line for every
// request it could not carry out, so that tests and the error log show what
// the effect asked for and nothing waits on a window that is not there.
// The client's host (handlers/hosts) answers every window the effects name.
#include <cstdint>
#include <string>
#include <vector>

#include "scene/effects/battle_prep_state.h"

// One teaching entry of the study window: art name, art id, level.
struct TStudyEntry {
  std::string Name;
  int32_t Id = 0;
  int32_t Level = 0;
};

// A list-choice window the effects open (bounds, background, header, lines,
// mode) and the answer handler that takes its choice.
struct TEffectChoiceList {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Background;
  std::string Header;
  std::vector<std::string> Lines;
  bool ScrollBar = false;
  int32_t Mode = 2;
  std::string Handler;  // "ToolGroup", "SiegeSide"
};

class TEffectHost {
 public:
  virtual ~TEffectHost() = default;

  // --- questions (neutral answers: nothing running, nothing owned)
  // The siege of headquarters k (1..8) runs (the battle controller).
  virtual bool HeadquartersSiegeRunning(int /*k*/) const { return false; }
  // The home handler lists the map as a house the player may enter.
  virtual bool IsEnterableHouse(uint16_t /*map*/) const { return false; }
  // A study window is open already.
  virtual bool StudyWindowOpen() const { return false; }
  // The command panel's siege flag: the sea headquarters siege has begun.
  virtual bool SeaSiegeStarted() const { return false; }
  // The moving-arrow trap and the moving mechanism exist.
  virtual bool MovingArrowExists() const { return false; }
  virtual bool MovingMechanismExists() const { return false; }
  // The boat manager exists, and the state byte of the own boat in it (0
  // when it holds none).
  virtual bool BoatManagerExists() const { return false; }
  virtual uint8_t OwnBoatState() const { return 0; }
  // The monster manager's selected monster.
  virtual int32_t SelectedMonsterId() const { return 0; }
  // The display name of a martial art (the arts manager).
  virtual std::string SkillName(int32_t /*id*/) const { return std::string(); }
  // The own role's level.
  // SEAM: the role record keeps its level once the role's growth messages
  // fill it; until then every role counts as a beginner.
  virtual int32_t RoleLevel() const { return 0; }
  // Seat 1..12 of the headquarters kept by the stage: false when empty.
  virtual bool HeadquartersSeat(int /*seat*/, int32_t& /*id*/, uint16_t& /*col*/,
                                uint16_t& /*row*/) const {
    return false;
  }
  // Whether a named window is open (only-when-not-open rows).
  virtual bool WindowOpen(const std::string& /*name*/) const { return false; }

  // --- actions; false (or nothing) when the window or handler is missing
  // A new NPC store record as the current store; the shop window, once it
  // closes, drops the waiting head with the token.
  virtual void NewStore(uint32_t token, int32_t store) { Ask("TPelk_Store", {token, store}); }
  // The study window with its teacher kind, master line and entries.
  virtual void OpenStudy(int32_t teacherKind, const std::string& masterLine,
                         const std::vector<TStudyEntry>& entries) {
    Ask("TMorv_StudyWugon " + masterLine, {teacherKind, static_cast<int64_t>(entries.size())});
  }
  // Any other window or object an effect opens or makes, named by its class
  // with the values it was given.
  virtual void Open(const std::string& name, const std::vector<int64_t>& values) {
    Ask(name, values);
  }
  // The headquarters drawer loads a battle map with its pieces, the own man
  // is moved to a free spot, the fixed objects and the walk map follow.
  virtual void LoadHeadquartersMap(int32_t map, const std::vector<THqPiece>& pieces) {
    Ask("THQ_Draw.LoadMap", {map, static_cast<int64_t>(pieces.size())});
  }
  virtual void OpenChoiceList(const TEffectChoiceList& list) {
    Ask("TMorv_Form " + list.Handler, {list.Mode, static_cast<int64_t>(list.Lines.size())});
  }

  // What the neutral host was asked, one line each ("name v1 v2 ...").
  std::vector<std::string> Asked;

 protected:
  void Ask(const std::string& name, const std::vector<int64_t>& values);
};

// The installed host; a neutral one while no area installed its own.
TEffectHost& EffectHost();
extern TEffectHost* qel_EffectHost;
