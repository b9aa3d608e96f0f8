#include "features/housing/home_att_form.h"

#include <string>
#include <utility>

#include "features/housing/dosk_kdraw.h"
#include "features/housing/home_buying_stall.h"
#include "features/housing/home_choice_form.h"
#include "features/housing/home_dialogs.h"
#include "features/housing/home_stall_forms.h"
#include "features/housing/quov_home_handle.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/item_info_popup.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "world/role/role.h"
#include "world/world_services.h"

Tquov_homeAttForm* qel_HomeAttForm = nullptr;

namespace {

constexpr uint16_t kHintColour = 0x0015, kTitleColour = 0x07FF;
constexpr uint16_t kLabelColour = 0xFFE0, kValueColour = 0xFFFF;
constexpr uint32_t kSlotHintDelay = 400;
constexpr int kFirstFurnitureItem = 49501;
// The models of items 49501..49522.
constexpr uint8_t kFurnitureModels[22] = {1,  2,  8,  7,  22, 3,  4,  6,  5,  19, 18,
                                          12, 11, 20, 21, 14, 13, 16, 15, 10, 9,  17};

Tquov_homeHandle& AttHome() {
  return EnsureHomeHandle();
}

void AttText(int32_t x, int32_t y, uint16_t colour, int32_t wrap, int32_t line,
             const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, 0, wrap, line, gbk, *qel_BackSurface, true);
}

bool IsHouseMap(int32_t m) {
  return (m >= 23001 && m <= 23946) || (m >= 24001 && m <= 24644);
}

}  // namespace

int FurnitureModelOfItem(int code) {
  const int i = code - kFirstFurnitureItem;
  return i >= 0 && i < 22 ? kFurnitureModels[i] : 0;
}

// --- the slot

Tquov_FurnitureItemImage::Tquov_FurnitureItemImage(Tqel_GrBasic* parent, int32_t column,
                                                   int32_t row)
    : Tqel_GrBasic(parent), FColumn(column), FRow(row) {}

bool Tquov_FurnitureItemImage::Entry(TFurnitureEntry& e) const {
  const Tquov_homeHandle& h = AttHome();
  if (!h.FSlotListReady) return false;
  if (h.FSlotMode == 1 && qel_HomeAttForm) {
    const int32_t i = (qel_HomeAttForm->FTopRow + FRow) * 4 + FColumn;
    if (i < 0 || i >= qel_HomeAttForm->FFurnitureCount) return false;
    e = qel_HomeAttForm->FFurniture[static_cast<size_t>(i)];
    return e.Code != 0;
  }
  if (h.FSlotMode == 3 && qel_ChandleryBuyerForm) {
    const int32_t i = FRow * 2 + FColumn;
    if (i < 0 || i >= kCartEntries) return false;
    const TCartEntry& c = qel_ChandleryBuyerForm->FCart[static_cast<size_t>(i)];
    e = TFurnitureEntry{c.Code, c.Value, c.Grade, 0};
    return e.Code != 0;
  }
  if (h.FSlotMode == 2 && qel_RegraterForm) {
    const int32_t i = FRow * 2 + FColumn;
    if (i < 0 || i >= kWantedEntries) return false;
    const TWantedEntry& w = qel_RegraterForm->FWanted[static_cast<size_t>(i)];
    e = TFurnitureEntry{w.Code, w.Value, w.Grade, 0};
    return e.Code != 0;
  }
  return false;
}

namespace {

// The buying stall's wanted entry a slot shows, copied to the controller
// for the confirmation; false for an empty slot.
bool TakeWantedEntry(const Tquov_FurnitureItemImage& slot) {
  const int32_t i = slot.FRow * 2 + slot.FColumn;
  if (!qel_RegraterForm || i < 0 || i >= kWantedEntries) return false;
  const TWantedEntry& w = qel_RegraterForm->FWanted[static_cast<size_t>(i)];
  Tquov_homeHandle& h = AttHome();
  h.FWantedKey = w.Key;
  h.FWantedCode = static_cast<int16_t>(w.Code);
  h.FWantedName = w.Name;
  h.FWantedCount = w.Quantity;
  h.FWantedTotal = w.Total;
  return h.FWantedCode != 0;
}

bool IsOccupant() {
  const Tquov_homeHandle& h = AttHome();
  const int32_t own = qel_Role1 ? qel_Role1->FRoleId : 0;
  return own != 0 && own == (h.FRenterId != 0 ? h.FRenterId : h.FOwnerId);
}

}  // namespace

void Tquov_FurnitureItemImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  Tquov_homeHandle& h = AttHome();
  if (!h.FSlotListReady || h.FSlotMode != 2) return;
  if (!IsOccupant()) return PostNoticeUtf8("你不是收购摊主人 无法点选此栏位右键");
  h.FConfirmKind = 4;
  if (TakeWantedEntry(*this)) OpenHomeConfirm();
}

void Tquov_FurnitureItemImage::Paint() {
  TFurnitureEntry e;
  if (!Entry(e)) return;
  const TRect r = ScreenRect();
  const int32_t x = r.Left, y = r.Top;
  if (qel_ItemPicDB && qel_BackSurface)
    qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, x, y, e.Code, true);
  if (FHovering && qel_NowTime - FHoverStart > kSlotHintDelay) {
    FHovering = 0;
    if (qel_ItemInfoPopup)
      qel_ItemInfoPopup->ShowItemInfo(static_cast<uint16_t>(e.Code), static_cast<uint16_t>(e.Value),
                                      e.Grade, x, y, e.Serial);
  }
}

void Tquov_FurnitureItemImage::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
}

void Tquov_FurnitureItemImage::MouseEnter() {
  if (FHovering) return;
  FHoverStart = qel_NowTime;
  FHovering = 1;
}

void Tquov_FurnitureItemImage::MouseLeave() {
  FHovering = 0;
  if (qel_MenuHandler) qel_MenuHandler->SetPopup(nullptr);
}

void Tquov_FurnitureItemImage::MouseDown(TShiftState, int32_t, int32_t) {
  Tquov_homeHandle& h = AttHome();
  if (h.FSlotListReady && h.FSlotMode == 2) {
    // Visitors sell to the stall; its occupant cannot.
    if (IsOccupant()) return PostNoticeUtf8("你是收购摊主人 无法点选此栏位左键");
    h.FConfirmKind = 3;
    if (TakeWantedEntry(*this)) OpenHomeConfirm();
    return;
  }
  if (!h.FSlotListReady || h.FSlotMode != 1) return;
  TFurnitureEntry e;
  const int model = Entry(e) ? FurnitureModelOfItem(e.Code) : 0;
  if (qel_HomeDraw) qel_HomeDraw->RequestLayoutEdit(model);
  if (qel_HomeAttForm) qel_HomeAttForm->CloseWindow();
}

// --- the window

Tquov_homeAttForm::Tquov_homeAttForm() {
  SetBounds(135, 58, 535, 421);
  Picture = UiPicIndex("pad001");
  struct ButtonSpec {
    const char* picture;
    const char* simplified;
    int32_t x, y;
  };
  const bool simplified = IsSimplifiedChinese(false);
  const ButtonSpec specs[8] = {{"home01", "home01s", 72, 364},
                               {"home02", "home02s", 138, 364},
                               {"home03", "home03s", 205, 364},
                               {"home04", "home04s", 280, 364},
                               {"home06", "home06s", 419, simplified ? 362 : 364},
                               {"home08", "home08s", 351, 362},
                               {"Market14", "Market15", 172, 390},
                               {"home09", "home09s", 314, 390}};
  for (size_t i = 0; i < FButtons.size(); ++i) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(specs[i].x, specs[i].y, 48, 20);
    b->Picture = ScriptPicIndex(specs[i].picture, specs[i].simplified);
    b->SetVisible(true);
    FButtons[i] = b;
  }
  Tquov_homeHandle& h = AttHome();
  FButtons[0]->OnPress = [] {
    AttHome().FInputPurpose = 0;
    OpenHomeInput();
  };
  FButtons[1]->OnPress = [] {
    if (!qel_OKCancelForm) return;
    qel_OKCancelForm->Ask(
        0, plat::Utf8ToGbk("你确定要卖掉此房屋吗?(注意! 售屋前请先清空屋内家俱, 否则一律没收)"),
        [](bool yes, int32_t) {
          if (yes && qel_MsgSender) qel_MsgSender->SendCode158Sub3();
        });
  };
  FButtons[2]->OnPress = [] {
    AttHome().FChoiceKind = 0;
    OpenHomeChoice();
  };
  FButtons[3]->OnPress = [] {
    AttHome().FChoiceKind = 1;
    OpenHomeChoice();
  };
  FButtons[4]->OnPress = [] {
    AttHome().FConfirmKind = 2;
    OpenHomeConfirm();
  };
  FButtons[5]->OnPress = [] {
    AttHome().FChoiceKind = 2;
    OpenHomeChoice();
  };
  FButtons[6]->OnPress = [] {
    if (qel_MsgSender) qel_MsgSender->SendCode158Sub10(1);
  };
  FButtons[7]->OnPress = [] {
    if (qel_MsgSender) qel_MsgSender->SendCode158Sub10(2);
  };
  FCloseButton = new Tqel_CloseButton(this);
  FCloseButton->SetBounds(463, 36, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->SetVisible(true);
  FCloseButton->OnPress = [this] { CloseWindow(); };
  auto* up = new Tqel_Button(this);
  up->SetBounds(222, 226, 20, 16);
  up->Picture = UiPicIndex("pad002");
  up->SetVisible(true);
  up->OnPress = [this] { RowUpClick(); };
  auto* down = new Tqel_Button(this);
  down->SetBounds(222, 323, 20, 16);
  down->Picture = UiPicIndex("pad003");
  down->SetVisible(true);
  down->OnPress = [this] { RowDownClick(); };
  auto* back = new Tqel_Button(this);
  back->SetBounds(269, 322, 18, 21);
  back->Picture = UiPicIndex("pad004");
  back->SetVisible(true);
  back->OnPress = [this] { PageBackClick(); };
  auto* forward = new Tqel_Button(this);
  forward->SetBounds(465, 322, 18, 21);
  forward->Picture = UiPicIndex("pad005");
  forward->SetVisible(true);
  forward->OnPress = [this] { PageForwardClick(); };
  // Neither thumb can be dragged: they follow the buttons only.
  const auto thumb = [this](int32_t x, int32_t y, uint8_t direction, int32_t low, int32_t high) {
    auto* t = new Tqel_ScrollButton(this);
    t->SetBounds(x, y, 10, 10);
    t->Picture = UiPicIndex("scr003");
    t->Direction = direction;
    t->SetMinPos(low);
    t->SetMaxPos(high);
    t->SetEnabled(false);
    t->SetVisible(true);
    return t;
  };
  FRowThumb = thumb(218, 250, 1, 250, 305);
  FPageThumb = thumb(293, 320, 0, 293, 448);
  CreateSlots();
  h.FSlotMode = 1;
  h.FSlotListReady = 1;
  ResetList();
  SetVisible(false);
}

Tquov_homeAttForm::~Tquov_homeAttForm() {
  if (qel_HomeAttForm == this) qel_HomeAttForm = nullptr;
}

void Tquov_homeAttForm::CreateSlots() {
  for (int32_t r = 0; r < 3; ++r)
    for (int32_t c = 0; c < 4; ++c) {
      auto* s = new Tquov_FurnitureItemImage(this, c, r);
      s->SetBounds(58 + 40 * c, 225 + 40 * r, 36, 36);
      s->SetVisible(true);
      FSlots[static_cast<size_t>(r * 4 + c)] = s;
    }
}

void Tquov_homeAttForm::ResetList() {
  FPage = FPageCount = 1;
  FTopRow = 0;
  FRowCount = 0;
  FVisibleRows = 3;
  FFurniture = {};
  FFurnitureCount = 0;
}

void Tquov_homeAttForm::RebuildFurnitureList() {
  FFurniture = {};
  FFurnitureCount = 0;
  if (qel_Role1) {
    const BagEntry* bag = qel_Role1->Bag(3);
    const int32_t count = qel_Role1->FBagItemCount[3];
    for (int32_t i = 0; i < count && i < kBagSize && FFurnitureCount < kFurnitureRoom; ++i) {
      const BagEntry& b = bag[i];
      if (FurnitureModelOfItem(b.ItemCode) == 0) continue;
      TFurnitureEntry& e = FFurniture[static_cast<size_t>(FFurnitureCount++)];
      e.Code = b.ItemCode;
      e.Value = b.Value;
      e.Grade = b.Grade;
    }
  }
  FVisibleRows = 3;
  FRowCount = (FFurnitureCount + 3) / 4 + 2;
}

void Tquov_homeAttForm::RowUpClick() {
  if (FTopRow >= 1) --FTopRow;
  if (FRowCount > FVisibleRows) FRowThumb->Top = 250 + 55 * FTopRow / (FRowCount - FVisibleRows);
}

void Tquov_homeAttForm::RowDownClick() {
  if (FTopRow < FRowCount - FVisibleRows) ++FTopRow;
  if (FRowCount > FVisibleRows) FRowThumb->Top = 250 + 55 * FTopRow / (FRowCount - FVisibleRows);
}

void Tquov_homeAttForm::PageBackClick() {
  if (FPage > 1) --FPage;
  PlacePageThumb();
}

void Tquov_homeAttForm::PageForwardClick() {
  if (FPage < FPageCount) ++FPage;
  PlacePageThumb();
}

void Tquov_homeAttForm::PlacePageThumb() {
  FPageThumb->Left = FPageCount <= 1 ? 293 : 293 + 155 * (FPage - 1) / (FPageCount - 1);
}

void Tquov_homeAttForm::ShowModal() {
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tquov_homeAttForm::CloseWindow() {
  if (qel_HomeAttForm == this) qel_HomeAttForm = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void Tquov_homeAttForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  const Tquov_homeHandle& h = AttHome();
  if (h.FStyle >= 1 && h.FStyle <= kHomeStyleCount) {
    const TLotRect c = HomeStyleCell(h.FStyle);
    DrawUiPicRect(UiPicIndex("home07"), Left + 57, Top + 62,
                  plat::TRect{c.Left, c.Top, c.Right, c.Bottom}, true);
  }
  const int32_t x = Left, y = Top;
  const std::string name = qel_Role1 ? qel_Role1->GetName() : std::string();
  AttText(x + 124, y + 22, kHintColour, 408, 12,
          plat::Utf8ToGbk("欲布置家请在家具图形上按下滑鼠左键"));
  const std::string title = name + plat::Utf8ToGbk("的家");
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(x + 79 + (168 - 14 * static_cast<int32_t>(title.size())) / 2,
                               y + 194, 1, kTitleColour, 0, 400, 24, title, *qel_BackSurface, true);
  struct Row {
    int32_t y;
    const char* label;
    std::string value;
  };
  const std::string liang = plat::Utf8ToGbk(" 两");
  const Row rows[] = {
      {75, "房主", name},
      {105, "家的种类", h.FStyleName},
      {135, "家的住址", std::string()},
      {185, "房屋总价", std::to_string(h.FPrice) + liang},
      {215, "房屋税金", std::to_string(h.FHouseTax) + liang},
      {245, "房屋贷款金额", std::to_string(h.FInstalment) + liang},
      {275, "贷款期数剩", std::to_string(h.FInstalmentsLeft) + plat::Utf8ToGbk("期")},
  };
  for (const Row& r : rows) {
    AttText(x + 280, y + r.y, kLabelColour, 200, 12, plat::Utf8ToGbk(r.label));
    AttText(x + 385, y + r.y, kValueColour, 200, 12, r.value);
  }
  AttText(x + 310, y + 155, kValueColour, 200, 12, h.FAddress);
}

void Tquov_homeAttForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  // The list follows the bag without a message.
  RebuildFurnitureList();
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

bool OpenHouseWindowCommand() {
  Tquov_homeHandle& h = AttHome();
  if (!IsHouseMap(Tquov_homeHandle::CurrentMap())) return false;
  const int32_t own = qel_Role1 ? qel_Role1->FRoleId : 0;
  if (h.FRenterId != 0 && h.FRenterId != own) {
    PostNoticeUtf8("此屋已出租...你不是租贷人 无法使用此指令");
    return true;
  }
  if (h.FRenterId == 0 && h.FOwnerId != own) {
    PostNoticeUtf8("你不是屋主 无法使用此指令");
    return true;
  }
  if (!qel_HomeAttForm) {
    qel_HomeAttForm = new Tquov_homeAttForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_HomeAttForm);
  }
  qel_HomeAttForm->ShowModal();
  return true;
}

void CloseHouseWindow() {
  if (qel_HomeAttForm) qel_HomeAttForm->CloseWindow();
}

void RefreshHouseWindow() {
  if (qel_HomeAttForm && qel_HomeAttForm->Visible) qel_HomeAttForm->RebuildFurnitureList();
}
