#include "world/map_view/map_ctrl.h"

#include "world/map_view/item_npc_service.h"
#include "world/map_view/scene_object_service.h"

#include "world/role/air_lights.h"
#include "world/role/role.h"
#include "world/role/role_work_tools.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "graphics/pictures/hover_state.h"
#include "gui/cursor/map_object.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "world/element_scene_view.h"
#include "world/ground/bodies.h"
#include "world/ground/ground_items.h"
#include "world/map_view/gush_items.h"
#include "world/npcs/hunters.h"
#include "world/npcs/npcs.h"
#include "world/man/children.h"
#include "world/man/man_manager.h"
#include "world/vehicles/carts.h"
#include "world/sea_service.h"
#include "world/world_services.h"

Tqel_MapCtrl* qel_MapCtrl = nullptr;
TMapViewOptions* qel_MapViewOptions = nullptr;
TMapDrawer* qel_MapDrawer = nullptr;

namespace {

constexpr int32_t kScreenW = 800, kScreenH = 600;

uint8_t Option(int n) {
  return qel_MapViewOptions ? qel_MapViewOptions->OptionByte(n) : 0;
}

bool CtrlHeld() {
  return qel_MapViewOptions && qel_MapViewOptions->CtrlHeld();
}

uint8_t SceneKind() {
  return qel_SceneService ? qel_SceneService->SceneKind() : 0;
}

uint16_t CurrentMap() {
  return qel_SceneService ? qel_SceneService->CurrentMap() : 0;
}

// One axis of CenterViewOn: the origin, and its allowed range.
void CentreAxis(int32_t centre, int32_t mapSize, int32_t screen, int32_t& view, int32_t& minView,
                int32_t& maxView) {
  const int32_t half = screen / 2;
  if (mapSize >= screen) {
    minView = 0;
    maxView = mapSize - screen;
    if (centre - half < 0)
      view = 0;
    else if (mapSize < centre + half)
      view = mapSize - screen;
    else
      view = centre - half;
  } else {
    // A small map is centred on the screen: the origin goes negative.
    view = minView = maxView = -((screen - mapSize) / 2);
  }
}

// The depth order: (y, x); the place among equals is kept apart (tieClass).
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
  if (a.y != b.y) return a.y < b.y;
  return a.x < b.x;
}

// SortDrawList's words: the sort key above the entry's place in the list.
constexpr int kPlaceBits = 11;
static_assert(kMaxDrawItems <= 1 << kPlaceBits);
constexpr uint64_t kPlaceMask = (uint64_t{1} << kPlaceBits) - 1;
constexpr int kMaxKeyBits = 64 - kPlaceBits;
constexpr int kTieBits = 2;
// Radix digits of at most 11 bits: 2048 counters.
constexpr int kMaxDigitBits = 11;
// Below this many entries an insertion sort beats clearing the counters.
constexpr int kFewEntries = 32;

// Sorts n words stably on their key bits, using spare as much room again;
// answers which of the two holds the result.
uint64_t* SortWordsByKey(uint64_t* words, uint64_t* spare, int n, int keyBits) {
  if (n <= kFewEntries) {
    for (int i = 1; i < n; ++i) {
      const uint64_t w = words[i];
      int j = i;
      for (; j > 0 && (words[j - 1] >> kPlaceBits) > (w >> kPlaceBits); --j) words[j] = words[j - 1];
      words[j] = w;
    }
    return words;
  }
  // A pass reads and writes every word and clears and sums its counters:
  // take the number of passes that costs least for this many entries.
  int passes = (keyBits + kMaxDigitBits - 1) / kMaxDigitBits;
  auto cost = [n, keyBits](int p) { return p * (2 * n + (1 << ((keyBits + p - 1) / p))); };
  while (passes < keyBits && cost(passes + 1) < cost(passes)) ++passes;
  if (passes == 0) return words;
  const int digitBits = (keyBits + passes - 1) / passes;
  const uint64_t mask = (uint64_t{1} << digitBits) - 1;
  std::array<uint32_t, 1 << kMaxDigitBits> start;
  for (int p = 0; p < passes; ++p) {
    const int shift = kPlaceBits + p * digitBits;
    std::fill_n(start.begin(), mask + 1, 0u);
    for (int i = 0; i < n; ++i) ++start[(words[i] >> shift) & mask];
    uint32_t sum = 0;
    for (uint64_t d = 0; d <= mask; ++d) sum += std::exchange(start[d], sum);
    for (int i = 0; i < n; ++i) spare[start[(words[i] >> shift) & mask]++] = words[i];
    std::swap(words, spare);
  }
  return words;
}

}  // namespace

void Tqel_MapCtrl::HoverTargetDestroyed(Tqel_HoverTarget* target) {
  if (FHoverItem == target) FHoverItem = nullptr;
}

void Tqel_MapCtrl::SetMapSize(int32_t width, int32_t height) {
  FMapWidth = width;
  FMapHeight = height;
}

void Tqel_MapCtrl::CenterViewOn(int32_t x, int32_t y) {
  CentreAxis(x, FMapWidth, kScreenW, FViewX, FMinViewX, FMaxViewX);
  CentreAxis(y, FMapHeight, kScreenH, FViewY, FMinViewY, FMaxViewY);
  FViewCentre = {x, y};
}

void Tqel_MapCtrl::SetViewCentre(int32_t x, int32_t y) {
  FViewCentre = {x, y};
}

void Tqel_MapCtrl::FollowPoint(int32_t x, int32_t y) {
  const int dir = qel_Mans ? qel_Mans->GetOwnWalkDirection() : -1;
  const bool freeView = Option(kOptionFreeView) != 0;
  const int32_t mouseX = qel_MenuHandler ? qel_MenuHandler->MouseX : kScreenW / 2;
  const int32_t mouseY = qel_MenuHandler ? qel_MenuHandler->MouseY : kScreenH / 2;
  if (FMapWidth > kScreenW) {
    int32_t d = x - FViewX;
    if (d < 40)
      d = dir >= 0 && dir <= 4 ? 100 : 40;
    else if (d > 760)
      d = dir == 0 || (dir >= 4 && dir <= 7) ? 700 : 760;
    FViewX = freeView ? x - d : x - 400;
    if (freeView) {
      if ((mouseX <= 5 || FScrollKey == 4) && d < 720)
        FViewX -= 32;
      else if ((mouseX >= 795 || FScrollKey == 2) && d > 80)
        FViewX += 32;
    }
    FViewX = std::clamp(FViewX, FMinViewX, std::max(FMinViewX, FMaxViewX));
  }
  if (FMapHeight > kScreenH) {
    int32_t d = y - FViewY;
    if (d < 100)
      d = dir == 0 || dir == 1 || dir == 2 || dir == 6 || dir == 7 ? 160 : 100;
    else if (d > 440)
      d = dir >= 2 && dir <= 6 ? 380 : 440;
    FViewY = freeView ? y - d : y - 300;
    if (freeView) {
      if ((mouseY <= 5 || FScrollKey == 3) && d < 400)
        FViewY -= 32;
      else if ((mouseY >= 595 || FScrollKey == 1) && d > 140)
        FViewY += 32;
    }
    FViewY = std::clamp(FViewY, FMinViewY, std::max(FMinViewY, FMaxViewY));
  }
  FViewCentre = {x, y};
  TickFireworks();
}

// Binary insertion puts a new entry in front of the entries equal to it,
// except when they start the list: then right behind entry 0 (the search
// never inserts at 0 unless the new entry is strictly smaller). So among
// equals, in the final order: the entries added while something smaller was
// already listed (tie class 0), newest first; then the first of them, when
// nothing smaller was listed yet (class 1); then the others added while
// nothing smaller was listed (class 2), newest first. Whether something
// smaller was listed is known when the entry is added, from the running
// minimum.
void Tqel_MapCtrl::AddDrawItem(Tqel_MapObject* object, int32_t tag, int32_t x, int32_t y) {
  if (FDrawCount >= kMaxDrawItems) return;
  const int n = FDrawCount;
  uint8_t tieClass;
  if (n == 0 || y < FDrawMinY || (y == FDrawMinY && x < FDrawMinX)) {
    tieClass = 1;
    FDrawMinY = y;
    FDrawMinX = x;
  } else if (y == FDrawMinY && x == FDrawMinX) {
    tieClass = 2;
  } else {
    tieClass = 0;
  }
  DrawItem& item = FDrawItems[n];
  item.x = x;
  item.y = y;
  item.object = object;
  item.tag = tag;
  item.objectClass = object ? object->ObjectClass : TMapObjectClass::Other;
  item.roleId = item.objectClass == TMapObjectClass::Man ? static_cast<Tqel_Man*>(object)->FRoleID : 0;
  item.tieClass = tieClass;
  item.addedAt = static_cast<uint16_t>(n);
  // Only entries each strictly after the one before are already in place:
  // an equal one goes in front of its equals.
  // Without a branch: figures come in any order, and a branch on it would
  // be mispredicted every other entry.
  if (n == 0) {
    FDrawSorted = true;
  } else {
    const DrawItem& last = FDrawItems[n - 1];
    const bool before = (last.y < y) | ((last.y == y) & (last.x < x));
    FDrawSorted = FDrawSorted & before;
  }
  ++FDrawCount;
}

// The order binary insertion would have given: (y, x), then tie class,
// then newest first. The key is (y, x) less their smallest values and the
// tie class, packed into one integer when the spans allow (any frame's
// do), so the sort is a radix sort; wider spans fall back to a comparison
// sort. Both are stable, and the words start newest first (the counts at
// adding are 0..n-1 whatever sorts came between).
void Tqel_MapCtrl::SortDrawList() {
  if (FDrawSorted) return;
  FDrawSorted = true;
  const int n = FDrawCount;
  int32_t minY = FDrawItems[0].y, maxY = minY, minX = FDrawItems[0].x, maxX = minX;
  for (int i = 0; i < n; ++i) {
    minY = std::min(minY, FDrawItems[i].y), maxY = std::max(maxY, FDrawItems[i].y);
    minX = std::min(minX, FDrawItems[i].x), maxX = std::max(maxX, FDrawItems[i].x);
  }
  const int xShift = kTieBits, yShift = xShift + std::bit_width(static_cast<uint64_t>(int64_t{maxX} - minX));
  const int keyBits = yShift + std::bit_width(static_cast<uint64_t>(int64_t{maxY} - minY));
  const bool packed = keyBits <= kMaxKeyBits;
  uint64_t* words = FSortWords.data();
  for (int i = 0; i < n; ++i) {
    const DrawItem& d = FDrawItems[i];
    uint64_t word = static_cast<uint64_t>(i);
    if (packed) {
      const uint64_t key = (static_cast<uint64_t>(int64_t{d.y} - minY) << yShift) |
                           (static_cast<uint64_t>(int64_t{d.x} - minX) << xShift) | d.tieClass;
      word |= key << kPlaceBits;
    }
    words[n - 1 - d.addedAt] = word;
  }
  if (packed)
    words = SortWordsByKey(words, FSortSpare.data(), n, keyBits);
  else
    std::stable_sort(words, words + n, [this](uint64_t a, uint64_t b) {
      const DrawItem& p = FDrawItems[a & kPlaceMask];
      const DrawItem& q = FDrawItems[b & kPlaceMask];
      return DrawsBefore(p, q) || (!DrawsBefore(q, p) && p.tieClass < q.tieClass);
    });
  for (int k = 0; k < n; ++k) FSortedItems[k] = FDrawItems[words[k] & kPlaceMask];
  std::copy_n(FSortedItems.begin(), n, FDrawItems.begin());
}

void Tqel_MapCtrl::DrawObjectAt(Tqel_MapObject& object, int32_t originX, int32_t originY) {
  const void* hoveredBefore = qel_HoverState.FHoveredControl;
  qel_HoverState.FHoveredControl = nullptr;
  object.Draw(originX, originY);
  if (qel_HoverState.FHoveredControl == static_cast<const void*>(&object)) {
    // Drawn in depth order, so the last figure hit is the one on top.
    if (qel_MenuHandler) qel_MenuHandler->Hovered = &object;
  } else {
    qel_HoverState.FHoveredControl = hoveredBefore;
  }
}

void Tqel_MapCtrl::DrawAllOf(TMapObjectClass objectClass) {
  for (int k = 0; k < FDrawCount; ++k)
    if (FDrawItems[k].objectClass == objectClass) DrawObject(*FDrawItems[k].object);
}

void Tqel_MapCtrl::AddGround() {
  if (qel_GdItemManager) qel_GdItemManager->AddToDrawList(FViewX, FViewY);
  if (qel_BodyManager) qel_BodyManager->AddToDrawList(FViewX, FViewY);
  if (qel_GushItemMrg) qel_GushItemMrg->FillDrawList(FViewX, FViewY);
}

void Tqel_MapCtrl::AddPopulation() {
  if (qel_NPCManager) qel_NPCManager->AddToDrawList(FViewX, FViewY);
  if (qel_HunterManager) qel_HunterManager->AddToDrawList(FViewX, FViewY);
  if (qel_Children) qel_Children->AddChildrenToDrawList(FViewX, FViewY);
  if (qel_ItemNpcService) qel_ItemNpcService->AddToDrawList(FViewX, FViewY);
  if (qel_MapSceneObjects) qel_MapSceneObjects->AddToDrawList(FViewX, FViewY);
  if (qel_EventSceneObjects) qel_EventSceneObjects->AddToDrawList(FViewX, FViewY);
  AddGround();
}

void Tqel_MapCtrl::DrawUnderPass() {
  // Every manager has added its entries: the passes draw in list order.
  SortDrawList();
  for (int k = 0; k < FDrawCount; ++k)
    if (FDrawItems[k].objectClass == TMapObjectClass::Body)
      FDrawItems[k].object->DrawUnder(FViewX, FViewY);
  // The sky lanterns tick every frame and light the ground under them.
  if (qel_AirLights) qel_AirLights->DrawLow(FViewX, FViewY);
}

bool Tqel_MapCtrl::InsideCartView() {
  return CartOwnRiddenId() != 0 && qel_CartManager && qel_CartManager->FInsideView;
}

void Tqel_MapCtrl::DrawWorld() {
  ClearDrawList();
  bool insideCart = false, onDeck = false;
  switch (SceneKind()) {
    case 0:
      // A ferry's inside lies in the world under the view; a coach's
      // fills the screen from its corner.
      if (InsideCartView()) {
        insideCart = true;
        const int32_t line = CartOwnRiddenId() / 100;
        if (line == 5 || line == 6)
          DrawCartInterior(FViewX, FViewY);
        else
          DrawCartInterior(0, 0);
        break;
      }
      if (qel_Role1 && qel_Role1->FBoatId != 0 && qel_SeaService && qel_SeaService->OnDeck()) {
        onDeck = true;
        DrawShipDeck();
        break;
      }
      DrawWorldMap();
      break;
    case 12:
      DrawSeaZoneEditor();
      break;
    case 1:
      DrawElementScene();
      break;
    case 6:
    case 8:
      DrawFloorPlan();
      break;
    default:
      break;
  }
  const uint8_t kind = SceneKind();
  if (!insideCart && !onDeck && (kind == 0 || kind == 1 || kind == 6 || kind == 8)) {
    if (qel_AirLights) qel_AirLights->DrawTop(FViewX, FViewY);
    // The race's next checkpoint and its runners at the start.
    if (qel_Role1) {
      qel_Role1->DrawRaceCheckpoint(FViewX, FViewY);
      qel_Role1->DrawRaceRunners(FViewX, FViewY);
    }
  }
  if (FHoverItem) {
    DrawObject(*FHoverItem);
    FHoverItem = nullptr;
  }
  // Flying items move after the frame that showed them.
  THobb_GushItemMrg::StepGlobal();
}

void Tqel_MapCtrl::DrawCartInterior(int32_t originX, int32_t originY) {
  TElementSceneView* scene = qel_ElementSceneView;
  int32_t count = 0;
  if (scene) scene->DrawGround(originX, originY, count, FSceneElements);
  if (qel_Mans) qel_Mans->AddCartPassengersToDrawList(originX, originY);
  AddSceneElements(count);
  SortDrawList();
  const bool scenery = qel_CartManager && qel_CartManager->FTravelScenery;
  for (int k = 0; k < FDrawCount; ++k) {
    Tqel_MapObject* o = FDrawItems[k].object;
    if (!o) {
      if (scene && scenery) scene->DrawElement(originX, originY, FDrawItems[k].tag, 0, 0);
    } else if (FDrawItems[k].objectClass == TMapObjectClass::Man ||
               FDrawItems[k].objectClass == TMapObjectClass::ChildMan) {
      DrawObjectAt(*o, originX, originY);
    }
  }
  if (scene && scenery) scene->DrawTopLayers(originX, originY);
}

void Tqel_MapCtrl::DrawWorldMap() {
  FElements.clear();
  if (qel_MapDrawer) qel_MapDrawer->CollectVisibleObjects(FViewX, FViewY, FElements);
  if (qel_Mans) qel_Mans->AddMenToDrawList(FViewX, FViewY);
  AddPopulation();
  if (qel_CartManager) qel_CartManager->AddCartsToDrawList(FViewX, FViewY);
  if (qel_SeaService) qel_SeaService->AddBoatsToDrawList(FViewX, FViewY);
  for (const TMapElement& e : FElements)
    if (e.Index >= 0 && e.Index <= 3599) AddDrawItem(nullptr, e.Index, e.X, e.Y);
  DrawUnderPass();
  const bool ctrl = CtrlHeld();
  const bool corpsesLast = Option(kOptionCorpsesLast) != 0;
  const uint16_t map = CurrentMap();
  FDeferredBoats.clear();
  for (int k = 0; k < FDrawCount; ++k) {
    Tqel_MapObject* o = FDrawItems[k].object;
    if (!o) {
      if (qel_MapDrawer) qel_MapDrawer->DrawObject(FViewX, FViewY, FDrawItems[k].tag, k);
      continue;
    }
    switch (FDrawItems[k].objectClass) {
      case TMapObjectClass::Man:
      case TMapObjectClass::ChildMan:
      case TMapObjectClass::Npc:
      case TMapObjectClass::Monster:
      case TMapObjectClass::Car:
      case TMapObjectClass::Pet:
      case TMapObjectClass::Horse:
      case TMapObjectClass::Coach:
      case TMapObjectClass::GroundItem:
      case TMapObjectClass::GushItem:
      case TMapObjectClass::NpcBoat:
      case TMapObjectClass::ItemNpc:
        DrawObject(*o);
        break;
      case TMapObjectClass::Body:
        if (!corpsesLast) DrawObject(*o);
        break;
      case TMapObjectClass::Boat:
        if (ctrl)
          FDeferredBoats.push_back(o);
        else
          DrawObject(*o);
        break;
      case TMapObjectClass::SeaFacility:
        if (map == 9857) DrawObject(*o);
        break;
      default:
        break;
    }
  }
  for (Tqel_MapObject* boat : FDeferredBoats) DrawObject(*boat);
  if (ctrl) DrawAllOf(TMapObjectClass::GroundItem);
  if (corpsesLast) DrawAllOf(TMapObjectClass::Body);
  // The sea's splashes, flames and rain over the boats.
  if (qel_SeaService) qel_SeaService->DrawEffects(FViewX, FViewY);
  if (qel_MapDrawer) qel_MapDrawer->DrawOverLayers(FViewX, FViewY);
}

void Tqel_MapCtrl::DrawSeaZoneEditor() {
  TSeaZoneEditService* editor = qel_SeaZoneEditService;
  if (editor && editor->LeaveRequested() && editor->BuildPanelOpen()) {
    if (qel_MsgSender) qel_MsgSender->SendCode166(3, std::string());
    editor->EndEdit();
    editor->CloseBuildPanel();
    return;
  }
  FElements.clear();
  if (qel_MapDrawer) qel_MapDrawer->CollectVisibleObjects(FViewX, FViewY, FElements);
  for (const TMapElement& e : FElements)
    if (e.Index >= 0 && e.Index <= 3599) AddDrawItem(nullptr, e.Index, e.X, e.Y);
  SortDrawList();
  for (int k = 0; k < FDrawCount; ++k)
    if (!FDrawItems[k].object && qel_MapDrawer)
      qel_MapDrawer->DrawObject(FViewX, FViewY, FDrawItems[k].tag, k);
  if (!editor) return;
  if (!editor->FacilitiesHidden())
    for (int32_t i = 0; i < editor->FacilityCount(); ++i) editor->DrawFacility(i);
  editor->DrawOverlay();
}

void Tqel_MapCtrl::AddSceneElements(int32_t count) {
  count = std::min<int32_t>(count, static_cast<int32_t>(FSceneElements.size()));
  for (int32_t i = 0; i < count; ++i)
    AddDrawItem(nullptr, FSceneElements[static_cast<size_t>(i)].Index, kElementX,
                FSceneElements[static_cast<size_t>(i)].Depth);
}

int32_t DeckElementVariant(int32_t n, int32_t m) {
  switch (n) {
    case 25: return m == 3 || m == 4 ? -1 : 0;
    case 6: return m == 3 ? 0 : -1;
    case 7: return m == 4 ? 0 : -1;
    case 18: return m == 5 ? 0 : -1;
    case 19: return m == 6 ? 0 : -1;
    case 1:
    case 2: return m == 2 ? 0 : -1;
    case 107: return 6;
    default: break;
  }
  if (n < 100) return 0;
  if (n < 200) return 1;
  if (n < 300) return 0;
  return -1;
}

namespace {
// A deck element's name read as a number: its leading digits (with a sign),
// 0 when it does not start with one; mod 1000 as the deck table wants.
int32_t DeckNameNumber(const std::string& name) {
  size_t i = 0;
  bool negative = false;
  if (i < name.size() && (name[i] == '-' || name[i] == '+')) negative = name[i++] == '-';
  int64_t v = 0;
  for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
    v = std::min<int64_t>(v * 10 + (name[i] - '0'), 1'000'000'000'000LL);
  return static_cast<int32_t>((negative ? -v : v) % 1000);
}
}  // namespace

void Tqel_MapCtrl::DrawShipDeck() {
  // A work spot picked on the sea map would otherwise stay picked while he
  // works from the deck.
  if (qel_Cursor && qel_Cursor->Kind == 22 && qel_Role1 && qel_Role1->FWorkState == kWorkStateWorking &&
      qel_MapDrawer)
    qel_MapDrawer->ResetFrameMark();
  TElementSceneView* scene = qel_ElementSceneView;
  int32_t count = 0;
  if (scene) scene->DrawGround(FViewX, FViewY, count, FSceneElements);
  if (qel_Mans) qel_Mans->AddBoatCrewToDrawList(FViewX, FViewY);
  AddSceneElements(count);
  SortDrawList();
  const int32_t mode = qel_SeaService ? qel_SeaService->SailingViewMode() : 0;
  for (int k = 0; k < FDrawCount; ++k) {
    Tqel_MapObject* o = FDrawItems[k].object;
    if (!o) {
      if (!scene) continue;
      int32_t dx = 0, dy = 0, total = 0;
      std::string name;
      scene->GetElementInfo(FViewX, FViewY, FDrawItems[k].tag, dx, dy, name, total);
      const int32_t variant = DeckElementVariant(DeckNameNumber(name), mode);
      if (variant >= 0)
        scene->DrawElement(FViewX, FViewY, FDrawItems[k].tag, static_cast<uint8_t>(variant), 0);
    } else if (FDrawItems[k].objectClass == TMapObjectClass::Man ||
               FDrawItems[k].objectClass == TMapObjectClass::ChildMan) {
      DrawObject(*o);
    }
  }
  if (scene) scene->DrawTopLayers(FViewX, FViewY);
  if (qel_SeaService) qel_SeaService->DrawDeck(FViewX, FViewY);
}

void Tqel_MapCtrl::DrawElementScene() {
  TElementSceneView* scene = qel_ElementSceneView;
  int32_t count = 0;
  if (scene) scene->DrawGround(FViewX, FViewY, count, FSceneElements);
  if (qel_Mans) qel_Mans->AddMenToDrawList(FViewX, FViewY);
  AddPopulation();
  AddSceneElements(count);
  DrawUnderPass();
  const bool ctrl = CtrlHeld();
  const bool corpsesLast = Option(kOptionCorpsesLast) != 0;
  for (int k = 0; k < FDrawCount; ++k) {
    Tqel_MapObject* o = FDrawItems[k].object;
    if (!o) {
      if (scene) scene->DrawElement(FViewX, FViewY, FDrawItems[k].tag, 0, 0);
      continue;
    }
    switch (FDrawItems[k].objectClass) {
      case TMapObjectClass::Man:
      case TMapObjectClass::ChildMan:
      case TMapObjectClass::Npc:
      case TMapObjectClass::Monster:
      case TMapObjectClass::Car:
      case TMapObjectClass::Pet:
      case TMapObjectClass::GroundItem:
      case TMapObjectClass::GushItem:
      case TMapObjectClass::ItemNpc:
      case TMapObjectClass::GuessLight:
      case TMapObjectClass::WishLight:
        DrawObject(*o);
        break;
      case TMapObjectClass::Body:
        if (!corpsesLast) DrawObject(*o);
        break;
      default:  // horses and coaches are not drawn in element scenes
        break;
    }
  }
  if (ctrl) DrawAllOf(TMapObjectClass::GroundItem);
  if (corpsesLast) DrawAllOf(TMapObjectClass::Body);
  if (scene) scene->DrawTopLayers(FViewX, FViewY);
}

void Tqel_MapCtrl::DrawFloorPlan() {
  FElements.clear();
  if (qel_MapDrawer) qel_MapDrawer->CollectCells(FViewX, FViewY, FElements);
  if (qel_Mans) qel_Mans->AddMenToDrawList(FViewX, FViewY);
  if (qel_Children) qel_Children->AddChildrenToDrawList(FViewX, FViewY);
  AddGround();
  for (const TMapElement& e : FElements)
    if (e.Index >= 0 && e.Index <= 2499) AddDrawItem(nullptr, e.Index, e.X, e.Y);
  DrawUnderPass();
  const bool corpsesLast = Option(kOptionCorpsesLast) != 0;
  for (int k = 0; k < FDrawCount; ++k) {
    Tqel_MapObject* o = FDrawItems[k].object;
    if (!o) {
      if (qel_MapDrawer) qel_MapDrawer->DrawCell(FViewX, FViewY, FDrawItems[k].tag);
      continue;
    }
    switch (FDrawItems[k].objectClass) {
      case TMapObjectClass::Man:
      case TMapObjectClass::ChildMan:
      case TMapObjectClass::Car:
      case TMapObjectClass::Pet:
      case TMapObjectClass::GroundItem:
      case TMapObjectClass::GushItem:
        DrawObject(*o);
        break;
      case TMapObjectClass::Body:
        if (!corpsesLast) DrawObject(*o);
        break;
      default:
        break;
    }
  }
  if (corpsesLast) DrawAllOf(TMapObjectClass::Body);
}

// Each pass walks the list once, in depth order, and takes the classes it
// draws for as it meets them: a man's icon lower on the screen covers a
// monster's stun mark above it.
void Tqel_MapCtrl::DrawOverlays() {
  SortDrawList();
  const int32_t vx = FViewX, vy = FViewY;
  for (int k = 0; k < FDrawCount; ++k) {
    const DrawItem& d = FDrawItems[k];
    switch (d.objectClass) {
      case TMapObjectClass::Man:
        static_cast<Tqel_Man*>(d.object)->DrawStateIcon(vx, vy);
        break;
      case TMapObjectClass::ChildMan:
        static_cast<TMorv_ChildMan*>(d.object)->DrawStateIcon(vx, vy);
        break;
      case TMapObjectClass::Monster:
        static_cast<Tqel_Hunter*>(d.object)->DrawStun(vx, vy);
        break;
      default:
        break;
    }
  }
  for (int k = 0; k < FDrawCount; ++k) {
    const DrawItem& d = FDrawItems[k];
    switch (d.objectClass) {
      case TMapObjectClass::Man:
        static_cast<Tqel_Man*>(d.object)->DrawBubble(vx, vy);
        break;
      case TMapObjectClass::Npc: {
        Tqel_NPC& n = *static_cast<Tqel_NPC*>(d.object);
        n.DrawBubble(vx, vy);
        n.DrawLine(vx, vy);
        break;
      }
      case TMapObjectClass::Pet:
        static_cast<Tzuvy_Pet*>(d.object)->DrawBubble(vx, vy);
        break;
      case TMapObjectClass::Car:
        static_cast<Tqel_Car*>(d.object)->DrawBubble(vx, vy);
        break;
      default:
        break;
    }
  }
  // The map item NPCs' overlays close the bubbles' pass: the men's marks
  // and stall signs come out over them.
  if (qel_ItemNpcService) qel_ItemNpcService->DrawOverlays(vx, vy);
  if (qel_MapSceneObjects) qel_MapSceneObjects->DrawOverlays(vx, vy);
  if (qel_EventSceneObjects) qel_EventSceneObjects->DrawOverlays(vx, vy);
  for (int k = 0; k < FDrawCount; ++k)
    if (FDrawItems[k].objectClass == TMapObjectClass::Man) {
      Tqel_Man& m = *static_cast<Tqel_Man*>(FDrawItems[k].object);
      m.DrawMarks(vx, vy);
      m.DrawStallSign(vx, vy);
    }
  if (Option(kOptionNameLabels) != 0) {
    const bool insideCart = qel_CartManager && qel_CartManager->FInsideView;
    for (int k = 0; k < FDrawCount; ++k) {
      const DrawItem& d = FDrawItems[k];
      switch (d.objectClass) {
        case TMapObjectClass::Man: {
          Tqel_Man& m = *static_cast<Tqel_Man*>(d.object);
          if (insideCart)
            m.DrawLabelsAtCart(vx, vy);
          else if (m.FCartID == 0 && m.FBoatID == 0 && m.FState != 14)
            m.DrawLabels(vx, vy);
          break;
        }
        case TMapObjectClass::Npc:
          static_cast<Tqel_NPC*>(d.object)->DrawLabels(vx, vy);
          break;
        case TMapObjectClass::ChildMan: {
          // A child beside its parent in the coach's inside view is
          // labelled on the inside's own points.
          TMorv_ChildMan& c = *static_cast<TMorv_ChildMan*>(d.object);
          if (insideCart && c.FState == kChildWithParent)
            c.DrawNameLabelOnSurface(vx, vy);
          else
            c.DrawNameLabel(vx, vy);
          break;
        }
        case TMapObjectClass::Monster:
          static_cast<Tqel_Hunter*>(d.object)->DrawLabels(vx, vy);
          break;
        case TMapObjectClass::Horse:
          static_cast<Tqel_Horse*>(d.object)->DrawName(vx, vy);
          break;
        default:
          break;
      }
    }
    // The boats' names are labels too: hidden with the other names.
    if (SceneKind() == 0 && qel_SeaService) qel_SeaService->DrawBoatNames(vx, vy);
  }
  if (CtrlHeld()) {
    for (int k = 0; k < FDrawCount; ++k)
      if (FDrawItems[k].objectClass == TMapObjectClass::Npc)
        static_cast<Tqel_NPC*>(FDrawItems[k].object)->DrawLabels(vx, vy);
    // The ground items' names come out over everything, and the one under
    // the mouse is found again.
    DrawAllOf(TMapObjectClass::GroundItem);
  }
  // The lanterns' captions and owners stay even while the lanterns are
  // hidden.
  if (qel_AirLights) qel_AirLights->DrawOverlay();
  RunFireworks();
  if (qel_CashGiftShowService) {
    qel_CashGiftShowService->Step();
    qel_CashGiftShowService->Draw(vx, vy);
  }
  RunWeddingFlight();
}

void Tqel_MapCtrl::DrawFightMarks() {
  SortDrawList();
  for (int k = 0; k < FDrawCount; ++k)
    if (FDrawItems[k].objectClass == TMapObjectClass::Man)
      static_cast<Tqel_Man*>(FDrawItems[k].object)->DrawFightMark(FViewX, FViewY);
}

// The map pixel under the mouse.
TPoint MouseMapPoint() {
  TPoint p;
  if (qel_MenuHandler) p = TPoint{qel_MenuHandler->MouseX, qel_MenuHandler->MouseY};
  if (qel_MapCtrl) {
    p.X += qel_MapCtrl->FViewX;
    p.Y += qel_MapCtrl->FViewY;
  }
  return p;
}
