#pragma once
// Claiming lotto prizes: the claim window, where the player picks one of
// the last draws and reads his purchases, the prizes they won, the draw's
// numbers and the prize pool, then chooses what to claim; and the exchange
// window, where he picks the prize item of each tier and sends the claim.
// The server counts every match; the client only adds and shows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/tablegames/lotto/lotto_wheel.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_Label;
class TB_ComboBox;
class TB_ListBox;
class TB_Image;

using LottoPrizeCounts = std::array<uint32_t, 8>;

struct LottoTopWinner {
  std::string Name;  // at most 16 bytes
  uint16_t Count = 0;
};

class TB_Num_Gift_Form : public Tqel_Form {
 public:
  TB_Num_Gift_Form();
  ~TB_Num_Gift_Form() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  static void Open();
  void Show();
  // Ends the effect that opened the window, then frees it.
  static void Close();
  void QueryClick();
  void ClaimClick();
  void ClaimKindChosen(bool ok, int32_t index);
  void SetDrawResults(uint16_t count, const std::string& data);
  void ShowPurchases(uint8_t kind, uint16_t count, const std::string& data);
  void ShowDrawResult();
  void ShowPrizePool(uint16_t draw, const std::string& data);
  // The draw chosen in the box, false when its text is not an entry.
  bool ChosenDraw(uint16_t& draw, int32_t& index) const;

  TB_ComboBox* FDrawBox = nullptr;
  TB_ListBox* FPurchaseList = nullptr;
  Tqel_Label* FDrawLabel = nullptr;
  Tqel_Button* FQueryButton = nullptr;
  Tqel_Button* FClaimButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  std::vector<LottoGroup> FOwnPicks, FComputerPicks;
  std::vector<LottoNumbers> FFullWheels, FSmartPreferred, FSmartOthers, FComposeFirst,
      FComposeSecond;
  std::vector<uint8_t> FComposeUseCounts;
  std::vector<LottoDrawResult> FDrawResults;
  std::vector<LottoPrizeCounts> FDrawStats;
  LottoPrizeCounts FMyPrizeTotals{};
  std::array<LottoTopWinner, 10> FTopWinners{};
  int32_t FSelectedDraw = -1;
  uint8_t FClaimKind = 0;
  uint32_t FEffectToken = 0;

 private:
  void Add(const std::string& gbk);
};

class Tqel_ScrollButton;

class TDosk_Lotto2 : public Tqel_Form {
 public:
  static constexpr int kTiers = 4;
  TDosk_Lotto2();
  ~TDosk_Lotto2() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Made and registered when absent, then filled and shown.
  static void OpenExchange();
  void Fill();
  static void Close();
  void ExchangeClick();
  void ScrollUp(int tier);
  void ScrollDown(int tier);
  void ThumbMoved(int tier);
  void SyncThumb(int tier);
  // The option row under a screen point: tier and option index, false for none.
  bool RowAt(int32_t x, int32_t y, int& tier, int& option) const;

  std::array<std::vector<std::string>, kTiers> FOptionLists;
  std::array<std::vector<uint8_t>, kTiers> FChosen;
  std::array<int32_t, kTiers> FOptionCount{}, FShownRows{}, FTopRow{};
  std::array<Tqel_Button*, kTiers> FUp{}, FDown{};
  std::array<Tqel_ScrollButton*, kTiers> FThumb{};
  Tqel_Button* FExchangeButton = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  int32_t FTrackPicture = -1;
};

extern TB_Num_Gift_Form* qel_NumGiftForm;
extern TDosk_Lotto2* qel_DoskLotto2;

// Scene effect 100: the claim window, shown modal; the token is the
// waiting effect's.
void OpenLottoClaim(uint32_t effectToken);
void FreeLottoClaimWindows();
