#pragma once
// The three-reel coupon slot machine. Nine event kinds each bring a title,
// a coupon and nine prizes (kind 10: a coupon item's own nine prizes from
// its record, played again while coupons last). A pull uses the coupon or
// sends a request; the server's result item makes the reels spin and stop
// one after another on it, or on three different pictures for a no-line
// result. Event kind 4 may add a bonus spin on a second prize set. One at
// a time (qel_MorvLaba).
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_CloseButton;
class Tqel_PlainPic;

struct SlotPrize {
  uint16_t Item = 0;
  uint16_t Second = 0;
  uint8_t Grade = 0;
};

class TMorv_Laba : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 75, kTop = 50, kWidth = 622, kHeight = 450;
  static constexpr uint8_t kSingleKind = 10;
  static constexpr uint8_t kNoPlace = 255;
  static constexpr uint8_t kStopBase = 45;

  struct TReel {
    std::array<uint8_t, 9> FStrip{};
    uint8_t FReelIndex = 0;
    uint8_t FReelOffset = 5;
    uint8_t FReelSpeed = 5;
    uint16_t FReelSteps = 1;
    uint8_t FReelStopAt = 0;
    bool FReelStopped = false;
    uint8_t FReelInterval = 40;
    uint32_t FReelTick = 0;
  };

  TMorv_Laba();
  ~TMorv_Laba() override;

  void OpenMachine(int32_t n);
  void SetupMachine(uint16_t coupon);
  std::array<uint16_t, 9> GetPrizeItems();
  void LoadPrizes();
  void NewReels();
  bool IsNoLineResult(uint16_t item) const;
  uint8_t StripPosition(int reel, uint16_t item);
  // Starts the reels towards a result; false (logged) when the result
  // stands on no reel.
  bool StartSpin(uint16_t item);
  void SetPendingBonus(uint16_t item);
  void Rearm();
  static uint8_t ReelSpeedFor(uint16_t steps);
  void TickReels();
  void DrawReels();
  void AnimateLeverIdle();
  void AnimateLeverPull();
  int32_t PrizeAt(int32_t x, int32_t y) const;
  void ShowPrizeInfo(int32_t p);
  void Close();

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The random source of the reel orders, the no-line pictures and kind
  // 5's pictures; tests seed it.
  std::minstd_rand FRandom{std::random_device{}()};

  uint8_t FKind = 1;
  uint16_t FTicketItem = 0;
  std::string FTitle, FStatus, FResultName;
  std::array<SlotPrize, 9> FPrizes{};
  std::array<std::string, 9> FPrizeNames;
  std::array<std::unique_ptr<Tqel_PlainPic>, 9> FPictures;
  uint16_t FMarkedItem = 0;
  uint16_t FDisplayItem = 0;
  std::array<TReel, 3> FReels{};
  bool FBusy = false, FAnnounced = false;
  bool FLeverReady = true, FLeverDone = false;
  uint8_t FLeverFrame = 0, FLeverCountdown = 4;
  uint32_t FLeverTime = 0;
  uint16_t FPendingBonus = 0, FPendingSingle = 0;
  int32_t FHoverPrize = -1;
  int32_t FPicBack = -1, FPicLever = -1;
  Tqel_CloseButton* FCloseButton = nullptr;

 private:
  void HandOver(uint16_t item);
  void AddToBag(uint16_t item);
  void UseCoupon();
  void ClearReels();
};

extern TMorv_Laba* qel_MorvLaba;

// Makes the machine when none is open and opens it with an event kind or a
// coupon item; an open machine is left as it is.
void OpenCouponMachine(int32_t kindOrItem);
