#include "features/lifeskills/barbecue.h"

#include <algorithm>

#include "features/growth/growth_widgets.h"
#include "features/lifeskills/life_skill_window_kit.h"
#include "features/lifeskills/item_npc_manager.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/item_info_popup.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/qel_button.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_panel.h"
#include "world/role/role.h"

TMorv_Barbecue* Morv_Barbecue1 = nullptr;

namespace {

constexpr int32_t kCellSize = 44;
constexpr uint32_t kPopupDelayMs = 400;

std::string LittleEndian(uint32_t v, size_t bytes) {
  std::string b(bytes, '\0');
  for (size_t i = 0; i < bytes; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return b;
}

// Copies the rectangle of a palette picture onto the back surface, pixel by
// pixel, leaving out the pixels of value 0, clipped to the surface.
void CopyOpaquePixels(const Tqel_Mem8bit& pic, const plat::TRect& part, int32_t x, int32_t y) {
  plat::Surface* s = qel_BackSurface;
  if (!s || !pic.FPixels) return;
  const plat::SurfaceLock lock = s->Lock();
  const int32_t right = std::min(part.Right, pic.FWidth), bottom = std::min(part.Bottom, pic.FHeight);
  for (int32_t sy = std::max(part.Top, 0); sy < bottom; ++sy) {
    const int32_t ty = y + sy - part.Top;
    if (ty < 0 || ty >= s->Height()) continue;
    uint16_t* row = lock.Bits + static_cast<size_t>(ty) * static_cast<size_t>(lock.Pitch / 2);
    for (int32_t sx = std::max(part.Left, 0); sx < right; ++sx) {
      const int32_t tx = x + sx - part.Left;
      const uint16_t p = pic.FPixels[static_cast<size_t>(sy) * static_cast<size_t>(pic.FWidth) + sx];
      if (p != 0 && tx >= 0 && tx < s->Width()) row[tx] = p;
    }
  }
  s->Unlock();
}

void ShowItemPopup(uint16_t item, uint16_t value, int32_t x, int32_t y) {
  if (qel_ItemInfoPopup) qel_ItemInfoPopup->ShowItemInfo(item, value, 0, x, y, -1);
}

void HideItemPopup() {
  if (qel_ItemInfoPopup) qel_ItemInfoPopup->HideItemInfo();
}

}  // namespace

bool IsRoastable(uint16_t item) {
  return (item >= 44051 && item <= 44067) || (item >= 44252 && item <= 44269) || item == 44212 ||
         item == 44270 || item == 44354 || item == 44355;
}

// The roasting request, also made by a shortcut slot dropped on a campfire.
void TMorv_ItemNpcManager::SendRoast(int32_t campfireId, uint16_t item, uint16_t value, uint8_t grade) {
  if (!IsRoastable(item)) return TellPlayerUtf8("此物品不能烤");
  if (qel_MsgSender)
    qel_MsgSender->SendCode152(20, LittleEndian(static_cast<uint32_t>(campfireId), 4) +
                                       LittleEndian(item, 2) + LittleEndian(value, 2) +
                                       static_cast<char>(grade));
}

// ------------------------------------------------------------------ cells

TMorv_BarbeImage::TMorv_BarbeImage(TMorv_Barbecue* owner, int32_t column, int32_t row)
    : Tqel_Image(owner), FOwner(*owner), FColumn(column), FRow(row) {
  SetBounds(300 + 40 * column, 130 + 40 * row, 36, 36);
  SetVisible(true);
  SetEnabled(true);
}

int32_t TMorv_BarbeImage::Entry() const {
  return (FOwner.ScrollPosition() + FRow) * 5 + FColumn;
}

bool TMorv_BarbeImage::ShowsIngredient() const {
  const int32_t e = Entry();
  if (e < 0 || e >= TMorv_Barbecue::kIngredients) return false;
  const TBarbeIngredient& i = FOwner.FIngredients[static_cast<size_t>(e)];
  return i.Item != 0 && i.Availability == 1 && (i.State & 0x7F) < 16;
}

void TMorv_BarbeImage::Paint() {
  const bool shows = ShowsIngredient();
  SetDragDisabled(!shows);
  if (!shows) return;
  Picture = FOwner.FIngredients[static_cast<size_t>(Entry())].Item;
  Tqel_Image::Paint();
}

void TMorv_BarbeImage::PaintAndHitTest(Tqel_MenuHandler& handler) {
  Tqel_Image::PaintAndHitTest(handler);
  if (FHover && !FPopupShown && ShowsIngredient() && qel_NowTime - FHoverStart > kPopupDelayMs) {
    const TBarbeIngredient& i = FOwner.FIngredients[static_cast<size_t>(Entry())];
    const TPoint o = ParentOrigin();
    ShowItemPopup(i.Item, i.Value, o.X + Left, o.Y + Top);
    FPopupShown = true;
  }
}

void TMorv_BarbeImage::MouseEnter() {
  Tqel_Image::MouseEnter();
  FHover = true;
  FPopupShown = false;
  FHoverStart = qel_NowTime;
}

void TMorv_BarbeImage::MouseLeave() {
  Tqel_Image::MouseLeave();
  FHover = false;
  if (FPopupShown) HideItemPopup();
  FPopupShown = false;
}

void TMorv_BarbeImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseDown(shift, x, y);
  FHover = false;
}

void TMorv_BarbeImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseUp(shift, x, y);
  if (!ShowsIngredient()) return;
  const bool overGrill = FOwner.GrillCellAt(x, y) != -1;
  const bool overFire = x >= 241 && x < 347 && y >= 186 && y < 329;
  if (overGrill || overFire) FOwner.Roast(Entry());
}

// ----------------------------------------------------------------- window

TMorv_Barbecue::TMorv_Barbecue() {
  SetBounds(110, 50, 599, 422);
  Picture = UiPicIndex("merc02");
  FPanelPic = UiPicIndex("merc08");
  FScrollPic = UiPicIndex("itmscrl");
  FCellPic = UiPicIndex("itmcell");
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c) FCells[static_cast<size_t>(r * 5 + c)] = new TMorv_BarbeImage(this, c, r);
  FScrollBar = new TMorv_ScrollBar(this);
  FScrollBar->ItemHeight = 40;
  FScrollBar->SetBounds(501, 128, 26, 166);
  FScrollBar->SetUpButtonBounds(505, 128, 17, 17);
  FScrollBar->SetDownButtonBounds(505, 128 + 166 - 17, 17, 17);
  FScrollBar->SetUpButtonPic("scr001");
  FScrollBar->SetDownButtonPic("scr002");
  FScrollBar->SetThumbPic("scr003");
  FScrollBar->VisibleRows = 1;
  FScrollBar->SetItemCount(1);
  FCloseButton = GrowthButton(this, "cls002", 555, 28, 16, 16, [this] { Close(); });
  SetVisible(false);
}

TMorv_Barbecue::~TMorv_Barbecue() {
  // Freed with the game stage's windows: the next campfire click must not
  // find the window still counted as open.
  if (Morv_Barbecue1 == this) {
    Morv_Barbecue1 = nullptr;
    CommandPanel().Roasting = false;
  }
}

int32_t TMorv_Barbecue::ScrollPosition() const {
  return FScrollBar ? std::clamp(FScrollBar->Position, 0, FMaxRow) : 0;
}

void TMorv_Barbecue::Open(const std::string& body) {
  SetRoastedList(body);
  TCommandPanelState& panel = CommandPanel();
  FCampfireId = panel.RememberedCampfire;
  FCampfireSlot = Morv_ItemNpcManager1
                      ? Morv_ItemNpcManager1->IndexOf(static_cast<uint32_t>(FCampfireId), kItemNpcCampfire)
                      : -1;
  panel.RememberedCampfire = 0;
  panel.Roasting = true;
  FillIngredients();
  UpdateScroll();
  ShowLifeWindowModal(this);
}

void TMorv_Barbecue::Close() {
  CommandPanel().Roasting = false;
  if (qel_MsgSender) qel_MsgSender->SendCode152(19);
  FRoasted.clear();
  FRoastedNames.clear();
  HideItemPopup();
  ReleaseLifeWindow(this, Morv_Barbecue1);
}

void TMorv_Barbecue::SetRoastedList(const std::string& body) {
  FRoasted.clear();
  FRoastedNames.clear();
  // Only ten grill cells exist: a longer list keeps its first ten.
  for (size_t at = 0; at + 2 <= body.size() && FRoasted.size() < kGrillCells; at += 2) {
    const auto item = static_cast<uint16_t>(static_cast<uint8_t>(body[at]) |
                                            static_cast<uint8_t>(body[at + 1]) << 8);
    FRoasted.push_back(item);
    FRoastedNames.push_back(GetItemRecord(item).Name.Text());
  }
}

void TMorv_Barbecue::AddRoasted(uint16_t item) {
  if (FRoasted.size() < kGrillCells) {
    FRoasted.push_back(item);
    FRoastedNames.push_back(GetItemRecord(item).Name.Text());
  }
  FillIngredients();
}

void TMorv_Barbecue::RemoveRoasted(uint16_t item) {
  const auto it = std::find(FRoasted.begin(), FRoasted.end(), item);
  if (it == FRoasted.end()) return;
  const auto at = it - FRoasted.begin();
  FRoasted.erase(it);
  FRoastedNames.erase(FRoastedNames.begin() + at);
  if (FHoverRoasted >= static_cast<int32_t>(FRoasted.size())) FHoverRoasted = -1;
}

void TMorv_Barbecue::FillIngredients() {
  FIngredients.fill(TBarbeIngredient{});
  FIngredientCount = 0;
  if (!qel_Role1) return;
  const int32_t length = qel_Role1->FBagLength[4];
  for (int32_t i = 0; i < length && FIngredientCount < kIngredients; ++i) {
    const BagEntry& b = qel_Role1->Bag(4)[i];
    if (b.ItemCode == 0 || !IsRoastable(b.ItemCode)) continue;
    TBarbeIngredient& e = FIngredients[static_cast<size_t>(FIngredientCount++)];
    e = {b.ItemCode, b.Value, b.Grade, b.State, static_cast<uint8_t>(b.State == 0 || b.State == 128 ? 1 : 3)};
  }
}

void TMorv_Barbecue::UpdateScroll() {
  const int32_t rows = (FIngredientCount + 4) / 5;
  FMaxRow = std::max(rows - 1, 0);
  FScrollBar->VisibleRows = 1;
  FScrollBar->SetItemCount(FMaxRow + 1);
  FScrollBar->Position = std::clamp(FScrollPos, 0, FMaxRow);
  FScrollBar->SyncThumb();
}

void TMorv_Barbecue::Roast(int32_t entry) {
  if (FRoasted.size() >= kGrillCells || entry < 0 || entry >= kIngredients) return;
  TBarbeIngredient& e = FIngredients[static_cast<size_t>(entry)];
  e.Availability = 2;
  TMorv_ItemNpcManager::SendRoast(FCampfireId, e.Item, e.Value, e.Grade);
}

int32_t TMorv_Barbecue::GrillCellAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < kGrillCells; ++i) {
    const int32_t cx = Left + kGrillAt[static_cast<size_t>(i)][0], cy = Top + kGrillAt[static_cast<size_t>(i)][1];
    if (x >= cx && x < cx + kCellSize && y >= cy && y < cy + kCellSize) return i + 1;
  }
  return -1;
}

void TMorv_Barbecue::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  const int32_t cell = GrillCellAt(x, y);
  const int32_t hit = cell - 1;
  if (hit < 0 || hit >= static_cast<int32_t>(FRoasted.size())) return Tqel_Form::MouseDown(shift, x, y);
  FSelected = hit;
  FHoverRoasted = -1;
  const uint16_t item = FRoasted[static_cast<size_t>(hit)];
  const ItemRecord& r = GetItemRecord(item);
  if (qel_Role1 && qel_Role1->GetMaxLoad() < qel_Role1->GetCarriedWeight() + r.Weight)
    return TellPlayerUtf8("负重不足");
  if (Tqel_Role::BagOfKind(r.Kind) == 3 && qel_MsgSender)
    qel_MsgSender->SendCode152(21, LittleEndian(static_cast<uint32_t>(FCampfireId), 4) + LittleEndian(item, 2));
}

void TMorv_Barbecue::DrawCampfire() {
  const TMorv_ItemNpc* fire =
      Morv_ItemNpcManager1 && FCampfireSlot >= 0 ? Morv_ItemNpcManager1->GetItemNpc(FCampfireSlot) : nullptr;
  if (!fire) return;
  static const char* const kFires[3] = {"bfire", "mfire", "sfire"};
  static const char* const kFoods[5] = {"gempty", "gother", "gfish", "gchick", "gpig"};
  if (fire->FState != 255 && fire->FState <= 2)
    if (const Tqel_Mem8bit* pic = Morv_ItemNpcManager1->Picture(kFires[fire->FState]))
      CopyOpaquePixels(*pic, fire->FSrcRect, 250, fire->FState == 0 ? 210 : 258);
  if (fire->FKind != 255 && fire->FKind >= 1 && fire->FKind <= 5)
    if (const Tqel_Mem8bit* pic = Morv_ItemNpcManager1->Picture(kFoods[fire->FKind - 1]))
      CopyOpaquePixels(*pic, fire->FSrcRect2, 230, 180);
}

void TMorv_Barbecue::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawCampfire();
  DrawUiPicRect(FPanelPic, Left + 297, Top + 127, plat::Rect(188, 32, 392, 200), true);
  DrawUiPic(FScrollPic, Left + 500, Top + 127, true);
  for (const auto& at : kGrillAt) DrawUiPic(FCellPic, Left + at[0], Top + at[1], true);
}

void TMorv_Barbecue::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  for (size_t i = 0; i < FRoasted.size(); ++i)
    if (qel_ItemPicDB && qel_BackSurface)
      qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, Left + kGrillAt[i][0] + 3, Top + kGrillAt[i][1] + 3,
                                  FRoasted[i], true);
  const int32_t under = GrillCellAt(handler.MouseX, handler.MouseY) - 1;
  if (under >= 0 && under < static_cast<int32_t>(FRoasted.size())) {
    if (under != FHoverRoasted) {
      ShowItemPopup(FRoasted[static_cast<size_t>(under)], 0, Left + kGrillAt[static_cast<size_t>(under)][0] - 10,
                    Top + kGrillAt[static_cast<size_t>(under)][1] - 144);
      FHoverRoasted = under;
    }
  } else if (handler.Popup) {
    // Whatever pop-up shows (a clicked roasting item's stays up after the
    // click has cleared FHoverRoasted) closes once the mouse leaves the
    // ingredients, whose cells close their own.
    const bool inGrid = handler.MouseX >= Left + 297 && handler.MouseX < Left + 501 &&
                        handler.MouseY >= Top + 127 && handler.MouseY < Top + 295;
    if (!inGrid) {
      FHoverRoasted = -1;
      HideItemPopup();
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void HandleRoasting184(uint8_t sub, const std::string& rest) {
  const auto word = [&rest] {
    if (rest.size() < 2) throw ERangeError("roasting body: item cut short");
    return static_cast<uint16_t>(static_cast<uint8_t>(rest[0]) | static_cast<uint8_t>(rest[1]) << 8);
  };
  switch (sub) {
    case 26:
      if (Morv_Barbecue1) return Morv_Barbecue1->SetRoastedList(rest);
      Morv_Barbecue1 = new TMorv_Barbecue();
      if (qel_MenuHandler) qel_MenuHandler->AddWindow(Morv_Barbecue1);
      Morv_Barbecue1->Open(rest);
      break;
    case 27:
      if (Morv_Barbecue1) Morv_Barbecue1->AddRoasted(word());
      break;
    case 28:
      if (Morv_Barbecue1) Morv_Barbecue1->RemoveRoasted(word());
      break;
    default:
      break;
  }
}
