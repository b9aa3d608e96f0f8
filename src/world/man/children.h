#pragma once
// Children on the map: one shown child (TMorv_ChildMan) and the list of
// shown children (TMorv_ChildManager), which also keeps the own child's
// record, items and equipment. A child's id is its parent's role id plus
// kChildIdBase; the own child is the child of the own man.
//
// The server tells everything through message 191 (its children's
// sub-codes are read by the stage's handler and land here): the child list
// (82), the own child's record (68), names, worn items, states, comings and
// goings. Children of other players walk straight after their parents; the
// own child plans its own way round walls with finders of its own
// (children_path.cpp). A child may work at a work spot (child_work.cpp) or
// walk a city on its own (city_kids.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/tables/child_route.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/cursor/map_object.h"
#include "gui/widgets/grid_item_source.h"
#include "world/world_services.h"

constexpr int32_t kChildIdBase = 30000000;
// A child's id and its parent's role id, the one from the other. Ids are the
// server's 32-bit values, so the sum is taken modulo 2^32: a role id near the
// top of the range maps to one child id and back without overflowing.
inline int32_t ChildIdOfRole(int32_t roleId) {
  return static_cast<int32_t>(static_cast<uint32_t>(roleId) + static_cast<uint32_t>(kChildIdBase));
}
inline int32_t RoleIdOfChild(int32_t childId) {
  return static_cast<int32_t>(static_cast<uint32_t>(childId) - static_cast<uint32_t>(kChildIdBase));
}
constexpr int kMaxChildren = 2800;
constexpr size_t kChildRecordSize = 39;
constexpr size_t kOwnChildRecordSize = 1777;
constexpr int kChildItemListSize = 310;
constexpr int kOwnChildRecordItems = 308;

// Child states as the server gives them.
constexpr uint8_t kChildWithParent = 0;
constexpr uint8_t kChildWorking = 4;
constexpr uint8_t kChildCityWalkA = 5;
constexpr uint8_t kChildCityWalkB = 6;
constexpr uint8_t kChildWorkStopped = 7;

// Child actions.
constexpr uint8_t kChildStanding = 0;
constexpr uint8_t kChildWalking = 1;
constexpr uint8_t kChildJumping = 4;

// Effect modes of the appear/vanish effect.
constexpr uint8_t kChildEffectRestartRoute = 1;
constexpr uint8_t kChildEffectComeBack = 2;
constexpr uint8_t kChildEffectVanish = 3;

// One 39-byte entry of the child list.
struct TChildRecord {
  int32_t Id = 0;
  uint8_t Look = 0, Face = 0;
  std::array<uint16_t, 3> Worn{};
  std::string Name;
  uint8_t State = 0;
  uint16_t WorkTool = 0;
  uint8_t WorkSlot = 0;
  uint16_t X = 0, Y = 0;
  uint16_t CreatureFigure = 0;  // an NPC number, 0 = none
};
// Reads the 39 bytes at p.
TChildRecord ReadChildRecord(const uint8_t* p);

struct TChildWornItem {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
};

// One item of the own child's lists.
struct TChildItemEntry {
  uint16_t Code = 0;  // 0: empty
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t State = 0;  // 0 free, 16 chosen to hand over, 18 chosen to put on
};

class TMorv_ChildManager;

class TMorv_ChildMan : public Tqel_MapObject {
 public:
  TMorv_ChildMan();

  int32_t GetX() const { return FX; }
  int32_t GetY() const { return FY; }
  void SetX(int32_t x) { FX = x; }
  void SetY(int32_t y) { FY = y; }
  void SetId(int32_t id) { FChildId = id; }
  void SetMap(uint16_t map) { FMapId = map; }
  // Cut to 16 bytes.
  void SetName(const std::string& name);
  const std::string& GetName() const { return FName; }
  void SetFace(uint8_t face) { FFace = face; }
  uint8_t GetFace() const { return FFace; }
  uint8_t GetLook() const { return FLook; }
  int32_t ParentId() const { return RoleIdOfChild(FChildId); }
  bool IsCityWalking() const { return FState == kChildCityWalkA || FState == kChildCityWalkB; }

  // Nothing when the action is already this one.
  void SetAction(uint8_t action, uint8_t frame, uint16_t interval, uint8_t frameCount);
  void LoadFromRecord(const TChildRecord& rec);
  void PlaceAt(int32_t x, int32_t y, uint8_t direction);
  void WalkTo(int32_t x, int32_t y);
  // At sea: walks the boat position (FBoatX, FBoatY).
  void BoatWalkTo(int32_t x, int32_t y);
  // A leap from (x0, y0) to (tx, ty) on the ground plane.
  void StartJump(int32_t x0, int32_t y0, int32_t tx, int32_t ty);

  void Tick();
  void TickAtSea();

  // --- city walks (child_walks.cpp)
  // Put on waypoint 0 of FRoute, walking to waypoint 1.
  void RestartRoute();
  void WalkToRouteStart(uint16_t map);
  void StartRouteAt(int n);
  // Put on point FStep of row FCityRow, walking to the next point.
  void JumpToCityPoint();
  void WalkToCityPoint();
  // A walk of a child in state 5 or 6 ended: on to the next point.
  void NextRouteStep();

  // --- work at a work spot (child_work.cpp)
  void StartWork();
  void TickWork();
  // The work ends: the spot shows no growing stage.
  void StopWork();

  void Draw(int32_t viewX, int32_t viewY) override;
  // The window manager's click on the child's figure.
  void RightClick() override { OpenCommandMenu(); }
  // The own child's command menu; another's child takes no click.
  void OpenCommandMenu();
  void DrawStateIcon(int32_t viewX, int32_t viewY);
  void DrawNameLabel(int32_t viewX, int32_t viewY);
  // The label as the coach's inside view shows it.
  void DrawNameLabelOnSurface(int32_t viewX, int32_t viewY);

  // The owning list; set when the list makes the child.
  TMorv_ChildManager* FOwner = nullptr;

  int32_t FWalkFrameDelay = 100;
  uint8_t FShown = 1;
  uint8_t FSpeaking = 0;
  uint32_t FIconTime = 0;
  int32_t FIconFrame = 0;
  int32_t FX = 0, FY = 0;
  uint32_t FSpeechTime = 0;
  std::string FSpeechText;
  int32_t FChildId = 0;
  uint16_t FMapId = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  int32_t FSpeed = 260;
  uint32_t FMoveStartTime = 0;
  uint32_t FFrameTime = 0;
  int32_t FStartX = 0, FStartY = 0;
  uint8_t FAction = kChildStanding;
  uint8_t FDirection = 0;
  uint8_t FFrame = 0, FFrameCount = 8;
  uint16_t FFrameInterval = 100;
  uint8_t FExtra = 0;
  std::string FName;
  uint8_t FFace = 0;
  uint8_t FLook = 0;
  int32_t FBoatX = 0, FBoatY = 0;
  float FJumpX0 = 0, FJumpY0 = 0, FJumpZ0 = 0;
  float FJumpVX = 0, FJumpVY = 0, FJumpVZ = 0;
  int32_t FJumpTime = 0;
  std::array<TChildWornItem, 3> FWorn{};
  uint8_t FTitle = 0;
  uint8_t FState = kChildWithParent;
  int8_t FStep = 0;
  uint8_t FCityRow = 255;
  TChildWalkRoute FRoute{};
  uint32_t FRouteReportTime = 0;
  int32_t FCartID = 0;
  int32_t FBoatID = 0;
  uint32_t FWorkTime = 0;
  uint8_t FWorkStage = 0, FWorking = 0, FWorkSlot = 0;
  int16_t FWorkTool = 0;
  uint8_t FEffect = 0;
  uint8_t FEffectStep = 0;
  uint8_t FEffectShade = 0;
  uint8_t FEffectInterval = 100;
  uint8_t FEffectMode = 0;
  uint32_t FSpinTime = 0, FEffectTime = 0;
  uint8_t FAsNpc = 0;
  uint16_t FNpcSprite = 0;
  // The parent's ghost state and second status, which keep the child's
  // command menu to its harmless commands.
  uint8_t FGhostState = 0;
  uint8_t FSecondStatus = 0;

 private:
  void StepAnimation(uint32_t delay);
  void StepWalk(int32_t& x, int32_t& y);
  void StepJump();
  // Answers false when the effect removed the child (it is freed then).
  bool TickEffect();
  void DrawFigure(int32_t viewX, int32_t viewY);
  void DrawAtSea(int32_t viewX, int32_t viewY);
  std::string TitleText() const;
  void DrawPose(int32_t x, int32_t y, int32_t pose, bool small);
  void DrawEffect(int32_t viewX, int32_t viewY);
};

// What a right click on the own child opens: the social windows install
// their command menu while they live; with none installed the click only
// reminds the player of a child at work.
class TChildWindowService {
 public:
  virtual ~TChildWindowService() = default;
  virtual void OwnChildClicked() {}
  // The battle assistance list's first line: the pick-up rule page.
  virtual void OpenChildPickUpRules() {}
  // The special options' child filter switched on: the filter page.
  virtual void OpenChildResourceFilter() {}
};
extern TChildWindowService* qel_ChildWindowService;

// It answers the item grids for the own child's four lists while it lives.
class TMorv_ChildManager : public TChildItemSource {
 public:
  TMorv_ChildManager();
  ~TMorv_ChildManager() override;
  TMorv_ChildManager(const TMorv_ChildManager&) = delete;
  TMorv_ChildManager& operator=(const TMorv_ChildManager&) = delete;

  // --- the list of shown children
  int IndexOfChild(int32_t childId) const;
  TMorv_ChildMan* GetChild(int index) const;
  // The first empty slot, -1 when all 2800 are taken.
  int FirstFreeSlot() const;
  // -1 when the child is shown already or the list is full.
  int AddChild(int32_t childId);
  void RemoveChild(int32_t childId);
  void ClearExceptOwn();
  // The child of the record: made and placed when new, else only its
  // state, look and face follow the record. Answers its slot, -1 when the
  // list is full.
  int AddOrUpdateChild(const TChildRecord& rec);
  // Sub-code 82 after the count: 39-byte records until the body ends (a
  // short last one is dropped).
  void ReadChildList(const std::string& body);
  void SetChildName(int32_t childId, const std::string& name);
  void SetChildWornItem(int32_t childId, uint16_t code, uint8_t slotKind, uint8_t grade,
                        uint16_t value);
  // The child of a man who came into view or came back: put beside him.
  int ShowChildOfMan(int32_t childId, int slot);
  void PlaceChildBehindMan(int manIndex, int32_t cartId);
  void SetChildOnBoat(int32_t roleId, int32_t value);
  void SetChildBoatPosition(int32_t roleId, int32_t x, int32_t y);
  void ChildBoatMove(uint8_t mode, int32_t roleId, int32_t x, int32_t y, uint8_t direction);
  void ChildWalkTo(int32_t childId, int32_t x, int32_t y, uint8_t direction);
  void ChildJump(int32_t roleId, int32_t tx, int32_t ty);
  void SetChildSpeed(int32_t roleId, int32_t speed);
  void StartEffect(int slot, uint8_t mode);
  // The scene was entered: other players' children go, the own child
  // comes along to the own man's new point.
  void EnterScene(uint16_t map);

  // --- the own child following its parent (children_path.cpp)
  // The own man starts a walk to (x, y) facing direction: the own child
  // with him walks to a spot beside that end point, round what blocks.
  void OwnChildFollow(int32_t x, int32_t y, uint8_t direction);
  void OwnChildFollowAtSea(int32_t x, int32_t y, uint8_t direction);
  void OwnChildFollowOnGround(int32_t x, int32_t y, uint8_t direction);
  void OwnChildFollowDirect(int32_t x, int32_t y, uint8_t direction);
  void OwnChildFollowOnDiamond(int32_t x, int32_t y, uint8_t direction);
  void OwnChildPathOnGround(int32_t x, int32_t y);
  void OwnChildPathAtSea(int32_t x, int32_t y);
  void OwnChildPathOnDiamond(int32_t x, int32_t y);
  // The next leg of a planned walk, once the own child stands.
  void StepOwnChildPath();
  int32_t FChildPathStep = -1;
  int32_t FChildPathTargetX = 0, FChildPathTargetY = 0;
  int32_t FChildPathOriginCol = 0, FChildPathOriginRow = 0;
  bool FChildPathAtSea = false;  // the pending legs move the boat position

  // --- the own child's work (child_work.cpp)
  // The tool (or seed) for FSkillKind: -1 none held, -2 (kind 4) seeds but
  // no planting tool.
  int32_t FindToolForSkill() const;
  bool IsWithinWorkRange(int32_t screenX, int32_t screenY, int32_t code) const;
  // The click of the child's work cursor on the map.
  void StartOwnChildWork();
  // The role's inner power fell to the kept threshold in a battle: the
  // child hands over resources. True when something was sent.
  bool ReturnOwnChildResources(uint16_t attribute, int32_t current, int32_t need);

  // --- city walks
  // The city code from the current map (the route table's city codes).
  void SetCityFromMap();
  uint16_t FCityCode = 0;

  // --- message 191's state changes
  void SetChildState(int32_t childId, uint8_t state);  // 76
  void ChildComesBack(int32_t childId);                // 77
  void ChildLeaves(int32_t childId);                   // 78
  void StopChildWork(int32_t childId);                 // 79
  void SetOwnChildState(uint8_t state);                // 94

  // --- drawing
  void AddChildrenToDrawList(int32_t viewX, int32_t viewY);
  int AddChildOfManToDrawList(int32_t roleId);

  // Once a frame from the scene's tick.
  void Tick();

  // --- the own child's record, items and equipment
  // Sub-code 68: a body shorter than the record is dropped.
  void ReadOwnChild(const std::string& body);
  void FillOwnChildItems(const uint8_t* entries, int highIndex);
  void AddOwnChildItem(uint16_t code, uint16_t value, uint8_t grade);
  void ClearOwnChildItems();
  int RemoveOwnChildItem(int mode, uint16_t code, uint8_t grade, uint16_t value);
  void RemoveOwnChildItems(const std::string& entries);
  void AddOwnChildItemsByCount(const std::string& entries);
  void EquipOwnChildItem(int32_t childId, uint16_t code, uint8_t slot, uint8_t grade,
                         uint16_t value);
  void UnequipOwnChildItem(int32_t childId, uint16_t code, uint8_t slot, uint8_t grade,
                           uint16_t value);
  void ReadOwnChildStats(const std::string& body);
  void MarkOwnChildItem(uint16_t code, uint16_t value, uint8_t state, uint8_t grade);
  void SetOwnChildItemGrade(uint16_t code, uint16_t value, uint8_t newGrade, uint8_t oldGrade);
  int CountOwnChildItemsOf(uint16_t code, uint8_t grade) const;
  int CountOwnChildItems(int mode, uint16_t code, uint8_t grade, uint16_t value) const;
  // The entry of that code with the lowest grade (lowest index on ties);
  // -1 when none.
  int LowestEntryOfItem(int list, uint16_t code) const;
  int GetOwnChildLoad() const;
  int CountOwnChildEntries() const;
  void CompactOwnChildItems();
  // The list 1..4 of an item code, 0 for none (unknown code or kind).
  static int ListOfItem(uint16_t code);
  // List 1..4 of the own child, every entry; empty for another number.
  std::vector<TGridSourceEntry> ChildItemList(int list) const override;

  int32_t OwnChildId() const;
  bool IsOwnChild(const TMorv_ChildMan& child) const { return &child == FOwnChild; }

  int32_t FLiveCount = 0;
  int32_t FCount = 0;
  std::array<std::unique_ptr<TMorv_ChildMan>, kMaxChildren> FChildren;
  TMorv_ChildMan* FOwnChild = nullptr;
  Tqel_Mem8bit FWindPic, FFlashPic;
  bool FEffectPicsLoaded = false;

  // The own child's data.
  uint8_t FSkillKind = 0;
  std::array<std::array<TChildItemEntry, kChildItemListSize>, 4> FItemLists{};
  std::array<uint16_t, 3> FRouteCodes{};
  uint8_t FRouteIndex = 0;
  uint16_t FChildWord0 = 0;
  int32_t FChildValueA = 0, FChildValueB = 0;
  int32_t FParent1Id = 0, FParent2Id = 0, FGuardianId = 0;
  uint8_t FChildByte27 = 0;
  std::array<uint8_t, 7> FChildBytes31{};
  uint16_t FChildMap = 0;
  std::string FParentNameA, FParentNameB;
  int32_t FChildTime = 0;
  std::array<TChildWornItem, 10> FEquip{};  // slots 1..9; 0 unused
  std::array<uint8_t, 24> FChildStats{};
  std::array<uint16_t, 10> FKeepRuleItems{}, FPickUpItems{};
  uint8_t FKeepResources = 0, FPickUpInBattle = 0;
  int32_t FKeepValueA = 0, FKeepInnerPower = 0;

 private:
  TMorv_ChildMan* ChildOfRole(int32_t roleId) const;
  void LoadEffectPictures();
  // Slots whose child an effect removed inside its own tick.
  std::vector<int32_t> FRemoveAfterTick;
  ServiceSlot<TChildItemSource> FItemSourceSlot{qel_ChildItemSource, this};
  friend class TMorv_ChildMan;
};

extern TMorv_ChildManager* qel_Children;
