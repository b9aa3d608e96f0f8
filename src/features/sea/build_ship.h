#pragma once
// The shipyard (scene kind 5): the captain fits his ship's hull of 42
// cells with parts that builders make in four builder slots and that land
// in his part stock of 12 rows of 50. Nothing is decided here: each change
// the captain makes is a ship request (156), and the state changes only
// when message 186 answers. The stock window (TMorv_BuildStock) along the
// bottom of the screen and the scene's drawing work on this object. One
// editor at a time, reached through qel_BuildShip.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/sea/ship_tables.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "scene/editor_scenes.h"

class TNetMsgReader;

// One place that can hold a part: a builder slot, a hull cell, a stock
// entry or the held copy.
struct TShipPartSlot {
  uint16_t Code = 0;
  // A hull cell's accepted kind (1..6); a stock entry's part kind; a
  // builder slot's own number 1..4.
  int32_t Kind = 0;
  std::string Name;     // GBK, at most 20 bytes
  std::string Picture;  // "B" and the code in three digits
  uint8_t Durability = 0;
  int32_t Filled = 0;
  uint8_t Present = 0;  // a hull cell exists on this ship
  std::string Worker;   // builder slots: the builder's name
};

constexpr int kShipCells = 42;
constexpr int kBuilderSlots = 4;
constexpr int kStockRows = 12;
constexpr int kStockEntries = 50;
constexpr int kStockSlotsShown = 7;
constexpr int kCaptainsRoom = 13;
constexpr int kHullPositions = 21;

// Hull cells enabled by ship kind 1..6 (cell 13 always); empty for others.
std::vector<int> ShipKindLayoutCells(int kind);
// The kind of part a hull cell 1..42 accepts.
int32_t ShipCellKind(int cell);

class TMorv_BuildShip : public TEditorScene {
 public:
  TMorv_BuildShip();
  ~TMorv_BuildShip() override;

  // Message 186 from its sub-code byte on: subs 1..13 and 40.
  void HandleMessage(TNetMsgReader& body);

  // Input in screen coordinates.
  void MouseDown(int32_t x, int32_t y);
  void PickUp(int32_t x, int32_t y);
  void MouseUp(int32_t x, int32_t y);
  void Tick() override;
  void Draw() override;
  void Press(int button, int32_t x, int32_t y) override;
  void Release(int button, int32_t x, int32_t y) override;

  void OpenPartMaking();
  void AnswerHire(bool ok, uint16_t partCode);
  bool CanBuildPart(uint16_t code);
  void RequestPlace(int row, int cell);
  void RemoveStockEntry(int row, int entry);
  // Stores a part in the first fitting row; false when there is no room.
  bool StorePart(const TShipPartSlot& part, bool heldCopy);
  void ResetLayout();
  // Leaving for everyone (the editor frees itself) and for a hired builder
  // (the editor stays for a later offer).
  void LeaveYard();
  void LeaveAsBuilder();

  // Hit tests: 1-based index of the rectangle that holds the point, -1
  // for none.
  static int BuilderSlotAt(int32_t x, int32_t y);
  static int StockSlotAt(int32_t x, int32_t y);
  static int HullPositionAt(int32_t x, int32_t y);
  static plat::TRect BuilderRect(int slot);
  static plat::TRect StockRect(int slot);
  static plat::TRect HullRect(int position);
  // The cell a hull position 1..21 shows.
  int CellOfPosition(int position) const;
  // The stock row a visible slot 1..7 shows and that row's selected entry.
  int RowOfSlot(int slot) const { return FFirstRow + slot - 1; }
  TShipPartSlot& SelectedEntry(int row);
  int StockCount() const;
  bool IsCaptain() const;

  std::string PartName(uint16_t code) const;
  int32_t PartKind(uint16_t code) const;
  const ShipItemRecord* PartRecord(uint16_t code) const;

  int32_t FCaptainId = -1;
  uint8_t FShip = 0, FJob = 0;
  uint8_t FShipKind = 0;
  std::string FShipName;
  std::array<TShipPartSlot, kBuilderSlots + 1> FBuilders;
  std::array<TShipPartSlot, kShipCells + 1> FCells;
  std::array<std::array<TShipPartSlot, kStockEntries + 1>, kStockRows + 1> FStock;
  std::array<int, kStockRows + 1> FRowEntry{};  // selected entry per row
  int FFirstRow = 1;
  int FSelectedSlot = 0;
  int FRowAStart = 13, FRowBStart = 28;
  int32_t FDrag = 0;
  TShipPartSlot FHeld;
  bool FHasHeld = false;
  uint8_t FOwnBuildSlot = 0;
  bool FStockHasRoom = true;
  bool FMaking = false;
  bool FLoaded = false;
  struct TBuilderAnimation {
    int Stage = 0, Frame = 0;
    uint32_t StageTime = 0, FrameTime = 0;
  };
  std::array<TBuilderAnimation, kBuilderSlots + 1> FAnim{};
  std::array<std::string, kBuilderSlots + 1> FWorkerPic;
  std::string FPreviewKey;
  std::vector<ShipItemRecord> FTable;

  // The pictures of the scene by key, read from "pic\MorvBoat.mrg" when
  // the yard opens; null for a key the archive lacks.
  const Tqel_Mem8bit* Picture(const std::string& key);
  void LoadPictures();

 private:
  std::map<std::string, std::unique_ptr<Tqel_Mem8bit>> FPictures;
  bool FArchiveRead = false;

  void FillFromTable(TShipPartSlot& slot, uint16_t code);
  void PayShipCost(uint8_t kind);
  void RemoveMaterials(uint16_t code);
  void EnterYard();
  void LayOutHull();
  void FillBuilder(int slot, int32_t builder, uint16_t code);
  void ReadStock(TNetMsgReader& body);
  void MoveWindowTo(int cell);
  void DrawPart(const TShipPartSlot& part, const plat::TRect& at, bool wholeFromHundred);
};

extern TMorv_BuildShip* qel_BuildShip;

TMorv_BuildShip& EnsureBuildShip();
void FreeBuildShip();
// The cost of a new ship kind the client mirrors (money; items removed).
uint32_t NewShipMoney(int kind);
