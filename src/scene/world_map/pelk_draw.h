#pragma once
// The world tile map (scene kind 0): one object holds the current map and
// draws it.
//
// The map is a grid of 48-pixel tiles (at most 640 x 480), each cell five
// bytes (ground kind, transition variant, skip flag, road/mountain piece,
// coast piece); four layers of placed objects lie on top; a walk bitmap of
// 16-pixel sub-cells says where characters may stand and a water bitmap of
// tiles where the sea is. Every array is sized for the largest map and
// allocated once, so loading never allocates per map and every query is a
// bit test.
//
// Drawing, once a frame, in this order (the map view's draw list drives it):
//   DrawMap(view x, view y, list)   ground, overlays, layer 0; the layer-1
//                                   indices near the view come back in list
//   the map view sorts each layer-1 index in among the men with
//     sort y = 48 x tile y + 48, sort x = 48 x tile x (StandingSortKey),
//     and calls DrawStandingObject(view x, view y, index, list position)
//     for those entries
//   DrawUpperObjects(view x, view y)   layer 2
//   DrawTopObjects(view x, view y)     layer 3
// Everything is drawn into FTarget (the 800 x 600 frame buffer unless a test
// points it elsewhere), clipped.
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/util/lazy_tables.h"
#include "graphics/ground/qel_cache_array.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "scene/world_map/world_map_tables.h"

class Tqel_MrgFile;

// The object picture budget the scene controller gives the drawer.
constexpr int64_t kWorldObjectCacheBytes = 3145728;

// One cached ground tile: its picture in each of the three water phases.
class TPelk_CahPic : public Tqel_CahPic {
 public:
  // Gives the three pictures their tile size (cleared) the first time.
  void EnsureSized();
  Tqel_PlainPic Pics[3];
};

struct WorldMapCell {
  uint8_t kind = 0;      // ground kind code
  uint8_t variant = 0;   // transition mask column
  uint8_t skip = 0;      // non-zero: the ground renderer leaves the tile alone
  uint8_t overlay1 = 0;  // road or mountain piece; 0, 46, 92 none
  uint8_t overlay2 = 0;  // coast piece; 0, 46, 92 none
};

struct WorldMapObject {
  int32_t picture = 0;  // picture number
  int32_t tileX = 0, tileY = 0;
};

// One entry of the object picture table.
class TPelk_Com {
 public:
  int32_t FNumber = -1;  // picture number, -1 empty
  std::string FName;     // entry name in the object archives, at most 20 bytes
  int32_t FWidth = 0, FHeight = 0;
  int32_t FAnchorX = 0, FAnchorY = 0;  // drawn this far left of / above the tile
  uint8_t FReserved1 = 255;
  uint8_t FFrames = 255;  // 255 still, else a vertical strip of that many frames
  int8_t FDelay = 0;
  uint8_t FReserved2 = 0;
  int32_t FReserved3 = 0;
  TRect FSource;  // the part of the picture drawn
  bool FHidden = false;
};

// What the drawer asks of the game around it while drawing objects. The
// neutral answers draw the map as a plain world map with nobody aiming.
// The spots and slots are the game stage's work-spot holder's; without it
// every work spot counts as present and no slot is planted.
class TWorldMapHost {
 public:
  virtual ~TWorldMapHost() = default;
  // Scene kind (0 world map).
  virtual int32_t SceneKind() const;
  // The own man's map number.
  virtual int32_t OwnMap() const;
  // Mouse point in frame-buffer pixels.
  virtual void MousePoint(int32_t& x, int32_t& y) const;
  // The work spot of kind 1..3 at map pixel (x, y): false when there is none,
  // else true with whether the spot's stock is present.
  virtual bool FindWorkSpot(int32_t x, int32_t y, int32_t kind, bool& present) const;
  // Work slot 1..20 of a work-slot map: growth stage 0..5 and tool item.
  virtual uint8_t SlotStage(int32_t slot) const;
  virtual uint16_t SlotTool(int32_t slot) const;
  // The children manager's byte that a child-aim hit takes. The protocol
  // leaves open which of its bytes that is (nothing reads the value but
  // the picking itself), so the answer is -1: none.
  virtual int32_t ChildAimValue() const;
  virtual void SetCursorShape(int32_t shape);
  virtual uint32_t NowMs() const;
};

class TPelk_Draw {
 public:
  // Builds the relocation tables, the tile cache, the object table (from
  // pic\Comt2.Pos and Pic\S02.pak) and the spot, tool and mask pictures.
  // Missing files leave the parts they hold empty, with an error-log line.
  TPelk_Draw();
  ~TPelk_Draw();
  TPelk_Draw(const TPelk_Draw&) = delete;
  TPelk_Draw& operator=(const TPelk_Draw&) = delete;

  // ---- the map as data ----
  // Loads the map named by the decimal text. A map that cannot be loaded
  // (no entry, no magic, W above 640, H above 480, a layer count above 3600,
  // data too short) is refused whole: the previous map stays, error-log line,
  // false.
  bool LoadMap(const std::string& mapText);
  // Leaves no map loaded (no cells, objects or textures; every sub-cell
  // blocked). Scene entry uses it for a map that cannot be loaded, so the
  // previous map never shows under the new number.
  void ClearMap();
  // Replaces the water bitmap from dat\9857.sbk (at most 38400 bytes read);
  // tiles 144..151 of row 96 and 152..159 of rows 96..99 become land.
  void LoadSpecialWater();
  bool IsBlockedCell(int32_t sx, int32_t sy) const;
  void SetWalkBit(int32_t x, int32_t y, bool blocked);
  bool IsWaterAt(int32_t x, int32_t y) const;
  void RelocateFromBlocked(int32_t mapNo, int32_t& x, int32_t& y) const;
  void ComputeBattleGround(uint16_t x, uint16_t y, uint8_t direction);
  void ResetView();

  const WorldMapCell& Cell(int32_t tx, int32_t ty) const;
  WorldMapCell& CellRef(int32_t tx, int32_t ty);
  const WorldMapObject& Object(int32_t layer, int32_t i) const;
  bool WaterBit(int32_t tx, int32_t ty) const;
  // Written by the sea headquarters' sluice gates (through the map
  // drawer's boat-blocked tiles); a tile outside the bitmap is left alone.
  void SetWaterBit(int32_t tx, int32_t ty, bool blocked);
  const uint8_t* WaterBitmap() const { return FWater.get(); }
  const uint8_t* WalkBitmap() const { return FWalk.get(); }

  int32_t FW = 0, FH = 0;  // tiles
  int32_t FLayerCount[worldmap::kLayerCount] = {};
  int32_t FScrollStepX = 1, FScrollStepY = 1;
  bool FAltWater = false;
  bool FMazeRoad = false;
  uint16_t FBattleGround = 0;
  std::string FMapName;  // the entry the current map came from

  // ---- ground drawing ----
  void DrawMap(int32_t viewX, int32_t viewY, std::vector<int32_t>& standing);
  void LoadGroundTextures();
  void FreeGroundTextures();
  // The picture of a kind in a water phase (default picture for kinds
  // without one); null when no textures are loaded.
  const Tqel_PlainPic* TexturePictureOf(int32_t kind, int32_t phase) const;
  void TextureSourceOf(int32_t tx, int32_t ty, int32_t kind, int32_t& x, int32_t& y) const;
  // Sort keys of a layer-1 record for the map view's draw list.
  void StandingSortKey(int32_t index, int32_t& sortY, int32_t& sortX) const;

  Tqel_PlainPic* FTarget = &qel_FrameBuffer;
  int32_t FViewX = 0, FViewY = 0;
  int32_t FViewTileX = 0, FViewTileY = 0;
  int32_t FSubX = 0, FSubY = 0;
  int32_t FLastTileX = -1, FLastTileY = -1;
  int32_t FViewCols = 18, FViewRows = 12;
  int32_t FFrame = 0;  // 0..99
  int32_t FWaterPhase = 0;
  uint32_t FPhaseTime = 0;
  int32_t FRepeatX = 10, FRepeatY = 8;
  int32_t FScrollX = 0, FScrollY = 0;
  // Ground tiles rendered since creation (the cost the cache saves).
  int64_t FRenderedTiles = 0;

  // ---- objects and picking ----
  void SetObjectCacheBudget(int64_t bytes) { FCacheBudget = bytes; }
  void DrawStandingObject(int32_t viewX, int32_t viewY, int32_t index, int32_t listPos);
  void DrawUpperObjects(int32_t viewX, int32_t viewY);
  void DrawTopObjects(int32_t viewX, int32_t viewY);
  void CollectStandingObjects(std::vector<int32_t>& out) const;
  void ClassifyPickedSpot();
  // The object table entry of a picture number; null outside the numbering.
  TPelk_Com* ComOf(int32_t pictureNumber);
  TPelk_Com& ComAt(int32_t index) { return FComs[static_cast<size_t>(index)]; }

  std::unique_ptr<TWorldMapHost> FHost;
  bool FToolAim = false;
  bool FChildAim = false;
  int32_t FHitPicture = -1;
  int32_t FPickedSpot = -1;
  int32_t FLastHitPos = 0;
  int32_t FChildAimValue = -1;
  bool FChildAimHit = false;
  int32_t FCurLayer0Pos = 0;
  std::array<uint8_t, 1024> FAnimPhase{};
  std::array<uint8_t, 1024> FAnimDelay{};

  struct CacheSlot {
    int32_t number = -1;
    std::unique_ptr<Tqel_Mem8bit> pic;
  };
  std::array<CacheSlot, 50> FSlots;
  int32_t FSlotCursor = 0;
  int64_t FCacheBudget = kWorldObjectCacheBytes;
  // Object picture loads since creation.
  int64_t FPictureLoads = 0;

 private:
  struct Staged;
  // Loading steps.
  bool ReadWater(const std::string& name, uint8_t* water) const;
  static void ReadSpecialWater(uint8_t* water);
  void LoadSheets(const std::string& text);
  bool ParseMap(const std::string& data, Staged& staged) const;
  void ApplyOpenings(const std::string& text);

  // Ground.
  void RenderGround();
  void BlendNeighbours(int32_t tx, int32_t ty, int32_t phase, Tqel_PlainPic& target);
  void DrawCoastOverlay();
  void DrawRoadOverlay();
  void DrawMountainOverlay();
  TPelk_CahPic& CacheCellPic(int32_t col, int32_t row);

  // Objects.
  void DrawLayer(int32_t layer, int32_t viewX, int32_t viewY);
  void SetView(int32_t viewX, int32_t viewY);
  bool DrawAt(TPelk_Com& e, int32_t x, int32_t y, int32_t animPos);
  void AdvanceFrame(TPelk_Com& e, int32_t animPos);
  void DrawSpotDecoration(TPelk_Com& e, int32_t x, int32_t y);
  void DrawSpotPicture(const Tqel_Mem8bit& pic, int32_t x, int32_t y);
  Tqel_Mem8bit* CachedPicture(TPelk_Com& e);
  void TrimObjectCache();
  void Pick(TPelk_Com& e, const Tqel_Mem8bit* pic, int32_t x, int32_t y, bool& hit);
  void LoadObjectTable();
  void LoadSpotPictures();
  void RandomiseAnimation();
  // Empties the cells of the map's own size.
  void ClearCells();

  // Zeroed blocks from calloc: a game stage that never shows a world map
  // (the towns are element scenes) leaves their pages untouched.
  std::unique_ptr<WorldMapCell[], FreeDeleter> FCells;  // 640 x 480, x-major
  std::unique_ptr<uint8_t[], FreeDeleter> FWalk;
  std::unique_ptr<uint8_t[], FreeDeleter> FWater;
  std::unique_ptr<WorldMapObject[], FreeDeleter> FLayers;  // 4 x 3600

  std::vector<TPelk_Com> FComs;
  std::array<std::unique_ptr<Tqel_MrgFile>, 11> FObjectArchives;
  std::array<Tqel_Mem8bit, worldmap::kSpotSlots> FSpotPics;
  std::array<Tqel_Mem8bit, 28> FToolPics;

  Tqel_Mem8bit FMask;
  Tqel_Mem8bit FCoast;
  Tqel_Mem8bit FRoad;
  Tqel_PlainPic FScratch;
  std::vector<std::unique_ptr<Tqel_PlainPic>> FTextures;  // loaded slots, then the default
  std::array<int32_t, worldmap::kTextureSlots> FSlotPicture{};
  bool FTexturesLoaded = false;

  // 20 x 15; a cell's pictures get their pixels when the ground is first
  // drawn into it.
  std::unique_ptr<TPelk_CahPic[]> FCachePics;
  Tqel_CacheArray FCache;
  std::mt19937 FRandom{20260601u};
};

// The world-map drawer of the game stage, nil outside it.
extern TPelk_Draw* qel_PelkDraw;
