#include "features/sea/sea_zone_edit.h"

#include <algorithm>

#include "features/sea/sea_build.h"
#include "features/sea/sea_world.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "gui/scene_editor_dispatch.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "scene/scene_ctrl.h"
#include "scene/world_map/pelk_draw.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/map_view/map_ctrl.h"
#include "world/world_services.h"

TVOLM_SeaZoneEdit* qel_SeaZoneEdit = nullptr;

namespace {

bool SeaWarFlag = false;

// Runs of set cells: row, first column, last column (inclusive).
struct TZoneRun {
  int32_t Row, First, Last;
};

TVOLM_SBMatrixDef BuildZoneMask(int32_t rows, int32_t columns, std::initializer_list<TZoneRun> runs, bool full) {
  TVOLM_SBMatrixDef m;
  m.Rows = rows;
  m.Columns = columns;
  m.Cells.assign(static_cast<size_t>(rows * columns), full ? 1 : 0);
  for (const TZoneRun& r : runs)
    for (int32_t c = r.First; c <= r.Last; ++c) m.Cells[static_cast<size_t>(r.Row * columns + c)] = 1;
  return m;
}

// ZoneRows first..last of the same columns.
void ZoneRows(std::vector<TZoneRun>& out, int32_t first, int32_t last, int32_t from, int32_t to) {
  for (int32_t r = first; r <= last; ++r) out.push_back({r, from, to});
}

TVOLM_SBMatrixDef ZoneFortMask() {
  std::vector<TZoneRun> runs;
  ZoneRows(runs, 7, 9, 2, 15);
  ZoneRows(runs, 10, 12, 1, 16);
  runs.push_back({13, 1, 15});
  runs.push_back({14, 4, 15});
  runs.push_back({15, 4, 14});
  runs.push_back({16, 5, 12});
  runs.push_back({17, 11, 12});
  TVOLM_SBMatrixDef m = BuildZoneMask(18, 18, {}, false);
  for (const TZoneRun& r : runs)
    for (int32_t c = r.First; c <= r.Last; ++c) m.Cells[static_cast<size_t>(r.Row * 18 + c)] = 1;
  return m;
}

TVOLM_SBMatrixDef ZoneBatteryMask() {
  return BuildZoneMask(15, 9, {{10, 1, 7}, {11, 0, 8}, {12, 0, 8}, {13, 0, 8}, {14, 1, 7}}, false);
}

TVOLM_SBMatrixDef ZoneGateMask() {
  std::vector<TZoneRun> runs = {{2, 16, 17}, {3, 14, 17}, {4, 13, 17}, {5, 4, 6},   {5, 11, 17},
                            {6, 3, 17},  {7, 2, 17},  {11, 0, 18}, {11, 33, 35}, {12, 0, 20},
                            {12, 32, 35}, {13, 0, 22}, {13, 30, 35}, {14, 0, 23}, {14, 28, 35},
                            {15, 2, 25}, {15, 27, 35}, {16, 3, 35}, {17, 5, 35}, {18, 7, 35},
                            {19, 11, 35}, {20, 12, 35}, {21, 14, 35}, {22, 16, 35}, {23, 18, 35},
                            {24, 19, 35}, {25, 21, 35}, {26, 23, 35}, {29, 26, 35}, {30, 28, 35},
                            {31, 30, 35}, {32, 31, 35}};
  ZoneRows(runs, 8, 10, 0, 17);
  ZoneRows(runs, 27, 28, 25, 35);
  TVOLM_SBMatrixDef m = BuildZoneMask(33, 36, {}, false);
  for (const TZoneRun& r : runs)
    for (int32_t c = r.First; c <= r.Last; ++c) m.Cells[static_cast<size_t>(r.Row * 36 + c)] = 1;
  return m;
}

struct TZoneTypeRow {
  uint8_t Type, Kind;
  int32_t Hp;
  int32_t Sprite;
  bool Sea;
  int32_t A, B, C, D;
};
constexpr TZoneTypeRow kZoneTypeRows[] = {
    {kZoneTypeBigMine, 50, 100, 41193, true, 1, 2, 2, 1},
    {kZoneTypeSmallMine, 60, 100, 41194, true, 1, 1, 2, 2},
    {kZoneTypeFort, 30, 5000, 41201, false, 9, 12, 9, 6},
    {kZoneTypeBattery, 40, 2000, 41200, false, 4, 13, 5, 2},
    {kZoneTypeGate, 20, 10000, 41195, true, 18, 20, 18, 13},
};

const TZoneTypeRow* ZoneTypeRow(uint8_t type) {
  for (const TZoneTypeRow& t : kZoneTypeRows)
    if (t.Type == type) return &t;
  return nullptr;
}

// The fixed places of the zone.
constexpr plat::TRect kZoneSafeA{6200, 4400, 6400, 4600}, kZoneSafeB{7300, 4400, 7400, 4500};
struct TZoneGatePlace {
  int32_t X, Y, Right, Bottom;
};
constexpr TZoneGatePlace kZoneGates[2] = {{kGate1X, kGate1Y, 5632, 5792}, {kGate2X, kGate2Y, 5104, 6160}};

bool InZoneRect(const plat::TRect& r, int32_t x, int32_t y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

int32_t EditViewX() {
  return qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
}
int32_t EditViewY() {
  return qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
}

bool ZoneBefore(const plat::TRect& a, const plat::TRect& b) {
  return a.Bottom < b.Bottom || (a.Bottom == b.Bottom && a.Right < b.Right);
}

void DrawZoneSprite(int32_t x, int32_t y, int32_t sprite, int32_t frame, int32_t dye) {
  if (!qel_MainRole || sprite == 0) return;
  qel_MainRole->DrawNpc(x, y, nullptr, sprite, 1, 1, frame, qel_FrameBuffer, dye, 0, 1, 1, 0, 0);
}

}  // namespace

const TVOLM_SBMatrixDef& ZoneMaskOfSprite(int32_t sprite) {
  static const TVOLM_SBMatrixDef kMine = BuildZoneMask(3, 3, {}, true);
  static const TVOLM_SBMatrixDef kFort = ZoneFortMask();
  static const TVOLM_SBMatrixDef kBattery = ZoneBatteryMask();
  static const TVOLM_SBMatrixDef kGate = ZoneGateMask();
  static const TVOLM_SBMatrixDef kNone;
  if (sprite == 41193 || sprite == 41194) return kMine;
  if (sprite >= 41195 && sprite <= 41199) return kGate;
  if (sprite == 41200) return kBattery;
  if (sprite >= 41201 && sprite <= 41203) return kFort;
  return kNone;
}

uint8_t ZoneTypeOfKind(uint8_t kind) {
  switch (kind) {
    case 20: return kZoneTypeGate;
    case 30: return kZoneTypeFort;
    case 40: return kZoneTypeBattery;
    case 50: return kZoneTypeBigMine;
    case 60: return kZoneTypeSmallMine;
    default: return kZoneTypeNone;
  }
}

int32_t ZoneSpriteOfRecord(uint8_t kind, int32_t hp) {
  switch (kind) {
    case 20: return hp > 5000 ? 41195 : hp > 1000 ? 41197 : 41199;
    case 30: return hp > 2500 ? 41201 : hp > 500 ? 41202 : 41203;
    case 40: return 41200;
    case 50: return 41193;
    case 60: return 41194;
    default: return 0;
  }
}

bool ZoneTypeInfo(uint8_t type, uint8_t& kind, int32_t& hp, int32_t& sprite) {
  const TZoneTypeRow* t = ZoneTypeRow(type);
  if (!t) return false;
  kind = t->Kind;
  hp = t->Hp;
  sprite = t->Sprite;
  return true;
}

plat::TRect ZoneFootprint(int32_t x, int32_t y, uint8_t type) {
  const TZoneTypeRow* t = ZoneTypeRow(type);
  if (!t) return {};
  const int32_t cx = x / 16, cy = y / 16;
  return {(cx - t->A) * 16, (cy - t->B) * 16, (cx + t->C) * 16, (cy + t->D) * 16};
}

// --- the editor

TVOLM_SeaZoneEdit::TVOLM_SeaZoneEdit()
    : FGrid(static_cast<size_t>(kZoneGridColumns) * kZoneGridRows, 0) {}

const TVOLM_SZ_Element* TVOLM_SeaZoneEdit::Element(int32_t index) const {
  return index >= 0 && index < FCount ? FElements[static_cast<size_t>(index)].get() : nullptr;
}

uint8_t TVOLM_SeaZoneEdit::Cell(int32_t column, int32_t row) const {
  if (column < 0 || row < 0 || column >= kZoneGridColumns || row >= kZoneGridRows) return 1;
  return FGrid[static_cast<size_t>(column) * kZoneGridRows + static_cast<size_t>(row)];
}

void TVOLM_SeaZoneEdit::Occupy(const TVOLM_SZ_Element& e, uint8_t value) {
  const TVOLM_SBMatrixDef& mask = ZoneMaskOfSprite(e.Sprite);
  const int32_t c0 = e.Footprint.Left / 16, r0 = e.Footprint.Top / 16;
  for (int32_t i = 0; i < mask.Rows; ++i)
    for (int32_t j = 0; j < mask.Columns; ++j) {
      const int32_t c = c0 + j, r = r0 + i;
      // Cells past the zone's edge are not in the grid.
      if (!mask.Set(i, j) || c < 0 || r < 0 || c >= kZoneGridColumns || r >= kZoneGridRows) continue;
      FGrid[static_cast<size_t>(c) * kZoneGridRows + static_cast<size_t>(r)] = value;
    }
}

void TVOLM_SeaZoneEdit::Clear() {
  for (auto& e : FElements) e.reset();
  FCount = 0;
  std::fill(FGrid.begin(), FGrid.end(), 0);
}

void TVOLM_SeaZoneEdit::LoadZoneData(const std::string& data) {
  Clear();
  if (data.size() < 2) return;
  const uint16_t count = lebytes::U16(lebytes::Bytes(data), 0);
  TSeaZoneRecord r;
  for (int32_t i = 0; i < count && FCount < kZoneElementSlots; ++i) {
    if (!ReadSeaZoneRecord(data, 2 + kSeaZoneRecordSize * static_cast<size_t>(i), r)) break;
    auto e = std::make_unique<TVOLM_SZ_Element>();
    e->Record = r;
    e->Type = ZoneTypeOfKind(r.Kind);
    e->Sprite = ZoneSpriteOfRecord(r.Kind, r.Hp);
    e->Footprint = ZoneFootprint(r.X, r.Y, e->Type);
    Occupy(*e, 1);
    FElements[static_cast<size_t>(FCount++)] = std::move(e);
  }
}

void TVOLM_SeaZoneEdit::MouseDown(int32_t x, int32_t y) {
  if (FMode == 1) return RemoveHovered();
  if (FType != kZoneTypeNone && FArmed) TryPlace(x, y);
}

void TVOLM_SeaZoneEdit::MouseMove(int32_t x, int32_t y) {
  FMouseX = std::max(x, 0);
  FMouseY = std::max(y, 0);
}

void TVOLM_SeaZoneEdit::ScrollRight() {
  if (qel_MapCtrl) qel_MapCtrl->FViewX = std::min(qel_MapCtrl->FViewX + 96, 12016);
}
void TVOLM_SeaZoneEdit::ScrollLeft() {
  if (qel_MapCtrl) qel_MapCtrl->FViewX = std::max(qel_MapCtrl->FViewX - 96, 0);
}
void TVOLM_SeaZoneEdit::ScrollDown() {
  if (qel_MapCtrl) qel_MapCtrl->FViewY = std::min(qel_MapCtrl->FViewY + 32, 8991);
}
void TVOLM_SeaZoneEdit::ScrollUp() {
  if (qel_MapCtrl) qel_MapCtrl->FViewY = std::max(qel_MapCtrl->FViewY - 32, 0);
}

void TVOLM_SeaZoneEdit::TryPlace(int32_t x, int32_t y) {
  if (IsFull()) return TellPlayerUtf8("防守设施已达上限");
  const int32_t wx = EditViewX() + x, wy = EditViewY() + y;
  if (wx < 400 || wx > 11280 || wy < 200 || wy > 7200 || InZoneRect(kZoneSafeA, wx, wy) || InZoneRect(kZoneSafeB, wx, wy) ||
      GateHitArea(1).Contains(wx, wy) || GateHitArea(2).Contains(wx, wy))
    return TellPlayerUtf8("安全区域无法布置");
  if (CanPlace(x, y)) return PlaceCurrent();
  FMouseHeld = false;
  ReportRefusal();
}

void TVOLM_SeaZoneEdit::ReportRefusal() {
  switch (FRefusal) {
    case kRefusedNotSea: TellPlayerUtf8("该设施只能建设于海洋"); break;
    case kRefusedNotLand: TellPlayerUtf8("该设施只能建设于陆地"); break;
    case kRefusedOccupied: TellPlayerUtf8("这个地方太小了"); break;
    case kRefusedOccupiedToo: TellPlayerUtf8("别逆天! 尺寸不合啦!"); break;
    default: break;
  }
  FRefusal = kRefusedNone;
}

bool TVOLM_SeaZoneEdit::CanPlace(int32_t x, int32_t y) {
  const TZoneTypeRow* t = ZoneTypeRow(FType);
  if (!t) return false;
  const TVOLM_SBMatrixDef& mask = ZoneMaskOfSprite(t->Sprite);
  FWorldX = EditViewX() + x;
  FWorldY = EditViewY() + y;
  FFootprint = ZoneFootprint(FWorldX, FWorldY, FType);
  const int32_t c0 = FFootprint.Left / 16, r0 = FFootprint.Top / 16;
  for (int32_t i = 0; i < mask.Rows; ++i)
    for (int32_t j = 0; j < mask.Columns; ++j) {
      if (!mask.Set(i, j)) continue;
      const int32_t c = c0 + j, r = r0 + i;
      const int32_t px = FFootprint.Left + 16 * j, py = FFootprint.Top + 16 * i;
      if (t->Sea) {
        // Open water: no boat-blocking tile, and no walking there.
        if (sea::IsWaterAt(px, py) || !sea::IsBlockedCell(c, r)) {
          FRefusal = kRefusedNotSea;
          return false;
        }
      } else if (sea::IsBlockedCell(c, r)) {
        FRefusal = kRefusedNotLand;
        return false;
      }
      if (Cell(c, r) != 0) {
        FRefusal = FRandom->Next(2) == 0 ? kRefusedOccupied : kRefusedOccupiedToo;
        return false;
      }
    }
  return true;
}

void TVOLM_SeaZoneEdit::PlaceCurrent() {
  const TZoneTypeRow* t = ZoneTypeRow(FType);
  if (!t || IsFull()) return;
  auto e = std::make_unique<TVOLM_SZ_Element>();
  e->Type = t->Type;
  e->Record.Kind = t->Kind;
  e->Record.Hp = t->Hp;
  e->Sprite = t->Sprite;
  e->Record.X = static_cast<uint16_t>(FWorldX);
  e->Record.Y = static_cast<uint16_t>(FWorldY);
  e->Footprint = FFootprint;
  Occupy(*e, 1);
  InsertSorted(std::move(e));
  if (qel_SeaBuild) qel_SeaBuild->ChangeCount(t->Type, -1);
  FType = kZoneTypeNone;
  FArmed = false;
  FChanged = true;
  if (qel_SeaBuild) qel_SeaBuild->ShowPanel();
  FFootprint = {};
  FWorldX = FWorldY = 0;
}

void TVOLM_SeaZoneEdit::InsertSorted(std::unique_ptr<TVOLM_SZ_Element> element) {
  // The list stays in drawing order: by the footprint's bottom, then its
  // right edge; the new element goes after any equal ones.
  const plat::TRect key = element->Footprint;
  int32_t at = FCount;
  if (FCount > 0 && !ZoneBefore(key, FElements[static_cast<size_t>(FCount - 1)]->Footprint)) {
    at = FCount;
  } else {
    int32_t lo = 0, hi = FCount;
    while (lo < hi) {
      const int32_t mid = (lo + hi) / 2;
      if (ZoneBefore(key, FElements[static_cast<size_t>(mid)]->Footprint)) hi = mid;
      else lo = mid + 1;
    }
    at = lo;
  }
  FReordering = true;
  for (int32_t i = FCount; i > at; --i)
    FElements[static_cast<size_t>(i)] = std::move(FElements[static_cast<size_t>(i - 1)]);
  FElements[static_cast<size_t>(at)] = std::move(element);
  ++FCount;
  FReordering = false;
}

void TVOLM_SeaZoneEdit::RemoveHovered() {
  if (FCount == 0 || FHovered < 0 || FHovered >= FCount) return;
  const TVOLM_SZ_Element& e = *FElements[static_cast<size_t>(FHovered)];
  if (e.Type == kZoneTypeGate && FMouseHeld) {
    SharedMessageForm().ShowText(plat::Utf8ToGbk("水闸门仅能新增与修复"));
    return;
  }
  uint8_t kind = 0;
  int32_t fullHp = 0;
  int32_t sprite = 0;
  // Only an undamaged facility gives its device back.
  if (ZoneTypeInfo(e.Type, kind, fullHp, sprite) && e.Record.Hp == fullHp && qel_SeaBuild)
    qel_SeaBuild->ChangeCount(e.Type, 1);
  Occupy(e, 0);
  FReordering = true;
  for (int32_t i = FHovered; i + 1 < FCount; ++i)
    FElements[static_cast<size_t>(i)] = std::move(FElements[static_cast<size_t>(i + 1)]);
  FElements[static_cast<size_t>(FCount - 1)].reset();
  --FCount;
  FReordering = false;
  FChanged = true;
}

int32_t TVOLM_SeaZoneEdit::FindGate(int gate) const {
  if (gate < 0 || gate > 1) return -1;
  const TZoneGatePlace& g = kZoneGates[gate];
  // The list is ordered by bottom, then right: a bisection finds the run
  // with the gate's bottom, a scan its right edge.
  int32_t lo = 0, hi = FCount;
  while (lo < hi) {
    const int32_t mid = (lo + hi) / 2;
    if (FElements[static_cast<size_t>(mid)]->Footprint.Bottom < g.Bottom) lo = mid + 1;
    else hi = mid;
  }
  for (int32_t i = lo; i < FCount && FElements[static_cast<size_t>(i)]->Footprint.Bottom == g.Bottom; ++i)
    if (FElements[static_cast<size_t>(i)]->Footprint.Right == g.Right) return i;
  return -1;
}

void TVOLM_SeaZoneEdit::PlaceGateAt(int32_t x, int32_t y) {
  FType = kZoneTypeGate;
  FFootprint = ZoneFootprint(x, y, kZoneTypeGate);
  FWorldX = x;
  FWorldY = y;
  PlaceCurrent();
}

void TVOLM_SeaZoneEdit::ReplaceGate(int32_t index) {
  FHovered = index;
  const bool held = FMouseHeld;
  FMouseHeld = false;
  RemoveHovered();
  FMouseHeld = held;
  FHovered = -1;
  FType = kZoneTypeGate;
}

void TVOLM_SeaZoneEdit::OnGateQuestion(bool ok) {
  if (ok) {
    const int32_t one = FindGate(0), two = FindGate(1);
    const auto whole = [this](int32_t i) { return Element(i) && Element(i)->Record.Hp >= 10000; };
    if (one < 0 && two < 0) {
      PlaceGateAt(kGate2X, kGate2Y);
    } else if (one < 0 || two < 0) {
      const TVOLM_SZ_Element* found = Element(one >= 0 ? one : two);
      if (found && found->Record.X == kGate1X) PlaceGateAt(kGate2X, kGate2Y);
      else PlaceGateAt(kGate1X, kGate1Y);
    } else if (!whole(two)) {
      ReplaceGate(two);
      PlaceGateAt(kGate2X, kGate2Y);
    } else if (!whole(one)) {
      ReplaceGate(one);
      PlaceGateAt(kGate1X, kGate1Y);
    } else {
      TellPlayerUtf8("不需新增或修复水闸门");
    }
  }
  FArmed = false;
  FMode = 0;
  FType = kZoneTypeNone;
  if (qel_SeaBuild) {
    qel_SeaBuild->FSelected = -1;
    qel_SeaBuild->ShowPanel();
  }
}

void TVOLM_SeaZoneEdit::SendLayout(const std::string& devices) {
  if (!qel_MsgSender) return;
  if (!FChanged) return qel_MsgSender->SendCode166(3, std::string());
  std::string body;
  lebytes::PutU16(body, static_cast<uint16_t>(FCount));
  for (int32_t i = 0; i < FCount; ++i) body += SeaZoneRecordBytes(FElements[static_cast<size_t>(i)]->Record);
  qel_MsgSender->SendCode166(1, body + devices);
}

void TVOLM_SeaZoneEdit::EndEdit() {
  TVOLM_SeaZoneEdit* e = qel_SeaZoneEdit;
  if (!e) return;
  qel_SeaZoneEdit = nullptr;
  // Arranging is begun from inside the headquarters, an element scene that
  // stayed loaded beside the zone's map: the client goes back to it.
  if (qel_SceneCtrl) qel_SceneCtrl->FSceneKind = kSceneKindElement;
  delete e;
}

void TVOLM_SeaZoneEdit::DrawZoneElement(const TVOLM_SZ_Element& e) const {
  DrawZoneSprite(e.Record.X - EditViewX(), e.Record.Y - EditViewY(), e.Sprite, 0, 0);
}

void TVOLM_SeaZoneEdit::DrawShapeAt(int32_t x, int32_t y) {
  const TZoneTypeRow* t = ZoneTypeRow(FType);
  if (FArmed && t) DrawZoneSprite(x, y, t->Sprite, 1, 0);
}

void TVOLM_SeaZoneEdit::DrawCursor() {
  const int32_t wx = EditViewX() + FMouseX, wy = EditViewY() + FMouseY;
  if (FMode == 0) {
    const TZoneTypeRow* t = ZoneTypeRow(FType);
    if (!FArmed || !t || FType == kZoneTypeGate) return;
    if (wx < 400 || wx > 12416 || wy < 200 || wy > 9191) return;
    const bool allowed = CanPlace(FMouseX, FMouseY);
    FRefusal = kRefusedNone;
    DrawZoneSprite(FMouseX, FMouseY, t->Sprite, 0, allowed ? 10 : 1);
    return;
  }
  FHovered = -1;
  for (int32_t i = FCount - 1; i >= 0; --i)
    if (InZoneRect(FElements[static_cast<size_t>(i)]->Footprint, wx, wy)) {
      FHovered = i;
      break;
    }
  if (const TVOLM_SZ_Element* e = Element(FHovered))
    DrawZoneSprite(e->Record.X - EditViewX(), e->Record.Y - EditViewY(), e->Sprite, 0, 1);
}

// --- starting, the war flag and the hooks

bool SeaWarOn() {
  return SeaWarFlag;
}

void SetSeaWar(bool on) {
  SeaWarFlag = on;
  if (!on || !qel_SeaBuild) return;
  if (qel_MsgSender) qel_MsgSender->SendCode166(3, std::string());
  TVOLM_SeaZoneEdit::EndEdit();
  qel_SeaBuild->CloseWindow();
}

void StartSeaZoneEditing() {
  if (qel_MapCtrl) {
    qel_MapCtrl->FViewX = 6900;
    qel_MapCtrl->FViewY = 3700;
  }
  if (!qel_SeaZoneEdit) qel_SeaZoneEdit = new TVOLM_SeaZoneEdit();
  if (sea::CurrentMap() != kSeaZoneMap && qel_PelkDraw) qel_PelkDraw->LoadMap(std::to_string(kSeaZoneMap));
  if (qel_SceneCtrl) qel_SceneCtrl->FSceneKind = kSceneKindSeaZoneEdit;
  if (qel_PelkDraw) qel_PelkDraw->LoadSpecialWater();
  // A second start loads the stored arrangement afresh rather than twice.
  qel_SeaZoneEdit->LoadZoneData(StoredSeaZoneData());
  EnsureSeaBuild().ShowPanel();
}

namespace {

class TZoneEditService : public TSeaZoneEditService {
 public:
  bool LeaveRequested() const override { return SeaWarFlag; }
  bool BuildPanelOpen() const override { return qel_SeaBuild != nullptr; }
  void EndEdit() override { TVOLM_SeaZoneEdit::EndEdit(); }
  void CloseBuildPanel() override {
    if (qel_SeaBuild) qel_SeaBuild->CloseWindow();
  }
  bool FacilitiesHidden() const override { return !qel_SeaZoneEdit || qel_SeaZoneEdit->FReordering; }
  int32_t FacilityCount() const override { return qel_SeaZoneEdit ? qel_SeaZoneEdit->Count() : 0; }
  void DrawFacility(int32_t index) override {
    if (!qel_SeaZoneEdit) return;
    if (const TVOLM_SZ_Element* e = qel_SeaZoneEdit->Element(index)) qel_SeaZoneEdit->DrawZoneElement(*e);
  }
  void DrawOverlay() override {
    if (qel_SeaZoneEdit) qel_SeaZoneEdit->DrawCursor();
  }
};

class TZoneEditInput : public TSceneEditorInput {
 public:
  void SeaBuildRightPress(TShiftState s, int32_t x, int32_t y) override {
    if (qel_SeaBuild) qel_SeaBuild->RightMouseDown(s, x, y);
  }
  void SeaZonePress(int32_t x, int32_t y) override {
    if (!qel_SeaZoneEdit) return;
    qel_SeaZoneEdit->FMouseHeld = true;
    qel_SeaZoneEdit->MouseDown(x, y);
  }
  void SeaZoneRelease() override {
    if (qel_SeaZoneEdit) qel_SeaZoneEdit->FMouseHeld = false;
  }
  void SeaZoneMove(int32_t x, int32_t y) override {
    if (qel_SeaZoneEdit) qel_SeaZoneEdit->MouseMove(x, y);
  }
  void SeaZoneCursorKey(uint16_t key) override {
    if (!qel_SeaZoneEdit) return;
    // Windows' arrow key codes: left, up, right, down.
    switch (key) {
      case 37: return qel_SeaZoneEdit->ScrollLeft();
      case 38: return qel_SeaZoneEdit->ScrollUp();
      case 39: return qel_SeaZoneEdit->ScrollRight();
      case 40: return qel_SeaZoneEdit->ScrollDown();
      default: return;
    }
  }
};

}  // namespace

void InstallSeaZoneEditor() {
  static TZoneEditService service;
  qel_SeaZoneEditService = &service;
  static TZoneEditInput input;
  SceneEditorDispatch().Set(TSceneEditorKind::SeaZone, input);
}
