#pragma once
// The headquarters drawer: sets up a headquarters map (its scene, grid and
// rectangles), keeps the pictures of the layout shown in three depth-sorted
// drawing lists (floor, standing objects, traps), keeps the walk bitmap the
// walkers ask, draws the map (scene kind 6) and is the layout editor's
// working surface (scene kind 7). The grid is 300 x 300 diamond cells of
// 96 x 32 pixels.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/housing/dosk_kdraw.h"
#include "features/housing/dosk_piece_files.h"
#include "features/housing/hq_object_groups.h"
#include "features/housing/pelk_kbuilding_npc.h"
#include "foundation/util/lazy_tables.h"
#include "world/map_view/map_drawer.h"

class TKPelk_CachePic;
class Tqel_Mem8bit;

inline constexpr int kHQGrid = 300;
inline constexpr int kHQPickMax = 101;
inline constexpr int kHQTenthFirst = 7;
inline constexpr int kHQTenthCount = 33;  // "7".."39"

// The block class of a piece type: 0..3 block walking, 4..5 are traps,
// the rest lie on the floor.
uint8_t HQBlockClassOfType(uint8_t type);

class TPelk_KDraw : public TMapDrawer {
 public:
  TPelk_KDraw();
  ~TPelk_KDraw() override;
  TPelk_KDraw(const TPelk_KDraw&) = delete;
  TPelk_KDraw& operator=(const TPelk_KDraw&) = delete;

  // --- the zone battle's cell query over a layout: the entries whose
  // footprint holds the cell into FResults; how many.
  int ObjectsAtCell(const TPelk_KBuildingNPC& layout, int major, int minor);
  std::vector<int> FResults;
  uint8_t FClaimByte = 0;

  // --- set-up
  void SetUpMap(int32_t map);
  void SelectPiece(int kind);
  // The kind's piece from the piece file, with the headquarters' own types.
  void LoadPieceDef(int kind);
  void SetGroupOf(int kind);
  int GroupOfKind(int kind) const;
  void PutPieceCells(int x, int y, int entry);
  // The current piece as a new stored or edit object with its cells; the
  // entry index, -1 when the store refused it.
  int AddStoredPiece(int x, int y);
  int AddEditPiece(int x, int y);
  // A piece of the given kind as a stored (layout) or edit object at the
  // cell: the kind is selected first when it is not the current one. The
  // layouts carry kinds and cells as bytes.
  int PlaceHQObject(uint8_t kind, uint8_t x, uint8_t y);
  int PlaceHQEditObject(uint8_t kind, uint8_t x, uint8_t y);
  void ClearDrawing();
  // Sorts the three drawing lists, once after a rebuild put their cells.
  void SortAllLists();
  uint8_t BlockClass() const { return HQBlockClassOfType(FPiece.Type); }

  // --- walk bitmap
  void RebuildWalkMap();
  void RebuildEditWalkMap();
  void SetWalkCell(int x, int y, bool blocked);
  void SetAllWalk(bool blocked);
  void ApplyHQFloor();
  void OpenHQEntrances();
  bool IsCellBlocked(int x, int y) const;
  bool IsBlocked(int32_t mx, int32_t my) const;
  void MapToCell(int32_t mx, int32_t my, int& x, int& y) const;
  void CellToMap(int x, int y, int32_t& mx, int32_t& my) const;
  void SnapToCell(int32_t& mx, int32_t& my) const;

  // --- map mode (scene kind 6)
  void DrawForMap(int32_t viewX, int32_t viewY, std::vector<int>& out);
  void DrawObjectCell(int32_t viewX, int32_t viewY, int tintRow, int tintCol, int index);
  void DrawTrapCell(int32_t viewX, int32_t viewY, int tintRow, int tintCol, int index);
  void DrawCellPicture(int32_t viewX, int32_t viewY, int state, int entry, int tintRow,
                       int tintCol, uint16_t picture, int layer, int x, int y);
  // Whether a cell of list 1 is on screen for its entry's draw margin.
  bool IsCellOnScreen(int32_t viewX, int32_t viewY, const TDrawCell& c, int entry,
                      int mode) const;

  // --- TMapDrawer (the headquarters map shown)
  bool MapSize(int32_t& width, int32_t& height) const override;
  void CollectCells(int32_t viewX, int32_t viewY, std::vector<TMapElement>& out) override;
  void DrawCell(int32_t viewX, int32_t viewY, int32_t index) override;
  void MapToFloorCell(int32_t x, int32_t y, int32_t& u, int32_t& v) const override;
  void FloorCellToMap(int32_t u, int32_t v, int32_t& x, int32_t& y) const override;
  bool IsFloorCellBlocked(int32_t u, int32_t v) const override;

  // --- editing (scene kind 7; pelk_kdraw_edit.cpp)
  bool CanPlaceAt(int x, int y);
  bool PlaceAt(int x, int y);
  void DeleteAt(int x, int y);
  void PickUpAt(int x, int y);
  int PickEditAt(int x, int y);
  int PickStoredAt(int x, int y);
  void NextTurn();
  void BeginPress();
  void EndPress();
  void EditStep();
  void EdgeScroll();
  void KeyScroll(int direction);
  void ScreenToCell(int32_t sx, int32_t sy, int& x, int& y) const;
  void DrawForEdit(int32_t viewX, int32_t viewY);
  void SendLayout();
  bool FitsWallLineA(int x, int y) const;
  bool FitsWallLineB(int x, int y) const;
  bool IsOnWallLineA(int x, int y) const;
  bool IsOnWallLineB(int x, int y) const;
  // The mouse's screen point, from the window manager's mouse moves.
  void SetMouse(int32_t x, int32_t y);
  // The palette mode the editing acts by (the palette window keeps it).
  uint8_t PaletteMode() const;
  void SetPaletteMode(uint8_t mode);
  // The x limit of placements on maps 9606..9613; 0 for none.
  static int PlacementXLimit(int32_t map);

  // --- pictures
  TKPelk_CachePic& Cache() { return *FCache; }
  TPelk_KBuildingNPC& Store() { return *FStore; }
  const TPieceFiles& Files() const { return FFiles; }
  TPieceFiles& Files() { return FFiles; }
  THQObjectGroups& Groups() { return FGroups; }
  int ListCount(int list) const { return FListCounts[static_cast<size_t>(list)]; }
  const TDrawCell& ListCell(int list, int i) const {
    return FLists[static_cast<size_t>(list)][static_cast<size_t>(i)];
  }
  // The wall picture (1..6) at a cell of a layer; 0 for none.
  uint16_t WallPictureAt(int x, int y, int layer) const;
  int WallEntryAt(int x, int y, int layer) const;
  uint8_t NextPhase(uint8_t frames);
  bool HasMap() const { return FW > 0 && FH > 0; }
  const Tqel_Mem8bit* Tenth(int number) const;
  // The fire and smoke over a burning headquarters object during a battle
  // of kind 5, drawn onto picture p drawn at screen point (sx, sy).
  void DrawSiegeEffects(uint16_t p, int32_t sx, int32_t sy, int state);

  // The current piece.
  int16_t FKind = 0;
  int16_t FGroup = 0;
  uint8_t FTurn = 0;
  PieceRecord FPiece;
  // The map set up.
  int32_t FMap = 0;
  std::string FSceneName;
  TFloorRect FHallA, FHallB;
  TFloorRect FPlaceRect{21, 45, 86, 84};
  TFloorRect FFloorRect{20, 45, 93, 84};
  int32_t FW = 0, FH = 0;
  int32_t FViewX = 0, FViewY = 0;
  int FViewCellX = 0, FViewCellY = 0;
  int32_t FMouseX = 0, FMouseY = 0;
  int FFrameCounter = 0;
  // The editor's state.
  uint8_t FWalkOverlay = 0;
  uint8_t FEditMode = 0;
  uint8_t FPressed = 0;
  uint8_t FReleasedSince = 1;
  uint8_t FLastTest = 0;
  uint8_t FLockedCabinet = 0;
  uint8_t FPaletteMode = 0;  // 0 place, 1 delete, 2 pick up, 3 carry, 4 and 5 designs
  std::vector<int> FPicks;
  // The siege effects' two frame counters and their last steps.
  int FSiegeA = 0, FSiegeC = 0;
  uint32_t FSiegeAAt = 0, FSiegeCAt = 0;

 private:
  // The picture table and the piece offsets of the headquarters' piece file.
  void LoadPieceFiles();
  // The three object group sets with no stock; the siege effects' counters.
  void InitObjectGroups();
  void AddPieceCells(int x, int y, int entry, bool sort);
  void AddCell(uint16_t picture, int x, int y, int entry, int list, bool sort);
  void SortList(int list);
  void BlockLayout(const THQLayout& layout);
  void DrawGround(int32_t viewX, int32_t viewY);
  void DrawEditLists(int32_t viewX, int32_t viewY);
  void DrawCursor(int32_t viewX, int32_t viewY);
  void DrawWalkMarks(int32_t viewX, int32_t viewY);
  void DrawMark(int band, int32_t sx, int32_t sy);
  bool Overlaps(int x, int y) const;

  TPieceFiles FFiles{TPieceFlavour::Headquarters};
  THQObjectGroups FGroups;
  std::array<std::vector<TDrawCell>, 3> FLists;
  std::array<int, 3> FListCounts{};
  bool FOverflowLogged = false;
  std::array<uint8_t, kWalkColumnBytes * kWalkRows> FWalk{};
  struct TCellMapCell {
    uint16_t Picture = 0;
    int32_t Entry = 0;
  };
  // 300 x 300 x 3, the walls' cells (2 MB): zeroed pages from calloc, so a
  // game stage that never enters a headquarters leaves them untouched.
  static constexpr size_t kCellMapCells = size_t{kHQGrid} * kHQGrid * 3;
  std::unique_ptr<TCellMapCell[], FreeDeleter> FCellMap;
  std::array<uint8_t, 1024> FPhases{};
  int FPhaseCursor = 0;
  std::array<std::unique_ptr<Tqel_Mem8bit>, kHQTenthCount> FTenth;
  std::unique_ptr<TKPelk_CachePic> FCache;
  std::unique_ptr<TPelk_KBuildingNPC> FStore;
};
