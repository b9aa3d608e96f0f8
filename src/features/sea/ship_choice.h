#pragma once
// The list in which the player picks one of his ships at the shipyard or
// the harbour: to rebuild, sail out, supply, sell, repair, load thunder
// shells or consign it. The server sends the list after a menu choice; the
// list checks what the client can (ghost and exploded ships, money,
// repairs), sends the request for the chosen ship and closes. One list at
// a time, qel_SelReBuildShip; modal.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class TNetMsgReader;
class Tqel_Button;

enum TShipChoiceMode : uint8_t {
  kChoiceRebuild = 1,
  kChoiceSail = 2,
  kChoiceSupply = 3,
  kChoiceSell = 4,
  kChoiceRepair = 5,
  kChoiceThunder = 6,
  kChoiceConsign = 7,
};

// What a row's request carries: modes 1 and 6 (and 7) send the row's
// 1-based number, the others the server's number of the ship. Two types so
// that one cannot be sent for the other.
struct TShipRowNumber {
  uint8_t Value = 0;
};
struct TShipNumber {
  uint8_t Value = 0;
};

class TMorv_SelReBuildShip : public Tqel_Form {
 public:
  TMorv_SelReBuildShip();
  ~TMorv_SelReBuildShip() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Parses the rows for the mode, sets the title, takes focus and modality.
  void Fill(uint8_t mode, TNetMsgReader& body);
  void OnSellAnswer(bool ok);
  void OnConsignPrice(bool ok, int32_t price);
  void CloseForm();

  // The 0-based row under a screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  int32_t RowCount() const { return static_cast<int32_t>(FKinds.size()); }
  TShipRowNumber RowNumber() const { return {static_cast<uint8_t>(FChosen)}; }
  TShipNumber ShipNumber() const;

  uint8_t FMode = 0;
  std::string FTitle;
  std::vector<std::string> FKindNames, FShipNames, FValues;
  std::vector<uint8_t> FKinds, FShips, FRepairState;
  std::vector<int32_t> FPrices;
  int32_t FChosen = -1;  // 1-based row of the last click
  Tqel_Button* FCloseButton = nullptr;

 private:
  int32_t FBackground = -1;
  int32_t FHover = -1;
  bool ReadRow(TNetMsgReader& body);
  void Click(int32_t row);
  void TakeModal();
};

extern TMorv_SelReBuildShip* qel_SelReBuildShip;

// Message 186's ship lists: 14 rebuild (ignored while a list is open), 15
// sail, 44 supply, 47 sell (or consign), 49 repair, 83 thunder shells.
void OpenShipChoice(uint8_t sub, TNetMsgReader& body);
