// The auction house's windows: the four channels, the rank pop-up and the
// selection of the items to list.
#include <algorithm>
#include <utility>

#include "features/economy/amount_entry.h"
#include "features/economy/trade/auction.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/net_utils.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_info_form.h"
#include "world/role/item_transfer.h"
#include "world/role/role.h"

namespace {

constexpr int32_t kSellsColumns = 5, kSellsRows = 4, kSellsPitch = 40;
constexpr uint16_t kSellsWaistPouch = 40943;
constexpr int32_t kRankLeft = 113, kRankTop = 460, kRankRight = 257, kRankBottom = 476;

void SellsText(int32_t x, int32_t y, uint16_t colour, uint16_t back, int32_t wrap, int32_t line,
               const std::string& gbk, uint8_t style = 0) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x, y, style, colour, back, wrap, line, gbk, *qel_BackSurface, back == 0);
}

constexpr uint8_t kOutlined = 1;

Tqel_Button* SellsButton(Tqel_GrBasic* parent, int32_t x, int32_t y, int32_t w, int32_t h,
                         int32_t pic, TNotifyEvent onPress) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = pic;
  b->Enabled = true;
  b->Visible = true;
  b->OnPress = std::move(onPress);
  return b;
}

const char* const kChannelNumerals[kAuctionChannels] = {"一", "二", "三", "四"};

}  // namespace

// ------------------------------------------------------------------- slots

TLorn_SellsItemImage::TLorn_SellsItemImage(Tqel_GrBasic* owner, Kind kind, int32_t first,
                                           int32_t second)
    : TItemSlotImage(owner), FFirst(first), FSecond(second), FKind(kind) {
  Visible = true;
  SetDragDisabled(true);
}

bool TLorn_SellsItemImage::SlotItem(uint16_t& code, uint16_t& value, uint8_t& grade, int32_t& bag,
                                    int32_t& index) const {
  bag = 0;
  index = -1;
  if (FKind == kOffer) {
    const TLorn_SellsHandle* sells = qel_SellsHandle;
    if (!sells || FFirst < 0 || FFirst >= kAuctionChannels) return false;
    const AuctionLot& lot = sells->FOffers[static_cast<size_t>(FFirst)];
    code = static_cast<uint16_t>(lot.Code), value = static_cast<uint16_t>(lot.Value),
    grade = lot.Grade;
    return code != 0;
  }
  if (FKind == kPick) {
    const TLorn_SellsHandle* sells = qel_SellsHandle;
    if (!sells) return false;
    const AuctionPick& p = sells->FPicks[static_cast<size_t>(FSecond)][static_cast<size_t>(FFirst)];
    code = static_cast<uint16_t>(p.Code), value = static_cast<uint16_t>(p.Value), grade = p.Grade;
    return code != 0;
  }
  const auto* form = dynamic_cast<const TLorn_SellsSelectObjForm*>(Parent);
  if (!form || !qel_Role1) return false;
  bag = form->CurrentTab();
  index = (form->ScrollOf(bag) + FSecond) * kSellsColumns + FFirst;
  if (index < 0 || index >= kBagSize || !TLorn_SellsHandle::IsBagSlotShown(bag, index))
    return false;
  const BagEntry& e = qel_Role1->Bag(bag)[index];
  code = e.ItemCode, value = e.Value, grade = e.Grade;
  return true;
}

void TLorn_SellsItemImage::Paint() {
  if (Dragging) return;
  SetDragDisabled(true);
  Enabled = false;
  Picture = 0;
  uint16_t code = 0, value = 0;
  uint8_t grade = 0;
  int32_t bag = 0, index = 0;
  if (!SlotItem(code, value, grade, bag, index)) return;
  const TRect at = ScreenRect();
  if (qel_ItemPicDB && qel_BackSurface)
    qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, at.Left, at.Top, code, true);
  Enabled = true;
  SetDragDisabled(false);
  Picture = code;
  ShowInfoAfterRest(code, value, grade, at.Left, at.Top);
}

void TLorn_SellsItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseDown(shift, x, y);
  FHovering = 0;
}

void TLorn_SellsItemImage::RightMouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::RightMouseDown(shift, x, y);
  FHovering = 0;
  uint16_t code = 0, value = 0;
  uint8_t grade = 0;
  int32_t bag = 0, index = 0;
  if (Enabled && Parent && FOnRightClick && SlotItem(code, value, grade, bag, index))
    FOnRightClick(bag, index);
}

// ----------------------------------------------------------- the rank pop-up

TMorv_MySellPop::TMorv_MySellPop() {
  SetBounds(327, 253, 250, 180);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  BackgroundPic = UiPicIndex("add012");
  FTrackPic = UiPicIndex("cwugon21");
}

void TMorv_MySellPop::BuildScrollControls() {
  TMorv_PopForm::BuildScrollControls();
  BackgroundPic = UiPicIndex("add012");
  // The arrows and the thumb run down the track picture at the right edge.
  UpButton->SetBounds(Width - 23, 10, 15, 15);
  UpButton->Picture = UiPicIndex("cwugon22");
  DownButton->SetBounds(Width - 23, Height - 21, 15, 15);
  DownButton->Picture = UiPicIndex("cwugon23");
  Thumb->SetBounds(Width - 22, 27, 13, 13);
  Thumb->Picture = UiPicIndex("cwugon24");
  Thumb->SetMinPos(27);
  Thumb->SetMaxPos(Height - 36);
  SelectedRow = -1;
}

void TMorv_MySellPop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  DrawUiPicRect(BackgroundPic, Left, Top, plat::TRect{0, 0, 180, 180}, true);
  DrawUiPicRect(BackgroundPic, Left + 180, Top, plat::TRect{130, 0, 200, 180}, true);
  DrawUiPicRect(FTrackPic, Left + Width - 23, Top + 27, plat::TRect{0, 0, 15, Height - 60}, true);
  DrawUiPicRect(FTrackPic, Left + Width - 23, Top + Height - 33, plat::TRect{0, 190, 15, 200},
                true);
  const TLorn_SellsMainForm* main = qel_SellsMainForm;
  if (main) {
    const int32_t rows = std::max<int32_t>(VisibleRows, 7);
    for (int32_t i = 0; i < rows; ++i) {
      const int32_t line = i + TopIndex;
      if (line < 0 || line >= static_cast<int32_t>(main->FCombined.size())) break;
      const bool header = std::find(main->FHeaderLines.begin(), main->FHeaderLines.end(), line) !=
                          main->FHeaderLines.end();
      SellsText(Left + 12, Top + i * 20 + 26, header ? 0x07FF : 0xFFFF, 0, 200, 15,
                main->FCombined[static_cast<size_t>(line)]);
    }
  }
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  TMorv_PopForm::PaintAndHitTest(handler);
}

void TMorv_MySellPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t i = 0; i < 8; ++i)
    if (x >= Left + 20 && x < Left + 132 && y >= Top + i * 20 + 10 && y < Top + i * 20 + 26) {
      SelectedRow = i + TopIndex;
      return;
    }
}

// ------------------------------------------------------------ the main window

TLorn_SellsMainForm::TLorn_SellsMainForm() {
  SetBounds(0, 0, 800, 548);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  Picture = ScriptPicIndex("Frm008", "Frm008s");
  FClose = new Tqel_CloseButton(this);
  FClose->SetBounds(760, 17, 16, 20);
  FClose->Picture = UiPicIndex("cls002");
  FClose->Enabled = true;
  FClose->Visible = true;
  FClose->FLeavesWindowOpen = true;
  FClose->OnPress = [] { CloseAuction(); };
  const int32_t bidX[kAuctionChannels] = {116, 283, 449, 616};
  const int32_t listX[kAuctionChannels] = {193, 361, 526, 694};
  for (int32_t c = 0; c < kAuctionChannels; ++c) {
    FBidButtons[static_cast<size_t>(c)] =
        SellsButton(this, bidX[c], 422, 60, 24, ScriptPicIndex("saf003", "saf003s"), [c] {
          if (qel_SellsHandle) qel_SellsHandle->AskBid(c);
        });
    FListButtons[static_cast<size_t>(c)] =
        SellsButton(this, listX[c], 422, 60, 24, ScriptPicIndex("saf004", "saf004s"),
                    [this, c] { ListClicked(c); });
  }
  FRankPop = new TMorv_MySellPop();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(FRankPop);
  FRankPop->BuildScrollControls();
}

TLorn_SellsMainForm::~TLorn_SellsMainForm() {
  if (FRankPop) {
    FreeWindowNow(FRankPop);
  }
  if (qel_SellsMainForm == this) qel_SellsMainForm = nullptr;
}

void TLorn_SellsMainForm::ShowWindow() {
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetModal(true, this);
  qel_MenuHandler->SetFocus(this);
}

void TLorn_SellsMainForm::ListClicked(int32_t channel) {
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, nullptr);
  if (!qel_SellsSelectForm) {
    qel_SellsSelectForm = new TLorn_SellsSelectObjForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_SellsSelectForm);
  }
  if (qel_SellsHandle) qel_SellsHandle->OpenSelection(channel);
}

bool TLorn_SellsMainForm::RankQueryHot(int32_t x, int32_t y) const {
  return x >= kRankLeft && x < kRankRight && y >= kRankTop && y < kRankBottom;
}

void TLorn_SellsMainForm::DrawLots() {
  const TLorn_SellsHandle* sells = qel_SellsHandle;
  if (!sells) return;
  for (int32_t c = 0; c < kAuctionChannels; ++c) {
    const AuctionLot& lot = sells->FOffers[static_cast<size_t>(c)];
    SellsText(c * 167 + 113, 162, 0xFFFF, 0, 182, 20, lot.Name, kOutlined);
    SellsText(c * 168 + 132, 187, 0x001F, 0, 150, 20, std::to_string(lot.Flag));
    SellsText(c * 170 + 123, 213, 0xFFFF, 0, 150, 20, lot.PlayerName);
    SellsText(c * 165 + 150, 238, 0xF800, 0, 150, 20, std::to_string(lot.Counter));
    const std::string price = std::to_string(lot.Price);
    SellsText(c * 167 + 108 + 150 - 8 * static_cast<int32_t>(price.size()), 262, 0xFFE0, 0, 150, 20,
              price);
    for (size_t k = 0; k < lot.More.size(); ++k)
      SellsText(c * 167 + 113, 287 + static_cast<int32_t>(k) * 25, 0xFFFF, 0, 182, 20,
                lot.More[k].Name);
  }
}

void TLorn_SellsMainForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  SellsText(kRankLeft, kRankTop, 0xFFE0, 0, 182, 20, plat::Utf8ToGbk("查询自拍物品的顺位"));
}

void TLorn_SellsMainForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawLots();
  if (RankQueryHot(handler.MouseX, handler.MouseY))
    SellsText(kRankLeft, kRankTop, 0xF800, 0x07E0, 250, 20, plat::Utf8ToGbk("查询自拍物品的顺位"));
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
  if (TLorn_SellsHandle* sells = qel_SellsHandle)
    for (TLorn_SellsItemImage* icon : sells->FOfferIcons)
      if (icon && sells->FOffers[static_cast<size_t>(icon->FFirst)].Code != 0)
        icon->PaintAndHitTest(handler);
}

void TLorn_SellsMainForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!RankQueryHot(x, y)) return;
  if (FRankQueried && qel_NowTime - FLastRankQuery <= kAuctionRankQueryMs) return;
  if (qel_MsgSender) qel_MsgSender->SendCode148(19);
  FLastRankQuery = qel_NowTime;
  FRankQueried = true;
}

int32_t TLorn_SellsMainForm::FindLotSubItem(int32_t channel, const std::string& name) const {
  const TLorn_SellsHandle* sells = qel_SellsHandle;
  if (!sells || channel < 1 || channel > kAuctionChannels) return 0;
  const AuctionLot& lot = sells->FOffers[static_cast<size_t>(channel - 1)];
  int32_t found = 0, matches = 0;
  for (int32_t k = 0; k < 5; ++k)
    if (!lot.More[static_cast<size_t>(k)].Name.empty() &&
        lot.More[static_cast<size_t>(k)].Name == name) {
      found = k;
      ++matches;
    }
  return matches == 1 ? found : 0;
}

namespace {

std::string RankName(const std::string& line) {
  std::string name = line.substr(0, std::min<size_t>(22, line.size()));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(name.begin());
  return name;
}

int32_t RankOf(const std::string& line) {
  if (line.size() < 23) return 0;
  return StrToIntOrZero(line.substr(22, 3));
}

}  // namespace

void TLorn_SellsMainForm::UpdateRanks(int32_t channel, const std::string* name) {
  if (channel < 1 || channel > kAuctionChannels) return;
  const auto k = static_cast<size_t>(channel - 1);
  if (FHeaderLines[k] == -1) return;
  std::vector<std::string>& lines = FRankLists[k];
  if (name) {
    for (std::string& line : lines) {
      if (RankName(line) != *name) continue;
      if (RankOf(line) != 0) {
        line = AuctionRankLine(RankName(line), 1);
        BuildRankList();
        if (FRankPop) FRankPop->SetItemCount(static_cast<int32_t>(FCombined.size()));
      }
      return;
    }
    return;
  }
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    const int32_t r = RankOf(line);
    int32_t rank = r - 1;
    if (r >= 2 && r <= 6)
      if (const int32_t at = FindLotSubItem(channel, RankName(line)); at != 0) rank = at;
    if (rank >= 0) kept.push_back(AuctionRankLine(RankName(line), rank));
  }
  const bool had = !lines.empty();
  lines = std::move(kept);
  if (had) {
    BuildRankList();
    if (FRankPop) FRankPop->SetItemCount(static_cast<int32_t>(FCombined.size()));
  }
}

void TLorn_SellsMainForm::BuildRankList() {
  FCombined.clear();
  FHeaderLines.fill(-1);
  for (size_t k = 0; k < FRankLists.size(); ++k) {
    if (FRankLists[k].empty()) continue;
    FHeaderLines[k] = static_cast<int16_t>(FCombined.size());
    char header[64];
    const std::string title =
        plat::Utf8ToGbk("第") + plat::Utf8ToGbk(kChannelNumerals[k]) + plat::Utf8ToGbk("频道");
    std::snprintf(header, sizeof header, "%-21s", title.c_str());
    FCombined.push_back(std::string(header) + plat::Utf8ToGbk("顺位"));
    for (const std::string& line : FRankLists[k]) FCombined.push_back(line);
  }
}

void TLorn_SellsMainForm::ShowRankList() {
  BuildRankList();
  if (!FRankPop) return;
  FRankPop->SetItemCount(static_cast<int32_t>(FCombined.size()));
  FRankPop->ShowAt(270, 410);
}

void TLorn_SellsMainForm::LoadRanks(const std::vector<std::array<int32_t, 3>>& records) {
  for (auto& list : FRankLists) list.clear();
  FCombined.clear();
  for (const auto& [channel, code, rank] : records) {
    const auto c = static_cast<uint16_t>(code);
    const std::string name = GetItemIndex(c) == 0 ? std::string() : GetItemRecord(c).Name.Text();
    FRankLists[static_cast<size_t>(channel - 1)].push_back(AuctionRankLine(name, rank));
  }
  ShowRankList();
}

// ------------------------------------------------------- the selection window

TLorn_SellsSelectObjForm::TLorn_SellsSelectObjForm() {
  SetBounds(100, 30, 549, 435);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  Picture = UiPicIndex("ivt001");
  ClickTag = 1;
  FClose = new Tqel_CloseButton(this);
  FClose->SetBounds(484, 38, 16, 20);
  FClose->Picture = UiPicIndex("cls002");
  FClose->Enabled = true;
  FClose->Visible = true;
  FClose->OnPress = [this] { CloseClicked(); };
  FAuction =
      SellsButton(this, 333, 342, 56, 30, UiPicIndex("saf001"), [this] { AuctionClicked(); });
  FClear = SellsButton(this, 405, 342, 56, 30, UiPicIndex("saf002"), [this] { ClearClicked(); });
  for (int32_t n = 1; n <= 4; ++n) {
    auto* tab = new Tqel_TabButton(this);
    tab->SetBounds(n * 50 + 16, 187, 56, 20);
    tab->Picture = ScriptPicIndex("tab00" + std::to_string(n), "tab00" + std::to_string(n) + "s");
    tab->ClickTag = n;
    tab->Enabled = true;
    tab->Visible = true;
    tab->OnPress = [this] { TabClicked(); };
    tab->SetDown(n == 1);
    FTabs[static_cast<size_t>(n - 1)] = tab;
  }
  for (int32_t r = 0; r < kSellsRows; ++r)
    for (int32_t c = 0; c < kSellsColumns; ++c) {
      auto* slot = new TLorn_SellsItemImage(this, TLorn_SellsItemImage::kBagSlot, c, r);
      slot->SetBounds(c * kSellsPitch + 66, r * kSellsPitch + 210, 36, 36);
      slot->OnDrop = [this, slot](Tqel_Image*, Tqel_HoverTarget*) { SlotClicked(*slot); };
      slot->FOnRightClick = [this](int32_t bag, int32_t index) { AskPickCount(bag, index); };
      FBagSlots[static_cast<size_t>(r * kSellsColumns + c)] = slot;
    }
  for (int32_t k = 0; k < kAuctionPickColumns; ++k)
    for (int32_t l = 0; l < kAuctionPickRows; ++l) {
      // A pick slot's first index is its row, its second its column.
      auto* slot = new TLorn_SellsItemImage(this, TLorn_SellsItemImage::kPick, l, k);
      slot->SetBounds(k * kSellsPitch + 320, l * kSellsPitch + 80, 36, 36);
      slot->OnDrop = [this, slot](Tqel_Image*, Tqel_HoverTarget*) { SlotClicked(*slot); };
      FPickSlots[static_cast<size_t>(k * kAuctionPickRows + l)] = slot;
    }
  FScrollBar = new Tqel_ScrollBar(this);
  SetUpListScrollBar(*FScrollBar, 269, 205, UiPicIndex("scr001"), UiPicIndex("scr002"),
                     UiPicIndex("scr003"));
  FScrollBar->TrackWidth = 10;
  FScrollBar->TrackLength = 110;
  FScrollBar->PageStep = kSellsRows;
  FScrollBar->Visible = true;
  FScrollBar->OnChange = [this] { Scrolled(); };
  SetScrollRanges();
}

void TLorn_SellsSelectObjForm::AuctionClicked() {
  AskAmount(plat::Utf8ToGbk("请输入拍卖金额"), [](bool ok, int32_t price) {
    if (qel_SellsHandle) qel_SellsHandle->PriceEntered(ok, price);
    if (qel_SellsMainForm) qel_SellsMainForm->ShowWindow();
  });
  SetVisible(false);
}

void TLorn_SellsSelectObjForm::ClearClicked() {
  if (qel_SellsHandle) qel_SellsHandle->CancelPicks();
}

void TLorn_SellsSelectObjForm::CloseClicked() {
  if (qel_SellsMainForm) qel_SellsMainForm->ShowWindow();
  if (qel_SellsHandle) qel_SellsHandle->CancelPicks();
}

void TLorn_SellsSelectObjForm::SetScrollRanges() {
  for (int32_t b = 1; b <= 4; ++b) {
    const int32_t n = qel_Role1 ? qel_Role1->FBagLength[b] : 0;
    FScrollMax[static_cast<size_t>(b - 1)] =
        std::max(0, (n + kSellsColumns - 1) / kSellsColumns - 1);
    FScroll[static_cast<size_t>(b - 1)] =
        std::clamp(FScroll[static_cast<size_t>(b - 1)], 0, FScrollMax[static_cast<size_t>(b - 1)]);
  }
  const auto k = static_cast<size_t>(CurrentTab() - 1);
  FScrollBar->SetMax(FScrollMax[k]);
  FScrollBar->SetPosition(FScroll[k]);
}

void TLorn_SellsSelectObjForm::TabClicked() {
  for (int32_t n = 1; n <= 4; ++n) FTabs[static_cast<size_t>(n - 1)]->SetDown(n == CurrentTab());
  SetScrollRanges();
  const auto k = static_cast<size_t>(CurrentTab() - 1);
  FScrollBar->SetRange(0, FScrollMax[k], FScroll[k]);
}

void TLorn_SellsSelectObjForm::Scrolled() {
  const auto k = static_cast<size_t>(CurrentTab() - 1);
  FScroll[k] = std::clamp(FScrollBar->Position, 0, FScrollMax[k]);
}

void TLorn_SellsSelectObjForm::SlotClicked(TLorn_SellsItemImage& slot) {
  TLorn_SellsHandle* sells = qel_SellsHandle;
  if (!sells) return;
  if (slot.FKind == TLorn_SellsItemImage::kPick) {
    AuctionPick& p = sells->Pick(slot.FSecond, slot.FFirst);
    if (p.Code == 0) return;
    sells->FPicked = std::max(sells->FPicked - 1, 0);
    ClearItemReservation(static_cast<uint16_t>(p.Code), static_cast<uint16_t>(p.Value), p.Grade);
    p = {};
    return;
  }
  if (slot.FKind != TLorn_SellsItemImage::kBagSlot || sells->FPicked >= kAuctionMaxPicks) return;
  const int32_t bag = CurrentTab();
  PickEntry(bag, (ScrollOf(bag) + slot.FSecond) * kSellsColumns + slot.FFirst);
}

void TLorn_SellsSelectObjForm::PickEntry(int32_t bag, int32_t index) {
  TLorn_SellsHandle* sells = qel_SellsHandle;
  Tqel_Role* role = qel_Role1;
  if (!sells || !role || bag < 1 || bag > 4 || index < 0 || index >= role->FBagLength[bag] ||
      index >= kBagSize || !TLorn_SellsHandle::IsBagSlotShown(bag, index))
    return;
  BagEntry& e = role->Bag(bag)[index];
  const auto pouch = [&] {
    if (e.ItemCode != kSellsWaistPouch || !role->IsWaistPouchUsed()) return true;
    TellPlayerUtf8("请先卸下霹雳腰包上的东西");
    return false;
  };
  const auto transfer = [&] {
    if (IsItemTransferable(e.ItemCode, TTransferMode::Trade)) return true;
    TellPlayerUtf8("此物品不可拍卖");
    return false;
  };
  const auto record = [&] { return GetItemRecord(e.ItemCode).Price >= 0; };
  const auto batch = [&] {
    if (sells->IsSameBatch(e.ItemCode, e.Value, e.Grade)) return true;
    TellPlayerUtf8("同一批之拍卖物品必须完全相同");
    return false;
  };
  const auto activated = [&] { return !RejectActivatedItem(e.ItemCode, e.Value, e.Grade); };
  bool ok = false;
  if (bag == 3)
    ok = pouch() && transfer() && activated() && batch();
  else if (bag == 4)
    ok = transfer() && activated() && record() && batch();
  else
    ok = transfer() && record() && batch() && activated();
  if (!ok) return;
  AddPick(e.ItemCode, e.Value, e.State, e.Grade);
  e.State = kStateOffered;
}

void TLorn_SellsSelectObjForm::AddPick(uint16_t code, uint16_t value, uint8_t, uint8_t grade) {
  TLorn_SellsHandle* sells = qel_SellsHandle;
  if (!sells || sells->FPicked >= kAuctionMaxPicks) return;
  for (int32_t k = 0; k < kAuctionPickColumns; ++k)
    for (int32_t l = 0; l < kAuctionPickRows; ++l) {
      AuctionPick& p = sells->Pick(k, l);
      if (p.Code != 0) continue;
      p.Code = static_cast<int16_t>(code);
      p.Value = static_cast<int16_t>(value);
      p.Grade = grade;
      ++sells->FPicked;
      return;
    }
}

int32_t TLorn_SellsSelectObjForm::CollectMatchingEntries(int32_t bag) {
  FMatching.clear();
  const Tqel_Role* role = qel_Role1;
  if (!role || bag < 1 || bag > 4) return 0;
  const BagEntry* entries = role->Bag(bag);
  for (int32_t i = 0; i < role->FBagLength[bag] && i < kBagSize; ++i) {
    const BagEntry& e = entries[i];
    const uint8_t state = e.State & 0x7F;
    if (e.ItemCode != FAskedCode || e.Value != static_cast<uint16_t>(FAskedValue) ||
        e.Grade != FAskedGrade || state == kStateOffered || state == kStateInShortcut)
      continue;
    FMatching.push_back(i);
    if (FMatching.size() >= static_cast<size_t>(kAuctionMaxPicks)) break;
  }
  return static_cast<int32_t>(FMatching.size());
}

void TLorn_SellsSelectObjForm::AskPickCount(int32_t bag, int32_t index) {
  const Tqel_Role* role = qel_Role1;
  TLorn_SellsHandle* sells = qel_SellsHandle;
  if (!role || !sells || bag < 1 || bag > 4 || index < 0 || index >= kBagSize) return;
  const BagEntry& e = role->Bag(bag)[index];
  FAskedCode = e.ItemCode;
  FAskedValue = static_cast<int16_t>(e.Value);
  FAskedGrade = e.Grade;
  FAskedBag = static_cast<uint8_t>(bag);
  if (bag == 3 && e.ItemCode == kSellsWaistPouch && role->IsWaistPouchUsed())
    return TellPlayerUtf8("请先卸下霹雳腰包上的东西");
  if (!IsItemTransferable(e.ItemCode, TTransferMode::Trade)) return TellPlayerUtf8("此物品不可拍卖");
  int32_t picked = 0;
  for (const auto& column : sells->FPicks)
    for (const AuctionPick& p : column)
      if (p.Code != 0) ++picked;
  int32_t n = CollectMatchingEntries(bag);
  if (picked >= kAuctionMaxPicks) return;
  n = std::min(n, kAuctionMaxPicks - picked);
  FOfferedCount = static_cast<uint8_t>(n);
  const std::string name =
      GetItemIndex(e.ItemCode) == 0 ? std::string() : GetItemRecord(e.ItemCode).Name.Text();
  AskAmount(plat::Utf8ToGbk("请输入要拍卖") + name + plat::Utf8ToGbk("的数量") + "(1.." +
                std::to_string(n) + ")",
            [](bool ok, int32_t count) {
              if (qel_SellsSelectForm) qel_SellsSelectForm->PickCountEntered(ok, count);
            });
}

void TLorn_SellsSelectObjForm::PickCountEntered(bool ok, int32_t count) {
  if (!ok) return;
  count = std::min<int32_t>(count, FOfferedCount);
  if (count <= 0) return;
  const std::vector<int32_t> entries = FMatching;
  for (int32_t k = 0; k < count && k < static_cast<int32_t>(entries.size()); ++k)
    PickEntry(FAskedBag, entries[static_cast<size_t>(k)]);
}

void TLorn_SellsSelectObjForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void TLorn_SellsSelectObjForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  // The other tabs from the last to the first, then the current one, so that
  // it lies on top of both its neighbours.
  for (int32_t n = 4; n >= 1; --n)
    if (n != CurrentTab()) FTabs[static_cast<size_t>(n - 1)]->PaintAndHitTest(handler);
  FTabs[static_cast<size_t>(CurrentTab() - 1)]->PaintAndHitTest(handler);
  for (TLorn_SellsItemImage* slot : FBagSlots) slot->PaintAndHitTest(handler);
  for (TLorn_SellsItemImage* slot : FPickSlots) slot->PaintAndHitTest(handler);
  for (Tqel_GrBasic* rest : {static_cast<Tqel_GrBasic*>(FScrollBar),
                             static_cast<Tqel_GrBasic*>(FAuction),
                             static_cast<Tqel_GrBasic*>(FClear),
                             static_cast<Tqel_GrBasic*>(FClose)})
    rest->PaintAndHitTest(handler);
}
