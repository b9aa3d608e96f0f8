#pragma once
// The portable crystal furnace: the player drags two required materials and
// an optional third from the bag grid into three slots and presses start;
// five seconds of fire and smoke later the client reports the three
// materials and the server decides what comes of them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "graphics/pictures/keyed_runs.h"
#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class TClientRegistry;
class Tqel_Button;
class Tqel_Mem8bit;
class Tqel_MemSur;
class TMorv_Grid;
namespace plat {
class Surface;
}

// Whether a slot (1..3) takes an item.
bool CrystalSlotAccepts(int32_t slot, uint16_t item);

// Copies frame `frame` of a strip of frames stacked downwards (each
// frameWidth x frameHeight) to (x, y) of the target, clipped to the target,
// leaving the pixels of value 0 out. runs, when given, are the strip's
// pixels encoded with key 0: the same pixels are drawn from them, a stretch
// at a time instead of testing each pixel against the key.
void DrawStripFrame(plat::Surface& target, const Tqel_MemSur& strip, int32_t frame,
                    int32_t frameWidth, int32_t frameHeight, int32_t x, int32_t y,
                    const TKeyedRuns* runs = nullptr);

class Tquov_StoneMaker : public Tqel_Form, public TFeatureWindow {
 public:
  static constexpr uint32_t kRunMs = 5001;
  static constexpr uint32_t kFrameMs = 60;
  static constexpr int32_t kCursorKind = 15;
  static constexpr int32_t kFireFrames = 10, kFireWidth = 120, kFireHeight = 92;
  static constexpr int32_t kSmokeFrames = 14, kSmokeWidth = 320, kSmokeHeight = 240;
  // Screen places of the two strips (the window stays at 140, 100).
  static constexpr int32_t kFireX = 460, kFireY = 310, kSmokeX = 380, kSmokeY = 70;

  Tquov_StoneMaker();
  ~Tquov_StoneMaker() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void OpenWith(const int32_t* values, size_t count) override;

  void Show();
  void Close();
  void Start();
  // One step of the run, once per painted frame.
  void Animate();
  // The server started the run again (188 sub-code 94).
  void Restart();
  bool Running() const { return FRunStart != 0; }

  int32_t PicIndex = -1;
  std::unique_ptr<Tqel_Mem8bit> FFire, FSmoke;
  // The two strips as runs, encoded once when they load: the furnace draws
  // a frame of each every painted frame of its run.
  TKeyedRuns FFireRuns, FSmokeRuns;
  Tqel_Button* FStart = nullptr;
  Tqel_Button* FClose = nullptr;
  TMorv_Grid* FBag = nullptr;
  std::array<TMorv_Grid*, 3> FSlots{};
  std::array<uint16_t, 3> FSlotItem{};
  std::array<uint8_t, 3> FSlotGrade{};
  uint32_t FFrameClock = 0;
  uint32_t FRunStart = 0;  // 0: not running
  int32_t FFireFrame = 0, FSmokeFrame = 0;

  // The grids' events: a drop on a slot (item, value, source caption,
  // cell, swapped flag, grade) is taken when the slot's list holds the
  // item; a right-click on a slot takes its item back into the bag grid; a
  // drop on the bag grid is always refused.
  bool AcceptSlot1(uint16_t item, uint16_t value, const std::string& from, int32_t cell,
                   uint8_t swapped, uint8_t grade);
  bool AcceptSlot2(uint16_t item, uint16_t value, const std::string& from, int32_t cell,
                   uint8_t swapped, uint8_t grade);
  bool AcceptSlot3(uint16_t item, uint16_t value, const std::string& from, int32_t cell,
                   uint8_t swapped, uint8_t grade);
  void TakeBackSlot1(uint16_t item, uint16_t value, int32_t index, uint8_t grade);
  void TakeBackSlot2(uint16_t item, uint16_t value, int32_t index, uint8_t grade);
  void TakeBackSlot3(uint16_t item, uint16_t value, int32_t index, uint8_t grade);
  static bool RefuseDrop(uint16_t item, uint16_t value, const std::string& from, int32_t cell,
                         uint8_t swapped, uint8_t grade);

 private:
  bool AcceptSlot(int32_t slot, uint16_t item, uint8_t grade);
  void TakeBackSlot(int32_t slot, uint16_t item, uint16_t value, int32_t index, uint8_t grade);

 public:
  // The furnace's work cursor (kind 15, action mode on), armed by a run
  // and by the server's restart whether or not the window is open.
  static void ArmCursor();
};

extern Tquov_StoneMaker* qel_StoneMaker;

void RegisterStoneMaker(TClientRegistry& registry);
