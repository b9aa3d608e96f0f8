#pragma once
// The draw of the lotto on screen: a lottery machine that turns and seven
// balls that roll out one by one to reveal the drawn numbers, with the
// player's purchases of that draw listed beside it. Both windows go when
// the animation is over or clicked, and the result stays as two chat lines.
#include <array>
#include <cstdint>
#include <string>

#include "features/tablegames/lotto/lotto_texts.h"
#include "features/tablegames/lotto/lotto_wheel.h"
#include "gui/widgets/qel_form.h"

class TB_Animation;
class TB_ListBox;

class TB_DataForm : public Tqel_Form {
 public:
  TB_DataForm();
  ~TB_DataForm() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  static void Open();
  static void Close();
  void HideWindow();
  // Appends the lines of count records of a kind; records cut short at the
  // end of the data are not listed.
  void ShowPurchases(uint8_t kind, const std::string& records, uint16_t count);

  TB_ListBox* FList = nullptr;
};

class TB_LotteryAnim : public Tqel_Form {
 public:
  static constexpr uint32_t kLingerTime = 3000;

  TB_LotteryAnim();
  ~TB_LotteryAnim() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  static void Open();
  static void Close();
  void Start();
  void SetResult(uint16_t drawNo, const LottoDrawResult& result);
  void HideWindow();
  void StartBallTurn();
  void MachineDone();
  void BallWaypoint(int32_t point);
  void BallShown();

  TB_Animation* FMachine = nullptr;
  TB_Animation* FBall = nullptr;
  int32_t FBallPicture = -1;
  int32_t FRevealedPicture = -1;
  std::array<uint8_t, 7> FShown{};
  LottoDrawResult FResult{};
  int32_t FNumberPicture = -1;
  uint16_t FDrawNo = 0;
  uint32_t FLingerTime = kLingerTime;
  uint32_t FFinishTime = 0;
  uint8_t FFinished = 0;
  uint8_t FBallCount = 0;
};

extern TB_LotteryAnim* qel_LotteryAnim;
extern TB_DataForm* qel_LottoDataForm;

// The two chat lines of a draw's result.
void WriteLottoResultLines(uint16_t drawNo, const LottoDrawResult& result);
// A draw's result arrived: the animation with its purchase list and the
// prize query, or only the chat lines (option 82 off, or in a battle).
void ShowLottoDrawResult(uint16_t drawNo, const LottoDrawResult& result);
// Frees the draw window and its purchase list at once (the game stage ends).
void FreeLottoDrawWindows();
// The purchase list's lines of a kind, shared with the claim window.
std::vector<std::string> LottoPurchaseHeader(uint8_t kind, uint16_t count);
// One record of a purchase list: kinds 1 and 2 a group of six; 3 the
// wheel's numbers in First (the bytes before the first 0); 4 the preferred
// numbers and the others; 5 the use count and its two groups.
struct TLottoPurchase {
  LottoGroup Group{};
  LottoNumbers First, Second;
  uint8_t UseCount = 0;
};
// The record size of a purchase list kind 1..5, 0 for any other kind.
size_t LottoPurchaseBytes(uint8_t kind);
// The record at `at`, which the caller has checked is whole.
TLottoPurchase ReadLottoPurchase(uint8_t kind, const std::string& data, size_t at);
// The record's lines in the purchase lists (`number` counts from 1).
std::vector<std::string> LottoPurchaseLines(uint8_t kind, size_t number, const TLottoPurchase& p,
                                            TCutComma comma);
