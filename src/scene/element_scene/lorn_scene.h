#pragma once
// The element scene: a map drawn from one ground picture with up to four
// layers of placed pictures (the elements) on top, a grid of 20-pixel cells
// that says where characters may stand, and up to ten battle areas with
// their own battle cells. Towns, interiors, dungeons, event scenes and home
// scenes are element scenes.
//
// One object holds the current scene; the scene controller makes it when the
// game stage starts (qel_SceneHandle) and frees it when the stage ends. Every
// grid, layer and area is held at its largest size and reused for each scene.
// The map view reaches the drawing and the cell queries through the
// TElementSceneView interface (world/element_scene_view.h, where the order of
// a frame is described), which this object installs while it lives.
//
// Scene entry (one entry of the scene archives, stored plain, little-endian):
//   0    51  ground name: length byte, then up to 50 bytes
//   51    2  width in pixels        53  2  height in pixels
//   55    2  rows (<= 350)          57  2  columns (<= 343)
//   59       rows x (columns div 8 + 1) bytes of block bits, least
//            significant bit first; a set bit is a blocked cell
//   then  8  element counts of layers 2, 3, 4, 5 (<= 200 each)
//   then     the elements of layer 2, 3, 4, 5, 69 + w x h bytes each:
//            0 interval ms, 2 name (51), 53 frame width, 55 frame height,
//            57 x, 59 y, 61 reserved, 63 depth row (signed), 65 animation
//            kind, 66 frame count, 67 mask width w, 68 mask height h, 69 mask
//   then  1  spare byte
//   then  1  battle-area count (<= 10), then the areas, 9 + 4 n x n bytes
//            each: x1, y1, x2, y2 (signed 16-bit), n (<= 251), n x n cells
//            of 4 bytes.
// An entry is read whole and checked against its own length and these limits
// before anything of it is used; a bad entry is logged and changes nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/element_scene/scene_elm_unit.h"
#include "scene/element_scene/scene_number_table.h"
#include "world/element_scene_view.h"
#include "world/world_services.h"

class TGroundHandle;
class Tqel_MrgFile;

constexpr int32_t kSceneCellSize = 20;
constexpr int32_t kSceneMaxRows = 350;
constexpr int32_t kSceneMaxCols = 343;
constexpr int32_t kSceneGridSide = 350;       // FBlocked is 350 x 350
constexpr int32_t kSceneBlockBitBytes = 43;   // bytes of one block-bit row
constexpr int32_t kSceneMaxLayerCount = 200;  // elements per layer
constexpr int32_t kSceneLayerSlots = 201;     // slots 0..200 of each layer
constexpr int32_t kSceneFirstLayer = 2;
constexpr int32_t kSceneLastLayer = 5;
constexpr int32_t kSceneMaxAreas = 10;
constexpr int32_t kSceneMaxAreaSide = 251;
constexpr int32_t kSceneArchiveCount = 12;

struct SceneBattleArea {
  int16_t FX1 = 0, FY1 = 0;  // the corner NearestBattleArea measures from
  int16_t FX2 = 0, FY2 = 0;
  int32_t FSize = 0;  // the battle grid is FSize x FSize cells
  // [row][col][byte]; the battle state gives the bytes their meaning.
  uint8_t FCells[kSceneMaxAreaSide][kSceneMaxAreaSide][4];
};

class TLorn_SceneHandle : public TElementSceneView {
 public:
  TLorn_SceneHandle();            // Create
  ~TLorn_SceneHandle() override;  // Destroy
  TLorn_SceneHandle(const TLorn_SceneHandle&) = delete;
  TLorn_SceneHandle& operator=(const TLorn_SceneHandle&) = delete;

  // Loads the scene of a map number in decimal, or of a battle layout whose
  // name begins with "g". Loading the scene already shown does nothing; a
  // name no archive holds clears the element pictures and keeps the rest.
  void LoadScene(const std::string& name);
  // Replaces a map number by the number of the scene entry it uses.
  void ResolveSceneNumber(int32_t& number) const { number = FSceneNumbers.Resolve(number); }

  bool IsBlocked(int32_t row, int32_t col) const override;
  void FindFreeSpot(int32_t& x, int32_t& y) override;
  int32_t NearestBattleArea(int32_t x, int32_t y) const;
  void MarkFootprint(uint16_t kind, uint16_t x, uint16_t y) override;
  void ResetBattleAreas();
  void ResetElements();
  // Leaves no scene loaded: no ground, no elements, no cells (all blocked).
  // Scene entry uses it for a map that cannot be loaded.
  void ClearScene();
  // Whether the scene of a map number is the one loaded now.
  bool HoldsScene(int32_t map) const;

  // Drawing (lorn_scene_draw.cpp).
  void DrawGround(int32_t camX, int32_t camY, int32_t& count, TPTarray& list) override;
  // Decodes the loaded ground's tiles for that camera, drawing nothing.
  void PrepareGround(int32_t camX, int32_t camY);
  void DrawElement(int32_t camX, int32_t camY, int32_t index, uint8_t selector,
                   uint8_t effect) override;
  void DrawTopLayers(int32_t camX, int32_t camY) override;
  void GetElementInfo(int32_t camX, int32_t camY, int32_t index, int32_t& dx, int32_t& dy,
                      std::string& name, int32_t& count) override;
  bool IsEventElementShown(int32_t index, int32_t number);
  // Applies entries 0..n of a home layout list to layer 3.
  void ApplyHomeLayout(const std::vector<int32_t>& values, uint8_t n);
  bool InMarkRange(uint8_t r, int32_t a, int32_t b, int32_t ma, int32_t mb) const;
  // The GM display toggle (the GM window's command and the window
  // manager's GM shortcut): layers 3 and 4 shown or hidden.
  void ToggleShowLayers() { FShowLayers = !FShowLayers; }

  uint16_t SceneWidth() const override { return FWidth; }
  uint16_t SceneHeight() const override { return FHeight; }

  // Layer 2..5, slot 0..200; null outside.
  TElmHandle* Element(int32_t layer, int32_t slot) const;
  uint16_t LayerCount(int32_t layer) const;
  uint8_t Blocked(int32_t row, int32_t col) const {
    return FBlocked[static_cast<size_t>(row) * kSceneGridSide + col];
  }
  const uint8_t* BlockBitRow(int32_t row) const {
    return &FBlockBits[static_cast<size_t>(row) * kSceneBlockBitBytes];
  }
  const SceneBattleArea& Area(int32_t i) const { return MadeArea(i); }
  TGroundHandle& Ground() { return *FGround; }
  const TSceneNumberTable& SceneNumbers() const { return FSceneNumbers; }
  TSceneNumberTable& SceneNumbers() { return FSceneNumbers; }
  // How many scene entries were read since creation.
  int64_t EntriesRead() const { return FEntriesRead; }

  std::unique_ptr<TGroundHandle> FGround;
  std::string FGroundName;
  uint16_t FRows = 0;
  uint16_t FCols = 0;
  bool FGroundLoaded = false;
  std::string FSceneName;
  bool FShowLayers = true;
  uint8_t FDrawSelector = 0;
  uint8_t FDrawEffect = 0;
  int32_t FAreaCount = 0;
  uint16_t FWidth = 0;
  uint16_t FHeight = 0;

 private:
  struct Staged;
  // Name resolution: the entry name for name, or false when name is no map
  // number.
  bool ResolveName(const std::string& name, std::string& resolved) const;
  void ApplySceneWeather();
  // Reads and checks the entry; false (logged) when it cannot be used.
  bool ReadEntry(Tqel_MrgFile& archive, int32_t index, const std::string& entryName,
                 Staged& staged);
  void Commit(const Staged& staged);
  void ApplyGroundFixUps();
  TElmHandle& Slot(int32_t layer, int32_t slot) {
    return *FLayers[static_cast<size_t>(layer - kSceneFirstLayer)][static_cast<size_t>(slot)];
  }
  TElmDrawState DrawState() const;
  // Area i with its cells in place: an area's 252 KB of cells get their
  // reset bytes when the area is first read or written, so the game's entry
  // does not write the 2.5 MB of areas a scene mostly never uses.
  SceneBattleArea& MadeArea(int32_t i) const;

  std::unique_ptr<uint8_t[]> FBlocked;    // [row][col], kSceneGridSide wide
  std::unique_ptr<uint8_t[]> FBlockBits;  // [row][byte], kSceneBlockBitBytes wide
  std::array<std::unique_ptr<Tqel_MrgFile>, kSceneArchiveCount> FSceneArchives;
  std::unique_ptr<TSceneElementArchives> FElementArchives;
  std::unique_ptr<SceneBattleArea[]> FAreas;
  mutable std::array<bool, kSceneMaxAreas> FAreaCellsMade{};
  std::array<std::array<std::unique_ptr<TElmHandle>, kSceneLayerSlots>, 4> FLayers;
  std::array<uint16_t, 4> FLayerCount{};
  TSceneNumberTable FSceneNumbers;
  std::string FEntryBytes;  // the entry being loaded, kept to reuse its room
  int64_t FEntriesRead = 0;
  ServiceSlot<TElementSceneView> FViewSlot{qel_ElementSceneView, this};
};

// The element scene of the game stage, nil outside it.
extern TLorn_SceneHandle* qel_SceneHandle;

// The own man's map number; 0 while no men exist.
uint16_t OwnMapNumber();
