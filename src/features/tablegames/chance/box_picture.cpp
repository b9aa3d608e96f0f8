#include "features/tablegames/chance/box_picture.h"

#include "features/tablegames/chance/chance_common.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"

using namespace chance;

TDosk_ShowBmp* qel_DoskShowBmp = nullptr;

namespace {
// The request each kind sends when its picture ends.
constexpr uint8_t kKindRequests[4] = {0x7F, 0x99, 0x83, 0xB1};
}  // namespace

TDosk_ShowBmp::TDosk_ShowBmp() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  FOpenTime = qel_NowTime;
  FPicClosed = UiPicIndex("trbox01");
  FPicOpened = UiPicIndex("trbox02");
  FPicChest = UiPicIndex("m10_016");
  SetEnabled(true);
  SetVisible(true);
  qel_DoskShowBmp = this;
}

TDosk_ShowBmp::~TDosk_ShowBmp() {
  if (qel_DoskShowBmp == this) qel_DoskShowBmp = nullptr;
}

void TDosk_ShowBmp::Open(uint8_t kind) {
  FKind = kind;
  ShowModal(this);
}

void TDosk_ShowBmp::Close() {
  if (FKind <= 3) SendChance(kKindRequests[FKind]);
  if (qel_DoskShowBmp == this) qel_DoskShowBmp = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TDosk_ShowBmp::Paint() {
  const bool opened = qel_NowTime - FOpenTime > kOpenedAfter;
  const int32_t x = Left + 220, y = Top + 200;
  if (FKind == 0 || FKind == 2) {
    DrawUiPic(opened ? FPicOpened : FPicClosed, x, y, true);
  } else if (FKind == 1 || FKind == 3) {
    const int frame = opened ? 1 : 0;
    DrawUiPicRect(FPicChest, x, y, plat::TRect{166 * frame, 0, 166 * (frame + 1), 139}, true);
  }
}

void TDosk_ShowBmp::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  if (qel_NowTime - FOpenTime > kEndsAfter) {
    Close();
    return;
  }
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenBoxPicture(uint8_t kind) {
  // A picture that still runs takes the new kind but keeps its clock: only
  // the last confirmed key's request leaves when it ends.
  TDosk_ShowBmp* picture = qel_DoskShowBmp;
  if (!picture) {
    picture = new TDosk_ShowBmp();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(picture);
  }
  picture->Open(kind);
}
