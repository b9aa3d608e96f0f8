#pragma once
// The small modal menu a shipyard or harbour NPC opens (kinds 1 and 2), and
// the ship market's list of ships for sale (kind 3, from message 186/104).
// Most entries send one ship request and close the menu; the server's
// answer opens the ship choice list, the supplies or the new-ship window.
// One menu at a time, reached through qel_MainSelForm.
#include <cstdint>
#include <string>
#include <vector>

#include "features/sea/ship_tables.h"
#include "gui/widgets/qel_form.h"

class TNetMsgReader;
class Tqel_Button;
class TMorv_ScrollBar;

enum TShipMenuKind : uint8_t { kShipMenuYard = 1, kShipMenuHarbour = 2, kShipMenuMarket = 3 };

class TMorv_MainSelForm : public Tqel_Form {
 public:
  TMorv_MainSelForm(uint8_t menuKind, uint8_t dockKind);
  ~TMorv_MainSelForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Fills the entries (the market's from the body), then takes the focus
  // and the modality.
  void FillAndShow(TNetMsgReader* body);
  // The market's rows: one record added, the row of a ship number taken
  // out (nothing when it is not listed).
  void AddShipRow(TNetMsgReader& body);
  void RemoveShipRow(uint8_t shipNumber);
  std::string ShipItemName(uint8_t code) const;
  void OnBuyShipName(bool ok, const std::string& text);
  void OnNameBoughtShip(bool ok, const std::string& text);
  void CloseForm();

  // The row under a screen point, -1 outside the rows.
  int32_t RowAt(int32_t x, int32_t y) const;
  int32_t RowY(int32_t row) const;
  int32_t RowCount() const { return static_cast<int32_t>(FRows.size()); }

  struct TMarketRow {
    uint8_t Ship = 0;
    int32_t Price = 0;
    uint8_t NameLength = 0;
  };

  uint8_t FMenuKind;
  uint8_t FDockKind;
  uint8_t FRowPitch;
  uint8_t FFirstRow;
  uint16_t FTextColour, FHoverText, FHoverBack;
  Tqel_Button* FCloseButton = nullptr;
  TMorv_ScrollBar* FScrollBar = nullptr;
  std::vector<std::string> FRows;
  std::vector<TMarketRow> FMarket;  // kind 3, one per row
  int32_t FSelected = -1;
  uint8_t FChosenShip = 0;
  std::string FChosenName;
  std::vector<ShipItemRecord> FItems;

 private:
  int32_t FBackground = -1;
  int32_t FHoverRow = -1;
  // One market record; false at a bad kind or a short record.
  bool ReadMarketRecord(TNetMsgReader& body);
  void Click(int32_t row);
  void TakeModal();
};

extern TMorv_MainSelForm* qel_MainSelForm;

// Opens the menu (an open one is closed first). The market fills its rows
// from the body.
TMorv_MainSelForm& OpenShipMenu(uint8_t menuKind, uint8_t dockKind, TNetMsgReader* body = nullptr);

// The role's checks before a ship is taken out: a pet, a mercenary, escort
// goods or a horse stay ashore. The refusal's text, empty when none.
std::string BoardingRefusal();
