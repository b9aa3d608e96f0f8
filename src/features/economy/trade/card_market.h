#pragma once
// The stored-value card market: players offer cards (points and days) for
// money and, if they like, an item. The server keeps the offers and sends
// them (169/105); the window lists them 14 to a page, buys the selected
// card, withdraws the player's own offer or goes to the item mall. The
// results come back as notices (169/107, 108).
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class TClientRegistry;
class TNetMsgReader;
class Tqel_Button;
class Tqel_CloseButton;
class Tqel_ScrollButton;
class Tqel_StageCtrl;

// One offer as the market message carries it (37 bytes).
struct CardMarketEntry {
  static constexpr size_t kSize = 37;
  static constexpr size_t kMaxName = 16;
  int32_t SellerId = 0;
  uint16_t Points = 0;
  uint16_t Days = 0;
  int32_t Price = 0;
  uint16_t ItemCount = 0;
  uint16_t ItemCode = 0;
  uint16_t ItemValue = 0;
  uint8_t ItemGrade = 0;
  std::string Name;  // GBK, at most 16 bytes
  uint8_t CardKind = 0;
};

// Reads one record from its 37 bytes; the name's length byte is held to
// the 16 bytes the record has room for.
CardMarketEntry ParseCardMarketEntry(const uint8_t* p);

class Tdosk_MonthCard_info_type : public Tqel_Form {
 public:
  static constexpr int32_t kPageRows = 14;
  static constexpr int32_t kThumbLow = 42, kThumbHigh = 345;

  Tdosk_MonthCard_info_type();
  ~Tdosk_MonthCard_info_type() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Reset();
  void Append(const CardMarketEntry& e);
  void Recount();
  void Buy();
  void CancelListing();
  void OpenMall();
  void Close();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  // The page row whose box holds the screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  int32_t FPanelPic = -1, FUnderlinePic = -1;
  int32_t FCount = 0;
  int32_t FSelected = -1;
  int32_t FFirstPageRow = 0;
  int32_t FPageRows = 0;
  int32_t FOffset = 0;
  Tqel_CloseButton* FClose = nullptr;
  std::vector<CardMarketEntry> FEntries;
  Tqel_Button* FUp = nullptr;
  Tqel_Button* FDown = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
};

extern Tdosk_MonthCard_info_type* qel_MonthCardMarket;

// Message 169, sub-codes 105 (the offers), 107 (withdrawn) and 108 (bought).
void HandleCardMarketMessage(Tqel_StageCtrl&, int, TNetMsgReader& body);
void FreeCardMarket();
void RegisterCardMarket(TClientRegistry& registry);
