#include "features/growth/transmigration.h"

#include <string>
#include <utility>

#include "features/growth/growth_widgets.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

TLornTransmigration* LornTransmigration1 = nullptr;

namespace {

constexpr int32_t kRebirthRowTop = 68, kRebirthRowPitch = 34;

bool PlacesOnePoint(uint8_t kind) {
  return kind == 5 || kind == 6 || kind == 7 || kind == 9;
}

}  // namespace

uint8_t TransmigrationKindOfSub(uint8_t sub) {
  switch (sub) {
    case 1:
      return 1;
    case 4:
      return 2;
    case 5:
      return 5;
    case 7:
      return 3;
    case 9:
      return 4;
    case 11:
      return 6;
    case 13:
      return 7;
    case 15:
      return 8;
    case 17:
      return 9;
    case 19:
      return 10;
    case 21:
      return 11;
    case 23:
      return 12;
    default:
      return 0;
  }
}

int32_t TLornTransmigration::Band(int32_t start) {
  // Whole tenths keep the truncation exact: 0.4 s is 4 s / 10.
  return start <= 25 ? start * 4 / 10 : start * 2 / 10;
}

bool TLornTransmigration::RaiseWithinBand(int32_t value, int32_t start) {
  return value + 1 <= start + Band(start);
}

bool TLornTransmigration::LowerWithinBand(int32_t value, int32_t start) {
  return start > 15 && value > 15 && value - 1 >= start - Band(start);
}

TLornTransmigration::TLornTransmigration() {
  SetBounds(250, 50, 411, 368);
  Picture = UiPicIndex("bne001");
  FConfirm = GrowthButton(this, "Saf001", 88, 347, 56, 30, [this] { Confirm(); });
  FReset = GrowthButton(this, "Saf002", 185, 347, 56, 30, [this] { Reset(); });
  for (int r = 0; r < kAttributes; ++r) {
    FRaise[static_cast<size_t>(r)] =
        GrowthButton(this, "new005", 216, kRebirthRowTop + kRebirthRowPitch * r, 15, 15, [this, r] { Raise(r); });
    FLower[static_cast<size_t>(r)] =
        GrowthButton(this, "new006", 247, kRebirthRowTop + kRebirthRowPitch * r, 15, 15, [this, r] { Lower(r); });
  }
  FClose = GrowthButton(this, "cls002", 300, 20, 20, 20, [this] { CloseForm(); });
  if (qel_Role1) {
    const Tqel_Role& role = *qel_Role1;
    const uint8_t attrs[kAttributes] = {role.FArmStrength, role.FCourage,   role.FComprehension,
                                        role.FLuck,        role.FComposure, role.FAgility,
                                        role.FConstitution};
    for (int r = 0; r < kAttributes; ++r) FValues[static_cast<size_t>(r)] = attrs[r];
  }
  SetEnabled(true);
  SetVisible(true);
}

TLornTransmigration::~TLornTransmigration() {
  if (LornTransmigration1 == this) LornTransmigration1 = nullptr;
}

void TLornTransmigration::Start(const std::array<uint8_t, kAttributes>& values, uint8_t kind) {
  for (int r = 0; r < kAttributes; ++r) {
    FValues[static_cast<size_t>(r)] = values[static_cast<size_t>(r)];
    FStart[static_cast<size_t>(r)] = values[static_cast<size_t>(r)];
  }
  FKind = kind;
  FPool = PlacesOnePoint(kind) ? 1 : 0;
  ShowMoveButtons(true);
}

void TLornTransmigration::ShowMoveButtons(bool shown) {
  for (int r = 0; r < kAttributes; ++r) {
    FRaise[static_cast<size_t>(r)]->SetVisible(shown);
    FLower[static_cast<size_t>(r)]->SetVisible(shown);
  }
}

void TLornTransmigration::Raise(int row) {
  if (row < 0 || row >= kAttributes) return;
  int32_t& v = FValues[static_cast<size_t>(row)];
  const int32_t s = FStart[static_cast<size_t>(row)];
  if (FKind == 7 && v >= 90) return;
  if (FKind != 11 && !RaiseWithinBand(v, s)) return;
  if (FPool <= 0 || v >= 100) return;
  if (FKind == 3) {
    if (v >= 60 || FPool != 1) return;
    ++v;
    FPool = 0;
    ShowMoveButtons(false);
    return;
  }
  if (FKind == 11 && (v < 15 || v >= 30)) return;
  ++v;
  --FPool;
}

void TLornTransmigration::Lower(int row) {
  if (row < 0 || row >= kAttributes) return;
  int32_t& v = FValues[static_cast<size_t>(row)];
  const int32_t s = FStart[static_cast<size_t>(row)];
  if (FKind != 11 && !LowerWithinBand(v, s)) return;
  if (PlacesOnePoint(FKind)) {
    TellPlayerUtf8("无法使用");
    return;
  }
  switch (FKind) {
    case 3:
      if (v <= 15 || FPool != 0) return;
      --v;
      FPool = 1;
      return;
    case 4:
    case 8:
    case 10:
      if (v <= 15) return;
      break;
    case 11:
      if (v <= 15 || v > 30) return;
      break;
    default:
      break;
  }
  --v;
  ++FPool;
}

void TLornTransmigration::Reset() {
  for (int r = 0; r < kAttributes; ++r) FValues[static_cast<size_t>(r)] = FStart[static_cast<size_t>(r)];
  FPool = PlacesOnePoint(FKind) || FKind == 10 ? 1 : 0;
  if (FKind == 3) ShowMoveButtons(true);
}

void TLornTransmigration::Confirm() {
  if (FPool > 0) {
    if (qel_MessageForm) qel_MessageForm->ShowText(plat::Utf8ToGbk("属性点未分配完毕"));
    return;
  }
  uint8_t values[kAttributes] = {};
  for (int r = 0; r < kAttributes; ++r)
    values[r] = static_cast<uint8_t>(FValues[static_cast<size_t>(r)]);
  // The window stays until the server's answer closes it.
  if (qel_MsgSender) qel_MsgSender->SendCode141(values, FKind);
}

void TLornTransmigration::CloseForm() {
  SetVisible(false);
  if (LornTransmigration1 == this) LornTransmigration1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void TLornTransmigration::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TLornTransmigration::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (qel_Chinese && qel_BackSurface)
    for (int r = 0; r <= kAttributes; ++r)
      qel_Chinese->DrawText(Left + 175, Top + kRebirthRowTop + kRebirthRowPitch * r, 1, 0x0841, 0, 150, 20,
                            std::to_string(FValues[static_cast<size_t>(r)]), *qel_BackSurface, true);
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}
