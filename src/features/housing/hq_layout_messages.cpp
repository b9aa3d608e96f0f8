#include "features/housing/hq_layout_messages.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "app/holy_beast_records.h"
#include "features/housing/pelk_kdraw.h"
#include "features/housing/pelk_zone_forms.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/scene_editor_dispatch.h"
#include "gui/widgets/qel_button.h"
#include "world/lists/player_list.h"
#include "world/world_services.h"
#include "foundation/files/program_logs.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/social_windows_service.h"
#include "world/map_view/map_ctrl.h"

namespace {

constexpr uint8_t kHeadquartersFamily = 180;

bool IsHQLayoutMap(int32_t map) {
  return map / 100 == 96 || map / 100 == 97;
}

// 180/8: the layout of the own headquarters map, records {kind, x, y} to
// the end; the map's built-in objects follow and the walk bitmap is rebuilt.
void HandleHQLayout(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  TPelk_KDraw* d = qel_KDraw;
  if (!d) return;
  TPelk_KBuildingNPC& store = d->Store();
  store.ClearLayout();
  int dropped = 0;
  while (body.Remaining() >= 3) {
    const uint8_t kind = body.ReadByte();
    const uint8_t x = body.ReadByte();
    const uint8_t y = body.ReadByte();
    // A kind the store has no place for is no object.
    if (kind < 1 || kind >= kHQKinds) {
      ++dropped;
      continue;
    }
    d->PlaceHQObject(kind, x, y);
  }
  if (dropped > 0)
    WriteRepeatedErrorLogLine("headquarters layout",
                              "headquarters layout: " + std::to_string(dropped) +
                                  " records of kinds outside 1..162 dropped");
  store.PlaceFixedObjects();
  d->RebuildWalkMap();
}

void SetHQSceneKind(uint8_t from, uint8_t to) {
  if (qel_SceneCtrl && qel_SceneCtrl->FSceneKind == from) qel_SceneCtrl->FSceneKind = to;
}

bool OnDesignGroundMap() {
  const int32_t m = OwnMapNumber();
  return m >= 9606 && m <= 9613;
}

// 180/5: editing starts (mode 1, with the stock of each group as records
// {u8 key, u16 count}) or someone else is editing (mode 2, his role id).
void HandleHQEditStart(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 1) return;
  const uint8_t mode = body.ReadByte();
  TPelk_KDraw* d = qel_KDraw;
  if (mode == 2) {
    if (body.Remaining() < 4) return;
    const int32_t id = body.ReadInt32();
    // Named only when he is in the online list.
    const int index = id >= 0 && qel_Players ? qel_Players->IndexOfPlayer(id) : -1;
    if (index >= 0)
      PostNotice(qel_Players->GetPlayer(index)->GetName() + plat::Utf8ToGbk("正在布置总坛"));
    // The other editor holds the layout: the own side is back to walking
    // the headquarters, whatever it was doing there.
    if (qel_SceneCtrl) qel_SceneCtrl->FSceneKind = kSceneKindHeadquarters;
    return;
  }
  if (mode != 1 || !d) return;
  TPelk_ZoneWorkForm& palette = EnsureZoneWorkForm();
  if (OnDesignGroundMap()) {
    palette.FPageUp->SetVisible(false);
    palette.FPageDown->SetVisible(false);
  }
  while (body.Remaining() >= 3) {
    const uint8_t key = body.ReadByte();
    const uint16_t count = body.ReadWord();
    // A count past the stock's 16-bit field is held at its top.
    d->Groups().SetHQGroupStock(key, std::min<int>(count, INT16_MAX));
  }
  d->Store().BeginHQLayoutEdit();
  // Undo right after the start goes back to the layout as it was.
  d->Store().SnapshotHQEdit();
  palette.RefreshPalette();
  SetHQSceneKind(kSceneKindHeadquarters, kSceneKindHeadquartersEdit);
  d->SetPaletteMode(0);
  d->SelectPiece(0);
  if (qel_Cursor) qel_Cursor->Reset();
}

// 180/6: the upload's result; a refusal asks to edit again.
void HandleHQEditResult(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 1) return;
  const uint8_t result = body.ReadByte();
  if (result == 1) {
    PostNoticeUtf8("布置总坛成功");
  } else if (result == 2) {
    PostNoticeUtf8("布置总坛失败");
    RequestHQLayoutEdit();
  }
}

bool LeftOutOnDesignGround(int kind) {
  return kind == 2 || kind == 12 || kind == 13 || kind == 42 || kind == 75 || kind == 76 ||
         kind == 79 || (kind >= 81 && kind <= 90);
}

// 180/7: the storage of the own headquarters map: u16 map, 4 unused bytes,
// records {u8 kind, u16 total, u16 used}, read only when the window is
// made; an open window is refreshed.
void HandleHQStorage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 6) return;
  if (body.ReadWord() != OwnMapNumber()) return;
  body.ReadInt32();
  if (!qel_ZoneStoreForm) {
    qel_ZoneStoreForm = new TPelk_ZoneStoreForm();
    qel_ZoneStoreForm->SetVisible(true);
    const bool ground = OnDesignGroundMap();
    while (body.Remaining() >= 5) {
      const uint8_t kind = body.ReadByte();
      const uint16_t total = body.ReadWord();
      const uint16_t used = body.ReadWord();
      if (ground && LeftOutOnDesignGround(kind)) continue;
      qel_ZoneStoreForm->AddItem(kind, total, used);
    }
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_ZoneStoreForm);
  }
  qel_ZoneStoreForm->Refresh();
}

// 180/9: the cabinet's answer: refused, or its box menu.
void HandleHQBox(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (body.Remaining() < 2) return;
  body.ReadByte();
  if (body.ReadByte() == 1) return PostNoticeUtf8("你无权使用此柜");
  if (qel_BoxSelectMenu) return;
  qel_BoxSelectMenu = new TPelk_BoxSelectMenu();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_BoxSelectMenu);
}

// The headquarters layout editor's input (scene kind 7).
class THQEditorInput : public TSceneEditorInput {
 public:
  bool LayoutEditorActive(TLayoutEditor) const override { return qel_KDraw && qel_KDraw->FEditMode; }
  void LayoutPaletteRightPress(TLayoutEditor, TShiftState, int32_t, int32_t) override {
    if (qel_KDraw && qel_KDraw->FEditMode && qel_ZoneWorkForm) qel_ZoneWorkForm->NextTurn();
  }
  void LayoutBeginDrag(TLayoutEditor) override {
    if (qel_KDraw) qel_KDraw->BeginPress();
  }
  void LayoutEndDrag(TLayoutEditor) override {
    if (qel_KDraw) qel_KDraw->EndPress();
  }
  void LayoutTrack(TLayoutEditor, int32_t x, int32_t y) override {
    if (qel_KDraw) qel_KDraw->SetMouse(x, y);
  }
  void LayoutEditorScroll(int direction) override {
    if (qel_KDraw && qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindHeadquartersEdit)
      qel_KDraw->KeyScroll(direction);
  }
};

void AskHQRest() {
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(0, plat::Utf8ToGbk("是否要休息？"), [](bool ok, int32_t) {
    if (ok && qel_MsgSender) qel_MsgSender->SendCode148(6);
  });
}

}  // namespace

void TPelk_NPCModule::Click() {
  TPelk_KDraw* d = qel_KDraw;
  switch (FKind) {
    case 3:
    case 33:
    case 34:
    case 35:
      AskHQRest();
      break;
    case 72:
    case 80:
    case 73:
    case 74: {
      const bool locked = FKind == 72 || FKind == 80;
      if (qel_MsgSender) qel_MsgSender->SendCode147(9, 0, std::string(1, locked ? '\0' : '\1'));
      if (d) d->FLockedCabinet = locked ? 1 : 0;
      break;
    }
    default:
      // The service buildings open the holy beasts' zone menu, which the
      // social windows own; other kinds open nothing.
      if (qel_SocialWindowsService) qel_SocialWindowsService->HandleHqBuildingClick(FKind);
      break;
  }
}

void LoadHeadquartersMap(uint16_t map) {
  if (qel_KDraw && IsHQLayoutMap(map)) qel_KDraw->SetUpMap(map);
}

TMapDrawer* HeadquartersDrawer() {
  return qel_KDraw;
}

void HeadquartersEditorTick() {
  if (qel_KDraw) qel_KDraw->EditStep();
}

void LoadSiegeLayout(int32_t map, const std::vector<std::array<uint8_t, 3>>& pieces) {
  TPelk_KDraw* d = qel_KDraw;
  if (!d) return;
  d->SetUpMap(map);
  TPelk_KBuildingNPC& store = d->Store();
  store.ClearLayout();
  for (const auto& [kind, x, y] : pieces) {
    if (kind == 0 || kind >= kHQKinds) continue;
    d->PlaceHQObject(kind, x, y);
  }
  store.PlaceFixedObjects();
  d->RebuildWalkMap();
}

void DrawHolyBeastLabel(const TPelk_NPCModule& marker) {
  struct Offset {
    int16_t dx, dy;
  };
  // Where the label stands over the figure: for a beast never upgraded,
  // and for each level 1..5 of an upgraded one.
  struct Places {
    Offset plain;
    Offset byLevel[kHolyBeastTopLevel];
  };
  static constexpr Places k93 = {{-47, -121},
                                 {{-60, -160}, {-47, -180}, {-47, -200}, {-47, -220}, {-47, -360}}};
  static constexpr Places k94 = {{-48, -241},
                                 {{-47, -286}, {-47, -341}, {-70, -331}, {-47, -331}, {-47, -331}}};
  static constexpr Places k95 = {{-9, -177},
                                 {{-70, -250}, {-70, -250}, {-60, -260}, {-60, -290}, {-60, -290}}};
  static constexpr Places k96 = {{-42, -244},
                                 {{-77, -281}, {-67, -301}, {-67, -321}, {-87, -340}, {-87, -341}}};
  static constexpr Places k97 = {
      {-37, -192}, {{-65, -241}, {-85, -261}, {-65, -261}, {-65, -281}, {-115, -281}}};
  struct Beast {
    int16_t kind;
    int slot;          // the stage's holy-beast record
    const char* name;  // UTF-8
    const Places* places;
  };
  static constexpr Beast kBeasts[] = {{93, 1, "玄武", &k93},  {94, 2, "朱雀", &k94},
                                      {95, 3, "白虎", &k95},  {97, 4, "麒麟", &k97},
                                      {96, 5, "青龙", &k96},  {160, 6, "战狼", &k96},
                                      {161, 7, "圣鼎", &k95}, {162, 8, "灵蛇", &k97}};
  // An upgraded beast's branch picks its label's colour.
  static constexpr uint16_t kBranchColours[] = {0xF800, 0xFFFF, 0x001F};
  if (!qel_KBuildingNPC || !qel_Chinese || !qel_BackSurface) return;
  for (const Beast& b : kBeasts) {
    if (b.kind != marker.FKind) continue;
    const HolyBeastSlot& r = qel_HolyBeasts[static_cast<size_t>(b.slot)];
    if (r.Branch > 3) return;
    const std::string name = plat::Utf8ToGbk(b.name);
    const int32_t x = qel_KBuildingNPC->FLabelX, y = qel_KBuildingNPC->FLabelY;
    if (r.Branch == 0) {
      qel_Chinese->DrawText(x + b.places->plain.dx, y + b.places->plain.dy, 0, 0xFFE0, 0, 300, 20,
                            name, *qel_BackSurface, true);
      return;
    }
    const bool known = r.Level >= 1 && r.Level <= kHolyBeastTopLevel;
    const Offset at = known ? b.places->byLevel[r.Level - 1] : b.places->plain;
    qel_Chinese->DrawLargeText(x + at.dx, y + at.dy, 0, kBranchColours[r.Branch - 1], 0, 300, 20,
                               name, *qel_BackSurface, true);
    return;
  }
}

bool HeadquartersPaletteOpen() {
  return qel_ZoneWorkForm != nullptr;
}

void DrawHeadquartersEditor() {
  if (qel_KDraw) qel_KDraw->DrawForEdit(qel_KDraw->FViewX, qel_KDraw->FViewY);
}

void RegisterHeadquartersLayouts(TClientRegistry& registry) {
  SetSceneObjectMaker("TPelk_KDraw", [] { return std::make_shared<TPelk_KDraw>(); });
  static THQEditorInput editor;
  SceneEditorDispatch().Set(TSceneEditorKind::Headquarters, editor);
  registry.AddSubRoute(kHeadquartersFamily, 5, &HandleHQEditStart, "HandleHQEditStart");
  registry.AddSubRoute(kHeadquartersFamily, 6, &HandleHQEditResult, "HandleHQEditResult");
  registry.AddSubRoute(kHeadquartersFamily, 7, &HandleHQStorage, "HandleHQStorage");
  registry.AddSubRoute(kHeadquartersFamily, 8, &HandleHQLayout, "HandleHQLayout");
  registry.AddSubRoute(kHeadquartersFamily, 9, &HandleHQBox, "HandleHQBox");
  registry.AddWindowClass("TPelk_ZoneWorkForm", [] { return new TPelk_ZoneWorkForm(); });
  registry.AddWindowClass("TPelk_ZoneStoreForm", [] { return new TPelk_ZoneStoreForm(); });
  registry.AddWindowClass("TPelk_BoxSelectMenu", [] { return new TPelk_BoxSelectMenu(); });
}
