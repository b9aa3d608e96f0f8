#pragma once
// The map view: which 800 x 600 window of the current map is on screen and
// how it follows the own man, and the depth-sorted draw list that every
// world manager fills each frame and that is drawn in (y, x) order.
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "gui/cursor/map_object.h"
#include "gui/widgets/qel_grbasic.h"
#include "gui/qel_hover_target.h"
#include "world/element_scene_view.h"
#include "world/map_view/map_drawer.h"
#include "world/map_view/map_fireworks.h"

class Tqel_MapObject;

// One entry of the draw list: an object, or a map element of the scene's
// drawer (object nil, tag its index).
struct DrawItem {
  int32_t x = 0;
  int32_t y = 0;
  Tqel_MapObject* object = nullptr;
  int32_t tag = 0;
  // For men: the role id, so that the list can be read after the frame
  // without touching a man freed since.
  int32_t roleId = 0;
  // The object's class, kept here so that the passes over the list pick
  // their entries without reading every object (Other for an element).
  TMapObjectClass objectClass = TMapObjectClass::Other;
  // Where the entry goes among entries of equal (y, x), fixed when it is
  // added (see AddDrawItem): its tie class 0, 1 or 2, then newest first by
  // the list's count when it was added (sorting keeps those counts).
  uint8_t tieClass = 0;
  uint16_t addedAt = 0;
};

// What the view reads of the player's options and the keyboard. The stage
// installs the answers; with none, every option is off.
class TMapViewOptions {
 public:
  virtual ~TMapViewOptions() = default;
  virtual uint8_t OptionByte(int /*n*/) const { return 0; }
  virtual bool CtrlHeld() const { return false; }
};
extern TMapViewOptions* qel_MapViewOptions;

// Option bytes the view reads.
constexpr int kOptionNameLabels = 69;
constexpr int kOptionCorpsesLast = 70;
constexpr int kOptionSkyLanterns = 77;
constexpr int kOptionFreeView = 94;
// Emotes over the men are shown (message 19).
constexpr int kOptionEmotes = 71;  // the special switch "情感指令"
// The life-skill title in a man's label stack.
constexpr int kOptionLifeSkillTitles = 73;

constexpr int kMaxDrawItems = 2000;
// The size given to a map whose drawer is not loaded: the view then has no
// edges and simply centres on the own man.
constexpr int32_t kUnknownMapSize = 1 << 20;
// Map elements sort after every object on their line.
constexpr int32_t kElementX = 65535;

class Tqel_MapCtrl : public Tqel_HoverWatcher {
 public:
  Tqel_MapCtrl() = default;
  virtual ~Tqel_MapCtrl() = default;
  Tqel_MapCtrl(const Tqel_MapCtrl&) = delete;
  Tqel_MapCtrl& operator=(const Tqel_MapCtrl&) = delete;

  void SetMapSize(int32_t width, int32_t height);
  void CenterViewOn(int32_t x, int32_t y);
  // The scene tick's camera step with the own man's point.
  void FollowPoint(int32_t x, int32_t y);
  void SetViewCentre(int32_t x, int32_t y);
  // Adds one entry at the place binary insertion into the (y, x) order
  // would give it, ties included; a full list takes no more. Entries are
  // appended and put in that order by SortDrawList: inserting each one in
  // place moves half the list every time.
  void AddDrawItem(Tqel_MapObject* object, int32_t tag, int32_t x, int32_t y);
  void ClearDrawList() {
    FDrawCount = 0;
    FDrawSorted = true;
  }
  // Puts the list in its drawing order; DrawWorld does so once its managers
  // have added their entries, and every reader of the list after that finds
  // it sorted.
  void SortDrawList();

  // Fills the draw list for the scene kind and draws it into the frame.
  virtual void DrawWorld();
  // Labels, bubbles and marks over everything DrawWorld drew.
  void DrawOverlays();
  void DrawFightMarks();

  int32_t FMinViewX = 0, FMinViewY = 0;
  int32_t FViewX = 0, FViewY = 0;
  int32_t FMapWidth = 0, FMapHeight = 0;
  int32_t FMaxViewX = 0, FMaxViewY = 0;
  std::array<int32_t, 2> FViewCentre{};
  int32_t FScrollKey = 0;  // 0 none, 1 down, 2 right, 3 up, 4 left
  int32_t FDrawCount = 0;
  std::array<DrawItem, kMaxDrawItems> FDrawItems{};
  // The entries are appended in (y, x) order so far: nothing to sort.
  bool FDrawSorted = true;
  // The smallest (y, x) added since the list was emptied.
  int32_t FDrawMinY = 0, FDrawMinX = 0;
  Tqel_MapObject* FHoverItem = nullptr;

  // --- free spots and local reach (world/path/free_spots.cpp): where
  // followers, NPCs and monsters may stand, on the cell maps (scene kinds
  // 0 and 1) and on the diamond floors (6 and 8).
  static constexpr int32_t kGridSize = 101;
  // The occupancy grid with corner cell (col0, row0): walk targets of the
  // men on the own map -2, walled cells -1, the rest 0. A search mostly
  // ends on the first rings, so a cell's wall is looked up when the cell is
  // first read, not for all 101 x 101 cells at once.
  void BuildOccupancyGrid(int32_t col0, int32_t row0);
  // The same grid centred on the own man's cell, without him.
  void BuildOccupancyAroundOwnMan();
  // The first free grid cell of the square ring at distance r around a map
  // cell, into FSpots (FSpotCount 1), else FSpotCount 0.
  void FindFreeCellOnRing(int32_t col, int32_t row, int32_t r);
  // Moves a map point to the nearest free cell around it (its own cell is
  // not tested), keeping its offset inside the cell; false with none.
  // Other scene kinds: true, unchanged.
  bool FindFreeSpot(int32_t& x, int32_t& y, int32_t rings);
  bool FindFreeSpotNear(int32_t& x, int32_t& y, int32_t rings) { return FindFreeSpot(x, y, rings); }
  // One team member of a placement pass on the grid built around the own
  // man: his cell when free, else the nearest free one, marked taken (-3).
  bool FindFreeSpotForFollower(int32_t& x, int32_t& y, int32_t rings);
  // World map: moves a point off a walled 16-px cell onto the centre of the
  // first free cell nearby (28 offsets).
  void NearestWalkableCell(int32_t& x, int32_t& y);
  // Floors: whether two floor cells are joined within a 28 x 28 window.
  bool CanReachDiamond(int32_t fromU, int32_t fromV, int32_t toU, int32_t toV);
  // Floors: the wanted spot when reachable from the leader within 6 steps,
  // else the nearest cell reached; false when none.
  bool FindDiamondSpotNear(int32_t& x, int32_t& y, int32_t leaderX, int32_t leaderY);
  // Floors: a point on a walled cell moves to the free neighbour whose map
  // point is nearest (first in the offset order on ties).
  void NearestFreeDiamondCell(int32_t& x, int32_t& y);
  // A grid cell's value, its wall looked up on the first read.
  int16_t GridAt(int32_t gc, int32_t gr) const;
  std::array<std::array<int32_t, 2>, 400> FSpots{};
  int32_t FSpotCount = 0;
  int32_t FGridCol = 0, FGridRow = 0;
  mutable std::array<std::array<int16_t, kGridSize>, kGridSize> FGrid{};

  // --- fireworks (world/map_view/map_fireworks.cpp). A single show: launch
  // it, set FBarrageStep to kSingleShowStep and FFireworksOn. A barrage:
  // set FBarrageStep to its first step (0 a long one, 65 or 70 a short one),
  // choose FFireworkStyle and set FFireworksOn.
  // One show in the first free slot at a screen point; a kind or pattern
  // outside 1..5, or no free slot, launches nothing.
  void LaunchFireworks(int32_t x, int32_t y, uint8_t kind, uint8_t pattern);
  // One scene tick of every running show (the end of FollowPoint).
  void TickFireworks();
  void DrawFireworks();
  // One barrage launch: the wedding's or the random barrage's, or a
  // festival style's 1..3.
  void LaunchBarrageFirework();
  void LaunchFestivalFirework(uint8_t style);
  // The frame's barrage launch and the shows' drawing (DrawOverlays).
  void RunFireworks();
  // 0..n - 1 from the effects' own stream (0 for n below 1).
  int32_t EffectRandom(int32_t n);
  std::array<FireworkShow, kFireworkShows> FShows{};
  std::array<int16_t, kFireworkShows> FShowAge{};
  bool FFireworksOn = false;
  int16_t FBarrageStep = 0;
  uint32_t FBarrageTime = 0;
  bool FWeddingFirst = false;
  uint8_t FFireworkStyle = 0;
  std::minstd_rand FEffectRandom{20261216};

  // --- the wedding flight (world/map_view/wedding_flight.cpp): runs while
  // FFlightOn is set, which the marriage announcement sets; it clears
  // itself once every bird has left the screen.
  void ResetWeddingFlight();
  // One frame of the birds: drawn onto the back surface, then moved.
  void DrawWeddingFlight();
  void LaunchWeddingText();
  // The overlay pass's step: the flight while it runs, else its reset.
  void RunWeddingFlight();
  bool FFlightOn = false, FFlightPhase2 = false, FFlightPhase3 = false;
  int32_t FBirdPicA = -1, FBirdPicB = -1;
  TBirdPair FLeadPair = kLeadPairStart;
  std::array<TBirdPair, 5> FRisingPairs{kRisingPairStart, kRisingPairStart, kRisingPairStart,
                                        kRisingPairStart, kRisingPairStart};
  std::array<TBirdPair, 3> FEndPairs{kEndPairStart, kEndPairStart, kEndPairStart};
  int32_t FBirdFrame = 0;
  plat::TRect FBirdRect{0, 0, kBirdSize, kBirdSize};
  uint32_t FBirdTimer = 0;
  // A bird of this frame lay on the screen.
  bool FBirdSeen = false;

 private:
  // Clears the grid for a new corner; walls of the scene kind (none for
  // kGridNoWalls) are looked up as cells are read.
  void StartGrid(int32_t col0, int32_t row0, uint8_t wallKind);
  static constexpr uint8_t kGridNoWalls = 0xFF;
  // A man's walk target on a cell of the grid being built.
  void MarkGridTarget(int32_t gc, int32_t gr);
  // The build a cell was last read in (see StartGrid): cells of earlier
  // builds are not cleared.
  mutable std::array<std::array<uint32_t, kGridSize>, kGridSize> FGridWallsRead{};
  uint32_t FGridBuild = 0;
  uint8_t FGridWallKind = kGridNoWalls;
  // A ground item freed while its label was under the mouse is forgotten.
  void HoverTargetDestroyed(Tqel_HoverTarget* target) override;
  void DrawWorldMap();
  // Riding inside a coach or ferry: its inside (ground and elements only
  // while the scenery is shown), the passengers and their children, drawn
  // with the given origin.
  void DrawCartInterior(int32_t originX, int32_t originY);
  // The own role rides a vehicle whose inside is shown.
  static bool InsideCartView();
  enum class TSceneMen { InView, ShipCrew };
  void DrawElementScene(TSceneMen men = TSceneMen::InView);
  // The element scene's listed elements after the objects of their line.
  void AddSceneElements(int32_t count);
  void DrawFloorPlan();
  // Scene kind 12: the world map's elements under the sea zone editor's
  // facilities and overlay, or the editor closed when it was asked to.
  void DrawSeaZoneEditor();
  // The world population that joins the list in every kind: NPCs, monsters,
  // ground items and corpses (floors take the last two only).
  void AddPopulation();
  void AddGround();
  // The pre-pass: what lies under everything (the corpses' bones).
  void DrawUnderPass();
  // One object's draw; the object under the mouse becomes the hovered one.
  void DrawObject(Tqel_MapObject& object) { DrawObjectAt(object, FViewX, FViewY); }
  void DrawObjectAt(Tqel_MapObject& object, int32_t originX, int32_t originY);
  // The post-pass: every entry of one class once more, in list order.
  void DrawAllOf(TMapObjectClass objectClass);
  // SortDrawList's work space: sort keys with their entries' places, and
  // the entries in their new order.
  std::array<uint64_t, kMaxDrawItems> FSortWords{}, FSortSpare{};
  std::array<DrawItem, kMaxDrawItems> FSortedItems{};
  // Kept between frames: no allocation per frame.
  std::vector<TMapElement> FElements;
  std::vector<Tqel_MapObject*> FDeferredBoats;
  TPTarray FSceneElements;
};

// The map view of the game stage, nil outside it.
extern Tqel_MapCtrl* qel_MapCtrl;

// The map pixel under the mouse (the screen point with the view's origin).
TPoint MouseMapPoint();
