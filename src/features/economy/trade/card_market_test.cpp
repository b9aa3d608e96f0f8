// The card market as the server opens it (169/105) and a player uses it:
// records read from their byte figures, paging and the thumb, buying,
// withdrawing the own offer and the results (169/107, 108).
#include "features/economy/trade/card_market.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "platform/errors.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/items/item_use_fixture.h"

namespace {

using testsupport::Bytes;

// One 37-byte record as the server writes it.
std::string Record(int32_t seller, uint16_t points, uint16_t days, int32_t price, uint16_t count,
                   uint16_t code, uint16_t value, uint8_t grade, const std::string& name, uint8_t kind,
                   uint8_t nameLength = 255) {
  std::string field = name;
  field.resize(16, '\0');
  return Bytes()
      .u32(static_cast<uint32_t>(seller))
      .u16(points)
      .u16(days)
      .u32(static_cast<uint32_t>(price))
      .u16(count)
      .u16(code)
      .u16(value)
      .u8(grade)
      .u8(nameLength == 255 ? static_cast<uint8_t>(name.size()) : nameLength)
      .raw(field)
      .u8(kind)
      .s;
}

class CardMarketTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    qel_Role1->ClearInventory();
    qel_Role1->FMoney = 5000;
    qel_Role1->FRoleId = 50007;
    TakeNotices();
  }
  void TearDown() override {
    FreeCardMarket();
    qel_MenuHandler->ProcessQueues();
    ItemUseFixture::TearDown();
  }
  // The market with n plain offers of kind 0 by sellers 100, 101, ...
  Tdosk_MonthCard_info_type& Market(int n, const std::string& extra = {}) {
    std::string body = Bytes().u8(105).s;
    for (int i = 0; i < n; ++i) body += Record(100 + i, 30, 7, 1000, 0, 0, 0, 0, "Seller", 0);
    Dispatch(169, body + extra);
    EXPECT_NE(qel_MonthCardMarket, nullptr);
    return *qel_MonthCardMarket;
  }
  static void ClickRow(Tdosk_MonthCard_info_type& w, int32_t i) {
    w.MouseDown(0, w.Left + 50, w.Top + 80 + 21 * i + 3);
  }
  static void Caption(Tdosk_MonthCard_info_type& w, int32_t x) { w.MouseDown(0, x, 460); }
};

TEST_F(CardMarketTest, RecordsAreReadFromTheirBytesAndAPartialOneIsLeftOut) {
  std::string body = Bytes().u8(105).s + Record(-3, 500, 30, -1, 2, 31001, 4, 5, "Wu", 1) +
                     Record(9, 65535, 1, 2147483647, 0, 0, 0, 0, "SixteenBytesName", 0, 200) +
                     std::string(36, 'x');
  Dispatch(169, body);
  Tdosk_MonthCard_info_type& w = *qel_MonthCardMarket;
  EXPECT_TRUE(w.Visible);
  ASSERT_EQ(w.FCount, 2);
  const CardMarketEntry& a = w.FEntries[0];
  EXPECT_EQ(a.SellerId, -3);
  EXPECT_EQ(a.Points, 500);
  EXPECT_EQ(a.Days, 30);
  EXPECT_EQ(a.Price, -1);
  EXPECT_EQ(a.ItemCount, 2);
  EXPECT_EQ(a.ItemCode, 31001);
  EXPECT_EQ(a.ItemValue, 4);
  EXPECT_EQ(a.ItemGrade, 5);
  EXPECT_EQ(a.Name, "Wu");
  EXPECT_EQ(a.CardKind, 1);
  // A length byte past the record's 16 name bytes is held to them.
  EXPECT_EQ(w.FEntries[1].Name, "SixteenBytesName");
  EXPECT_EQ(w.FEntries[1].Price, 2147483647);
  // A new list refills the same window.
  Dispatch(169, Bytes().u8(105).s);
  EXPECT_EQ(qel_MonthCardMarket, &w);
  EXPECT_EQ(w.FCount, 0);
}

TEST_F(CardMarketTest, ALongListKeepsEveryOfferAndPagesToItsEnd) {
  Tdosk_MonthCard_info_type& w = Market(300);
  EXPECT_EQ(w.FCount, 300);
  EXPECT_EQ(w.FPageRows, 14);
  w.FThumb->Top = 345;
  w.ThumbMoved();
  EXPECT_EQ(w.FOffset, 286);
  ClickRow(w, 13);
  EXPECT_EQ(w.FSelected, 299);
  EXPECT_EQ(w.FEntries[299].SellerId, 399);
}

TEST_F(CardMarketTest, PagingAndTheThumbFollowTheOffset) {
  Tdosk_MonthCard_info_type& few = Market(14);
  few.ScrollDown();
  EXPECT_EQ(few.FOffset, 0);
  EXPECT_EQ(few.FThumb->Top, 42);
  Tdosk_MonthCard_info_type& w = Market(20);
  EXPECT_EQ(w.FPageRows, 14);
  for (int i = 0; i < 9; ++i) w.ScrollDown();
  EXPECT_EQ(w.FOffset, 6);
  EXPECT_EQ(w.FThumb->Top, 345);
  w.ScrollUp();
  EXPECT_EQ(w.FOffset, 5);
  EXPECT_EQ(w.FThumb->Top, 42 + 303 * 5 / 6);
  const struct {
    int32_t top, offset;
  } thumbs[] = {{42, 0}, {345, 6}, {193, 2}, {400, 6}};
  for (const auto& c : thumbs) {
    w.FThumb->Top = c.top;
    w.ThumbMoved();
    EXPECT_EQ(w.FOffset, c.offset) << c.top;
  }
  // Rows are numbered from the page: the first row shown is entry offset.
  ClickRow(w, 0);
  EXPECT_EQ(w.FSelected, 6);
  ClickRow(w, 13);
  EXPECT_EQ(w.FSelected, 19);
}

TEST_F(CardMarketTest, BuyingChecksTheSelectionMoneyAndItemThenSendsByCardKind) {
  Item(31001, 20, 0, "token");
  Give(31001, 4, 5);
  Give(31001, 4, 5, kStateInShortcut);
  const struct {
    const char* what;
    std::string record;
    bool select;
    const char* notice;       // null: sent
    std::string request;      // empty: nothing sent
  } cases[] = {
      {"no selection", Record(100, 1, 1, 10, 0, 0, 0, 0, "A", 0), false, "请选择欲购买的储值卡", ""},
      {"too dear", Record(100, 1, 1, 5001, 0, 0, 0, 0, "A", 0), true, "金额或所需物品数量不足", ""},
      {"all the money", Record(100, 1, 1, 5000, 0, 0, 0, 0, "A", 0), true, nullptr,
       Bytes().u8(155).u8(61).u32(100).s},
      {"a negative price skips the money", Record(7, 1, 1, -9000, 0, 0, 0, 0, "A", 1), true, nullptr,
       Bytes().u8(155).u8(67).u32(7).s},
      {"one idle item is enough", Record(100, 1, 1, 0, 1, 31001, 4, 5, "A", 0), true, nullptr,
       Bytes().u8(155).u8(61).u32(100).s},
      {"the shortcut's piece does not count", Record(100, 1, 1, 0, 2, 31001, 4, 5, "A", 0), true,
       "金额或所需物品数量不足", ""},
      {"no seller", Record(0, 1, 1, 0, 0, 0, 0, 0, "A", 0), true, "金额或所需物品数量不足", ""},
      {"another card kind", Record(100, 1, 1, 0, 0, 0, 0, 0, "A", 2), true, nullptr, ""},
  };
  for (const auto& c : cases) {
    Dispatch(169, Bytes().u8(105).s + c.record);
    Tdosk_MonthCard_info_type* w = qel_MonthCardMarket;
    ASSERT_NE(w, nullptr);
    if (c.select) ClickRow(*w, 0);
    Caption(*w, 580);
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(sent, c.request.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.request})
        << c.what;
    if (c.notice) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(c.notice)}) << c.what;
      EXPECT_EQ(qel_MonthCardMarket, w) << c.what;
    } else {
      EXPECT_TRUE(TakeNotices().empty()) << c.what;
      EXPECT_EQ(qel_MonthCardMarket, nullptr) << c.what;
    }
    qel_MenuHandler->ProcessQueues();
  }
  // Without entries buying does nothing at all.
  Tdosk_MonthCard_info_type& empty = Market(0);
  Caption(empty, 580);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(qel_MonthCardMarket, &empty);
}

TEST_F(CardMarketTest, WithdrawingFindsTheOwnOfferAndItsKind) {
  Tdosk_MonthCard_info_type& w = Market(3);
  Caption(w, 480);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你并未贩卖储值卡")});
  EXPECT_TRUE(Sent().empty());
  const struct {
    uint8_t kind;
    uint8_t sub;
  } cases[] = {{0, 60}, {1, 66}};
  for (const auto& c : cases) {
    Dispatch(169, Bytes().u8(105).s + Record(100, 1, 1, 0, 0, 0, 0, 0, "A", 0) +
                      Record(50007, 1, 1, 0, 0, 0, 0, 0, "Me", c.kind));
    Caption(*qel_MonthCardMarket, 480);
    EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(155).u8(c.sub).s});
    EXPECT_EQ(qel_MonthCardMarket, nullptr);
    qel_MenuHandler->ProcessQueues();
  }
  // The mall caption closes the market.
  Caption(Market(1), 700);
  EXPECT_EQ(qel_MonthCardMarket, nullptr);
}

TEST_F(CardMarketTest, ResultsAreNotices) {
  const struct {
    uint8_t sub, result;
    std::vector<std::string> notices;
  } cases[] = {{107, 1, {G("取消贩卖储值卡成功")}}, {107, 2, {G("取消贩卖储值卡失败")}},
               {108, 1, {G("购买储值卡成功")}},     {108, 2, {G("购买储值卡失败")}},
               {108, 3, {}}};
  for (const auto& c : cases) {
    Dispatch(169, Bytes().u8(c.sub).u8(c.result).s);
    EXPECT_EQ(TakeNotices(), c.notices) << int(c.sub) << " " << int(c.result);
  }
  EXPECT_THROW(Dispatch(169, Bytes().u8(108).s), ERangeError);
  EXPECT_EQ(qel_MonthCardMarket, nullptr);
}

// Drawn on a frame: the empty market's line in magenta, the captions in
// green, the hovered row on red.
TEST_F(CardMarketTest, PaintShowsTheEmptyLineCaptionsAndTheHoveredRow) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  Tdosk_MonthCard_info_type& empty = Market(0);
  surface.Fill(0);
  empty.PaintAndHitTest(*qel_MenuHandler);
  const int32_t l = empty.Left, t = empty.Top;
  EXPECT_GT(testsupport::CountColour(surface, l + 180, t + 130, l + 330, t + 150, 0xF81F), 0);
  EXPECT_GT(testsupport::CountColour(surface, 436, 456, 500, 472, 0x07E0), 0);
  Tdosk_MonthCard_info_type& w = Market(3);
  qel_MenuHandler->MouseX = w.Left + 50;
  qel_MenuHandler->MouseY = w.Top + 80 + 21 + 3;
  surface.Fill(0);
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_GT(testsupport::CountColour(surface, w.Left + 40, w.Top + 101, w.Left + 450, w.Top + 117, 0xF800), 0);
  EXPECT_EQ(testsupport::CountColour(surface, w.Left + 40, w.Top + 80, w.Left + 450, w.Top + 96, 0xF800), 0);
  qel_BackSurface = saved;
}

}  // namespace
