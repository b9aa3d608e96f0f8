#pragma once
// Map item NPCs: objects players put on the map and the server keeps
// (campfires, pumpkin patches, the Christmas tree, snowmen, peace trees,
// sand castles, resource work areas, portable stalls). One record per
// object in view, held by one manager that places them from the server's
// messages, animates, draws and clicks them, and answers footprint and
// resource-cell questions. Objects are found by (id, type).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "graphics/pictures/keyed_runs.h"
#include "gui/cursor/map_object.h"
#include "platform/surface.h"
#include "world/map_view/item_npc_service.h"

class Tqel_Mem8bit;

constexpr uint8_t kItemNpcCampfire = 1, kItemNpcPumpkin = 2, kItemNpcXmasTree = 3,
                  kItemNpcSnowman = 4, kItemNpcPeaceTree = 5, kItemNpcSandCastle = 6,
                  kItemNpcResourceArea = 21, kItemNpcStall = 22, kItemNpcResourceArea4 = 23;

class TMorv_ItemNpcManager;

// 0..n - 1 from the item NPCs' own sequence (a fixed seed: the same run
// draws the same lights and variants).
int NpcRandom(int n);

class TMorv_ItemNpc : public Tqel_MapObject {
 public:
  TMorv_ItemNpc(TMorv_ItemNpcManager& owner, uint8_t type);

  void Draw(int32_t ox, int32_t oy) override;
  void Click() override;
  void DrawOverlay(int32_t ox, int32_t oy);
  void DrawHoverText(int32_t ox, int32_t oy);
  // A stall's advertisement bubble line, the line changing every 3 s.
  void DrawAdverts(int32_t x, int32_t y);
  // The Christmas tree's top light and its lit lights.
  void DrawTreeLights(int32_t ox, int32_t oy);
  // Marker k (1..4) centred on the screen point, combined with the frame
  // by per-pixel maximum; only on the own character's map.
  void DrawMarker(int k, int32_t x, int32_t y);
  // Cursor kind 52 near the campfire: the owner lights an empty grill.
  void UseCampfire();
  void UseAction() override {
    if (FType == kItemNpcCampfire) UseCampfire();
  }
  void Animate();
  bool IsResourceArea() const {
    return FType == kItemNpcResourceArea || FType == kItemNpcResourceArea4;
  }

  TMorv_ItemNpcManager& FOwner;
  uint32_t FId = 0;
  int32_t FX = 0, FY = 0;
  int32_t FAnchorX = 0, FAnchorY = 0;
  int32_t FSignX = 0, FSignY = 0;
  uint32_t FLastFrame = 0;
  uint32_t FLastSecond = 0;
  uint8_t FRise = 0;
  uint16_t FFrame = 0;
  int16_t FFrame2 = 0;
  int16_t FFade = 0;
  uint8_t FFrameCount = 0;
  uint8_t FFrame2Count = 0;
  int16_t FFrameInterval = 0;
  uint8_t FType = 0, FKind = 0, FState = 0;
  uint8_t FStage = 0;
  plat::TRect FSrcRect, FSrcRect2;
  uint8_t FDropped = 0;
  uint8_t FFinishing = 0;
  std::string FName;  // GBK
  int16_t FDelta = 0;
  uint16_t FResourceCode = 0;
  std::array<std::array<int16_t, 2>, 3> FCells{};
  uint8_t FCellRow = 0;
  std::array<std::string, 5> FAdverts;
  uint8_t FAdvertCount = 0;
  uint8_t FAdvertLine = 0;
  uint32_t FAdvertTick = 0;
  int16_t FAdvertColour = 0;
  std::string FOwnerName;
  int32_t FOwnerId = 0;
  std::array<int32_t, 4> FWorkers{};
  // The Christmas tree's lit lights (numbers 1..39; a sweep runs past
  // them) and its sweep: running, and its direction.
  std::vector<uint8_t> FLitList;
  bool FSweep = false;
  uint8_t FSweepDir = 0;  // 1: downward from light 39
  // A new random light pattern, which may start a sweep; a sweep's step.
  void NewLightPattern();
  void SweepStep();

 private:
  void ClickResourceArea();
  void DrawPicture(const char* name, int32_t dx, int32_t dy, int32_t ox, int32_t oy, bool hit,
                   const plat::TRect* rect = nullptr);
  // The picture blended at level 0..255 (255 opaque), not hit-tested.
  void DrawBlended(const char* name, int32_t ox, int32_t oy, int32_t level);
  // A finishing effect's frame added to the screen, clipped to the map's
  // 800 x 490 area.
  void DrawEffect(const char* name, const plat::TRect& rect, int32_t dx, int32_t dy, int32_t ox,
                  int32_t oy);
  void DrawFinishEffects(int32_t ox, int32_t oy);
  // The pumpkin's and the peace tree's finishing steps; false once the
  // object removed itself.
  bool AnimatePumpkin();
  bool AnimatePeaceTree();
};

class TMorv_ItemNpcManager : public TItemNpcService {
 public:
  static constexpr int kSlots = 2500;
  TMorv_ItemNpcManager();
  ~TMorv_ItemNpcManager() override;
  TMorv_ItemNpcManager(const TMorv_ItemNpcManager&) = delete;
  TMorv_ItemNpcManager& operator=(const TMorv_ItemNpcManager&) = delete;

  int FindFreeSlot() const;
  TMorv_ItemNpc* GetItemNpc(int index) const;
  int IndexOf(uint32_t id, uint8_t type) const;
  int AddItemNpc(uint32_t id, uint8_t type, int32_t x, int32_t y, uint8_t kind, uint8_t state);
  void RemoveItemNpc(uint32_t id, uint8_t type);
  void UpdateProgress(uint8_t type, uint32_t id, uint8_t value, uint8_t threshold);
  void SetFood(uint32_t id, uint8_t food);
  void SetFire(uint32_t id, uint8_t fire);
  // The growth stage (FStage) of the object in a slot from its progress;
  // a progress above 120 leaves it. SetStageOfType picks by the type
  // (other types keep theirs).
  void StageOfPumpkin(int slot, uint8_t progress);
  void StageOfSnowman(int slot, uint8_t progress);
  void StageOfSandCastle(int slot, uint8_t progress);
  void StageOfPeaceTree(int slot, uint8_t progress);
  void SetStageOfType(int slot, uint8_t type, uint8_t progress);

  // Message parsers (bodies after the sub-code).
  void AddCampfires(const std::string& body);
  void AddCampfire(const std::string& body);
  void AddXmasTree(const std::string& body);
  void ShowXmasWish(const std::string& body);
  void HandleSandCastleMessage(uint8_t sub, const std::string& body);
  void HandleResourceAreas(const std::string& body);
  // Portable stalls: goods are 3-byte records (u8 picture variant, u16
  // item); the first ten lie before the stall as ground pictures.
  void AddStall(int32_t ownerId, int32_t x, int32_t y, uint8_t style, uint8_t state,
                const std::string& goods);
  void AddStallWithAdverts(int32_t ownerId, int32_t x, int32_t y, uint8_t style, uint8_t state,
                           const std::string& goods);
  void RemoveStall(int32_t ownerId);
  // What the portable stalls' message (189 sub 46) fills before
  // AddStallWithAdverts.
  struct TPendingAdverts {
    std::array<std::string, 5> Lines;
    uint8_t Count = 0, Line = 0;
    uint32_t Tick = 0;
    int16_t Colour = static_cast<int16_t>(0xF800);
    std::string Title;  // GBK: the last portable stall's title
    std::string OwnerName;
  } FPendingAdverts;
  bool StallPicturesLoaded() const { return FLoaded[kItemNpcStall]; }

  // Request 152 sub 20: an ingredient onto a campfire's grill; an item
  // that cannot be roasted gives a notice instead.
  static void SendRoast(int32_t campfireId, uint16_t item, uint16_t value, uint8_t grade);

  bool IsSpotTaken(int32_t x, int32_t y) const;
  bool IsResourceCell(int32_t cellX, int32_t cellY) const override;
  void SetAreaWorkers(uint16_t area, const std::array<int32_t, 4>& ids) override;

  void LoadPictures(uint8_t type);
  const Tqel_Mem8bit* Picture(const std::string& name) const;
  // A keyed picture's runs (its pixels encoded once when it loads), for the
  // draws of every frame; null for a picture drawn without its key.
  const TKeyedRuns* PictureRuns(const std::string& name) const;
  void Clear();

  void Tick() override;
  void AddToDrawList(int32_t ox, int32_t oy) override;
  void DrawOverlays(int32_t ox, int32_t oy) override;
  // The next non-empty advert line after the current one, at most five
  // steps on; the current one when none.
  static uint8_t NextAdvertLine(const TMorv_ItemNpc& stall);
  // A cell-offset row (dx2, dy2, dx3, dy3).
  static const std::array<int16_t, 4>& CellOffsets(uint8_t row);

  int32_t FCount = 0;
  int32_t FHighWater = 0;

 private:
  void RebuildCells();
  // The objects listed in this frame's draw list.
  std::array<std::unique_ptr<TMorv_ItemNpc>, kSlots> FSlots;
  std::unordered_map<uint64_t, int> FIndex;          // (id, type) to slot
  std::unordered_set<uint64_t> FResourceCells;        // packed (x, y) cells
  std::map<std::string, std::unique_ptr<Tqel_Mem8bit>> FPictures;
  std::map<std::string, TKeyedRuns> FPictureRuns;
  std::array<bool, 24> FLoaded{};
  std::vector<TMorv_ItemNpc*> FListed;
  TItemNpcService* FPreviousService = nullptr;
  bool (*FPreviousGoodsKept)() = nullptr;
};

// The one manager, nil until the first message that needs it.
extern TMorv_ItemNpcManager* Morv_ItemNpcManager1;
TMorv_ItemNpcManager& ItemNpcManager();  // made on first need
void FreeItemNpcManager();               // at every map change
TMorv_ItemNpc* ItemNpcOf(uint32_t id, uint8_t type);
