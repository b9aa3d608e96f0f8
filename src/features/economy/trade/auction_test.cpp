// The auction house as the player meets it: command 8002 enters it, the
// server's messages fill the four channels, bids and listings leave as
// requests checked against their byte figures, the picks are reserved in
// the bags until the results give them back or take them away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/stage_ctrl.h"
#include "features/economy/trade/auction.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_form_fixture.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kLotTea = 31001, kLotCake = 31003, kLotBound = 31004;

class AuctionTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    qel_Role1->ClearInventory();
    Item(kLotTea, 18, 0, "tea");
    Item(kLotCake, 18, 0, "cake");
    Item(kLotBound, 18, 0, "bound").DropClass = 9;
    AddPlayer(9, "bob");
    qel_Role1->FMoney = 1000;
    qel_CommandForm->ExecuteNumberedCommand(8002);
    ASSERT_NE(qel_SellsHandle, nullptr);
  }
  void TearDown() override {
    FreeAuction();
    qel_StageCtrl->FAuctionSuspended = 0;
    qel_MenuHandler->ProcessQueues();
    ItemFormFixture::TearDown();
  }
  // Message 55: channel, the main record, then extra items.
  static std::string Lot(uint8_t channel, uint16_t code, int32_t seller, int32_t price,
                         uint8_t flag = 1, const std::vector<uint16_t>& more = {}) {
    Bytes b;
    b.u8(channel)
        .u16(code)
        .u16(0)
        .u8(0)
        .u8(flag)
        .u32(static_cast<uint32_t>(seller))
        .u8(3)
        .u32(static_cast<uint32_t>(price));
    for (uint16_t m : more) b.u16(m).u16(0).u8(0).u8(0);
    return b.s;
  }
  static std::string Result(uint8_t sub, uint16_t code, uint8_t pieces, int32_t money,
                            uint8_t channel = 1) {
    return Bytes()
        .u8(sub)
        .u8(channel)
        .u16(code)
        .u16(0)
        .u8(0)
        .u8(pieces)
        .u32(static_cast<uint32_t>(money))
        .s;
  }
  void Type(const std::string& text) {
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(text);
    qel_TextInputForm->OkClick();
  }
  int Reserved(uint16_t code) {
    int n = 0;
    for (int b = 1; b <= 4; ++b)
      for (int i = 0; i < qel_Role1->FBagLength[b]; ++i)
        if (qel_Role1->Bag(b)[i].ItemCode == code && qel_Role1->Bag(b)[i].State == kStateOffered)
          ++n;
    return n;
  }
  // Opens the selection window on channel 2 with the tea's bag shown.
  TLorn_SellsSelectObjForm& Select() {
    qel_SellsMainForm->ListClicked(1);
    TLorn_SellsSelectObjForm& form = *qel_SellsSelectForm;
    form.ClickTag = Tqel_Role::BagOfItem(kLotTea);
    form.TabClicked();
    return form;
  }
  void ClickBag(TLorn_SellsSelectObjForm& form, int k) {
    TLorn_SellsItemImage& slot = *form.FBagSlots[static_cast<size_t>(k)];
    form.PaintAndHitTest(*qel_MenuHandler);
    form.SlotClicked(slot);
  }
};

TEST_F(AuctionTest, EnteringSendsTheEnterRequestAndShowsTheModalWindow) {
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string(1, char(52))});
  ASSERT_NE(qel_SellsMainForm, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_SellsMainForm);
  qel_CommandForm->ExecuteNumberedCommand(8002);
  EXPECT_TRUE(Sent().empty()) << "already in the house";
  qel_SellsMainForm->FClose->MouseDown(0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(36).u8(2).s});
  EXPECT_EQ(qel_SellsHandle, nullptr);
  EXPECT_EQ(qel_SellsMainForm, nullptr);
}

TEST_F(AuctionTest, OffersFillTheirChannelAndBadFieldsStopTheHandler) {
  Dispatch(55, Lot(2, kLotTea, 9, 500, 1, {kLotCake}));
  const AuctionLot& lot = qel_SellsHandle->FOffers[1];
  EXPECT_EQ(lot.Code, static_cast<int16_t>(kLotTea));
  EXPECT_EQ(lot.PlayerName, "bob");
  EXPECT_EQ(lot.Price, 500);
  EXPECT_EQ(lot.Counter, 3);
  EXPECT_EQ(lot.More[0].Name, "cake");
  Dispatch(55, Lot(3, kLotTea, 77, 500));
  EXPECT_EQ(qel_SellsHandle->FOffers[2].PlayerName, "") << "a seller not online";
  Dispatch(55, Lot(5, kLotTea, 9, 500));
  for (const AuctionLot& l : qel_SellsHandle->FOffers) EXPECT_NE(l.Price, 500 + 1);
  // A field that breaks its rule stops the handler; the fields before it
  // stay, those after it are not stored.
  Dispatch(55, Lot(4, kLotTea, 9, -1));
  EXPECT_EQ(qel_SellsHandle->FOffers[3].Code, static_cast<int16_t>(kLotTea)) << "a negative price";
  EXPECT_EQ(qel_SellsHandle->FOffers[3].Counter, 3);
  EXPECT_EQ(qel_SellsHandle->FOffers[3].Price, 0);
  EXPECT_EQ(qel_SellsHandle->FOffers[3].Name, "");
  Dispatch(55, Lot(4, kLotTea, -2, 500));
  EXPECT_EQ(qel_SellsHandle->FOffers[3].Flag, 1) << "a negative seller";
  EXPECT_EQ(qel_SellsHandle->FOffers[3].Counter, 0);
  EXPECT_EQ(qel_SellsHandle->FOffers[3].Price, 0);
  Dispatch(55, Lot(4, 30999, 9, 500));
  EXPECT_EQ(qel_SellsHandle->FOffers[3].Code, 0) << "an item not in the table";
  EXPECT_EQ(qel_SellsHandle->FOffers[3].Price, 0);
  Dispatch(55, Lot(4, kLotTea, 9, 500).substr(0, 8));
  EXPECT_EQ(qel_SellsHandle->FOffers[3].Flag, 1) << "cut short in the seller id";
  EXPECT_EQ(qel_SellsHandle->FOffers[3].Price, 0);
  Dispatch(55,
           Lot(4, kLotTea, 9, 10, 1, {kLotCake, kLotCake, kLotCake, kLotCake, kLotCake, kLotCake}));
  EXPECT_EQ(qel_SellsHandle->FOffers[3].More[4].Name, "cake") << "five kept, the sixth stops";

  Dispatch(58, Bytes().u32(9).u8(3).u32(900).s);
  EXPECT_EQ(qel_SellsHandle->FOffers[2].PlayerName, "bob");
  EXPECT_EQ(qel_SellsHandle->FOffers[2].Price, 900);
  EXPECT_EQ(qel_SellsHandle->FOffers[2].Counter, 0);
  Dispatch(60, Bytes().u8(3).u8(7).s);
  EXPECT_EQ(qel_SellsHandle->FOffers[2].Counter, 7);
  EXPECT_ANY_THROW(Dispatch(58, Bytes().u32(9).u8(3).s));
}

TEST_F(AuctionTest, ABidMustPassTheCounterByMoreThanAHundred) {
  qel_SellsHandle->AskBid(0);
  EXPECT_FALSE(qel_TextInputForm->FAsking) << "no offer in the channel";
  Dispatch(55, Lot(1, kLotTea, 9, 500));
  Sent();
  qel_SellsMainForm->FBidButtons[0]->OnPress();
  Type("103");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices().back(), G("您的喊价太低了"));
  qel_SellsMainForm->FBidButtons[0]->OnPress();
  Type("104");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 6), Bytes().u8(54).u8(1).u32(104).s);
}

TEST_F(AuctionTest, PicksAreReservedAndAListingSendsThemAsOneBatch) {
  for (int i = 0; i < 3; ++i) Give(kLotTea, 0, 0);
  TLorn_SellsSelectObjForm& form = Select();
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &form);
  ClickBag(form, 0);
  ClickBag(form, 1);
  EXPECT_EQ(qel_SellsHandle->FPicked, 2);
  EXPECT_EQ(Reserved(kLotTea), 2);
  ClickBag(form, 1);
  EXPECT_EQ(qel_SellsHandle->FPicked, 2) << "a reserved entry shows no icon";
  Sent();
  form.AuctionClicked();
  Type("12000000");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices().back(), G("数目不能太大或零"));
  EXPECT_EQ(Reserved(kLotTea), 0) << "a refused price gives every pick back";

  form.SetVisible(true);
  ClickBag(form, 0);
  form.AuctionClicked();
  Type("0");
  EXPECT_EQ(TakeNotices().back(), G("数目不能太大或零"));
  EXPECT_EQ(Reserved(kLotTea), 0);
  form.SetVisible(true);
  ClickBag(form, 0);
  ClickBag(form, 1);
  form.AuctionClicked();
  Type("11999999");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 12),
            Bytes().u8(53).u8(2).u16(kLotTea).u16(0).u8(0).u8(2).u32(11999999).s);
  EXPECT_EQ(Reserved(kLotTea), 2) << "listed pieces stay reserved until the result";
  EXPECT_EQ(qel_SellsHandle->FPicked, 0);

  // The results: 2 and 3 give pieces back, 4, 6 and 7 take them away.
  Dispatch(56, Result(2, kLotTea, 1, 0));
  EXPECT_EQ(Reserved(kLotTea), 1);
  Dispatch(56, Result(4, kLotTea, 5, 700));
  EXPECT_EQ(Reserved(kLotTea), 0);
  EXPECT_EQ(qel_Role1->CountItemEntries(kLotTea), 2) << "at most the pieces held are removed";
  EXPECT_EQ(qel_Role1->FMoney, 700u);
  Dispatch(56, Result(9, kLotCake, 2, 600));
  EXPECT_EQ(qel_Role1->CountItemEntries(kLotCake), 2);
  Dispatch(56, Result(1, kLotTea, 1, -1));
  EXPECT_EQ(TakeNotices().back(), G("您已经成功买到cake")) << "a negative figure stops sub-code 1";
  // The channel is only told: any figure goes into the notice.
  Dispatch(56, Result(1, kLotTea, 1, 0, 5));
  EXPECT_EQ(TakeNotices().back(), G("您的tea已经列入第5拍卖频道"));
  Dispatch(56, Result(8, kLotTea, 1, 0, 2));
  EXPECT_EQ(TakeNotices().back(), G("您的tea将在第2频道拍卖"));
}

TEST_F(AuctionTest, AFailedSaleOfTheWaistPouchGivesTheInventoryItsPouchLayout) {
  Item(kWaistPackItem, 18, 0, "pouch");
  const struct {
    uint16_t code;
    uint8_t layout;
    bool held;
  } cases[] = {{kLotTea, 2, true}, {kWaistPackItem, 1, true}, {kWaistPackItem, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << (c.held ? " held" : " not held"));
    qel_Role1->ClearInventory();
    if (c.held) Give(c.code, 0, 0, kStateOffered);
    Form().UsePouchlessLayout();
    Dispatch(56, Result(5, c.code, 1, 0));
    EXPECT_EQ(Reserved(c.code), 0) << "the piece is given back";
    EXPECT_EQ(Form().FLayout, c.layout);
    EXPECT_EQ(Form().FBackPic, UiPicIndex(c.layout == 1 ? "Nfrm004" : "frm004"));
  }
}

TEST_F(AuctionTest, OnlyIdenticalItemsArePickedAndACountIsOfferedUpToTheRoomLeft) {
  for (int i = 0; i < 30; ++i) Give(kLotTea, 0, 0);
  Give(kLotCake, 0, 0);
  Give(kLotBound, 0, 0);
  TLorn_SellsSelectObjForm& form = Select();
  for (int i = 0; i < 20; ++i) ClickBag(form, 0);
  EXPECT_EQ(qel_SellsHandle->FPicked, 1) << "the slot's entry is reserved after one pick";
  // The cake is a different item: refused while the tea is the first pick.
  form.PickEntry(form.CurrentTab(), 30);
  EXPECT_EQ(TakeNotices().back(), G("同一批之拍卖物品必须完全相同"));
  form.PickEntry(form.CurrentTab(), 31);
  EXPECT_EQ(TakeNotices().back(), G("此物品不可拍卖"));

  // Twenty picks filled: a right click offers 1..4.
  form.AskPickCount(form.CurrentTab(), 1);
  Type("19");
  EXPECT_EQ(qel_SellsHandle->FPicked, 20);
  form.AskPickCount(form.CurrentTab(), 25);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("请输入要拍卖tea的数量") + "(1..4)");
  Type("9");
  EXPECT_EQ(qel_SellsHandle->FPicked, 24);
  ClickBag(form, 29 % 20);
  EXPECT_EQ(qel_SellsHandle->FPicked, 24) << "a 25th pick does nothing";
  // Removing one pick makes room in its place.
  form.SlotClicked(*form.FPickSlots[0]);
  EXPECT_EQ(qel_SellsHandle->FPicked, 23);
  EXPECT_EQ(qel_SellsHandle->FPicks[0][0].Code, 0);
}

TEST_F(AuctionTest, ClosingWithPicksReleasesThemAndABattleKeepsTheController) {
  for (int i = 0; i < 3; ++i) Give(kLotTea, 0, 0);
  TLorn_SellsSelectObjForm& form = Select();
  for (int k = 0; k < 3; ++k) ClickBag(form, k);
  EXPECT_EQ(Reserved(kLotTea), 3);
  form.CloseClicked();
  EXPECT_EQ(Reserved(kLotTea), 0);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_SellsMainForm);

  StartBattle(1);
  EXPECT_EQ(qel_SellsMainForm, nullptr);
  ASSERT_NE(qel_SellsHandle, nullptr) << "kept for the results";
  EXPECT_EQ(qel_StageCtrl->FAuctionSuspended, 1);
  Dispatch(60, Bytes().u8(1).u8(9).s);
  EXPECT_EQ(qel_SellsHandle->FOffers[0].Counter, 0) << "ignored after the battle closed the window";
  Dispatch(56, Result(7, kLotTea, 1, 0));
  EXPECT_EQ(qel_SellsHandle, nullptr);
  EXPECT_EQ(qel_StageCtrl->FAuctionSuspended, 0);
}

TEST_F(AuctionTest, TheRankListGroupsChannelsAndAnOfferChangeMovesTheRanks) {
  Dispatch(181, Bytes().u8(32).u8(2).u16(kLotTea).u8(3).u8(4).u16(kLotCake).u8(1).s);
  qel_MenuHandler->ProcessQueues();
  TLorn_SellsMainForm& main = *qel_SellsMainForm;
  ASSERT_EQ(main.FCombined.size(), 4u);
  EXPECT_EQ(main.FHeaderLines, (std::array<int16_t, 4>{-1, 0, -1, 2}));
  EXPECT_EQ(main.FCombined[1], AuctionRankLine("tea", 3));
  EXPECT_TRUE(main.FRankPop->Visible);
  // Ranks 0, 1 and 3 in channel 2: the first line goes, the others move up.
  Dispatch(181, Bytes()
                    .u8(32)
                    .u8(2)
                    .u16(kLotBound)
                    .u8(0)
                    .u8(2)
                    .u16(kLotCake)
                    .u8(1)
                    .u8(2)
                    .u16(kLotTea)
                    .u8(3)
                    .s);
  qel_MenuHandler->ProcessQueues();
  Dispatch(55, Lot(2, kLotCake, 9, 10, 0));
  ASSERT_EQ(main.FRankLists[1].size(), 2u);
  EXPECT_EQ(main.FRankLists[1][0], AuctionRankLine("cake", 0));
  EXPECT_EQ(main.FRankLists[1][1], AuctionRankLine("tea", 2));
  // The rank query waits three seconds between clicks.
  Sent();
  main.MouseDown(0, 120, 465);
  qel_NowTime += 3000;
  main.MouseDown(0, 120, 465);
  qel_NowTime += 1;
  main.MouseDown(0, 120, 465);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(148).u8(19).s, Bytes().u8(148).u8(19).s}));
}

// Drawn on a small frame: the offer's item name is outlined (its glyphs
// carry the dark rim), the player's name below it is plain.
TEST_F(AuctionTest, TheOffersItemNameIsDrawnOutlined) {
  texttest::FixtureFonts fonts;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  Dispatch(55, Lot(2, kLotTea, 9, 500));
  qel_MenuHandler->MouseX = 0;
  qel_MenuHandler->MouseY = 0;
  qel_SellsMainForm->PaintAndHitTest(*qel_MenuHandler);
  const auto count = [&](int32_t x, int32_t y, uint16_t colour) {
    return testsupport::CountColour(surface, x, y, x + 150, y + 20, colour);
  };
  const uint16_t rim = qel_Chinese->ShadowColor;
  EXPECT_GT(count(167 + 113, 162, 0xFFFF), 0) << "tea";
  EXPECT_GT(count(167 + 113, 162, rim), 0) << "outlined";
  EXPECT_GT(count(170 + 123, 213, 0xFFFF), 0) << "bob";
  EXPECT_EQ(count(170 + 123, 213, rim), 0) << "plain";
  qel_BackSurface = saved;
}

TEST_F(AuctionTest, TheRankPopUpsScrollPartsRunDownItsRightEdge) {
  TMorv_MySellPop& pop = *qel_SellsMainForm->FRankPop;
  ASSERT_EQ(pop.Width, 250);
  ASSERT_EQ(pop.Height, 180);
  const auto bounds = [](const Tqel_GrBasic& c) {
    return std::array<int32_t, 4>{c.Left, c.Top, c.Width, c.Height};
  };
  EXPECT_EQ(bounds(*pop.UpButton), (std::array<int32_t, 4>{227, 10, 15, 15}));
  EXPECT_EQ(bounds(*pop.DownButton), (std::array<int32_t, 4>{227, 159, 15, 15}));
  EXPECT_EQ(bounds(*pop.Thumb), (std::array<int32_t, 4>{228, 27, 13, 13}));
  EXPECT_EQ(pop.Thumb->MinPos, 27);
  EXPECT_EQ(pop.Thumb->MaxPos, 144);
  EXPECT_EQ(pop.UpButton->Picture, UiPicIndex("cwugon22"));
  EXPECT_EQ(pop.DownButton->Picture, UiPicIndex("cwugon23"));
  EXPECT_EQ(pop.Thumb->Picture, UiPicIndex("cwugon24"));
  EXPECT_EQ(pop.SelectedRow, -1);
}

// Each tab picture a colour of its own: where two tabs of the selection
// window overlap, the current one is drawn on top and takes the mouse.
TEST_F(AuctionTest, TheCurrentSelectionTabLiesOnTopOfBothNeighbours) {
  std::vector<sampledata::UiPicture> pictures;
  for (uint16_t n = 1; n <= 4; ++n)
    for (const char* script : {"", "s"})
      pictures.push_back({"tab00" + std::to_string(n) + script, 112, 20,
                          std::vector<uint16_t>(112 * 20, static_cast<uint16_t>(0x1000 + n))});
  testsupport::UiPicCache cache(pictures);
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  qel_SellsMainForm->FListButtons[0]->MouseDown(0, 0, 0);
  ASSERT_NE(qel_SellsSelectForm, nullptr);
  TLorn_SellsSelectObjForm& w = *qel_SellsSelectForm;
  const TPoint o = w.FTabs[2]->ParentOrigin();
  // Tab n spans n x 50 + 16 .. + 56: tabs 2 and 3 share 166..171, 3 and 4
  // share 216..221.
  w.FTabs[2]->MouseDown(0, o.X + 190, o.Y + 193);
  ASSERT_EQ(w.CurrentTab(), 3);
  qel_MenuHandler->MouseX = o.X + 168;
  qel_MenuHandler->MouseY = o.Y + 193;
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(surface.PixelAt(o.X + 168, o.Y + 193), 0x1003);
  EXPECT_EQ(surface.PixelAt(o.X + 218, o.Y + 193), 0x1003);
  EXPECT_EQ(qel_MenuHandler->Hovered, w.FTabs[2]);
  EXPECT_EQ(surface.PixelAt(o.X + 118, o.Y + 193), 0x1001) << "of two behind, the lower on top";
  qel_BackSurface = saved;
}

TEST_F(AuctionTest, TheEscortGoodsOfBag3NeverShowInTheSelection) {
  uint8_t kind = 0;
  while (Tqel_Role::BagOfKind(kind) != 3) ASSERT_LT(++kind, 255);
  Item(47037, kind, 0, "goods");
  Item(47036, kind, 0, "box");
  Give(47037, 0, 0);
  Give(47036, 0, 0);
  qel_SellsMainForm->FListButtons[0]->MouseDown(0, 0, 0);
  TLorn_SellsSelectObjForm& w = *qel_SellsSelectForm;
  const TPoint o = w.FTabs[2]->ParentOrigin();
  w.FTabs[2]->MouseDown(0, o.X + 190, o.Y + 193);
  ASSERT_EQ(w.CurrentTab(), 3);
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_FALSE(w.FBagSlots[0]->Enabled) << "escort goods";
  EXPECT_TRUE(w.FBagSlots[1]->Enabled) << "the code before them";
  w.SlotClicked(*w.FBagSlots[0]);
  EXPECT_EQ(qel_SellsHandle->FPicked, 0);
}

// With the first pick removed any item passes the batch check, so the picks
// can mix items. The listing names one item and a count: it goes out for
// the last pick's item, and the picks of any other item are given back
// rather than left reserved with no result to release them.
TEST_F(AuctionTest, AfterTheFirstPickGoesAnyItemPassesAndAListingKeepsTheLastPicksItem) {
  Give(kLotTea, 0, 0);
  Give(kLotTea, 0, 0);
  Give(kLotCake, 0, 0);
  TLorn_SellsSelectObjForm& form = Select();
  const int32_t tab = form.CurrentTab();
  form.PickEntry(tab, 0);
  form.PickEntry(tab, 1);
  form.SlotClicked(*form.FPickSlots[0]);
  ASSERT_EQ(qel_SellsHandle->FPicks[0][0].Code, 0);
  form.PickEntry(tab, 2);
  EXPECT_EQ(qel_SellsHandle->FPicks[0][0].Code, static_cast<int16_t>(kLotCake));
  EXPECT_EQ(Reserved(kLotCake), 1);
  Sent();
  form.AuctionClicked();
  Type("500");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 12), Bytes().u8(53).u8(2).u16(kLotTea).u16(0).u8(0).u8(1).u32(500).s);
  EXPECT_EQ(Reserved(kLotTea), 1);
  EXPECT_EQ(Reserved(kLotCake), 0);
}

TEST_F(AuctionTest, LeavingTheHouseWithThreePicksReleasesTheirEntries) {
  for (int i = 0; i < 3; ++i) Give(kLotTea, 0, 0);
  TLorn_SellsSelectObjForm& form = Select();
  for (int k = 0; k < 3; ++k) ClickBag(form, k);
  ASSERT_EQ(Reserved(kLotTea), 3);
  qel_SellsMainForm->FClose->MouseDown(0, 0, 0);
  EXPECT_EQ(qel_SellsHandle, nullptr);
  EXPECT_EQ(qel_SellsSelectForm, nullptr);
  EXPECT_EQ(Reserved(kLotTea), 0);
}

}  // namespace
