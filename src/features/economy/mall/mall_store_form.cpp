#include "features/economy/mall/mall_store_form.h"

#include <algorithm>

#include "foundation/files/program_logs.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/game_calendar.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/hobb_select_form.h"
#include "gui/kits/kit_hobb_controls.h"
#include "gui/kits/kit_hobb_scroll.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/info_form_parts.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

THobb_store* qel_MallStore = nullptr;

namespace {

constexpr uint16_t kMallWhite = 0xFFFF, kMallPriceColour = 0xFFE0, kMallPageColour = 0xA815;
constexpr uint16_t kMallCouponItem = 63068;
constexpr uint16_t kMallBadgeItemBase = 62960;
constexpr int32_t kMallCartColumns = 5;
constexpr int32_t kMallMaxQuantity = 50;
constexpr char kMallOrderSub = 0x33;
// The notice to the server that the mall was opened: "1w".
const std::string kMallOpenedNotice = {0x31, 0x77};

std::string MallGbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

// The member titles that the mall's items 62961..62968 give, and their
// colours; the highest title held is shown.
struct TMallBadge {
  const char* Name;
  uint16_t Colour;
};
constexpr TMallBadge kMallBadges[8] = {
    {"黄金", 0xFE04}, {"白金", 0xC618},     {"翡翠", 0x07E0},     {"蓝宝", 0x07FF},
    {"红宝", 0xF800}, {"紫钻一星", 0xF81F}, {"紫钻二星", 0xF81F}, {"紫钻三星", 0xF81F}};

void MallDraw(int32_t x, int32_t y, uint16_t colour, int32_t wrap, int32_t lineHeight,
          const std::string& text) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x, y, 0, colour, 0, wrap, lineHeight, text, *qel_BackSurface, true);
}

template <class T>
T* MallPlace(T* control, int32_t x, int32_t y, int32_t w, int32_t h, const std::string& picture) {
  control->SetBounds(x, y, w, h);
  if (!picture.empty()) control->Picture = UiPicIndex(picture);
  control->Visible = true;
  control->Enabled = true;
  return control;
}

void SendMallOrder(const std::string& order) {
  if (qel_MsgSender) qel_MsgSender->SendCode159(std::string(1, kMallOrderSub) + order);
}

}  // namespace

THobb_store::THobb_store() {
  SetBounds(0, 0, 800, 600);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  FBackground = UiPicIndex("HobbF001");
  FBulletinBack = UiPicIndex("HobbF002");
  FSideBack = UiPicIndex("HobbF003");
  FSmanPic = UiPicIndex("HobbSman");

  // Children paint from the last made to the first, so the buttons made
  // first win the mouse over the pictures below them.
  FCloseButton = MallPlace(new Tqel_Button(this), 771, 12, 16, 16, "cls002");
  FCloseButton->ClickTag = 9;
  FCloseButton->OnPress = [this] { Close(); };
  FBuyButton = MallPlace(new Tqel_Button(this), 22, 377, 102, 28, "HobbB001");
  FBuyButton->OnPress = [this] { Checkout(); };
  FClearButton = MallPlace(new Tqel_Button(this), 155, 377, 102, 28, "HobbB002");
  FClearButton->OnPress = [this] { ClearCart(); };
  for (int32_t i = 0; i < 5; ++i) {
    auto* tab = MallPlace(new THobb_TabButton(this), 309 + 93 * i, 78, 74, 23,
                      "HobbB00" + std::to_string(i + 3));
    tab->ClickTag = i;
    tab->OnTagPress = [this](int32_t t) { SelectTab(t); };
    FTabs[static_cast<size_t>(i)] = tab;
  }
  const auto arrow = [this](int32_t x, int32_t y, int32_t tag, const char* pic, auto onPress) {
    auto* b = MallPlace(new THobb_AddButton(this), x, y, 20, 18, pic);
    b->ClickTag = tag;
    b->OnTagPress = onPress;
    return b;
  };
  FSeriesLeft = arrow(313, 118, 1, "HobbB010L", [this](int32_t d) { SeriesPage(d); });
  FSeriesRight = arrow(733, 118, 2, "HobbB010R", [this](int32_t d) { SeriesPage(d); });
  FGoodsLeft = arrow(444, 539, 1, "HobbB010L", [this](int32_t d) { ItemPage(d); });
  FGoodsRight = arrow(494, 539, 2, "HobbB010R", [this](int32_t d) { ItemPage(d); });
  for (int32_t k = 0; k < 4; ++k) {
    auto* b = MallPlace(new THobb_StrBtn(this), 332 + 100 * k, 118, 100, 20, "");
    b->ButtonId = static_cast<uint8_t>(k + 1);
    b->OnPress = [this](uint8_t id) { SelectSeries(id); };
    FSeriesButtons[static_cast<size_t>(k)] = b;
  }
  for (int32_t j = 0; j < 10; ++j) {
    const int32_t col = j / 5, row = j % 5;
    auto* buy = MallPlace(new THobb_AddButton(this), 379 + 170 * col, 200 + 74 * row, 86, 18, "HobbB008");
    buy->ClickTag = j;
    buy->OnTagPress = [this](int32_t slot) { BuyClick(slot); };
    FBuyButtons[static_cast<size_t>(j)] = buy;
    FGoods[static_cast<size_t>(j)] =
        MallPlace(new THobb_ItemImage(this), 329 + 170 * col, 180 + 74 * row, 40, 40, "");
  }
  for (int32_t m = 0; m < kMallBulletinsPerPage; ++m) {
    auto* bar = new THobb_ShowBar(this, UiPicIndex("HobbF004"));
    bar->SetBounds(314, 159 + 48 * m, 331, 43);
    bar->BarId = static_cast<uint8_t>(m);
    bar->OnPress = [this](uint8_t id) { ShowBulletinBody(id); };
    FBulletinBars[static_cast<size_t>(m)] = bar;
  }
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t k = 0; k < kMallCartColumns; ++k) {
      auto* image = MallPlace(new THobb_ItemImage(this), 28 + 40 * k, 417 + 40 * r, 42, 42, "");
      image->ClickTag = kMallCartColumns * r + k + 1;
      image->OnPress = [this](int32_t tag) { RemoveCartLine(tag); };
      FCartImages[static_cast<size_t>(kMallCartColumns * r + k)] = image;
    }
  FCartScroll = new THobb_Scroll(this, 1);
  MallPlace(FCartScroll->UpButton, 232, 417, 20, 18, "HobbB009U");
  MallPlace(FCartScroll->DownButton, 232, 556, 20, 18, "HobbB009D");
  MallPlace(FCartScroll->Thumb, 228, 437, 24, 119, "Scr003");
  FCartScroll->Thumb->SetMinPos(440);
  FCartScroll->Thumb->SetMaxPos(532);
  FCartScroll->SetPageSize(kMallCartColumns);
  FCartScroll->OnChange = [this] { ShowCart(); };
  for (int32_t m = 0; m < 3; ++m)
    FFeatured[static_cast<size_t>(m)] =
        MallPlace(new THobb_ItemImage(this), 712, 215 + 50 * m, 40, 40, "");
}

THobb_store::~THobb_store() {
  delete FCartScroll;
  if (qel_MallStore == this) qel_MallStore = nullptr;
}

void THobb_store::BuildPages() {
  FBuilt = false;
  LoadBulletin(MallBulletinPath());
  FPages = BuildMallPages(MallBrackets, MallBulletins.size());
  FTabPage = 0;
  FBuilt = !FPages.empty();
}

void THobb_store::LoadBulletin(const std::string& fileName) {
  std::string text;
  if (!plat::ReadWholeFile(fileName, text)) return;
  MallBulletins = ParseMallBulletin(text);
}

void THobb_store::Open() {
  if (!FBuilt) return;
  if (qel_Commute) qel_Commute->Send(kMallOpenedNotice);
  Visible = true;
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(true, this);
    qel_MenuHandler->SetFocus(this);
  }
  Refresh();
}

void THobb_store::Refresh() {
  FCurrentPage = 1;  // forces the change to the bulletin page
  SelectTab(0);
  FCartScroll->SetMax(0);
  const Tqel_Role* role = qel_Role1;
  FInfoLines[0] = MallGbk("姓名:") + (role ? role->GetName() : std::string());
  FInfoLines[1] = MallGbk("游戏点数:");
  const char* names[7] = {"臂力", "胆识", "悟性", "福缘", "定力", "机敏", "根骨"};
  const uint8_t values[7] = {
      role ? role->FArmStrength : uint8_t{0},  role ? role->FCourage : uint8_t{0},
      role ? role->FComprehension : uint8_t{0}, role ? role->FLuck : uint8_t{0},
      role ? role->FComposure : uint8_t{0},    role ? role->FAgility : uint8_t{0},
      role ? role->FConstitution : uint8_t{0}};
  for (size_t i = 0; i < 7; ++i)
    FInfoLines[2 + i] = MallGbk(names[i]) + ":" + std::to_string(values[i]);
  FInfoLines[9] = MallGbk("(负重+购物重量)/负重Max:");
  FInfoLines[10] = "/";
  for (size_t m = 0; m < FeaturedMallItems.size(); ++m) {
    const uint16_t code = FeaturedMallItems[m];
    if (code == 0) continue;
    // A code the catalogue does not hold shows an empty cell.
    const TCataloguePlace at = FindCatalogueItem(code);
    if (!at.Found) {
      FFeatured[m]->SetItem(0, 0, 0, 0, 0);
      continue;
    }
    const MallItem& item = MallBrackets[at.Bracket].Series[at.Series].Items[at.Item];
    FFeatured[m]->SetItem(code, 0, 0, item.Price, GetItemRecord(code).StandardGrade);
  }
  FCachedWeight = role ? role->GetCarriedWeight() : 0;
  ClearCart();
}

void THobb_store::Close() {
  Visible = false;
  if (qel_MenuHandler && qel_MenuHandler->ModalWindow == this) qel_MenuHandler->SetModal(false, nullptr);
}

const THobb_Series* THobb_store::CurrentSeries() const {
  const int32_t bracket = FCurrentPage - 1;
  if (bracket < 0 || static_cast<size_t>(bracket) >= MallBrackets.size()) return nullptr;
  const auto& series = MallBrackets[static_cast<size_t>(bracket)].Series;
  if (FCurrentSeries < 1 || static_cast<size_t>(FCurrentSeries) > series.size()) return nullptr;
  return &series[static_cast<size_t>(FCurrentSeries - 1)];
}

int32_t THobb_store::GoodsPageMax() const {
  if (FCurrentPage < 0 || static_cast<size_t>(FCurrentPage) >= FPages.size()) return 0;
  const FHobb_Page& page = FPages[static_cast<size_t>(FCurrentPage)];
  if (FCurrentSeries < 0 || static_cast<size_t>(FCurrentSeries) >= page.Series.size()) return 0;
  return page.Series[static_cast<size_t>(FCurrentSeries)].GoodsPageMax;
}

void THobb_store::SelectTab(int32_t tab) {
  if (!FBuilt) tab = 0;
  const int32_t page = tab + 5 * FTabPage;
  if (page == FCurrentPage) return;
  const int32_t previous = FCurrentPage - 5 * FTabPage;
  // A tab without a page leaves everything as it was shown, the pressed
  // tab too.
  if (page < 0 || static_cast<size_t>(page) >= FPages.size()) {
    for (size_t i = 0; i < FTabs.size(); ++i) FTabs[i]->SetDown(static_cast<int32_t>(i) == previous);
    return;
  }
  FCurrentSeries = 1;
  FGoodsPage = 0;
  for (size_t i = 0; i < FTabs.size(); ++i) FTabs[i]->SetDown(static_cast<int32_t>(i) == tab);
  FCurrentPage = page;
  const bool bulletin = page == 0;
  for (size_t j = 0; j < FGoods.size(); ++j) {
    FGoods[j]->Visible = !bulletin;
    FBuyButtons[j]->Visible = !bulletin;
  }
  for (THobb_ShowBar* bar : FBulletinBars) bar->Active = bulletin;
  FSeriesPage = (FCurrentSeries - 1) / kMallSeriesPerPage;
  ShowSeriesButtons();
  SelectSeries(FCurrentSeries % kMallSeriesPerPage);
}

void THobb_store::ShowSeriesButtons() {
  const FHobb_Page* page = static_cast<size_t>(FCurrentPage) < FPages.size()
                               ? &FPages[static_cast<size_t>(FCurrentPage)]
                               : nullptr;
  const int32_t last = page ? page->SeriesPageMax : 0;
  FSeriesLeft->Visible = FSeriesPage != 0;
  FSeriesRight->Visible = FSeriesPage < last;
  const int32_t bracket = FCurrentPage - 1;
  for (int32_t k = 0; k < kMallSeriesPerPage; ++k) {
    THobb_StrBtn* b = FSeriesButtons[static_cast<size_t>(k)];
    const int32_t s = FSeriesPage * kMallSeriesPerPage + k;  // 0-based
    const bool shown = page && s < page->SeriesCount && bracket >= 0 &&
                       static_cast<size_t>(s) < MallBrackets[static_cast<size_t>(bracket)].Series.size();
    b->Active = shown;
    b->Visible = shown;
    b->SetText(shown ? MallBrackets[static_cast<size_t>(bracket)].Series[static_cast<size_t>(s)].Name
                     : std::string(),
               0, 0);
  }
  ShowGoods();
}

void THobb_store::SeriesPage(int32_t direction) {
  const int32_t last = static_cast<size_t>(FCurrentPage) < FPages.size()
                           ? FPages[static_cast<size_t>(FCurrentPage)].SeriesPageMax
                           : 0;
  FSeriesPage = std::clamp(FSeriesPage + (direction == 1 ? -1 : 1), 0, last);
  ShowSeriesButtons();
  SelectSeries(1);
}

void THobb_store::SelectSeries(int32_t button) {
  FGoodsPage = 0;
  for (size_t k = 0; k < FSeriesButtons.size(); ++k)
    FSeriesButtons[k]->Pressed = static_cast<int32_t>(k) + 1 == button;
  FCurrentSeries = button + kMallSeriesPerPage * FSeriesPage;
  ShowGoods();
}

void THobb_store::ItemPage(int32_t direction) {
  const int32_t page = std::clamp(FGoodsPage + (direction == 1 ? -1 : 1), 0, GoodsPageMax());
  if (page == FGoodsPage) return;
  FGoodsPage = page;
  ShowGoods();
}

void THobb_store::ShowGoods() {
  if (FCurrentPage == 0) {
    for (size_t m = 0; m < FBulletinBars.size(); ++m) {
      const size_t entry = m + static_cast<size_t>(kMallBulletinsPerPage * FGoodsPage);
      FBulletinBars[m]->SetText(entry < MallBulletins.size() ? MallBulletins[entry].Title
                                                             : std::string());
    }
    return;
  }
  const THobb_Series* series = CurrentSeries();
  for (size_t j = 0; j < FGoods.size(); ++j) {
    const size_t index = static_cast<size_t>(FGoodsPage * kMallGoodsPerPage) + j;
    // A bracket without such a series shows no goods rather than the last
    // bracket's.
    const MallItem* item = series && index < series->Items.size() ? &series->Items[index] : nullptr;
    if (!item || item->ItemNo == 0) {
      FGoods[j]->SetItem(0, 0, 0, 0, 0);
      FPriceTexts[j].clear();
      continue;
    }
    FGoods[j]->SetItem(item->ItemNo, 0, 0, item->Price, GetItemRecord(item->ItemNo).StandardGrade);
    FPriceTexts[j] = std::to_string(item->Price);
    FPriceOffsets[j] = (88 - 8 * static_cast<int32_t>(FPriceTexts[j].size())) / 2;
  }
}

void THobb_store::BuyClick(int32_t slot) {
  const THobb_Series* series = CurrentSeries();
  const int32_t index = FGoodsPage * kMallGoodsPerPage + slot;
  if (!series || index < 0 || static_cast<size_t>(index) >= series->Items.size()) return;
  const uint16_t code = series->Items[static_cast<size_t>(index)].ItemNo;
  if (code == 0) return;
  FPendingGoods = index;
  if (!qel_TextInputForm) return;
  std::string prompt = MallGbk("请输入要购买[") + GetItemRecord(code).Name.Text() +
                       MallGbk("]的数量，数量不能大于") + std::to_string(kMallMaxQuantity) + MallGbk("个");
  // The 50 is only told: the prompt caps nothing, so a larger number meets
  // the list's own limit and is refused as a whole.
  qel_TextInputForm->AskNumber(prompt, 0, [](bool ok, int32_t n) {
    THobb_store* mall = qel_MallStore;
    if (!mall) return;
    // The prompt took the modality; the mall takes it back.
    if (qel_MenuHandler && mall->Visible) qel_MenuHandler->SetModal(true, mall);
    mall->AddToCart(ok ? n : -1);
  });
}

void THobb_store::AddToCart(int32_t quantity) {
  const THobb_Series* series = CurrentSeries();
  const Tqel_Role* role = qel_Role1;
  if (!series || !role || FPendingGoods < 0 ||
      static_cast<size_t>(FPendingGoods) >= series->Items.size())
    return;
  const MallItem& item = series->Items[static_cast<size_t>(FPendingGoods)];
  const ItemRecord& record = GetItemRecord(item.ItemNo);
  TMallBuyLimits limits;
  limits.CarriedWeight = FCachedWeight;
  limits.MaxLoad = role->GetMaxLoad();
  // The protocol names no message or attribute code that sets the game
  // points, so they stay 0 and priced goods are refused here.
  limits.GamePoints = role->FMallPoints;
  switch (FCart.Add(item.ItemNo, item.Price, record.StandardGrade, record.Weight, item.Limited == 1,
                    quantity, limits)) {
    case TMallAddResult::Added:
      FCartScroll->SetMax(std::max(0, (FCart.Count - 1) / kMallCartColumns));
      ShowCart();
      return;
    case TMallAddResult::TooManyLines:
      return TellPlayer(MallGbk("超出商城可购买上限！"));
    case TMallAddResult::TooHeavy:
      return TellPlayer(MallGbk("超出负重"));
    case TMallAddResult::TooFewPoints:
      return TellPlayer(MallGbk("游戏点数不足"));
    case TMallAddResult::Limited:
      return TellPlayer(MallGbk("已达限购物品上限了！"));
    case TMallAddResult::Cancelled:
      return;
  }
}

void THobb_store::ShowCart() {
  const int32_t first = FCartScroll->Position * kMallCartColumns;
  for (size_t t = 0; t < FCartImages.size(); ++t) {
    const int32_t index = first + static_cast<int32_t>(t);
    if (index < FCart.Count) {
      const MallCartLine& line = FCart.Lines[static_cast<size_t>(index)];
      FCartImages[t]->SetItem(line.ItemCode, static_cast<uint16_t>(line.Value),
                              static_cast<uint8_t>(THobbInfoKind::WithValue), line.Price, line.Grade);
    } else {
      FCartImages[t]->SetItem(0, 0, 0, 0, 0);
    }
  }
}

void THobb_store::RemoveCartLine(int32_t tag) {
  const int32_t index = tag - 1 + FCartScroll->Position * kMallCartColumns;
  if (index < 0 || index >= FCart.Count) return;
  FCart.RemoveLine(index);
  // The list may now end a page earlier.
  const int32_t last = std::max(0, (FCart.Count - 1) / kMallCartColumns);
  if (FCartScroll->Position > last) FCartScroll->Position = last;
  FCartScroll->SetMax(last);
  ShowCart();
}

void THobb_store::ClearCart() {
  FCartScroll->Position = 0;
  FCartScroll->SetMax(0);
  FCart.Clear();
  ShowCart();
}

void THobb_store::Checkout() {
  const std::string order = FCart.TakeOrder();
  if (!order.empty()) {
    FSavedOrder = order;
    const Tqel_Role* role = qel_Role1;
    if (role && role->TestItemCount(kMallCouponItem, 0, 1) && qel_OKCancelForm)
      qel_OKCancelForm->AskWithText(order, MallGbk("是否使用商城「八折」优待卷？"),
                                    [](bool ok, const std::string& tag) {
                                      if (qel_MallStore) qel_MallStore->CouponAnswer(ok, tag);
                                    });
    else
      SendMallOrder(order);
  }
  Close();
}

void THobb_store::CouponAnswer(bool ok, const std::string& order) {
  if (ok) {
    const int32_t index = FindBagItem(static_cast<int16_t>(kMallCouponItem));
    if (index >= 0 && qel_Role1) qel_Role1->UseBagItem(3, index, 0);
    SendMallOrder(order);
  } else {
    SendMallOrder(FSavedOrder);
  }
  FSavedOrder.clear();
}

void THobb_store::ShowBulletinBody(int32_t bar) {
  for (size_t m = 0; m < FBulletinBars.size(); ++m)
    FBulletinBars[m]->Pressed = static_cast<int32_t>(m) == bar;
  const size_t entry = static_cast<size_t>(bar + kMallBulletinsPerPage * FGoodsPage);
  if (bar < 0 || entry >= MallBulletins.size()) return;
  std::vector<std::string> lines;
  for (const std::string& line : MallBulletins[entry].Body)
    lines.push_back(CutGbkPrefix(line, THobb_ShowHint::kLineBytes));
  THobb_ShowHint::Show(lines, static_cast<int32_t>(lines.size()));
}

void THobb_store::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
  const Tqel_Role* role = qel_Role1;
  if (role && qel_CachePicDB) {
    int32_t group = 1, face = 0;
    const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
    InfoPortrait(own ? own->GetFigureKind() : 0, role->FFace, group, face);
    DrawUiPic(qel_CachePicDB->PortraitPic(role->FSex - 1, group, face), Left + 34, Top + 32, true);
  }
  DrawUiPic(FSideBack, Left + 664, Top + 158, true);
  if (FCurrentPage == 0) DrawUiPic(FBulletinBack, Left + 305, Top + 147, true);
  DrawUiPic(FSmanPic, Left + 605, Top + 365, true);
  if (FCurrentPage != 0)
    for (size_t j = 0; j < FPriceTexts.size(); ++j)
      MallDraw(Left + 382 + 170 * static_cast<int32_t>(j / 5) + FPriceOffsets[j],
           Top + 176 + 74 * static_cast<int32_t>(j % 5), kMallPriceColour, 88, 20, FPriceTexts[j]);
  int32_t maxLoad = 0;
  if (role) maxLoad = role->GetMaxLoad();
  for (size_t i = 0; i < FInfoLines.size(); ++i) {
    std::string text = FInfoLines[i];
    if (i == 1 && role) text += std::to_string(role->FMallPoints);
    if (i == 10)
      text = std::to_string(FCachedWeight + FCart.TotalWeight) + "/" + std::to_string(maxLoad);
    MallDraw(Left + 25, Top + 121 + 20 * static_cast<int32_t>(i), kMallWhite, 200, 20, text);
  }
  for (int n = 8; n >= 1 && role; --n)
    if (role->GetBag5ItemGrade(static_cast<uint16_t>(kMallBadgeItemBase + n)) != 0) {
      const TMallBadge& badge = kMallBadges[n - 1];
      MallDraw(Left + 150, Top + 141, badge.Colour, 200, 20, MallGbk("【") + MallGbk(badge.Name) + MallGbk("】"));
      break;
    }
  MallDraw(Left + 25, Top + 353, kMallWhite, 224, 20, PadTextLeft(std::to_string(FCart.TotalPrice), 28));
  MallDraw(Left + 324, Top + 540, kMallPageColour, 224, 20,
       std::to_string(FGoodsPage + 1) + "/" + std::to_string(GoodsPageMax() + 1));
  FCartScroll->Draw();
}

void THobb_store::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  Paint();
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenMallWithCatalogue() {
  if (MallBrackets.empty()) {
    WriteErrorLogLine("mall catalogue without brackets: the mall stays closed");
    return;
  }
  if (!qel_MallStore) {
    qel_MallStore = new THobb_store();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_MallStore);
  }
  // A later catalogue may hold other counts: the index follows it.
  qel_MallStore->BuildPages();
  qel_MallStore->Open();
}

void OpenMall() {
  const Tqel_Role* role = qel_Role1;
  const bool received = role && role->FSyncInfo && role->FSyncInfo->MallCatalogueReceived;
  if (received && qel_MallStore && qel_MallStore->FBuilt) return qel_MallStore->Open();
  if (received && !MallBrackets.empty()) return OpenMallWithCatalogue();
  std::string request;
  TRole_SyncInfo::BuildMallCatalogueRequest(request);
  if (qel_Commute) qel_Commute->Send(request);
}

void FreeMallStore() {
  THobb_store* mall = qel_MallStore;
  if (!mall) return;
  qel_MallStore = nullptr;
  FreeWindowNow(mall);
}
