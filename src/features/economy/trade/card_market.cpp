#include "features/economy/trade/card_market.h"

#include <algorithm>
#include <utility>

#include "features/economy/mall/mall_store_form.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "windows/chat/note_form.h"
#include "windows/hud/small_buttons.h"
#include "world/role/role.h"

Tdosk_MonthCard_info_type* qel_MonthCardMarket = nullptr;

namespace {

constexpr uint8_t kSubMarket = 105, kSubWithdrawn = 107, kSubBought = 108;
constexpr uint8_t kCardRequest = 155;
constexpr uint8_t kBuyKind0 = 61, kBuyKind1 = 67, kWithdrawKind0 = 60, kWithdrawKind1 = 66;

// The three captions under the list: screen places and click zones.
struct TCardCaption {
  const char* Utf8;
  int32_t X;
  int32_t ZoneLeft, ZoneRight;
};
constexpr TCardCaption kCardCaptions[] = {
    {"取消贩卖", 436, 463, 514}, {"购买储值卡", 540, 538, 626}, {"点数兑换宝物", 644, 643, 748}};
constexpr int32_t kCaptionY = 456, kZoneTop = 454, kZoneBottom = 472, kUnderlineY = 474;

void CardText(int32_t x, int32_t y, uint16_t colour, uint16_t back, const std::string& gbk,
          uint8_t style = 0, int32_t wrap = 192) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x, y, style, colour, back, wrap, 20, gbk, *qel_BackSurface, back == 0);
}

int32_t CardDigits(int64_t v) {
  return static_cast<int32_t>(std::to_string(v).size());
}

std::string CardTrimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void SendCardRequest(uint8_t sub, int32_t sellerId, bool withSeller) {
  std::string body;
  lebytes::PutU8(body, kCardRequest);
  lebytes::PutU8(body, sub);
  if (withSeller) lebytes::PutI32(body, sellerId);
  if (qel_MsgSender) qel_MsgSender->SendPrebuilt(body);
}

}  // namespace

CardMarketEntry ParseCardMarketEntry(const uint8_t* p) {
  CardMarketEntry e;
  e.SellerId = lebytes::I32(p, 0);
  e.Points = lebytes::U16(p, 4);
  e.Days = lebytes::U16(p, 6);
  e.Price = lebytes::I32(p, 8);
  e.ItemCount = lebytes::U16(p, 12);
  e.ItemCode = lebytes::U16(p, 14);
  e.ItemValue = lebytes::U16(p, 16);
  e.ItemGrade = p[18];
  const size_t n = std::min<size_t>(p[19], CardMarketEntry::kMaxName);
  e.Name.assign(reinterpret_cast<const char*>(p + 20), n);
  e.CardKind = p[36];
  return e;
}

Tdosk_MonthCard_info_type::Tdosk_MonthCard_info_type() {
  SetBounds(280, 40, 500, 450);
  SetBorderWidth(8);
  UseFrameSet2();
  Visible = false;
  Picture = UiPicIndex("cser_1");
  FPanelPic = UiPicIndex("cser_3");
  FUnderlinePic = UiPicIndex("Life07");
  // Children paint last first: the thumb, made first, lies over the lane.
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(453, kThumbLow, 15, 27);
  FThumb->Picture = UiPicIndex("cser_2");
  FThumb->Direction = 1;
  FThumb->SetMinPos(kThumbLow);
  FThumb->SetMaxPos(kThumbHigh);
  FThumb->SetVisible(true);
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this] { PlaceThumb(); };
  const auto button = [this](int32_t y, const char* pic, TNotifyEvent onPress) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(455, y, 12, 12);
    b->Picture = UiPicIndex(pic);
    b->Enabled = true;
    b->Visible = true;
    b->OnPress = std::move(onPress);
    return b;
  };
  FUp = button(32, "scr007", [this] { ScrollUp(); });
  FDown = button(370, "scr008", [this] { ScrollDown(); });
  FClose = new Tqel_CloseButton(this);
  FClose->SetBounds(470, 0, 16, 16);
  FClose->Picture = UiPicIndex("cls002");
  FClose->Enabled = true;
  FClose->Visible = true;
  FClose->OnPress = [this] { Close(); };
}

Tdosk_MonthCard_info_type::~Tdosk_MonthCard_info_type() {
  if (qel_MonthCardMarket == this) qel_MonthCardMarket = nullptr;
}

void Tdosk_MonthCard_info_type::Reset() {
  FEntries.clear();
  FSelected = -1;
  FOffset = 0;
  Recount();
  PlaceThumb();
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(this);
  SetVisible(true);
}

void Tdosk_MonthCard_info_type::Append(const CardMarketEntry& e) {
  FEntries.push_back(e);
}

void Tdosk_MonthCard_info_type::Recount() {
  FCount = static_cast<int32_t>(FEntries.size());
  // The page never reaches past the last entry.
  FOffset = std::clamp(FOffset, 0, std::max(0, FCount - kPageRows));
  FPageRows = std::min(kPageRows, FCount - FOffset);
  if (FSelected >= FCount) FSelected = -1;
}

int32_t Tdosk_MonthCard_info_type::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < FPageRows; ++i) {
    const int32_t top = Top + 80 + 21 * i;
    if (x >= Left + 45 && x < Left + 450 && y >= top && y < top + 16) return i;
  }
  return -1;
}

void Tdosk_MonthCard_info_type::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (size_t k = 0; k < std::size(kCardCaptions); ++k) {
    const TCardCaption& c = kCardCaptions[k];
    if (x < c.ZoneLeft || x >= c.ZoneRight || y < kZoneTop || y >= kZoneBottom) continue;
    if (k == 0) CancelListing();
    if (k == 1) Buy();
    if (k == 2) OpenMall();
    return;
  }
  const int32_t row = RowAt(x, y);
  if (row >= 0) FSelected = FOffset + row;
}

void Tdosk_MonthCard_info_type::Buy() {
  if (FCount == 0) return;
  if (FSelected < 0 || FSelected >= FCount) return TellPlayerUtf8("请选择欲购买的储值卡");
  const CardMarketEntry& e = FEntries[static_cast<size_t>(FSelected)];
  const Tqel_Role* role = qel_Role1;
  const int32_t have = role ? role->CountExactItems(e.ItemCode, e.ItemValue, e.ItemGrade) : 0;
  const int64_t money = role ? int64_t{role->FMoney} : 0;
  if ((e.Price >= 0 && money < e.Price) || have < e.ItemCount || e.SellerId <= 0)
    return TellPlayerUtf8("金额或所需物品数量不足");
  if (e.CardKind == 0) SendCardRequest(kBuyKind0, e.SellerId, true);
  if (e.CardKind == 1) SendCardRequest(kBuyKind1, e.SellerId, true);
  Close();
}

void Tdosk_MonthCard_info_type::CancelListing() {
  const int32_t own = qel_Role1 ? qel_Role1->FRoleId : 0;
  const auto it = std::find_if(FEntries.begin(), FEntries.end(),
                               [own](const CardMarketEntry& e) { return e.SellerId == own; });
  if (it == FEntries.end()) return TellPlayerUtf8("你并未贩卖储值卡");
  if (it->CardKind == 0) SendCardRequest(kWithdrawKind0, 0, false);
  if (it->CardKind == 1) SendCardRequest(kWithdrawKind1, 0, false);
  Close();
}

void Tdosk_MonthCard_info_type::OpenMall() {
  ::OpenMall();
  Close();
}

void Tdosk_MonthCard_info_type::Close() {
  FEntries.clear();
  FCount = 0;
  if (qel_Cursor) qel_Cursor->Reset();
  if (qel_MonthCardMarket == this) qel_MonthCardMarket = nullptr;
  // The click that closes it runs inside its own handler.
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void Tdosk_MonthCard_info_type::ScrollUp() {
  if (FOffset >= 1) --FOffset;
  PlaceThumb();
}

void Tdosk_MonthCard_info_type::ScrollDown() {
  if (FOffset < FCount - kPageRows) ++FOffset;
  PlaceThumb();
}

void Tdosk_MonthCard_info_type::ThumbMoved() {
  if (FCount <= kPageRows) return;
  const int32_t top = std::clamp(FThumb->Top, kThumbLow, kThumbHigh);
  FOffset = (FCount - kPageRows) * (top - kThumbLow) / (kThumbHigh - kThumbLow);
}

void Tdosk_MonthCard_info_type::PlaceThumb() {
  FThumb->Top = FCount <= kPageRows
                    ? kThumbLow
                    : kThumbLow + (kThumbHigh - kThumbLow) * FOffset / (FCount - kPageRows);
}

void Tdosk_MonthCard_info_type::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(FPanelPic, Left + 24, Top + 40, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 200, Top + 15, 0, 0x07FF, 0, 320, 20, plat::Utf8ToGbk("储值交易"),
                               *qel_BackSurface, true);
  if (FCount == 0) {
    CardText(Left + 180, Top + 130, 0xF81F, 0, plat::Utf8ToGbk("尚未有储值卡交易"), 1, 320);
  } else {
    static constexpr std::pair<const char*, int32_t> kHeads[] = {
        {"卖家名称", 84}, {"点数", 210}, {"天数", 270}, {"所需价格", 330}, {"+物品", 410}};
    for (const auto& [text, x] : kHeads) CardText(Left + x, Top + 55, 0xFE04, 0, plat::Utf8ToGbk(text), 1);
  }
  for (const TCardCaption& c : kCardCaptions) {
    CardText(c.X, kCaptionY, 0x07E0, 0, plat::Utf8ToGbk(c.Utf8), 1);
    DrawUiPicRect(FUnderlinePic, c.X, kUnderlineY, plat::Rect(0, 0, 86, 2), true);
  }
}

void Tdosk_MonthCard_info_type::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hovered = RowAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < FPageRows; ++i) {
    const int32_t e = FOffset + i;
    if (e < 0 || e >= FCount) break;
    const CardMarketEntry& c = FEntries[static_cast<size_t>(e)];
    const int32_t y = Top + 80 + 21 * i;
    const auto row = [&](uint16_t colour, uint16_t back, bool selectedPass) {
      CardText(Left + 40, y, colour, back, std::to_string(i + 1) + "." + CardTrimmed(c.Name));
      CardText(Left + 224 - 8 * CardDigits(c.Points), y, colour, back,
           std::to_string(c.Points) + " " + plat::Utf8ToGbk("点"));
      CardText(Left + 284 - 8 * CardDigits(c.Days), y, colour, back, std::to_string(c.Days) + " " + plat::Utf8ToGbk("天"));
      CardText(Left + 374 - 8 * CardDigits(c.Price), y, colour, back, std::to_string(c.Price) + " " + plat::Utf8ToGbk("两"));
      if (c.ItemCode < 1) {
        CardText(Left + 424, y, colour, back, plat::Utf8ToGbk("无"));
      } else if (selectedPass) {
        // The selected row's item column is drawn again only for "none".
      } else if (i == hovered) {
        const std::string need = GetItemRecord(c.ItemCode).Name.Text() + "x" + std::to_string(c.ItemCount) +
                                 plat::Utf8ToGbk("个");
        CardText(Left + 416, y, colour, back, need, 0, 80);
        CardText(Left + 316, Top + 20, 0x07E0, 0, need, 1, 280);
      } else {
        CardText(Left + 416, y, colour, back, plat::Utf8ToGbk("需要"));
      }
    };
    if (i == hovered)
      row(0xFFE0, 0xF800, false);
    else
      row(0xFFFF, 0, false);
    if (e == FSelected) row(0xFFE0, 0, true);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void FreeCardMarket() {
  Tdosk_MonthCard_info_type* w = qel_MonthCardMarket;
  qel_MonthCardMarket = nullptr;
  if (!w) return;
  FreeWindowNow(w);
}

void HandleCardMarketMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == kSubWithdrawn || sub == kSubBought) {
    const uint8_t result = body.ReadByte();
    const bool withdrawn = sub == kSubWithdrawn;
    if (result == 1) TellPlayerUtf8(withdrawn ? "取消贩卖储值卡成功" : "购买储值卡成功");
    if (result == 2) TellPlayerUtf8(withdrawn ? "取消贩卖储值卡失败" : "购买储值卡失败");
    return;
  }
  if (sub != kSubMarket) return;
  const std::string rest = body.ReadRest();
  if (!qel_MonthCardMarket) {
    qel_MonthCardMarket = new Tdosk_MonthCard_info_type();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_MonthCardMarket);
  }
  Tdosk_MonthCard_info_type& w = *qel_MonthCardMarket;
  w.Reset();
  const auto* p = reinterpret_cast<const uint8_t*>(rest.data());
  for (size_t at = 0; at + CardMarketEntry::kSize <= rest.size(); at += CardMarketEntry::kSize)
    w.Append(ParseCardMarketEntry(p + at));
  w.Recount();
  w.PlaceThumb();
}

void RegisterCardMarket(TClientRegistry& registry) {
  registry.AddSubRoute(169, kSubMarket, kSubMarket, &HandleCardMarketMessage, "HandleCardMarketMessage");
  registry.AddSubRoute(169, kSubWithdrawn, kSubBought, &HandleCardMarketMessage, "HandleCardMarketMessage");
  registry.AddWindowClass("Tdosk_MonthCard_info_type", [] {
    auto* w = new Tdosk_MonthCard_info_type();
    w->SetVisible(true);
    return w;
  });
  registry.AddGameStageEnd(FreeCardMarket);
}
