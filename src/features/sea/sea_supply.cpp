// The supplies window: its rows, the checks that keep every row inside what
// the ship can hold and the captain can pay, and the requests of OK.
#include "features/sea/sea_supply.h"

#include <algorithm>

#include "features/events/morv_editor.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_invitation.h"
#include "features/sea/sea_world.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

TMorv_SeaSupply* qel_SeaSupply = nullptr;

namespace {

const char* const kSupplyRowNames[9] = {"",       "粮食",   "水手",   "雷火弹", "迅雷弹",
                                  "火鸟弹", "天弓弹", "火炎弹", "霹雳弹"};
constexpr uint16_t kSupplyUnitPrice[8] = {0, 10, 500, 200, 400, 600, 700, 800};
constexpr uint8_t kSupplyMinimumSailors[8] = {10, 20, 50, 70, 140, 180, 20, 10};
constexpr int32_t kSupplyEditorY[9] = {0, 81, 116, 154, 189, 230, 265, 303, 337};
constexpr int32_t kSupplyButtonY[9] = {0, 79, 116, 152, 190, 229, 265, 302, 338};
constexpr int32_t kSupplyNameY[9] = {0, 82, 117, 155, 190, 230, 265, 303, 337};
constexpr uint16_t kSupplyYellow = 0xFFE0, kSupplyCyan = 0x07FF, kSupplyWhite = 0xFFFF, kSupplyRed = 0xF800;

std::string SupplyGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string SupplyRowName(int32_t row) {
  return row >= 1 && row <= 8 ? SupplyGbk(kSupplyRowNames[row]) : std::string();
}

uint8_t SupplySailingShipKind() {
  return qel_CtrlBoat ? qel_CtrlBoat->FShipKind : 0;
}

void SupplyText(int32_t x, int32_t y, uint16_t colour, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, 0, 200, 16, gbk, *qel_BackSurface, true);
}

}  // namespace

uint8_t MinimumSailors(uint8_t shipKind) {
  return shipKind >= 1 && shipKind <= 8 ? kSupplyMinimumSailors[shipKind - 1] : 0;
}

int32_t SeaPendingValue() {
  return qel_CommandForm ? qel_CommandForm->FPendingValue : 0;
}

void SetSeaPendingValue(int32_t value) {
  if (qel_CommandForm) qel_CommandForm->FPendingValue = value;
}

TMorv_SeaSupply::TMorv_SeaSupply(uint8_t kind) : FKind(kind), FRows(kind == kSupplyAid ? 8 : 7) {
  SetBounds(200, 25, 399, 507);
  SetBorderWidth(0);
  FBackground = UiPicIndex("seaf10");
  for (int32_t row = 1; row <= 7; ++row) FPrice[static_cast<size_t>(row)] = kSupplyUnitPrice[row];
  const auto button = [this](const char* pic, int32_t l, int32_t t, int32_t w, int32_t h,
                             TNotifyEvent press) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(l, t, w, h);
    b->Picture = UiPicIndex(pic);
    b->OnPress = std::move(press);
    b->SetVisible(true);
    return b;
  };
  FOkButton = button("seaf11", 115, 387, 64, 28, [this] { ConfirmClick(); });
  FResetButton = button("seaf12", 225, 387, 64, 28, [this] { ResetClick(); });
  if (kind != kSupplyOwnShip) FCloseButton = button("seaf20", 317, 5, 23, 23, [this] { Finish(); });
  for (int32_t row = 1; row <= FRows; ++row) {
    const size_t r = static_cast<size_t>(row);
    auto* e = new TMorv_Editor(this);
    e->SetBounds(170, kSupplyEditorY[row], 64, 18);
    e->FontColor = kSupplyYellow;
    e->SetMaxLength(7);
    e->SetTag(row);
    e->SetText("0");
    e->FOnMouseDown = [this](TMorv_Editor& ed) {
      const int32_t tag = ed.GetTag();
      if (FFocusedRow != -1 && FFocusedRow != tag) ValidateRow(FFocusedRow);
      FFocusedRow = tag;
    };
    e->SetVisible(true);
    FEditors[r] = e;
    const auto small = [this, row](const char* pic, int32_t x, std::function<void(int32_t)> click) {
      auto* b = new Tqel_AddButton(this);
      b->SetBounds(x, kSupplyButtonY[row], 15, 15);
      b->Picture = UiPicIndex(pic);
      b->ClickTag = row;
      b->FOnTagClick = std::move(click);
      b->SetVisible(true);
      return b;
    };
    FPlus[r] = small("seaf13", 244, [this](int32_t tag) { PlusClick(tag); });
    FMinus[r] = small("seaf14", 263, [this](int32_t tag) { MinusClick(tag); });
  }
}

TMorv_SeaSupply::~TMorv_SeaSupply() {
  if (qel_SeaSupply == this) qel_SeaSupply = nullptr;
}

int32_t TMorv_SeaSupply::RowValue(int32_t row) const {
  if (row < 1 || row > FRows) return 0;
  return FEditors[static_cast<size_t>(row)]->Value();
}

const std::string& TMorv_SeaSupply::RowText(int32_t row) const {
  static const std::string none;
  if (row < 1 || row > FRows) return none;
  return FEditors[static_cast<size_t>(row)]->Text;
}

void TMorv_SeaSupply::SetRowText(int32_t row, const std::string& text) {
  if (row < 1 || row > FRows) return;
  FEditors[static_cast<size_t>(row)]->SetText(text);
}

int32_t TMorv_SeaSupply::OwnAmount(int32_t row) const {
  if (!qel_CtrlBoat || row < 1 || row > 8) return 0;
  return qel_CtrlBoat->FSupplies[static_cast<size_t>(row)];
}

void TMorv_SeaSupply::FindAmmoRoom() {
  FAmmoRoom = 0;
  for (size_t row = 3; row <= 7; ++row)
    if (FMax[row] != 0) {
      FAmmoRoom = FMax[row];
      return;
    }
}

void TMorv_SeaSupply::TakeModal() {
  if (!qel_MenuHandler) return;
  SetVisible(true);
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TMorv_SeaSupply::Fill(TNetMsgReader& body) {
  const size_t entry = FKind == kSupplyOwnShip ? 3 : 5;
  if (FKind == kSupplySailing) {
    for (int32_t row = 1; row <= 7; ++row) {
      const size_t r = static_cast<size_t>(row);
      FMin[r] = OwnAmount(row);
      FStart[r] = static_cast<uint16_t>(FMin[r]);
      SetRowText(row, std::to_string(FMin[r]));
    }
  } else {
    // Rows outside the window's own (a row number the server should never
    // send) are read past, not stored.
    while (body.Remaining() >= entry) {
      const uint8_t row = body.ReadByte();
      const uint16_t first = body.ReadWord();
      const uint16_t second = entry == 5 ? body.ReadWord() : 0;
      if (row < 1 || row > FRows) continue;
      const size_t r = row;
      if (FKind == kSupplyOwnShip) {
        FMin[r] = first;
        FStart[r] = first;
        SetRowText(row, std::to_string(first));
      } else if (FKind == kSupplyDocked) {
        FMax[r] = first;
        FMin[r] = second;
        FStart[r] = second;
        SetRowText(row, std::to_string(second));
      } else {
        FMax[r] = first;
        FMin[r] = second;
      }
    }
    if (FKind == kSupplyAid)
      for (int32_t row = 1; row <= 8; ++row) FRemain[static_cast<size_t>(row)] = OwnAmount(row);
    if (FKind == kSupplyDocked || FKind == kSupplyAid) FindAmmoRoom();
  }
  TakeModal();
}

bool TMorv_SeaSupply::IsDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void TMorv_SeaSupply::Overload(int32_t row, const std::string& gbk) {
  if (row == FLastOverloadRow) return;
  TellPlayer(gbk);
  FLastOverloadRow = static_cast<uint8_t>(row);
}

void TMorv_SeaSupply::ValidateRow(int32_t row) {
  if (row < 1 || row > FRows) return;
  const size_t r = static_cast<size_t>(row);
  if (RowText(row).empty()) SetRowText(row, "0");
  const int32_t v = RowValue(row);
  const std::string name = SupplyRowName(row);
  if (FKind != kSupplyAid) {
    if (v < FMin[r]) return SetRowText(row, std::to_string(FMin[r]));
    const auto clampTo = [&](int32_t limit) {
      SetRowText(row, std::to_string(limit < FMin[r] ? FMin[r] : limit));
    };
    if (row <= 2) {
      int32_t limit = FMax[r];
      if (FKind != kSupplyDocked && qel_CtrlBoat)
        limit = row == 1 ? qel_CtrlBoat->FFoodCapacity : qel_CtrlBoat->FSailorCapacity;
      else if (FKind != kSupplyDocked)
        limit = 0;
      if (v > limit) {
        clampTo(limit);
        Overload(row, name + SupplyGbk("已超载，上限是") + std::to_string(limit));
      }
      return;
    }
    const int32_t room = FKind == kSupplyDocked ? FAmmoRoom : qel_CtrlBoat ? qel_CtrlBoat->FAmmoCapacity : 0;
    int32_t others = 0;
    for (int32_t k = 3; k <= 7; ++k)
      if (k != row) others += RowValue(k);
    const int32_t free = room - others;
    if (v > free) {
      clampTo(free);
      Overload(row, name + SupplyGbk("已超载，弹药室总置入量是") + std::to_string(room));
    }
    return;
  }
  const int32_t own = OwnAmount(row);
  if (row <= 2) {
    if (v > FMax[r] - FMin[r]) {
      SetRowText(row, "0");
      FRemain[r] = own;
      TellPlayer(SupplyGbk("援助") + name + SupplyGbk("，已超载对方能容纳的最大量"));
    } else if (v > own) {
      SetRowText(row, std::to_string(own));
      FRemain[r] = 0;
      TellPlayer(SupplyGbk("援助") + name + SupplyGbk("，已超载我方的最大量"));
    } else {
      FRemain[r] = own - v;
    }
    return;
  }
  int32_t others = 0;
  for (int32_t k = 3; k <= 8; ++k)
    if (k != row) others += RowValue(k);
  const int32_t free = FAmmoRoom - others;
  if (v > free) {
    SetRowText(row, "0");
    FRemain[r] = own;
    TellPlayer(SupplyGbk("援助") + name + SupplyGbk("已超载，上限是") + std::to_string(free));
  } else if (v > own) {
    SetRowText(row, std::to_string(own));
    FRemain[r] = 0;
    TellPlayer(SupplyGbk("援助") + name + SupplyGbk("超过我方物资数量"));
  } else {
    FRemain[r] = own - v;
  }
}

void TMorv_SeaSupply::PlusClick(int32_t row) {
  if (row < 1 || row > FRows) return;
  if (row >= 3 && row <= 7) {
    const uint8_t ship = SupplySailingShipKind();
    if (SeaPendingValue() == 7 || (qel_CtrlBoat && ship == 7)) return TellPlayerUtf8("幽灵船不能补给弹药");
    if (qel_CtrlBoat && ship == 8) return TellPlayerUtf8("爆炸船不能补给弹药");
  }
  if (!IsDigits(RowText(row))) return SetRowText(row, "0");
  const int64_t grown = int64_t{RowValue(row)} + (row <= 2 ? 100 : 10);
  SetRowText(row, std::to_string(grown));
  ValidateRow(row);
}

void TMorv_SeaSupply::MinusClick(int32_t row) {
  if (row < 1 || row > FRows) return;
  const std::string& text = RowText(row);
  if (text == "0") return;
  if (!IsDigits(text)) return SetRowText(row, "0");
  const size_t r = static_cast<size_t>(row);
  const int32_t floor = FKind == kSupplyAid ? 0 : FMin[r];
  int32_t v = RowValue(row);
  if (v - 10 >= floor)
    v -= 10;
  else if (v - 1 >= floor)
    v -= 1;
  SetRowText(row, std::to_string(v));
  if (FKind == kSupplyAid) FRemain[r] = OwnAmount(row) - v;
}

void TMorv_SeaSupply::ResetClick() {
  for (int32_t row = 1; row <= FRows; ++row) {
    const size_t r = static_cast<size_t>(row);
    if (FKind == kSupplyAid) {
      SetRowText(row, "0");
      FRemain[r] = OwnAmount(row);
    } else {
      SetRowText(row, std::to_string(FMin[r]));
    }
  }
}

bool TMorv_SeaSupply::TooFewSailors(uint16_t count) {
  const uint8_t minimum = MinimumSailors(SupplySailingShipKind());
  if (count >= minimum) return false;
  TellPlayer(SupplyGbk("水手数不足(或水手室不够)，最小需要") + std::to_string(minimum));
  return true;
}

void TMorv_SeaSupply::ConfirmClick() {
  // Only the row being typed in is still unchecked: an editor takes the
  // keys only after a click, and each click settles the row left.
  if (FFocusedRow != -1) ValidateRow(FFocusedRow);
  std::string payload;
  int64_t total = 0;
  int32_t zeros = 0;
  for (int32_t row = 1; row <= FRows; ++row) {
    const size_t r = static_cast<size_t>(row);
    if (RowText(row).empty()) SetRowText(row, "0");
    if (RowText(row) == "0") ++zeros;
    const int64_t increase = int64_t{RowValue(row)} - FStart[r];
    if (FKind != kSupplyAid && row <= 7) total += increase * FPrice[r];
    if (increase > 0) {
      lebytes::PutU8(payload, static_cast<uint8_t>(row));
      lebytes::PutU16(payload, static_cast<uint16_t>(std::min<int64_t>(increase, 65535)));
    }
  }
  const uint32_t money = qel_Role1 ? qel_Role1->FMoney : 0;
  const std::string stay(1, '\x02');
  if (FKind != kSupplyAid && total > int64_t{money}) {
    TellPlayerUtf8("钱不够");
    if (FKind == kSupplyOwnShip) sea::SendShip(18, stay);
    return CloseWindow();
  }
  if ((FKind == kSupplyOwnShip || FKind == kSupplySailing) && TooFewSailors(static_cast<uint16_t>(RowValue(2)))) {
    if (FKind == kSupplyOwnShip) sea::SendShip(18, stay);
    return CloseWindow();
  }
  if (!payload.empty()) {
    if (FKind == kSupplyAid) {
      std::string aid;
      lebytes::PutI32(aid, SeaPendingValue());
      sea::SendShip(44, aid + payload);
      SetSeaPendingValue(0);
    } else {
      sea::SendShip(FKind == kSupplyDocked ? 26 : 21, payload);
    }
    return Finish();
  }
  if (zeros >= 7 && FKind != kSupplyAid && qel_OKCancelForm) {
    qel_OKCancelForm->Ask(0, SupplyGbk("倘若不补给任何物资，船身会动不了，确定不补给吗？"), [](bool ok, int32_t) {
      if (qel_SeaSupply) qel_SeaSupply->OnNoSupplyAnswer(ok);
    });
    return;
  }
  Finish();
}

void TMorv_SeaSupply::OnNoSupplyAnswer(bool ok) {
  if (ok) return Finish();
  TakeModal();
}

void TMorv_SeaSupply::Finish() {
  const uint8_t kind = FKind;
  const uint8_t ship = SupplySailingShipKind();
  CloseWindow();
  if (kind != kSupplyOwnShip) return;
  // Ships that carry guests go on to the invitations first.
  if (ship != 1 && ship != 8) {
    if (!qel_InvitManGetOnShip) OpenInvitationWindow();
    return;
  }
  if (qel_OKCancelForm) {
    qel_OKCancelForm->Ask(927, SupplyGbk("确定要出海吗？"), [](bool ok, int32_t) {
      if (qel_BoatManager) qel_BoatManager->OnSetSailAnswer(ok);
    });
  }
}

void TMorv_SeaSupply::CloseWindow() {
  SetSeaPendingValue(0);
  if (qel_SeaSupply == this) qel_SeaSupply = nullptr;
  DropWindow(this, TCloseModal::Always, TUnmanaged::Free);
}

void TMorv_SeaSupply::Paint() {
  const int32_t L = Left, T = Top;
  DrawUiPic(FBackground, L, T, true);
  SupplyText(L + 65, T + 59, kSupplyCyan, SupplyGbk("补给品"));
  if (FKind == kSupplyAid) {
    SupplyText(L + 170, T + 59, kSupplyCyan, SupplyGbk("援助数量"));
    SupplyText(L + 290, T + 59, kSupplyCyan, SupplyGbk("我船数量"));
  } else {
    SupplyText(L + 180, T + 59, kSupplyCyan, SupplyGbk("数  量"));
    SupplyText(L + 300, T + 59, kSupplyCyan, SupplyGbk("价  格"));
  }
  for (int32_t row = 1; row <= FRows; ++row) {
    const size_t r = static_cast<size_t>(row);
    SupplyText(L + 57, T + kSupplyNameY[row], kSupplyWhite, SupplyRowName(row));
    const int64_t right = FKind == kSupplyAid
                              ? int64_t{FRemain[r]}
                              : (int64_t{RowValue(row)} - FStart[r]) * FPrice[r];
    SupplyText(L + 295, T + kSupplyNameY[row], kSupplyRed, std::to_string(right));
  }
}

void TMorv_SeaSupply::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (handler.MouseX >= Left && handler.MouseX < Left + Width && handler.MouseY >= Top &&
      handler.MouseY < Top + Height)
    handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

TMorv_SeaSupply& OpenSeaSupply(uint8_t kind, TNetMsgReader& body) {
  if (qel_SeaSupply) {
    // The old window's close must not take the ship to aid with it.
    const int32_t pending = SeaPendingValue();
    qel_SeaSupply->CloseWindow();
    SetSeaPendingValue(pending);
  }
  auto* w = new TMorv_SeaSupply(kind);
  qel_SeaSupply = w;
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(w);
  w->Fill(body);
  return *w;
}
