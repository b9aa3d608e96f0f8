// The item mall as the player meets it: the server's catalogue opens it,
// the tabs, series and page arrows browse it, the buy buttons and the
// number dialog fill the shopping list under its limits, checkout sends
// the order (checked against the request's byte figures) and the server's
// answer shows as a notice. Also the featured goods of message 172 and the
// important-message ticker of message 188.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "features/economy/mall/mall_catalogue.h"
#include "features/economy/mall/mall_store_form.h"
#include "features/economy/mall/ticker_important_mes.h"
#include "foundation/files/resource_paths.h"
#include "gui/kits/hobb_select_form.h"
#include "gui/kits/kit_hobb_controls.h"
#include "gui/kits/kit_hobb_scroll.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "tests/support/pixel_count.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "net/role_sync_info.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/items/item_form_fixture.h"
#include "windows/items/item_info_form.h"
#include "gui/widgets/qel_label.h"

namespace mall_tests {

using testsupport::B;
using testsupport::Bytes;

constexpr uint16_t kSword = 11001, kSpear = 12001, kBun = 31001, kCake = 31002, kCoupon = 63068;
constexpr uint16_t kHeavy = 15001;

class MallTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    qel_Role1->ClearInventory();
    Item(kSword, 0, 6, "sword");
    Item(kSpear, 0, 6, "spear");
    Item(kBun, 18, 0, "bun");
    Item(kCake, 18, 0, "cake");
    Item(kHeavy, 18, 0, "anvil").Weight = 255;
    Item(kCoupon, 18, 0, "coupon");
    std::filesystem::create_directories(qel_SharePath + "dat");
    plat::WriteWholeFile(qel_SharePath + "dat/HobbBulletin.dat",
                         G("公告项目") + "\n1\tfirst\tbody one\n2\tsecond\tbody two\n");
  }
  void TearDown() override {
    ClearSyncLists();
    FeaturedMallItems = {};
    ItemFormFixture::TearDown();
  }
  // Two brackets: weapons (11 goods in its first series, a second series)
  // and gifts at no price.
  static std::string CatalogueBody() {
    Bytes b;
    b.u8(9).u8(2).u8(2);
    b.str16("arms").u16(2);
    b.str16("blades").u16(11);
    for (int i = 0; i < 10; ++i) b.u16(kSword).u16(500);
    b.u16(kSpear).u16(650);
    b.str16("poles").u16(1).u16(kSpear).u16(650);
    b.str16("gifts").u16(1);
    b.str16("free").u16(3).u16(kBun).u16(0).u16(kCake).u16(0).u16(kHeavy).u16(0);
    return b.s;
  }
  THobb_store& Mall() { return *qel_MallStore; }
  void Frame() {
    qel_NowTime += 1000;
    qel_MenuHandler->ProcessQueues();
    if (qel_MallStore) Mall().PaintAndHitTest(*qel_MenuHandler);
  }
  void Click(Tqel_GrBasic& control) {
    Frame();
    control.MouseDown(0, control.Left + 1, control.Top + 1);
  }
  void Type(const std::string& text) {
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(text);
    qel_TextInputForm->OkClick();
  }
  void Buy(int slot, const std::string& n) {
    Click(*Mall().FBuyButtons[static_cast<size_t>(slot)]);
    Type(n);
  }
  void OpenGifts() {
    Dispatch(93, CatalogueBody());
    ASSERT_NE(qel_MallStore, nullptr);
    Click(*Mall().FTabs[2]);
    Sent();
    TakeNotices();
  }
};

TEST_F(MallTest, TheCatalogueOpensTheMallOnItsBulletinAndTheTabsBrowse) {
  Dispatch(93, CatalogueBody());
  ASSERT_NE(qel_MallStore, nullptr);
  EXPECT_TRUE(Mall().Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_MallStore);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x31, 0x77})}) << "the opening notice";
  EXPECT_EQ(Mall().FCurrentPage, 0);
  EXPECT_EQ(Mall().FBulletinBars[0]->Text, "first");
  EXPECT_EQ(Mall().FBulletinBars[1]->Text, "second");
  EXPECT_EQ(Mall().FBulletinBars[2]->Text, "");
  EXPECT_FALSE(Mall().FGoods[0]->Visible);
  // A bar shows its entry's body in the hint window.
  Click(*Mall().FBulletinBars[1]);
  ASSERT_NE(qel_ShowHint, nullptr);
  EXPECT_TRUE(qel_ShowHint->Shown);
  EXPECT_EQ(qel_ShowHint->Lines[0], "body two");
  qel_ShowHint->Close();

  Click(*Mall().FTabs[1]);
  EXPECT_EQ(Mall().FCurrentPage, 1);
  EXPECT_TRUE(Mall().FGoods[0]->Visible);
  EXPECT_EQ(Mall().FGoods[0]->Picture, kSword);
  EXPECT_EQ(Mall().FPriceTexts[0], "500");
  EXPECT_EQ(Mall().FPriceOffsets[0], (88 - 24) / 2);
  EXPECT_EQ(Mall().FSeriesButtons[0]->Text, "blades");
  EXPECT_EQ(Mall().FSeriesButtons[1]->Text, "poles");
  EXPECT_FALSE(Mall().FSeriesButtons[2]->Active);
  // The next goods page holds the eleventh good alone; there is no third.
  Click(*Mall().FGoodsRight);
  EXPECT_EQ(Mall().FGoodsPage, 1);
  EXPECT_EQ(Mall().FGoods[0]->Picture, kSpear);
  EXPECT_EQ(Mall().FGoods[1]->Picture, 0);
  Click(*Mall().FGoodsRight);
  EXPECT_EQ(Mall().FGoodsPage, 1);
  Click(*Mall().FSeriesButtons[1]);
  EXPECT_EQ(Mall().FCurrentSeries, 2);
  EXPECT_EQ(Mall().FGoods[0]->Picture, kSpear);

  // A tab without a bracket keeps the tab that was shown.
  Click(*Mall().FTabs[4]);
  EXPECT_EQ(Mall().FCurrentPage, 1);
  EXPECT_TRUE(Mall().FTabs[1]->Selected);
  EXPECT_FALSE(Mall().FTabs[4]->Selected);
  // The shown tab again changes nothing (the series stays chosen).
  Click(*Mall().FTabs[1]);
  EXPECT_EQ(Mall().FCurrentSeries, 2);

  Click(*Mall().FCloseButton);
  EXPECT_FALSE(Mall().Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
}

// While the mall is up, a self-practice aid's pop-up shows it as the mall
// sells it: full condition and the third rate.
TEST_F(MallTest, ThePopUpShowsAPracticeAidAsTheMallSellsItWhileTheMallIsUp) {
  Item(11186, 1, 6, "aid");
  const auto popup = [] {
    qel_ItemInfoForm1->ShowItemInfo(11186, 0, 0, 400, 300, -1);
    return plat::GbkToUtf8(qel_ItemInfoForm1->FTrainLabel->Caption) + "|" +
           plat::GbkToUtf8(qel_ItemInfoForm1->FStateLabel->Caption);
  };
  ASSERT_NE(qel_ItemInfoForm1, nullptr);
  EXPECT_EQ(popup(), "|0/1000");
  Dispatch(93, CatalogueBody());
  ASSERT_NE(qel_MallStore, nullptr);
  EXPECT_EQ(popup(), "自修熟练度 +12%|1000/1000");
  EXPECT_EQ(qel_ItemInfoForm1->FStateLabel->FontColor, 0x07FF);
  Mall().Close();
  EXPECT_EQ(popup(), "|0/1000");
}

TEST_F(MallTest, CommandAndNpcOpenAfterTheCatalogueAndAskForItBefore) {
  ASSERT_NE(qel_CommandForm, nullptr);
  qel_NowTime += 1000;
  qel_CommandForm->ExecuteNumberedCommand(8023);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({193, 6, 2})});
  EXPECT_EQ(qel_MallStore, nullptr);
  Dispatch(93, CatalogueBody());
  Click(*Mall().FCloseButton);
  Sent();
  qel_NowTime += 1000;
  qel_CommandForm->ExecuteNumberedCommand(8023);
  EXPECT_TRUE(Mall().Visible);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x31, 0x77})});
}

TEST_F(MallTest, AnEmptyOrCutShortCatalogueOpensNoMall) {
  Dispatch(93, B({9, 2, 0}));
  EXPECT_EQ(qel_MallStore, nullptr);
  // Counts beyond what the body can hold are bounded by it, and the page
  // index follows the catalogue as read.
  Dispatch(93, Bytes().u8(9).u8(2).u8(200).str16("a").u16(1).str16("s").u16(900).u16(kBun).u16(0).s);
  ASSERT_NE(qel_MallStore, nullptr);
  EXPECT_EQ(Mall().FPages.size(), MallBrackets.size() + 1);
  EXPECT_LE(MallBrackets.size(), 3u);
  EXPECT_EQ(Mall().FPages[1].Series[1].ItemCount, 1);
  // A second catalogue builds the index again.
  Dispatch(93, CatalogueBody());
  EXPECT_EQ(Mall().FPages.size(), 3u);
  EXPECT_EQ(Mall().FPages[1].Series[1].ItemCount, 11);
}

TEST_F(MallTest, TheShoppingListFillsUnderItsLimits) {
  OpenGifts();
  // The prompt only tells of the 50: a larger number is not cut down to it
  // but refused by the list's limit.
  Click(*Mall().FBuyButtons[0]);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  for (char c : std::string("60")) qel_TextInputForm->FEditor->KeyPress(static_cast<uint8_t>(c));
  qel_TextInputForm->OkClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("超出商城可购买上限！")});
  EXPECT_EQ(Mall().FCart.Count, 0);
  Buy(0, "3");
  Buy(1, "1");
  EXPECT_EQ(Mall().FCart.Count, 4);
  EXPECT_EQ(Mall().FCartImages[3]->Picture, kCake);
  EXPECT_EQ(Mall().FCartImages[3]->InfoKind, static_cast<uint8_t>(THobbInfoKind::WithValue));
  EXPECT_TRUE(TakeNotices().empty());
  // 46 more lines would make 50; 47 are refused as a whole.
  Buy(0, "47");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("超出商城可购买上限！")});
  Buy(0, "46");
  EXPECT_EQ(Mall().FCart.Count, 50);
  EXPECT_EQ(Mall().FCartScroll->Max, 9);
  Buy(0, "1");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("超出商城可购买上限！")});
  Click(*Mall().FClearButton);
  EXPECT_EQ(Mall().FCart.Count, 0);
  EXPECT_EQ(Mall().FCartImages[0]->Picture, 0);

  ASSERT_LT(qel_Role1->GetMaxLoad(), 255);
  Buy(2, "1");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("超出负重")});
  // The role has no game points: priced goods are refused, cancelling asks
  // nothing.
  Click(*Mall().FTabs[1]);
  Buy(0, "1");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("游戏点数不足")});
  Click(*Mall().FBuyButtons[0]);
  qel_TextInputForm->CancelClick();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Mall().FCart.Count, 0);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_MallStore) << "the mall takes the modality back";
}

TEST_F(MallTest, CheckoutSendsOnePairPerCodeAndTheAnswerIsANotice) {
  OpenGifts();
  Buy(0, "2");
  Buy(1, "1");
  Buy(0, "1");
  // A click on the second picture of the list takes that line out.
  Click(*Mall().FCartImages[1]);
  EXPECT_EQ(Mall().FCart.Count, 3);
  Click(*Mall().FBuyButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        Bytes().u8(159).u8(0x33).u16(kBun).u16(2).u16(kCake).u16(1).s});
  EXPECT_FALSE(Mall().Visible);
  Dispatch(50, B({95, 1}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("购买成功")});
  // The next opening starts with an empty list.
  Dispatch(93, CatalogueBody());
  EXPECT_EQ(Mall().FCart.Count, 0);
}

TEST_F(MallTest, AHeldCouponIsOfferedAndUsedBeforeTheOrder) {
  Give(kCoupon, 0, 100, 0, 1);
  OpenGifts();
  Buy(0, "1");
  Click(*Mall().FBuyButton);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_TRUE(Sent().empty()) << "the order waits for the answer";
  qel_OKCancelForm->OkClick();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 11) << "the coupon's use first";
  EXPECT_EQ(sent[1], Bytes().u8(159).u8(0x33).u16(kBun).u16(1).s);
  // Saying no still orders, with the saved order.
  Dispatch(93, CatalogueBody());
  Click(*Mall().FTabs[2]);
  Sent();
  Buy(1, "2");
  Click(*Mall().FBuyButton);
  qel_OKCancelForm->CancelClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(159).u8(0x33).u16(kCake).u16(2).s});
}

TEST_F(MallTest, FeaturedGoodsShowWithTheirCataloguePrice) {
  Dispatch(172, Bytes().u8(52).u16(kCake).u16(0).u16(4321).s);
  Dispatch(93, CatalogueBody());
  EXPECT_EQ(Mall().FFeatured[0]->Picture, kCake);
  EXPECT_EQ(Mall().FFeatured[1]->Picture, 0);
  EXPECT_EQ(Mall().FFeatured[2]->Picture, 0) << "a code the catalogue lacks shows nothing";
  // A short body is refused whole.
  EXPECT_THROW(Dispatch(172, Bytes().u8(52).u16(kSword).s), ERangeError);
  EXPECT_EQ(FeaturedMallItems[0], kCake);
}

// The member title of the highest of the items 62961..62968 held in the
// fifth bag, drawn beside the name in its own colour.
TEST_F(MallTest, TheHighestMemberTitleHeldIsDrawnInItsColour) {
  Item(62962, 40, 0, "platinum");
  Item(62965, 40, 0, "ruby");
  Give(62962, 0, 1);
  Give(62965, 0, 1);
  Dispatch(93, CatalogueBody());
  ASSERT_NE(qel_MallStore, nullptr);
  texttest::FixtureFonts fonts;
  Tqel_Chinese* savedChinese = qel_Chinese;
  qel_Chinese = &fonts.R();
  plat::Surface screen(800, 600), expected(800, 600);
  plat::Surface* savedSurface = qel_BackSurface;
  qel_BackSurface = &screen;
  screen.Fill(0);
  qel_MenuHandler->PaintAll();
  fonts.R().DrawText(150, 141, 0, 0xF800, 0, 200, 20, G("【红宝】"), expected, true);
  int drawn = 0, differing = 0;
  for (int32_t y = 141; y < 161; ++y)
    for (int32_t x = 150; x < 350; ++x) {
      const bool want = expected.PixelAt(x, y) == 0xF800;
      drawn += want;
      differing += want != (screen.PixelAt(x, y) == 0xF800);
    }
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(differing, 0) << "the ruby title";
  EXPECT_EQ(testsupport::CountColour(screen, 150, 141, 350, 161, 0xC618), 0)
      << "the lower platinum title is not drawn";
  qel_BackSurface = savedSurface;
  qel_Chinese = savedChinese;
}

// ---------------------------------------------------------------- ticker

class TickerTest : public GameStageFixture {
 protected:
  Tquov_ImportantMes& Ticker() { return *qel_ImportantMes; }
  // Frames 20 ms apart for ms milliseconds.
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 20) {
      qel_NowTime += 20;
      Ticker().PaintAndHitTest(*qel_MenuHandler);
    }
  }
};

TEST_F(TickerTest, MessagesEnterAtTheRightEdgeAndFollowWithTheirGaps) {
  ASSERT_NE(qel_ImportantMes, nullptr) << "made with the game stage";
  EXPECT_TRUE(Ticker().Visible);
  EXPECT_TRUE(qel_MenuHandler->IsRegistered(qel_ImportantMes));
  Dispatch(188, Bytes().u8(66).raw("0123456789").s);
  EXPECT_EQ(Ticker().FStandingText, "0123456789");
  ASSERT_EQ(Ticker().FQueue.size(), 1u);
  EXPECT_EQ(Ticker().FQueue[0].Gap, 29);
  // 20 of its 39 cells still to pass: the next one waits 9 cells behind.
  Run(19 * 260);
  EXPECT_EQ(Ticker().FPosition, 19);
  Ticker().Add("abc", 1);
  EXPECT_EQ(Ticker().FQueue[1].Gap, 9);
  Ticker().Add("d", 1);
  EXPECT_EQ(Ticker().FQueue[2].Gap, 6) << "never closer than six";
  EXPECT_EQ(Ticker().FTotal, 39 + 12 + 7);
}

TEST_F(TickerTest, DoubleByteCharactersMoveHalfAsOftenAndTheStandingTextRepeats) {
  Dispatch(188, Bytes().u8(66).raw(plat::Utf8ToGbk("中文")).s);
  Run(29 * 260);
  EXPECT_EQ(Ticker().FPosition, 29) << "the gap passes a cell every 250 ms";
  Run(520);
  EXPECT_EQ(Ticker().FPosition, 31) << "one character every 500 ms";
  Run(520);
  EXPECT_EQ(Ticker().FQueue.size(), 0u) << "passed";
  Run(40);
  ASSERT_EQ(Ticker().FQueue.size(), 1u);
  EXPECT_EQ(Ticker().FQueue[0].Text, plat::Utf8ToGbk("中文")) << "the standing text again";
}

// The ticker goes away with the six buttons for a game and on the battle
// grounds of mode 19, and comes back afterwards.
TEST_F(TickerTest, GamesAndTheBattleGroundsOfMode19HideIt) {
  ASSERT_TRUE(Ticker().Visible);
  qel_SceneCtrl->StartMiniGame(13);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(Ticker().Visible);
  qel_SceneCtrl->EndMiniGame();
  qel_MenuHandler->ProcessQueues();
  EXPECT_TRUE(Ticker().Visible);
  Dispatch(8, Bytes().u16(17011).u16(100).u16(100).u8(0).s);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(Ticker().Visible);
  Dispatch(8, Bytes().u16(1300).u16(100).u16(100).u8(0).s);
  qel_MenuHandler->ProcessQueues();
  EXPECT_TRUE(Ticker().Visible);
}

TEST_F(TickerTest, TheQueueAndTheTextsAreBounded) {
  for (size_t i = 0; i < Tquov_ImportantMes::kMaxQueued + 5; ++i) Ticker().Add("x", 0);
  EXPECT_EQ(Ticker().FQueue.size(), Tquov_ImportantMes::kMaxQueued);
  Dispatch(188, Bytes().u8(66).raw(std::string(5000, 'y')).s);
  EXPECT_EQ(Ticker().FStandingText.size(), Tquov_ImportantMes::kMaxTextBytes);
}

}  // namespace mall_tests
