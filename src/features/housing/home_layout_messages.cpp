// The furnishing family's layout messages (187/1..4) and the house floors'
// answers to the scene: the floor's furniture when it is entered, the edit
// start and result, and the home storage.
#include "features/housing/home_layout_messages.h"

#include <memory>

#include "app/stage_ctrl.h"
#include "features/housing/dosk_kdraw.h"
#include "features/housing/home_work_form.h"
#include "features/housing/hq_layout_messages.h"
#include "features/housing/quov_home_handle.h"
#include "foundation/files/program_logs.h"
#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "gui/scene_editor_dispatch.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/house_floor_host.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "world/lists/player_list.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kLayoutFamily = 187;

void LoadTemplateObjects(uint16_t map) {
  // A house shown without its objects is better than no house.
  if (Pelk_ObjArray && map != 0) Pelk_ObjArray->LoadMapObjects(map);
}

// The floor list's closing steps, shared by the furniture list and the
// floor's set-up on entry.
void FinishFloor(TDOSK_KDraw& d, uint16_t map, uint8_t sizeClass) {
  TDOSK_KBuildingNPC& store = d.Store();
  store.UpdateModuleFlags();
  d.LoadHouse(map);
  store.SaveFloorCount();
  d.FSizeClass = sizeClass;
  d.RebuildWalkMap();
}

void HandleHouseFurniture(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 2) return;
  const uint8_t houseKind = body.ReadByte();
  EnsureHomeHandle().SetInstalmentsLeft(body.ReadByte());
  TDOSK_KDraw* d = qel_HomeDraw;
  if (!d) return;
  const uint16_t map = OwnMapNumber();
  const int slot = HomeSlotOfMap(map);
  if (slot < 0) {
    WriteRepeatedErrorLogLine("furniture list", "furniture list for map " + std::to_string(map) +
                                                    ", which has no layout slot; ignored");
    return;
  }
  TDOSK_KBuildingNPC& store = d->Store();
  store.FCurrentSlot = static_cast<uint32_t>(slot);
  store.ClearFloor();
  int placed = 0;
  while (body.Remaining() >= 3 && placed < kHomeEntries) {
    const uint8_t kind = body.ReadByte();
    const uint8_t x = body.ReadByte();
    const uint8_t y = body.ReadByte();
    PlaceHomeFurniture(kind, x, y);
    ++placed;
  }
  if (houseKind >= 1 && houseKind <= 20)
    stage.FHouseObjMap = Tqel_SceneCtrl::HouseObjectList(houseKind, map);
  LoadTemplateObjects(stage.FHouseObjMap);
  FinishFloor(*d, map, TDOSK_KDraw::SizeClassOfKind(houseKind));
}

void SetSceneKind(uint8_t from, uint8_t to) {
  if (qel_SceneCtrl && qel_SceneCtrl->FSceneKind == from) qel_SceneCtrl->FSceneKind = to;
}

// The working layout is the floor's pieces placed again under the editor's
// rules: each takes its piece from the stock the edit start counted.
void LoadWorkingFromFloor(TDOSK_KDraw& d) {
  TDOSK_KBuildingNPC& store = d.Store();
  store.ClearWorking();
  d.FBuyingStalls = 0;
  d.FSellingStalls = 0;
  const int own = TDOSK_KBuildingNPC::OwnSlot();
  if (own > 0) {
    const FurnitureList floor = store.FSlots[static_cast<size_t>(own)];
    for (const FurnitureEntry& e : floor) {
      if (e.Kind == 0) continue;
      PlaceWorkingFurniture(d, e.Kind, e.X, e.Y);
    }
  }
  store.RebuildFromWorking();
}

void HandleHomeEditStart(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 3) return;
  const uint16_t map = body.ReadWord();
  const uint8_t result = body.ReadByte();
  if (map != OwnMapNumber()) return;
  TDOSK_KDraw* d = qel_HomeDraw;
  if (result == 2) {
    if (body.Remaining() < 4) return;
    const int32_t id = body.ReadInt32();
    if (id < 0) return;
    if (qel_Players) {
      const int index = qel_Players->IndexOfPlayer(id);
      if (index >= 0)
        PostNotice(qel_Players->GetPlayer(index)->GetName() + plat::Utf8ToGbk("正在布置家"));
    }
    SetSceneKind(kSceneKindHomeEdit, kSceneKindHouse);
    return;
  }
  if (result == 3) return PostNotice(plat::Utf8ToGbk("您并非屋主及租主,无权布置"));
  if (result != 1 || !d) return;
  TDOSK_HomeWorkForm& palette = EnsureHomeWorkForm();
  d->Store().CountFloorByGroup();
  const uint8_t n = body.Remaining() >= 1 ? body.ReadByte() : 0;
  for (int i = 0; i < n && body.Remaining() >= 3; ++i) {
    const uint8_t group = body.ReadByte();
    const uint16_t count = body.ReadWord();
    // A model the palette does not have adds nothing.
    if (group >= 1 && group <= kHomeGroups) palette.AddStock(group, count);
  }
  palette.ClearOccupied();
  while (body.Remaining() >= 3) {
    const uint8_t entry = body.ReadByte();
    const uint8_t x = body.ReadByte();
    const uint8_t y = body.ReadByte();
    // An entry the floor cannot have ends the handling: editing does not
    // start.
    if (entry < 1 || entry > kHomeEntries) return;
    palette.AddOccupied(d->Store().CurrentEntry(entry - 1).Kind, x, y);
  }
  LoadWorkingFromFloor(*d);
  SetSceneKind(kSceneKindHouse, kSceneKindHomeEdit);
  d->SelectPiece(0);
  d->Store().BackupHomeLayout();
  PostNotice(plat::Utf8ToGbk("警告!重新布置或搬移,家俱授权使用名单需重新设定"));
}

void HandleHomeEditResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 1) return;
  const uint8_t result = body.ReadByte();
  TDOSK_KDraw* d = qel_HomeDraw;
  if (result == 1) {
    PostNotice(plat::Utf8ToGbk("布置玩家的家成功"));
    if (!d) return;
    d->Store().CommitWorking();
    // The pieces placed in the editor are clickable at once, not only once
    // the floor's list comes again; the drawing lists and the walk bitmap
    // already show the saved layout.
    d->Store().UpdateModuleFlags();
  } else if (result == 2) {
    PostNotice(plat::Utf8ToGbk("布置玩家的家失败"));
    // The refused layout leaves the screen: the floor shows what is stored.
    if (d && qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindHouse)
      d->Store().RebuildFromFloor();
  }
}

void HandleHomeStorage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 2) return;
  if (body.ReadWord() != OwnMapNumber()) return;
  if (!qel_HomeStoreForm) {
    qel_HomeStoreForm = new TDOSK_HomeStoreForm();
    qel_HomeStoreForm->SetVisible(true);
    for (int i = 0; i < TDOSK_HomeStoreForm::kRows && body.Remaining() >= 3; ++i) {
      const uint8_t kind = body.ReadByte();
      qel_HomeStoreForm->AddItem(kind, body.ReadWord());
    }
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_HomeStoreForm);
  }
  qel_HomeStoreForm->Refresh();
}

// The home layout editor's input (scene kind 9).
class THomeEditorInput : public TSceneEditorInput {
 public:
  bool LayoutEditorActive(TLayoutEditor) const override {
    return qel_HomeDraw && qel_HomeDraw->FPlacing;
  }
  void LayoutPaletteRightPress(TLayoutEditor, TShiftState, int32_t, int32_t) override {
    if (qel_HomeWorkForm) qel_HomeWorkForm->NextTurn();
  }
  void LayoutBeginDrag(TLayoutEditor) override {
    if (qel_HomeDraw) qel_HomeDraw->BeginPress();
  }
  void LayoutEndDrag(TLayoutEditor) override {
    if (qel_HomeDraw) qel_HomeDraw->EndPress();
  }
  void LayoutTrack(TLayoutEditor, int32_t x, int32_t y) override {
    if (qel_HomeDraw) qel_HomeDraw->SetMouse(x, y);
  }
  void LayoutEditorScroll(int direction) override {
    if (qel_HomeDraw && qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindHomeEdit)
      qel_HomeDraw->KeyScroll(direction);
  }
};

// The house floors as the scene sees them.
class THouseFloors : public THouseFloorHost {
 public:
  uint8_t SelectHouseByMap(uint16_t) override {
    return qel_HomeHandle ? qel_HomeHandle->FStyle : 0;
  }
  void LoadHouse(uint16_t map, uint8_t state) override {
    TDOSK_KDraw* d = qel_HomeDraw;
    if (!d) return;
    const int slot = HomeSlotOfMap(map);
    TDOSK_KBuildingNPC& store = d->Store();
    if (slot < 0) {
      // A floor the store has no slot for is shown empty.
      store.FCurrentSlot = 0;
      store.ClearFloor();
      d->LoadHouse(map);
      return;
    }
    store.FCurrentSlot = static_cast<uint32_t>(slot);
    store.SnapshotFloor();
    store.ClearFloor();
    // Every piece of the snapshot is placed again, wherever its entry lies.
    for (const FurnitureEntry& e : store.FSnapshot)
      if (e.Kind != 0) PlaceHomeFurniture(e.Kind, e.X, e.Y);
    FinishFloor(*d, map, state);
  }
  bool FloorPlanSize(int32_t& width, int32_t& height) const override {
    return qel_HomeDraw && qel_HomeDraw->MapSize(width, height);
  }
  bool FloorPlanBlocked(int32_t x, int32_t y) const override {
    return qel_HomeDraw && qel_HomeDraw->IsBlocked(x, y);
  }
  TMapDrawer* FloorDrawer() override { return qel_HomeDraw; }
  void DrawFurnitureLabel(Tqel_MapObject& piece, int32_t viewX, int32_t viewY) override {
    if (piece.ObjectClass == TMapObjectClass::HomeFurniture)
      static_cast<TDOSK_NPCModule&>(piece).DrawLabel(viewX, viewY);
  }
  void EditorTick() override {
    if (qel_HomeDraw) qel_HomeDraw->EditStep();
  }
  void DrawEditor() override {
    if (qel_HomeDraw) qel_HomeDraw->DrawForEdit();
  }
  void LoadHeadquarters(uint16_t map) override { LoadHeadquartersMap(map); }
  TMapDrawer* HeadquartersDrawer() override { return ::HeadquartersDrawer(); }
  void HeadquartersEditorTick() override { ::HeadquartersEditorTick(); }
  void DrawHeadquartersEditor() override { ::DrawHeadquartersEditor(); }
};

}  // namespace

void RegisterHomeLayouts(TClientRegistry& registry) {
  static THouseFloors floors;
  qel_HouseFloorHost = &floors;
  SetSceneObjectMaker("TDOSK_KDraw", [] { return std::make_shared<TDOSK_KDraw>(); });
  static THomeEditorInput editor;
  SceneEditorDispatch().Set(TSceneEditorKind::Home, editor);
  registry.AddSubRoute(kLayoutFamily, 1, &HandleHomeEditStart, "HandleHomeEditStart");
  registry.AddSubRoute(kLayoutFamily, 2, &HandleHomeEditResult, "HandleHomeEditResult");
  registry.AddSubRoute(kLayoutFamily, 3, &HandleHouseFurniture, "HandleHouseFurniture");
  registry.AddSubRoute(kLayoutFamily, 4, &HandleHomeStorage, "HandleHomeStorage");
  registry.AddWindowClass("TDOSK_HomeWorkForm", [] { return new TDOSK_HomeWorkForm(); });
  registry.AddWindowClass("TDOSK_HomeStoreForm", [] { return new TDOSK_HomeStoreForm(); });
}
