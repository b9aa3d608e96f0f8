#pragma once
// The lotto ticket: five ways of picking groups of six numbers out of 49
// (own pick, computer pick and three wheels), the preview list of the
// groups a wheel yields, the purchase requests, and the 49-number picker.
// The ticket and its picker are made once and kept for the game.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/tablegames/lotto/lotto_wheel.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_Label;
class TB_ComboBox;
class TB_Image;
class TB_Label;

// The ticket's group list. A wheel can yield C(48, 5) groups, so the list
// keeps the six bytes of each group and writes a row's text only when the
// row is drawn.
class TLottoGroupList : public Tqel_GrBasic {
 public:
  explicit TLottoGroupList(Tqel_GrBasic* parent);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Clear();
  // Clears and makes room for n groups at once.
  void Reserve(uint32_t n);
  void Add(const LottoGroup& g) { FGroups.push_back(g); }
  size_t Count() const { return FGroups.size(); }
  std::string Line(size_t i) const { return LottoGroupLine(FGroups.at(i)); }
  void MoveTo(int32_t x, int32_t y);
  int32_t VisibleRows() const;

  std::vector<LottoGroup> FGroups;
  size_t FTopIndex = 0;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
};

class TB_SelectNumForm : public Tqel_Form {
 public:
  TB_SelectNumForm();
  ~TB_SelectNumForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Made once, hidden, with its picker; nothing when it exists.
  static void Open();
  void ShowTicket();
  void CloseTicket();
  void CloseClick();
  void SetPickMode(uint8_t mode);
  void OpenPicker(int32_t tag);
  void SetNumber(int32_t tag, uint8_t value);
  void SelectAll();
  void AddGroup(const LottoGroup& group);

  void GenerateClick();
  void StopClick();
  void ClearClick();
  void BuyClick();
  void OwnPickClick();
  void ComputerPickClick();
  void FullWheelClick();
  void SmartWheelClick();
  void ComposeWheelClick();
  void ComputerPickCountEntered(bool ok, int32_t count);

  void ExpandFullWheel(const LottoNumbers& numbers);
  void RunWheel(uint8_t kind, const LottoNumbers& first, const LottoNumbers& second, uint8_t take,
                uint32_t total, bool inForm);
  void ExpandSmartWheel(const LottoNumbers& preferred, const LottoNumbers& excluded);
  void ExpandComposeWheel(const LottoNumbers& group1, uint8_t k, const LottoNumbers& group2);
  void StopComposeThread();
  // Takes what the worker handed over into the list; the button swap once
  // it has ended. Runs every frame.
  void PumpComposeThread();

  std::array<TB_Image*, 5> FTabs{};  // by pick mode
  TB_Label* FAllLabel = nullptr;
  Tqel_Label* FGroupCountCaption = nullptr;
  Tqel_Label* FGroupCountLabel = nullptr;
  Tqel_Label* FTotalPriceCaption = nullptr;
  Tqel_Label* FTotalPriceLabel = nullptr;
  TLottoGroupList* FGroupList = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  std::array<TB_Image*, 49> FRowA{};
  std::array<TB_Image*, 49> FRowB{};
  std::array<TB_Image*, 5> FPreferred{};
  LottoNumbers FFirstPicks;
  LottoNumbers FSecondPicks;
  Tqel_Label* FPreferredCaption = nullptr;
  Tqel_Label* FExcludedCaption = nullptr;
  Tqel_Label* FGroup1Caption = nullptr;
  Tqel_Label* FGroup2Caption = nullptr;
  Tqel_Label* FTakeCaption = nullptr;
  TB_ComboBox* FGroup1CountBox = nullptr;
  uint8_t FPickMode = 0;
  int32_t FCounterPicture = -1;
  int32_t FActiveSlot = -1;
  std::unique_ptr<TB_AddComposeNums> FComposeThread;
  uint16_t FOwnPickCount = 0;
  uint16_t FComputerPickCount = 0;
  Tqel_Button* FGenerateButton = nullptr;
  Tqel_Button* FStopButton = nullptr;
  Tqel_Button* FClearButton = nullptr;
  Tqel_Button* FBuyButton = nullptr;
  uint16_t FDrawNo = 0;
  uint8_t FSaleClosed = 0;
  // The scene effect that opened the ticket (0: none), dropped on close.
  uint32_t FEffectToken = 0;

 private:
  void ShowCounters(uint64_t groups);
  void RenderRows();
  void RenderRow(std::array<TB_Image*, 49>& row, const LottoNumbers& list, size_t maximum,
                 int32_t (*top)(size_t, int32_t), int32_t base);
  bool ComposeTake(uint8_t& k);
  bool SmartUsable(LottoNumbers& usable);
  std::vector<LottoGroup> FHandOver;
  bool FWorkerEnded = true;
};

class TB_SelectNumPop : public Tqel_Form {
 public:
  TB_SelectNumPop();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  static void Open();
  void ShowPicker();
  void HidePicker();
  void CellClick(int32_t cell);

  std::array<TB_Image*, 50> FCells{};
  Tqel_Button* FCloseButton = nullptr;
};

extern TB_SelectNumForm* qel_SelectNumForm;
extern TB_SelectNumPop* qel_SelectNumPop;

// Scene effect 99: the ticket, shown modal in own-pick mode; the token is
// the waiting effect's.
void OpenLottoTicket(uint32_t effectToken);
// Frees the ticket and its picker (the game stage ends).
void FreeLottoTicket();
