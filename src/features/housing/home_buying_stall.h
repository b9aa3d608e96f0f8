#pragma once
// The house buying stall: the occupant posts up to 12 wanted items, each
// with a quantity and the total he pays, chosen from every item a stall may
// buy; visitors sell to it by clicking a wanted slot. One window serves
// both sides; the quantity and amount come from a small dialog, and the
// server decides every posting and sale.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class TClientRegistry;
class TNetMsgReader;
class Tqel_StageCtrl;
class Tqel_Editor;
class Tqel_ScrollButton;
class Tquov_FurnitureItemImage;

struct TWantedCandidate {
  std::string Name;  // at most 12 bytes
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  int32_t Price = 0;
  int32_t WantedQuantity = 0;
  int32_t WantedTotal = 0;
  uint8_t Posted = 0;
};

struct TWantedEntry {
  std::string Name;  // at most 10 bytes
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  int32_t Price = 0;
  int32_t Quantity = 0;
  int32_t Total = 0;
  uint8_t Key = 0;  // 1..12, the server's number of the entry
};

constexpr int kWantedEntries = 12;
constexpr int kCandidatesMost = 2500;
constexpr int kWantedRowsShown = 10;
constexpr int32_t kWantedQuantityMost = 200;
constexpr int32_t kWantedTotalMost = 6000000;

// The item codes a buying stall may want.
bool IsWantableItemCode(uint16_t code);
// The listed name of an item: after the first ")", else from the second
// byte after the first "_", cut to 12 bytes.
std::string WantedListName(const std::string& name);

class Tquov_RegraterForm : public Tqel_Form {
 public:
  Tquov_RegraterForm();
  ~Tquov_RegraterForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowStall();
  void BuildCandidates();
  void MarkUsedKeys();
  void ClearCandidates();
  void AddCandidate(const std::string& name, uint16_t code, int32_t price, uint8_t grade,
                    uint16_t value);
  // The 1-based place of the first `part` in `text`; 0 when it is absent or
  // longer than the text.
  static int TextPos(const std::string& text, const std::string& part);
  void CloseClick();
  // The stall's contents and the server's results.
  void AddWanted(uint8_t key, uint16_t code, int32_t quantity, int32_t total);
  void PostingAnswered(uint8_t result, uint8_t key, uint16_t code, int32_t quantity,
                       uint32_t moneyBefore, uint32_t moneyAfter);
  void WithdrawAnswered(uint8_t key);
  // The first free key, marked in use; 0 when all 12 are in use.
  uint8_t TakeFreeKey();
  // The listed row under a window point, -1 for none.
  int RowAt(int32_t x, int32_t y) const;
  int PostedCount() const;
  // The rows drawn: the rows listed, at most one page.
  int RowsDrawn() const;
  // The first listed row follows the dragged thumb; the thumb follows the
  // first listed row.
  void ThumbMoved();
  void PlaceThumb();

  std::vector<TWantedCandidate> FCandidates;
  std::array<TWantedEntry, kWantedEntries> FWanted{};
  uint8_t FWantedCount = 0;
  std::array<int32_t, kWantedEntries + 1> FKeys{};  // index 1..12
  int FFirstRow = 0;
  int FRowsListed = 0;
  int FScrollStep = 222;
  int FSelected = -1;
  std::array<Tquov_FurnitureItemImage*, kWantedEntries> FSlots{};
  Tqel_ScrollButton* FThumb = nullptr;

 private:
  void RecountRows();
  int FHoverRow = -1;
};

// The quantity and amount of a wanted item.
class Tquov_InPutQForm : public Tqel_Form {
 public:
  Tquov_InPutQForm();
  ~Tquov_InPutQForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void ShowModal();
  void OkClick();
  void CancelClick();
  static bool IsAllDigits(const std::string& text);

  Tqel_Editor* FQuantity = nullptr;
  Tqel_Editor* FAmount = nullptr;
};

extern Tquov_RegraterForm* qel_RegraterForm;
extern Tquov_InPutQForm* qel_InPutQForm;

// The buying stall's answers: its list (17), a row added (18) or removed
// (19), an item sold to it (21), a sale refused (22), a purchase made (23).
void HandleBuyingStallList(Tqel_StageCtrl&, int code, TNetMsgReader& body);
void HandleBuyingRowAdded(Tqel_StageCtrl&, int code, TNetMsgReader& body);
void HandleBuyingRowRemoved(Tqel_StageCtrl&, int code, TNetMsgReader& body);
void HandleSoldToBuyingStall(Tqel_StageCtrl&, int code, TNetMsgReader& body);
void HandleBuyingStallRefused(Tqel_StageCtrl&, int code, TNetMsgReader& body);
void HandleBuyingStallPurchase(Tqel_StageCtrl&, int code, TNetMsgReader& body);

void RegisterBuyingStall(TClientRegistry& registry);
