// The home drawer's editing: the placement rules, placing, turning,
// deleting and moving pieces of the working layout, the editing view and
// its scrolling, and the layout sent when the owner saves.
#include <algorithm>
#include <utility>

#include "features/housing/dosk_kdraw.h"
#include "features/housing/home_work_form.h"
#include "features/housing/kdosk_cache_pic.h"
#include "features/housing/quov_home_handle.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/qel_menu_handler.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/element_scene/lorn_scene.h"
#include "world/world_services.h"

namespace {

constexpr int32_t kScreenW = 800;
// The editing view leaves the bottom of the screen to the palette's row.
constexpr int32_t kEditViewH = 512;

bool Overlaps(int ax0, int ax1, int ay0, int ay1, const FurnitureEntry& e) {
  const int bx0 = e.X - e.XExtent + 1, by0 = e.Y - e.YExtent + 1;
  return ax0 <= e.X && bx0 <= ax1 && ay0 <= e.Y && by0 <= ay1;
}

uint8_t PaletteMode() {
  return qel_HomeWorkForm ? qel_HomeWorkForm->FMode : uint8_t{kPaletteModePlace};
}

}  // namespace

void TDOSK_KDraw::NextTurn() {
  for (const TModelGroup& g : FGroups) {
    if (g.FirstKind != FGroup || g.Turns == 0) continue;
    FTurn = static_cast<uint8_t>((FTurn + 1) % g.Turns);
    SelectPiece(g.FirstKind + FTurn);
    return;
  }
}

bool TDOSK_KDraw::CanPlaceAt(int x, int y) {
  const int x0 = x - FPiece.XExtent + 1, y0 = y - FPiece.YExtent + 1;
  if (FPiece.Type == 2 || FPiece.Type == 3) {
    NextTurn();
    if (FPiece.Type == 2 || FPiece.Type == 3) return false;
  }
  if (x0 < FFloor.Left || x > FFloor.Right || y0 < FFloor.Top || y > FFloor.Bottom) return false;
  // A type-7 piece may stand on blocking pieces but not on carpets; any
  // other piece may lie on a carpet but not on a blocking piece.
  const uint8_t clash = FPiece.Type == 7 ? 0 : 1;
  for (const FurnitureEntry& e : FStore->FWorking)
    if (e.Kind != 0 && e.Blocks == clash && Overlaps(x0, x, y0, y, e)) return false;
  if (FMap % 2 == 0) return true;
  const int k = qel_HomeHandle ? qel_HomeHandle->FStyle : 0;
  struct Fixture {
    int first, last, x0, x1, y0, y1;
  };
  static constexpr Fixture kFixtures[] = {{1, 2, 17, 18, 24, 25},
                                          {7, 8, 22, 23, 18, 19},
                                          {12, 13, 18, 20, 26, 29},
                                          {17, 18, 24, 27, 19, 21}};
  for (const Fixture& f : kFixtures)
    if (k >= f.first && k <= f.last && x0 <= f.x1 && f.x0 <= x && y0 <= f.y1 && f.y0 <= y)
      return false;
  return true;
}

void TDOSK_KDraw::PlaceAt(int x, int y) {
  if (x < 0 || x >= kHomeGrid || y < 0 || y >= kHomeGrid || !CanPlaceAt(x, y)) return;
  const bool odd = FMap % 2 == 1;
  const bool buying = FKind >= 17 && FKind <= 20, selling = FKind >= 21 && FKind <= 24;
  if (buying && !odd) return PostNoticeUtf8("二楼不能布置收购摊");
  if (buying && FBuyingStalls >= 1) return PostNoticeUtf8("一楼收购摊只能布置一个");
  if (selling && !odd) return PostNoticeUtf8("二楼不能布置贩卖摊");
  if (selling && FSellingStalls >= 1) return PostNoticeUtf8("一楼贩卖摊只能布置一个");
  if (FStore->WorkingFull()) return PostNoticeUtf8("布置物不能超过120件物品");
  if (!qel_HomeWorkForm || !qel_HomeWorkForm->TakeFromStock(FKind)) {
    SelectPiece(0);
    return;
  }
  const int index = FStore->AddToWorking(FKind, x, y, FPiece.XExtent, FPiece.YExtent);
  if (index < 0) return;
  if (buying) ++FBuyingStalls;
  if (selling) ++FSellingStalls;
  AddPieceCells(x, y, index);
  if (FWalkOverlay) RebuildWalkMapFromWorking();
}

void TDOSK_KDraw::PickAt(int x, int y) {
  FPicks.clear();
  for (int i = 0; i < kHomeEntries; ++i) {
    const FurnitureEntry& e = FStore->FWorking[static_cast<size_t>(i)];
    if (e.Kind != 0 && Overlaps(x, x, y, y, e)) FPicks.push_back(i);
  }
}

void TDOSK_KDraw::DeleteAt(int x, int y) {
  PickAt(x, y);
  for (int i : FPicks) {
    const FurnitureEntry& e = FStore->FWorking[static_cast<size_t>(i)];
    if (qel_HomeWorkForm && !qel_HomeWorkForm->IsFreeOfItems(e.Kind, e.X, e.Y)) {
      PostNoticeUtf8("此家俱内尚有物品,不能删除");
      continue;
    }
    FStore->RemoveFromWorking(i);
    FStore->RebuildFromWorking();
    return;
  }
}

void TDOSK_KDraw::PickUpAt(int x, int y) {
  PickAt(x, y);
  for (int i : FPicks) {
    const FurnitureEntry& e = FStore->FWorking[static_cast<size_t>(i)];
    if (qel_HomeWorkForm && !qel_HomeWorkForm->IsFreeOfItems(e.Kind, e.X, e.Y)) {
      PostNoticeUtf8("此家俱内尚有物品,不能编辑");
      continue;
    }
    const int kind = e.Kind;
    if (qel_HomeWorkForm) qel_HomeWorkForm->FMode = kPaletteModeCarry;
    FStore->RemoveFromWorking(i);
    FStore->RebuildFromWorking();
    SelectPiece(kind);
    return;
  }
}

void TDOSK_KDraw::BeginPress() {
  FStore->BackupHomeLayout();
  FPressed = 1;
}

void TDOSK_KDraw::EndPress() {
  FPressed = 0;
  FCarryReady = 1;
}

void TDOSK_KDraw::SwapWithBackup() {
  TDOSK_KBuildingNPC& store = *FStore;
  std::swap(store.FWorking, store.FBackup);
  std::swap(store.FWorkingCount, store.FBackupCount);
  store.RebuildFromWorking();
}

void TDOSK_KDraw::ScreenToCell(int32_t sx, int32_t sy, int& x, int& y) const {
  MapToCell(sx + FViewX, sy + FViewY, x, y);
}

void TDOSK_KDraw::EditStep() {
  if (!FPressed) return;
  int x = 0, y = 0;
  ScreenToCell(FMouseX, FMouseY, x, y);
  switch (PaletteMode()) {
    case kPaletteModePlace:
      PlaceAt(x, y);
      break;
    case kPaletteModeDelete:
      DeleteAt(x, y);
      break;
    case kPaletteModeMove:
      PickUpAt(x, y);
      break;
    default:
      if (FCarryReady) {
        PlaceAt(x, y);
        SelectPiece(0);
      }
      break;
  }
  FCarryReady = 0;
}

namespace {

void ClampView(int32_t& vx, int32_t& vy, int32_t w, int32_t h) {
  vx = std::max(vx, 0);
  vy = std::max(vy, 0);
  // A grid narrower than the screen ends with a negative view.
  vx = std::min(vx, w - kScreenW);
  vy = std::min(vy, h - kEditViewH);
}

}  // namespace

void TDOSK_KDraw::EdgeScroll() {
  if (FMouseX <= 5) FViewX -= 96;
  if (FMouseX > 794) FViewX += 96;
  if (FMouseY <= 5) FViewY -= 32;
  if (FMouseY > 506) FViewY += 32;
  ClampView(FViewX, FViewY, FW, FH);
}

void TDOSK_KDraw::KeyScroll(int direction) {
  if (direction == 1) FViewY -= 32;
  if (direction == 2) FViewY += 32;
  if (direction == 3) FViewX -= 96;
  if (direction == 4) FViewX += 96;
  ClampView(FViewX, FViewY, FW, FH);
}

void TDOSK_KDraw::DrawMark(int row, int x, int y) {
  const Tqel_Mem8bit* mark = FCache->Mark();
  if (!mark || !mark->FPixels || !qel_FrameBuffer.FPixels) return;
  int32_t mx = 0, my = 0;
  CellToMap(x, y, mx, my);
  const plat::TRect part{0, row, 96, row + 33};
  qel_FrameBuffer.DrawRect(mx - FViewX - 48, my - FViewY - 16, *mark, part, Keying::On);
}

void TDOSK_KDraw::DrawEditLists() {
  for (int list = 0; list < 3; ++list)
    for (int i = 0; i < FListCounts[static_cast<size_t>(list)]; ++i) {
      const TDrawCell& c = FLists[static_cast<size_t>(list)][static_cast<size_t>(i)];
      FCache->DrawPiecePicture(FViewX, FViewY, -1, 0, 0, c.Picture, list, c.X, c.Y);
    }
}

void TDOSK_KDraw::DrawCursor() {
  int x = 0, y = 0;
  ScreenToCell(FMouseX, FMouseY, x, y);
  const uint8_t mode = PaletteMode();
  if (mode == kPaletteModeDelete) return DrawMark(66, x, y);
  if (mode == kPaletteModeMove) return DrawMark(99, x, y);
  if (FKind == 0) return;
  FLastTest = CanPlaceAt(x, y) ? 1 : 0;
  for (const PieceCell& c : FPiece.Cells)
    FCache->DrawPiecePicture(FViewX, FViewY, -1, 0, FLastTest ? 0 : 1, c.Picture, 1, x + c.Dx,
                             y + c.Dy);
}

void TDOSK_KDraw::DrawWalkMarks() {
  for (int x = FViewCellX - 200; x <= FViewCellX + 200; ++x)
    for (int y = FViewCellY - 200; y <= FViewCellY + 200; ++y) {
      if (!IsCellBlocked(x, y)) continue;
      int32_t mx = 0, my = 0;
      CellToMap(x, y, mx, my);
      // Only cells whose mark reaches the screen are drawn.
      if (mx - FViewX < -96 || mx - FViewX > kScreenW + 96 || my - FViewY < -32 ||
          my - FViewY > 600 + 32)
        continue;
      DrawMark(33, x, y);
    }
}

void TDOSK_KDraw::DrawForEdit() {
  SortList();
  FPhaseCursor = 0;
  FFrameCounter = (FFrameCounter + 1) % 100;
  if (qel_MenuHandler) SetMouse(qel_MenuHandler->MouseX, qel_MenuHandler->MouseY);
  const int32_t viewX = FViewX, viewY = FViewY;
  MapToCell(viewX, viewY, FViewCellX, FViewCellY);
  // The scroll shows from the next frame.
  EdgeScroll();
  const int32_t nextX = FViewX, nextY = FViewY;
  FViewX = viewX;
  FViewY = viewY;
  DrawGround(viewX, viewY);
  DrawEditLists();
  if (FPlacing) DrawCursor();
  if (FWalkOverlay) DrawWalkMarks();
  FViewX = nextX;
  FViewY = nextY;
}

void TDOSK_KDraw::SendLayout() {
  RebuildWalkMapFromWorking();
  std::string body;
  for (const FurnitureEntry& e : FStore->FWorking) {
    if (e.Kind == 0) continue;
    body.push_back(static_cast<char>(e.Kind));
    body.push_back(static_cast<char>(e.X));
    body.push_back(static_cast<char>(e.Y));
  }
  if (FBuyingStalls >= 1) --FBuyingStalls;
  if (FSellingStalls >= 1) --FSellingStalls;
  if (qel_MsgSender) qel_MsgSender->SendCode157(body);
}
