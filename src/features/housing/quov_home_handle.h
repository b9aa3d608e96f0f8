#pragma once
// The housing controller: the lots of the land map in view as the server
// last sent them, the player's own lots, the house he stands in, and the
// modes the housing dialogs and stalls hand one another. It draws the lot
// overlays of land maps and turns a land-map click into a lot choice.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/tables/home_tables.h"

class Tquov_homeHandle {
 public:
  Tquov_homeHandle();

  void ResetSelection();
  void ClickLandMap(int32_t x, int32_t y);
  void OpenLotChoice();
  bool FindClickedLot();
  void AskBuyLot();
  void OpenHouseStylePicker();
  void SetLotFromHouseMap(int16_t houseMap);
  uint16_t HouseMapOf(int16_t landMap, uint8_t lot) const;
  uint8_t GetUpperDoorState(int16_t floor1Map) const;
  void ComputeExitPosition(int16_t houseMap);
  void SelectHouseByMap();
  void OpenFurnitureOptions(uint8_t index);
  void DrawSoldLabels(int32_t sx, int32_t sy);
  void DrawHoverLabel(int32_t sx, int32_t sy);
  void DrawSigns(int32_t sx, int32_t sy);
  void ComputeLabelPositions();
  void ComputeSignPositions();
  bool IsOwnId(int32_t roleId) const;
  bool HasMaxLots() const;
  bool HasHouseAt(int32_t floor1Map) const;

  // The lot list of a land map (the lot-list message) and one lot's change
  // (the lot-update message). Entries whose lot number the land map does
  // not have are dropped.
  void SetLots(uint16_t landMap, const std::vector<PlotRecord>& entries);
  void UpdateLot(uint16_t landMap, const PlotRecord& entry);
  // The own-houses answer: at most 6 {land map, lot, style}.
  struct TOwnLot {
    uint16_t LandMap = 0;
    uint8_t LotNo = 0;
    uint8_t Style = 0;
  };
  void SetOwnLots(const std::vector<TOwnLot>& lots);
  int OwnLotCount() const;
  int OwnHouseCount() const;
  // The loan instalments left, written by the loan answer and by the
  // furniture list of the house entered.
  void SetInstalmentsLeft(uint8_t n) { FInstalmentsLeft = n; }

  // The scene's map, as the controller reads it.
  static uint16_t CurrentMap();

  int32_t FClickedOwnerId = 0;
  int16_t FClickedLandMap = 0;
  int32_t FOwnerId = 0, FRenterId = 0;
  int32_t FPrice = 0, FHouseTax = 0, FInstalment = 0;
  uint16_t FLandMap = 0;
  uint8_t FLotNo = 0, FStyle = 0;
  uint8_t FInstalmentsLeft = 0;
  uint8_t FDoor1 = 0, FDoor2 = 0, FExtraState = 0;
  uint8_t FFloors = 0;
  std::string FSign, FStyleName, FAddress;
  uint8_t FInputPurpose = 0;
  uint8_t FConfirmKind = 0;
  uint8_t FChoiceKind = 0;
  uint8_t FSlotMode = 0, FSlotListReady = 0;
  uint8_t FRightsAction = 0;
  uint8_t FOfferKind = 0;
  std::vector<PlotRecord> FRawLots, FRawLotsCopy;
  std::vector<Rquov_EmptySpace> FLots;
  std::array<Rquov_EmptySpace, 6> FOwnLots{};
  uint8_t FExitStyle = 0, FExitDirection = 0;
  int32_t FExitX = 0, FExitY = 0;
  int32_t FClickedIndex = 0;
  int16_t FClickedLotNo = 0;
  uint8_t FClickedHasHouse = 0;
  int32_t FTenantId = 0, FRentPrice = 0, FBuyerId = 0, FLotSalePrice = 0;
  uint8_t FFurnitureIndex = 0;
  uint8_t FOnLandMap = 0;
  uint8_t FTaxListPending = 0;
  uint8_t FLotClicked = 0;
  uint8_t FLotIndex = 0;
  uint8_t FBoardOpened = 0;
  int32_t FFurnitureModel = 0;
  int16_t FWantedCode = 0;
  int32_t FWantedCount = 0, FWantedTotal = 0;
  std::string FWantedName;
  uint8_t FWantedKey = 0;
  uint8_t FIsStallOwner = 0;
  int16_t FSaleCode = 0, FSaleValue = 0;
  uint8_t FSaleGrade = 0;
  uint8_t FSaleCount = 0;
  std::string FTakeBackName;
  uint8_t FTakeBackRow = 0;
  uint8_t FHoverActive = 0;
  int16_t FHoverMap = 0;

 private:
  Rquov_EmptySpace LotFromEntry(uint16_t landMap, const PlotRecord& e) const;
};

// The furniture model of a home-layout kind: kinds 1-72 give 18 models of
// four turns, 73-74 model 19, 75-77 models 20-22; 0 for any other kind.
int FurnitureModelOfKind(int kind);

// The dialogs the controller opens. Each housing dialog installs its
// opener when it is built; until then the controller's choice only sets
// its mode fields.
struct THomeDialogs {
  std::function<void()> Confirm;  // the confirmation dialog (buy a lot)
  std::function<void()> Choice;   // the choice dialog, by FChoiceKind
  std::function<void()> Input;    // the input dialog, by FInputPurpose
};
THomeDialogs& HomeDialogs();

// The one controller of the game stage.
extern Tquov_homeHandle* qel_HomeHandle;
// The controller, made on first use (the game stage's start makes it; a
// housing message before it finds one too).
Tquov_homeHandle& EnsureHomeHandle();
void FreeHomeHandle();
