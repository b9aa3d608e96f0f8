#pragma once
// The sea headquarters' zone editor: an officer places forts and batteries
// on land, mines and the two sluice gates on water, on an occupancy grid of
// 16-pixel cells over the whole zone (map 9857), and the finished
// arrangement goes to the server. The build panel (sea_build.h) chooses what
// to place and ends the editing; the map view draws the placed facilities
// and the ghost that follows the mouse. One editor at a time, reached
// through qel_SeaZoneEdit.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/sea/sea_zone.h"
#include "scene/weather/scene_random.h"
#include "platform/surface.h"

constexpr int32_t kZoneGridColumns = 801, kZoneGridRows = 594;
constexpr int32_t kZoneElementSlots = 1000;

enum TZoneType : uint8_t {
  kZoneTypeNone = 0,
  kZoneTypeBigMine = 2,
  kZoneTypeSmallMine = 3,
  kZoneTypeFort = 4,
  kZoneTypeBattery = 5,
  kZoneTypeGate = 6,
};

enum TZoneRefusal : uint8_t {
  kRefusedNone = 0,
  kRefusedNotSea = 2,
  kRefusedNotLand = 3,
  kRefusedOccupied = 4,
  kRefusedOccupiedToo = 5,  // the same taken cell, worded the other way
};

// One placed facility.
struct TVOLM_SZ_Element {
  TSeaZoneRecord Record;
  int32_t Sprite = 0;  // the numbers run past 32767
  uint8_t Type = 0;
  plat::TRect Footprint{};
};

// The cells a facility of the sprite occupies, rows of columns; an empty
// mask for a sprite that has none.
struct TVOLM_SBMatrixDef {
  int32_t Rows = 0, Columns = 0;
  std::vector<uint8_t> Cells;  // Rows x Columns, 1 set
  bool Set(int32_t row, int32_t column) const {
    return Cells[static_cast<size_t>(row * Columns + column)] != 0;
  }
};
const TVOLM_SBMatrixDef& ZoneMaskOfSprite(int32_t sprite);

// The type a loaded record's kind stands for, and the sprite its hit points
// show in the editor.
uint8_t ZoneTypeOfKind(uint8_t kind);
int32_t ZoneSpriteOfRecord(uint8_t kind, int32_t hp);
// Kind, hit points and sprite of a newly placed facility of the type; false
// for a type outside 2..6.
bool ZoneTypeInfo(uint8_t type, uint8_t& kind, int32_t& hp, int32_t& sprite);
// The footprint of the type at a map point.
plat::TRect ZoneFootprint(int32_t x, int32_t y, uint8_t type);

class TVOLM_SeaZoneEdit {
 public:
  TVOLM_SeaZoneEdit();

  // The stored arrangement: u16 count, then 9-byte records; what the list
  // held before is dropped. Records past the 1000th and a cut one are left
  // out.
  void LoadZoneData(const std::string& data);
  void MouseDown(int32_t x, int32_t y);
  void MouseMove(int32_t x, int32_t y);
  void ScrollRight();
  void ScrollLeft();
  void ScrollDown();
  void ScrollUp();
  void TryPlace(int32_t x, int32_t y);
  // The placement test at a screen point for the current type; keeps the
  // world point, the footprint and the refusal code.
  bool CanPlace(int32_t x, int32_t y);
  bool IsFull() const { return FCount >= kZoneElementSlots; }
  void PlaceCurrent();
  void RemoveHovered();
  void OnGateQuestion(bool ok);
  void PlaceGateAt(int32_t x, int32_t y);
  void ReplaceGate(int32_t index);
  // The element standing as gate 0 or 1 (its footprint's right and bottom
  // edges), -1 when none.
  int32_t FindGate(int gate) const;
  // Save (A6 01 with the elements and the device block) or, unchanged,
  // leave (A6 03).
  void SendLayout(const std::string& devices);
  // Back to the headquarters' element scene; the editor is gone after.
  static void EndEdit();
  void DrawCursor();
  void DrawShapeAt(int32_t x, int32_t y);
  void DrawZoneElement(const TVOLM_SZ_Element& element) const;

  int32_t Count() const { return FCount; }
  const TVOLM_SZ_Element* Element(int32_t index) const;
  uint8_t Cell(int32_t column, int32_t row) const;
  // A taken cell is refused with one of two wordings, picked at random.
  void SetRandom(std::unique_ptr<TSceneRandom> random) { FRandom = std::move(random); }

  bool FChanged = false;
  uint8_t FRefusal = kRefusedNone;
  bool FArmed = false;
  uint8_t FType = kZoneTypeNone;
  bool FMouseHeld = false;
  int32_t FMouseX = 0, FMouseY = 0;
  int32_t FWorldX = 0, FWorldY = 0;
  plat::TRect FFootprint{};
  bool FReordering = false;
  uint8_t FMode = 0;  // 0 add, 1 remove
  int32_t FHovered = -1;

 private:
  void InsertSorted(std::unique_ptr<TVOLM_SZ_Element> element);
  void Occupy(const TVOLM_SZ_Element& e, uint8_t value);
  void Clear();
  void ReportRefusal();

  std::array<std::unique_ptr<TVOLM_SZ_Element>, kZoneElementSlots> FElements;
  int32_t FCount = 0;
  std::vector<uint8_t> FGrid;  // [column][row]
  std::unique_ptr<TSceneRandom> FRandom = std::make_unique<TSceneRandom>();
};

extern TVOLM_SeaZoneEdit* qel_SeaZoneEdit;

// The server's 194/3 with byte 1: the view goes to the zone, map 9857 is
// loaded when another is shown, the editor is made (or emptied) with the
// stored arrangement and the build panel shows.
void StartSeaZoneEditing();
// Message 182/20: the sea war's flag; its start ends any arranging.
bool SeaWarOn();
void SetSeaWar(bool on);
// Installs the map view's and the window manager's way into the editor.
void InstallSeaZoneEditor();
