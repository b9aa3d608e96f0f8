#pragma once
// The home drawer: sets up a house floor when a house map is entered (its
// floor rectangle, scene and grid), keeps the pictures of the placed
// furniture in depth-sorted drawing lists, keeps the walk bitmap the
// walkers ask, and draws the floor. The floor is a grid of 96 x 32 diamond
// cells, 300 x 300 of them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/housing/dosk_kbuilding_npc.h"
#include "features/housing/dosk_piece_files.h"
#include "world/map_view/map_drawer.h"

class TKDOSK_CachePic;
class Tqel_Mem8bit;

inline constexpr int kHomeGroups = 22;
inline constexpr int kHomeGrid = 300;
inline constexpr int kDrawListCells = 2500;
inline constexpr int kWalkColumnBytes = 38;
inline constexpr int kWalkRows = 301;

struct TModelGroup {
  uint16_t FirstKind = 0;
  uint16_t Turns = 0;
  uint16_t Stock = 0;
};

struct TDrawCell {
  uint16_t Picture = 0;  // 0 = free cell
  int32_t X = 0;
  int32_t Y = 0;
  int32_t SortX = 0;
  int32_t SortY = 0;
  uint16_t Owner = 0;
};

struct TFloorRect {
  int32_t Left = 0, Top = 0, Right = -1, Bottom = -1;  // inclusive
};

// The model name of a group (1..22) as GBK text; empty outside.
const std::string& HomeGroupName(int group);
// The group (1..22) whose kinds hold the kind; 0 for kinds outside 1..77.
int HomeGroupOfKind(int kind);

// Sorts a drawing list's cells ascending by sort y, equal sort y by sort x.
void SortDrawCells(TDrawCell* cells, int count);

class TDOSK_KDraw : public TMapDrawer {
 public:
  TDOSK_KDraw();
  ~TDOSK_KDraw() override;
  TDOSK_KDraw(const TDOSK_KDraw&) = delete;
  TDOSK_KDraw& operator=(const TDOSK_KDraw&) = delete;

  // --- set-up
  void InitModelGroups();
  void LoadHouse(uint32_t map);
  // The size class of a house kind (1, 4, 5 or 7); 0 for kinds outside 1..20.
  static uint8_t SizeClassOfKind(int houseKind);
  void SelectPiece(int kind);
  // Reads the picture table and the piece table (once, at construction).
  void LoadPieceFiles();
  // The current piece becomes the definition of the kind.
  void ReadPiece(int kind);
  // A furniture item chosen in the house window: inside a house the server
  // is asked to start laying out (157/1) for a home model (below 23; the
  // model itself is not sent); outside a house it is refused.
  void RequestLayoutEdit(int model);
  void RebuildWalkMap();
  void RebuildWalkMapFromWorking();
  void AddPieceCells(int x, int y, int owner);
  void AddStoredPiece(int x, int y);
  void ClearDrawLists();
  // Sorts the drawing lists once after a rebuild (drawing does it too).
  void SortDrawLists() { SortList(); }
  void ClearWalkMap(bool blocked);
  void SetMouse(int32_t x, int32_t y) {
    FMouseX = x;
    FMouseY = y;
  }

  // --- grid
  void CellToMap(int x, int y, int32_t& mx, int32_t& my) const;
  // The cell whose diamond holds a map point (cells outside the grid too).
  void MapToCell(int32_t mx, int32_t my, int& x, int& y) const;
  bool IsCellBlocked(int x, int y) const;
  bool IsBlocked(int32_t mx, int32_t my) const;
  void SetCellBlocked(int x, int y, bool blocked);
  void SnapToCell(int32_t& mx, int32_t& my) const;

  // --- frame (scene kind 8)
  // Draws the ground and the carpets and lists the other cells for the map
  // view, which sorts them among the men.
  void DrawForMap(int32_t viewX, int32_t viewY, std::vector<int>& out);
  void DrawListCell(int32_t viewX, int32_t viewY, int index);
  void DrawDoors(int32_t viewX, int32_t viewY);

  // --- TMapDrawer (the floor plan of the house shown)
  bool MapSize(int32_t& width, int32_t& height) const override;
  void CollectCells(int32_t viewX, int32_t viewY, std::vector<TMapElement>& out) override;
  void DrawCell(int32_t viewX, int32_t viewY, int32_t index) override;
  void MapToFloorCell(int32_t x, int32_t y, int32_t& u, int32_t& v) const override;
  void FloorCellToMap(int32_t u, int32_t v, int32_t& x, int32_t& y) const override;
  bool IsFloorCellBlocked(int32_t u, int32_t v) const override;

  // The first kind of the kind's group by the kind ranges; 0 outside 1..77.
  static int GroupFirstKind(int kind);
  // The same through the group table; 0 while the own man is on no house
  // map.
  int GroupOfKind(int kind) const;
  const TPieceFiles& Files() const { return FFiles; }
  TPieceFiles& Files() { return FFiles; }
  TDOSK_KBuildingNPC& Store() { return *FStore; }
  TKDOSK_CachePic& Cache() { return *FCache; }
  int ListCount(int list) const { return FListCounts[static_cast<size_t>(list)]; }
  const TDrawCell& ListCell(int list, int i) const {
    return FLists[static_cast<size_t>(list)][static_cast<size_t>(i)];
  }
  // Whether a floor is set up (a grid size is known).
  bool HasFloor() const { return FW > 0 && FH > 0; }
  uint8_t NextPhase(uint8_t frames);

  std::array<TModelGroup, kHomeGroups> FGroups{};
  // The current piece.
  int16_t FKind = 0;
  int16_t FGroup = 0;  // the current group's first kind
  uint8_t FTurn = 0;
  PieceRecord FPiece;
  // The house set-up.
  uint8_t FSizeClass = 0;
  uint8_t FDoorState = 0;
  uint32_t FMap = 0;
  TFloorRect FFloor;
  int32_t FW = 0, FH = 0;
  int32_t FViewX = 0, FViewY = 0;
  int FViewCellX = 0, FViewCellY = 0;
  std::string FSceneName;
  int32_t FMouseX = 0, FMouseY = 0;
  // Animation: a phase per animated cell drawn in a frame.
  std::array<uint8_t, 1024> FPhases{};
  int FPhaseCursor = 0;
  int FFrameCounter = 0;
  // --- editing (scene kind 9; dosk_kdraw_edit.cpp)
  // Whether the current piece may stand at cell (x, y); a piece whose turn
  // cannot be placed is turned on first.
  bool CanPlaceAt(int x, int y);
  void PlaceAt(int x, int y);
  void PickAt(int x, int y);
  void DeleteAt(int x, int y);
  void PickUpAt(int x, int y);
  void NextTurn();
  // The left press on the floor and its release.
  void BeginPress();
  void EndPress();
  // The scene tick while editing: the press acts on the cell under the mouse.
  void EditStep();
  void EdgeScroll();
  void KeyScroll(int direction);
  // Undo: the working layout and its backup change places (a second undo
  // brings the first back). The palette stock and the stall counts stay.
  void SwapWithBackup();
  void ScreenToCell(int32_t sx, int32_t sy, int& x, int& y) const;
  void DrawForEdit();
  void SendLayout();

  uint8_t FPlacing = 0;
  uint8_t FPressed = 0;
  uint8_t FCarryReady = 1;
  uint8_t FWalkOverlay = 0;
  uint8_t FLastTest = 0;
  int32_t FBuyingStalls = 0, FSellingStalls = 0;
  std::vector<int> FPicks;

 private:
  void DrawEditLists();
  void DrawCursor();
  void DrawWalkMarks();
  void DrawMark(int row, int x, int y);
  void AddCell(int list, uint16_t picture, int x, int y, uint16_t owner);
  void ApplyFloorFixtures();
  void ApplyEditFixtures();
  void BlockEntries(const FurnitureList& entries);
  // Orders each drawing list by sort y, ties by sort x.
  void SortList();
  void DrawGround(int32_t viewX, int32_t viewY);

  TPieceFiles FFiles{TPieceFlavour::Home};
  std::array<std::vector<TDrawCell>, 3> FLists;
  std::array<int, 3> FListCounts{};
  bool FListsSorted = true;
  bool FOverflowLogged = false;
  std::array<uint8_t, kWalkColumnBytes * kWalkRows> FWalk{};
  std::unique_ptr<TKDOSK_CachePic> FCache;
  std::unique_ptr<TDOSK_KBuildingNPC> FStore;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 4> FDoors;
};

// The drawer of the game stage; null outside it.
extern TDOSK_KDraw* qel_HomeDraw;

// Stores one piece of a floor list (the furniture-list message and the
// scene set-up): kinds outside 1..77 or missing from the piece file are
// dropped.
void PlaceHomeFurniture(int kind, int x, int y);
// Places one piece into the working layout under the editor's rules, taking
// it from the palette stock.
void PlaceWorkingFurniture(TDOSK_KDraw& d, int kind, int x, int y);
