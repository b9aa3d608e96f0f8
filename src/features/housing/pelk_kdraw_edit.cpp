// The headquarters layout editor on the drawer (scene kind 7): the
// placement rules, placing, deleting and moving objects of the edit layout,
// turning, the scroll, the edit-mode frame and the upload.
#include <algorithm>

#include "features/housing/kpelk_cache_pic.h"
#include "features/housing/pelk_kdraw.h"
#include "features/housing/pelk_zone_forms.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/element_scene/lorn_scene.h"
#include "world/world_services.h"

namespace {

constexpr int32_t kHQScreenW = 800;
constexpr int32_t kHQEditViewH = 512;

void ClampHQView(int32_t& vx, int32_t& vy, int32_t w, int32_t h) {
  vx = std::max(vx, 0);
  vy = std::max(vy, 0);
  vx = std::min(vx, w - kHQScreenW);
  vy = std::min(vy, h - kHQEditViewH);
}

// Wall line A: y = 47 + k, 50 + k <= x <= 64 + k; line B: x = 48 + k,
// 49 + k <= y <= 65 + k; k = 0..8.
bool OnLineA(int x, int y) {
  const int k = y - 47;
  return k >= 0 && k <= 8 && x >= 50 + k && x <= 64 + k;
}

bool OnLineB(int x, int y) {
  const int k = x - 48;
  return k >= 0 && k <= 8 && y >= 49 + k && y <= 65 + k;
}

bool IsAltarPlace(int x, int y) {
  return x >= 30 && x <= 33 && y >= 62 && y <= 65;
}

bool InsideHQRect(const TFloorRect& r, int x, int y) {
  return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

// Whether the footprints x0..x1 by y0..y1 and an entry's meet.
bool MeetsFootprint(const FurnitureEntry& e, int x0, int x1, int y0, int y1) {
  const int64_t ex0 = int64_t{e.X} - e.XExtent + 1, ey0 = int64_t{e.Y} - e.YExtent + 1;
  return x0 <= e.X && x1 >= ex0 && y0 <= e.Y && y1 >= ey0;
}

}  // namespace

uint8_t TPelk_KDraw::PaletteMode() const {
  return FPaletteMode;
}

void TPelk_KDraw::SetPaletteMode(uint8_t mode) {
  FPaletteMode = mode;
}

int TPelk_KDraw::PlacementXLimit(int32_t m) {
  switch (m) {
    case 9606:
      return 148;
    case 9607:
      return 152;
    case 9608:
    case 9612:
      return 150;
    case 9609:
    case 9613:
      return 151;
    case 9610:
    case 9611:
      return 146;
    default:
      return 0;
  }
}

// The wall lines of the outer grounds' halls; no ground and no siege has
// them, so there walls of types 2 and 3 are never placed.
bool TPelk_KDraw::FitsWallLineA(int x, int y) const {
  const int32_t m = OwnMapNumber();
  if (m / 100 == 96 || HQSiegeRunning()) return false;
  for (int cx = x - FPiece.XExtent + 1; cx <= x; ++cx)
    for (int cy = y - FPiece.YExtent + 1; cy <= y; ++cy)
      if (!OnLineA(cx, cy)) return false;
  return true;
}

bool TPelk_KDraw::FitsWallLineB(int x, int y) const {
  const int32_t m = OwnMapNumber();
  if (m / 100 == 96 || HQSiegeRunning()) return false;
  for (int cx = x - FPiece.XExtent + 1; cx <= x; ++cx)
    for (int cy = y - FPiece.YExtent + 1; cy <= y; ++cy)
      if (!OnLineB(cx, cy)) return false;
  return true;
}

bool TPelk_KDraw::IsOnWallLineA(int x, int y) const {
  const int32_t m = OwnMapNumber();
  return m / 100 != 96 && !HQSiegeRunning() && OnLineA(x, y);
}

bool TPelk_KDraw::IsOnWallLineB(int x, int y) const {
  const int32_t m = OwnMapNumber();
  return m / 100 != 96 && !HQSiegeRunning() && OnLineB(x, y);
}

void TPelk_KDraw::SetMouse(int32_t x, int32_t y) {
  FMouseX = x;
  FMouseY = y;
}

bool TPelk_KDraw::Overlaps(int x, int y) const {
  const int x0 = x - FPiece.XExtent + 1, y0 = y - FPiece.YExtent + 1;
  const THQLayout& edit = FStore->Edit();
  if (FPiece.Type == 7) {
    for (const FurnitureEntry& e : edit)
      if (e.Kind != 0 && e.Blocks == 0 && MeetsFootprint(e, x0, x, y0, y)) return true;
    return false;
  }
  bool altar = false;
  for (const FurnitureEntry& e : edit) {
    if (e.Kind == 0) continue;
    if ((e.Blocks == 1 || e.Blocks == 2) && MeetsFootprint(e, x0, x, y0, y)) return true;
    const int k = e.Kind;
    altar = altar || k == 95 || k == 97 || k == 161 || k == 162;
  }
  if (altar)
    for (int cx = x0; cx <= x; ++cx)
      for (int cy = y0; cy <= y; ++cy)
        if (IsAltarPlace(cx, cy)) return true;
  return false;
}

bool TPelk_KDraw::CanPlaceAt(int x, int y) {
  const int32_t m = OwnMapNumber();
  if (m >= 9606) {
    const int limit = PlacementXLimit(m);
    if (limit > 0 && x > limit) return false;
    for (int cx = x - FPiece.XExtent + 1; cx <= x; ++cx)
      for (int cy = y - FPiece.YExtent + 1; cy <= y; ++cy)
        if (IsCellBlocked(cx, cy)) return false;
    return !Overlaps(x, y);
  }
  if (FPiece.Type == 2 || FPiece.Type == 3) {
    // A wall on the other line's cell is turned onto it first.
    if ((FPiece.Type == 3 && IsOnWallLineA(x, y)) || (FPiece.Type == 2 && IsOnWallLineB(x, y)))
      NextTurn();
    const bool fits = FPiece.Type == 2 ? FitsWallLineA(x, y) : FitsWallLineB(x, y);
    return fits && !Overlaps(x, y);
  }
  for (int cx = x - FPiece.XExtent + 1; cx <= x; ++cx)
    for (int cy = y - FPiece.YExtent + 1; cy <= y; ++cy)
      if (!InsideHQRect(FPlaceRect, cx, cy)) return false;
  return !Overlaps(x, y);
}

bool TPelk_KDraw::PlaceAt(int x, int y) {
  if (x < 0 || x >= kHQGrid || y < 0 || y >= kHQGrid || FKind == 0) return false;
  if (!CanPlaceAt(x, y)) return false;
  if (const THQGroupLimit* limit = HQGroupLimitOf(FGroup)) {
    int count = 0;
    for (const FurnitureEntry& e : FStore->Edit())
      if (e.Kind != 0 && (e.Kind == limit->KindA || e.Kind == limit->KindB)) ++count;
    if (count >= limit->Limit) {
              PostNoticeUtf8(std::string(limit->Name) + "布置数量已达上限");
      return false;
    }
  }
  if (FStore->EditFull()) {
    FStore->AddEditObject(FKind, x, y, 0, 0, 0);  // the notice; nothing is added
    return false;
  }
  const bool taken = FGroups.TakeHQGroupPiece(HQGroupSetNow(), FGroup);
  // The palette's lines show the stock: they follow every take.
  if (qel_ZoneWorkForm) qel_ZoneWorkForm->RefreshPalette();
  if (!taken) {
    SelectPiece(0);
    return false;
  }
  AddEditPiece(x, y);
  if (FWalkOverlay) RebuildEditWalkMap();
  return true;
}

int TPelk_KDraw::PickEditAt(int x, int y) {
  FPicks.clear();
  const THQLayout& edit = FStore->Edit();
  for (int i = 0; i < kHQLayoutEntries && static_cast<int>(FPicks.size()) < kHQPickMax; ++i) {
    const FurnitureEntry& e = edit[static_cast<size_t>(i)];
    const int k = e.Kind;
    // Cabinets and altars stay where they are.
    if (k == 0 || (k >= 72 && k <= 74) || k == 80 || IsHolyBeastKind(k)) continue;
    if (MeetsFootprint(e, x, x, y, y)) FPicks.push_back(i);
  }
  return static_cast<int>(FPicks.size());
}

int TPelk_KDraw::PickStoredAt(int x, int y) {
  FPicks.clear();
  for (int i = 0; i < kHQLayoutEntries && static_cast<int>(FPicks.size()) < kHQPickMax; ++i) {
    const FurnitureEntry& e = FStore->Entry(i);
    if (e.Kind != 0 && MeetsFootprint(e, x, x, y, y)) FPicks.push_back(i);
  }
  return static_cast<int>(FPicks.size());
}

void TPelk_KDraw::DeleteAt(int x, int y) {
  if (PickEditAt(x, y) == 0) return;
  FStore->RemoveEditObject(FPicks[0]);
  FStore->RedrawEditLayout();
}

void TPelk_KDraw::PickUpAt(int x, int y) {
  if (PickEditAt(x, y) == 0) return;
  const int kind = FStore->Edit()[static_cast<size_t>(FPicks[0])].Kind;
  FPaletteMode = 3;
  FStore->RemoveEditObject(FPicks[0]);
  FStore->RedrawEditLayout();
  SelectPiece(kind);
}

void TPelk_KDraw::NextTurn() {
  const int turns = FGroups.TurnsOfGroup(HQGroupSetNow(), FGroup);
  if (turns <= 0) return;
  switch (FKind) {
    case 72:
      FTurn = 8;
      break;
    case 80:
    case 35:
      FTurn = 0;
      break;
    case 3:
      FTurn = 32;
      break;
    case 98:
    case 99:
      FTurn = 57;
      break;
    default:
      FTurn = static_cast<uint8_t>((FTurn + 1) % turns);
      break;
  }
  const int16_t group = FGroup;
  SelectPiece(group + FTurn);
  // A turned kind such as 155 belongs to its first kind's group.
  FGroup = group;
}

void TPelk_KDraw::BeginPress() {
  FStore->SnapshotHQEdit();
  FPressed = 1;
}

void TPelk_KDraw::EndPress() {
  FPressed = 0;
  FReleasedSince = 1;
}

void TPelk_KDraw::ScreenToCell(int32_t sx, int32_t sy, int& x, int& y) const {
  MapToCell(sx + FViewX, sy + FViewY, x, y);
}

void TPelk_KDraw::EditStep() {
  if (!FPressed) return;
  int x = 0, y = 0;
  ScreenToCell(FMouseX, FMouseY, x, y);
  switch (FPaletteMode) {
    case 0:
      PlaceAt(x, y);
      break;
    case 1:
      DeleteAt(x, y);
      break;
    case 2:
      PickUpAt(x, y);
      break;
    case 3:
      if (FReleasedSince) {
        // The carried piece lands; the mode stays until the palette moves on.
        PlaceAt(x, y);
        SelectPiece(0);
      }
      break;
    default:
      break;
  }
  FReleasedSince = 0;
}

void TPelk_KDraw::EdgeScroll() {
  if (FMouseX <= 5) FViewX -= 96;
  if (FMouseX > 794) FViewX += 96;
  if (FMouseY <= 5) FViewY -= 32;
  if (FMouseY > 506) FViewY += 32;
  ClampHQView(FViewX, FViewY, FW, FH);
}

void TPelk_KDraw::KeyScroll(int direction) {
  if (direction == 1) FViewY -= 32;
  if (direction == 2) FViewY += 32;
  if (direction == 3) FViewX -= 96;
  if (direction == 4) FViewX += 96;
  ClampHQView(FViewX, FViewY, FW, FH);
}

void TPelk_KDraw::DrawMark(int band, int32_t sx, int32_t sy) {
  const Tqel_Mem8bit* mark = FCache->Mark();
  if (!mark || !mark->FPixels || !qel_FrameBuffer.FPixels) return;
  const plat::TRect part{0, band, 96, band + 33};
  qel_FrameBuffer.DrawRect(sx - 48, sy - 16, *mark, part, Keying::On);
}

void TPelk_KDraw::DrawEditLists(int32_t viewX, int32_t viewY) {
  for (int list = 0; list < 3; ++list)
    for (int i = 0; i < FListCounts[static_cast<size_t>(list)]; ++i) {
      const TDrawCell& c = FLists[static_cast<size_t>(list)][static_cast<size_t>(i)];
      DrawCellPicture(viewX, viewY, 0, c.Owner, 0, 0, c.Picture, list, c.X, c.Y);
    }
}

void TPelk_KDraw::DrawCursor(int32_t viewX, int32_t viewY) {
  int x = 0, y = 0;
  MapToCell(FMouseX + viewX, FMouseY + viewY, x, y);
  int32_t mx = 0, my = 0;
  CellToMap(x, y, mx, my);
  if (FPaletteMode == 1) return DrawMark(66, mx - viewX, my - viewY);
  if (FPaletteMode == 2) return DrawMark(99, mx - viewX, my - viewY);
  if (FKind == 0) return;
  FLastTest = CanPlaceAt(x, y) ? 1 : 0;
  const int tint = FLastTest ? 0 : 1;
  if (FPiece.Cells.empty() && (FKind == 1 || FKind == 2)) {
    FCache->DrawPicture(viewX, viewY, 0, -1, 0, tint, FKind == 1 ? 1 : 4, 2, x, y);
    return;
  }
  for (const PieceCell& c : FPiece.Cells)
    FCache->DrawPicture(viewX, viewY, 0, -1, 0, tint, c.Picture, 2, x + c.Dx, y + c.Dy);
}

void TPelk_KDraw::DrawWalkMarks(int32_t viewX, int32_t viewY) {
  const int limit = PlacementXLimit(OwnMapNumber());
  for (int x = FViewCellX - 100; x <= FViewCellX + 100; ++x)
    for (int y = FViewCellY - 100; y <= FViewCellY + 100; ++y) {
      if (!IsCellBlocked(x, y) && !(limit > 0 && x > limit)) continue;
      int32_t mx = 0, my = 0;
      CellToMap(x, y, mx, my);
      const int32_t sx = mx - viewX, sy = my - viewY;
      // Only marks that reach the screen are drawn.
      if (sx < -96 || sx > kHQScreenW + 96 || sy < -32 || sy > 600 + 32) continue;
      DrawMark(33, sx, sy);
    }
}

void TPelk_KDraw::DrawForEdit(int32_t viewX, int32_t viewY) {
  FPhaseCursor = 0;
  FFrameCounter = (FFrameCounter + 1) % 100;
  if (qel_MenuHandler) {
    FMouseX = qel_MenuHandler->MouseX;
    FMouseY = qel_MenuHandler->MouseY;
  }
  FViewX = viewX;
  FViewY = viewY;
  // The scroll shows from the next frame.
  EdgeScroll();
  MapToCell(viewX, viewY, FViewCellX, FViewCellY);
  DrawGround(viewX, viewY);
  DrawEditLists(viewX, viewY);
  if (FEditMode) DrawCursor(viewX, viewY);
  if (FWalkOverlay) DrawWalkMarks(viewX, viewY);
}

void TPelk_KDraw::SendLayout() {
  RebuildEditWalkMap();
  std::string body;
  const THQLayout& edit = FStore->Edit();
  for (int i = 0; i < kHQLayoutEntries; ++i) {
    if (!FStore->IsTransferableHQEntry(i)) continue;
    const FurnitureEntry& e = edit[static_cast<size_t>(i)];
    body.push_back(static_cast<char>(e.Kind & 0xFF));
    body.push_back(static_cast<char>(e.X & 0xFF));
    body.push_back(static_cast<char>(e.Y & 0xFF));
  }
  if (qel_MsgSender) qel_MsgSender->SendCode147(5, OwnMapNumber(), body);
}
