#pragma once
// The two small windows of the resource areas. The prospecting radar sits
// at the screen's right edge: after the server's report it sweeps twelve
// times with a blip towards the resource, then pulses in a colour and with
// a sound whose speed tell how near the player is; on the resource the
// player applies for the area, or gives up the search. The permit window
// lists the players allowed to work in one of the player's own areas and
// starts allowing another.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class TClientRegistry;
class Tqel_Button;

class Tquov_Radar : public Tqel_Form {
 public:
  static constexpr uint32_t kSweepMs = 400;
  static constexpr uint8_t kSweeps = 12;
  // Before this the search can be given up only on the resource.
  static constexpr uint32_t kCancelAfterMs = 300000;
  static constexpr int32_t kBlipSize = 41, kPulseWidth = 93, kPulseHeight = 94;

  Tquov_Radar();
  ~Tquov_Radar() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // A prospecting report: (re)starts the clocks and points the blip.
  void Report(uint8_t level, uint8_t direction, uint16_t area);
  void SetDirection(uint8_t direction);
  void Apply();
  void Cancel();
  void Close();

  int32_t PicIndex = -1, FDialPic = -1, FRedPic = -1, FGreenPic = -1, FYellowPic = -1;
  int32_t FUnApplyPic = -1, FUnCancelPic = -1;
  Tqel_Button* FApply = nullptr;
  Tqel_Button* FCancel = nullptr;
  uint8_t FLevel = 5;  // 0 on the resource .. 5 farthest
  uint16_t FArea = 0;
  int32_t FBlipLeft = 0;  // the blip's frame in the dial strip
  int32_t FBlipX = 0, FBlipY = 0;
  uint8_t FSweeps = 0;
  uint8_t FPulseFrame = 0;
  uint32_t FStartTime = 0, FFrameTime = 0, FSoundTime = 0;

 private:
  void DrawPulse(int32_t strip, uint32_t periodMs);
};

class Tquov_PermitWorkerForm : public Tqel_Form {
 public:
  Tquov_PermitWorkerForm();
  ~Tquov_PermitWorkerForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Show();
  void Close();
  void Authorise();

  int32_t PicIndex = -1;
  Tqel_Button* FAuthorise = nullptr;
  Tqel_Button* FClose = nullptr;
  std::vector<std::string> FNames;  // GBK
};

extern Tquov_Radar* qel_Radar;
extern Tquov_PermitWorkerForm* qel_PermitWorkerForm;

// The pulse of a signal level: its strip name, frame period, sound and
// sound period, and whether a repeat of the sound is skipped.
struct TRadarPulse {
  const char* Strip;
  uint32_t FrameMs;
  const char* Sound;
  uint32_t SoundMs;
  bool SkipRepeat;
};
// Null for a level past the table.
const TRadarPulse* RadarPulseOf(uint8_t level);

// The radar of the area, when one is open, closes: the area was taken.
void CloseRadarOfArea(uint16_t area);
bool PermitWindowOpen();

void RegisterRadarPermits(TClientRegistry& registry);
