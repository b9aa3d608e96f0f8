// The NPC shop as play meets it: the record made by the opener, the
// server's goods and prices opening the window, picks by clicks on its
// slots, confirms and their requests against the byte figures of the shop's
// requests, the server's results, the quantity prompts and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/economy/trade/npc_store.h"
#include "features/economy/trade/npc_store_form.h"
#include "features/social/headquarters/hq_talk_form.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "platform/surface.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "handlers/hosts/effect_host_answers.h"
#include "scene/effects/effect_host.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "windows/command/command_form.h"
#include "windows/items/item_form_fixture.h"
#include "gui/text/qel_editor.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/npc_store_service.h"

namespace {

using testsupport::Bytes;
using testsupport::Hex;

constexpr uint16_t kBun = 31001, kPill = 32001, kFeather = 31002, kBlade = 11001;

class NpcStoreTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    ASSERT_NE(qel_NpcStoreService, nullptr) << "the stage's world installs the shop";
    qel_Role1->ClearInventory();
    Item(kBun, 18, 0, "bun").Weight = 2;
    Item(kPill, 20, 0, "pill").Weight = 1;
    Item(kFeather, 18, 0, "feather").Weight = 0;
    Item(kBlade, 0, 6, "blade").Weight = 8;
    qel_Role1->FArmStrength = 10;  // a load of 50
    qel_Role1->FMoney = 1000;
  }
  void TearDown() override {
    CloseNpcStore();
    if (qel_MenuHandler) qel_MenuHandler->ProcessQueues();
    ItemFormFixture::TearDown();
  }
  // Goods rows (code, value, price) after a status byte.
  static std::string Goods(std::initializer_list<std::array<int32_t, 3>> rows, uint8_t status = 0) {
    Bytes b;
    b.u8(status);
    for (const auto& r : rows) b.u16(r[0]).u16(r[1]).u32(static_cast<uint32_t>(r[2]));
    return b.s;
  }
  // Price records (code, value, grade, price).
  static std::string Prices(std::initializer_list<std::array<int32_t, 4>> rows) {
    Bytes b;
    for (const auto& r : rows) b.u16(r[0]).u16(r[1]).u8(r[2]).u32(static_cast<uint32_t>(r[3]));
    return b.s;
  }
  // The shop as the NPC's effect opens it: the record, the goods, the
  // prices that open the window.
  TPelk_Store_Form& Open(const std::string& goods, const std::string& prices = "") {
    NewNpcStoreRecord(0);
    Dispatch(9, goods);
    Dispatch(27, prices);
    EXPECT_NE(qel_NpcStoreForm, nullptr);
    Sent();
    return *qel_NpcStoreForm;
  }
  TPelk_Store& Store() { return *qel_NpcStore; }
  TPelk_ItemImage& GoodsSlot(int i) { return *qel_NpcStoreForm->FGoodsSlots[static_cast<size_t>(i)]; }
  TPelk_ItemImage& BagSlot(int i) { return *qel_NpcStoreForm->FBagSlots[static_cast<size_t>(i)]; }
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& b : Sent()) out.push_back(Hex(b));
    return out;
  }
  // Lets the confirm's gap pass.
  void Later() { qel_NowTime += 3000; }
};

TEST_F(NpcStoreTest, TheGoodsMessageFillsTheRowsItsStatusAllows) {
  struct Case {
    const char* what;
    std::string body;
    int32_t rows;
    std::vector<std::string> notices;
  } cases[] = {
      {"prices changing", Goods({{kBun, 0, 5}}, 1), 0, {G("物价更改中,无法交易")}},
      {"standing does not fit", Goods({{kBun, 0, 5}}, 2), 0, {G("善恶度不符,无法交易")}},
      {"8 bytes: no whole row", Goods({}) + std::string(7, '\x01'), 0, {}},
      {"a free row is overwritten", Goods({{kBun, 0, 0}, {kPill, 0, 50}}), 1, {}},
      {"two rows", Goods({{kBun, 0, 5}, {kPill, 0, 50}}), 2, {}},
  };
  for (const Case& c : cases) {
    NewNpcStoreRecord(0);
    TakeNotices();
    Dispatch(9, c.body);
    EXPECT_EQ(Store().FRowCount, c.rows) << c.what;
    EXPECT_EQ(TakeNotices(), c.notices) << c.what;
  }
  EXPECT_EQ(Store().FRows[0].ItemCode, kBun);
  EXPECT_EQ(Store().FRows[1].ItemCode, kPill);
  // The list holds 200 rows; the rest of a longer message is dropped.
  NewNpcStoreRecord(0);
  Bytes many;
  many.u8(0);
  for (int i = 0; i < 205; ++i) many.u16(kBun).u16(static_cast<uint32_t>(i)).u32(5);
  Dispatch(9, many.s);
  EXPECT_EQ(Store().FRowCount, 200);
  EXPECT_EQ(Store().FRows[199].Value, 199);
  // Goods after the shop closed go nowhere.
  CloseNpcStore();
  Dispatch(9, Goods({{kBun, 0, 5}}));
  EXPECT_EQ(qel_NpcStore, nullptr);
}

// A shop with no goods says so in yellow above its grids, on every other
// frame; a shop with goods never does.
TEST_F(NpcStoreTest, AShopWithoutGoodsFlickersItsSoldOutLine) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  const auto yellowAtTheLine = [&](TPelk_Store_Form& w, uint32_t now) {
    surface.Fill(0);
    qel_NowTime = now;
    w.Paint();
    return testsupport::CountColour(surface, w.Left + 235, w.Top + 45, w.Left + 535, w.Top + 65,
                                    0xFFE0);
  };
  TPelk_Store_Form* w = &Open(Goods({}));
  EXPECT_GT(yellowAtTheLine(*w, 20000), 0);
  EXPECT_EQ(yellowAtTheLine(*w, 20001), 0);
  CloseNpcStore();
  qel_MenuHandler->ProcessQueues();
  w = &Open(Goods({{kBun, 0, 5}}));
  EXPECT_EQ(yellowAtTheLine(*w, 20000), 0);
  qel_BackSurface = saved;
}

TEST_F(NpcStoreTest, ThePricesMarkTheBagsAndOpenTheWindowOnceModalAndBusy) {
  Give(kPill);
  Give(kBun);
  qel_Role1->SetEntryPrice(kBun, 0, 7, 100);  // an old price
  TPelk_Store_Form& form = Open(Goods({{kBun, 0, 5}}), Prices({{kPill, 0, 100, 20}}));
  const BagEntry* bag3 = qel_Role1->Bag(3);
  EXPECT_EQ(bag3[0].State, 0x80);
  EXPECT_EQ(bag3[0].Price, 20);
  EXPECT_EQ(bag3[1].State, 0) << "an entry not listed loses its price";
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &form);
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(Store().FBagKind, 2) << "the bun is an item of bag 3";
  // Again while open: the same window, busy again, closable.
  Store().FClosable = 0;
  Dispatch(27, Prices({{kPill, 0, 100, 30}}));
  EXPECT_EQ(qel_NpcStoreForm, &form);
  EXPECT_EQ(Store().FClosable, 1);
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex(Bytes().u8(36).u8(5).u8(2).s)});
  EXPECT_EQ(bag3[0].Price, 30);
}

TEST_F(NpcStoreTest, PicksByClicksTotalsAndTheirLimits) {
  Give(kBlade);  // 8 of the load of 50
  Open(Goods({{kBun, 0, 5}, {kPill, 0, 50}}));
  for (int i = 0; i < 3; ++i) GoodsSlot(0).MouseDown(0, 0, 0);
  EXPECT_EQ(Store().FBuyPickCount, 3);
  EXPECT_EQ(Store().FBuyTotal, 15) << "three picks of the same row";
  // Removing the second pick moves the third down.
  GoodsSlot(1).MouseDown(0, 0, 0);
  qel_NpcStoreForm->FBuyPickSlots[1]->MouseDown(0, 0, 0);
  EXPECT_EQ(Store().FBuyPickCount, 3);
  EXPECT_EQ(Store().FBuyPicks[2], 2);
  EXPECT_EQ(Store().FBuyTotal, 60);
  // Up to twelve; the load check refuses what cannot be carried.
  for (int i = 0; i < 20; ++i) GoodsSlot(1).MouseDown(0, 0, 0);
  EXPECT_EQ(Store().FBuyPickCount, 12);
  EXPECT_TRUE(TakeNotices().empty());
  Store().ClearBuyPicks();
  qel_Role1->FArmStrength = 3;  // 15, of which 8 carried
  GoodsSlot(0).MouseDown(0, 0, 0);
  GoodsSlot(0).MouseDown(0, 0, 0);
  GoodsSlot(0).MouseDown(0, 0, 0);
  EXPECT_EQ(Store().FBuyPickCount, 3);
  GoodsSlot(0).MouseDown(0, 0, 0);
  EXPECT_EQ(Store().FBuyPickCount, 3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("空间或负重不足")});
  // Buy mode: the bag grid picks nothing; an outstanding sale blocks picks.
  Store().FReady = 0;
  Store().ClearBuyPicks();
  GoodsSlot(0).MouseDown(0, 0, 0);
  EXPECT_EQ(Store().FBuyPickCount, 0);
}

TEST_F(NpcStoreTest, ASellPickMarksItsEntryWhichLeavesTheGridUntilReleased) {
  Give(kPill, 0, 100, 0, 14);
  Open(Goods({{kPill, 0, 50}}), Prices({{kPill, 0, 100, 20}}));
  qel_NpcStoreForm->SellTabClick();
  BagSlot(0).MouseDown(0, 0, 0);
  const BagEntry* bag3 = qel_Role1->Bag(3);
  EXPECT_EQ(bag3[0].State, 0x90);
  EXPECT_FALSE(qel_Role1->IsBagEntrySellable(3, 0)) << "the grid no longer shows it";
  EXPECT_EQ(Store().FSellTotal, 20);
  // A picked entry cannot be picked twice; twelve at most.
  BagSlot(0).MouseDown(0, 0, 0);
  EXPECT_EQ(Store().FSellPickCount, 1);
  for (int i = 1; i < 14; ++i) BagSlot(i).MouseDown(0, 0, 0);
  EXPECT_EQ(Store().FSellPickCount, 12);
  EXPECT_EQ(bag3[12].State, 0x80);
  // Removing the pick or clearing releases the marks.
  qel_NpcStoreForm->FSellPickSlots[0]->MouseDown(0, 0, 0);
  EXPECT_EQ(bag3[0].State, 0x80);
  EXPECT_EQ(Store().FSellTotal, 11 * 20);
  qel_NpcStoreForm->ClearClick();
  EXPECT_EQ(bag3[1].State, 0x80);
  EXPECT_EQ(Store().FSellPickCount, 0);
  // The buy picks survive the tab switch.
  EXPECT_EQ(Store().FMode, 1);
}

// The server's prices may lie at the end of the range: the totals stop
// there instead of wrapping to a small or negative sum.
TEST_F(NpcStoreTest, TotalsOfFarPricesStopAtTheEndOfTheRange) {
  constexpr int32_t kFar = 0x7FFFFFFF;
  Give(kPill, 0, 100, 0, 3);
  Open(Goods({{kBun, 0, kFar}}), Prices({{kPill, 0, 100, kFar}}));
  for (int i = 0; i < 3; ++i) GoodsSlot(0).MouseDown(0, 0, 0);
  EXPECT_EQ(Store().FBuyPickCount, 3);
  EXPECT_EQ(Store().FBuyTotal, kFar);
  qel_NpcStoreForm->SellTabClick();
  for (int i = 0; i < 3; ++i) BagSlot(i).MouseDown(0, 0, 0);
  EXPECT_EQ(Store().FSellPickCount, 3);
  EXPECT_EQ(Store().FSellTotal, kFar);
}

TEST_F(NpcStoreTest, ABuyOnlyConfirmSendsTheRowsAndTheResultsAddTheItems) {
  Open(Goods({{kBun, 3, 5}, {kPill, 0, 50}}));
  GoodsSlot(0).MouseDown(0, 0, 0);
  GoodsSlot(1).MouseDown(0, 0, 0);
  qel_NpcStoreForm->ConfirmClick();
  // Request 10: per pick the row's code, value and price.
  EXPECT_EQ(SentHex(),
            std::vector<std::string>{Hex(
                Bytes().u8(10).u16(kBun).u16(3).u32(5).u16(kPill).u16(0).u32(50).s)});
  EXPECT_EQ(Store().FClosable, 0);
  // A second confirm within 2.5 s is ignored.
  qel_NowTime += 1000;
  GoodsSlot(0).MouseDown(0, 0, 0);
  qel_NpcStoreForm->ConfirmClick();
  EXPECT_TRUE(Sent().empty());
  // Message 10: "not enough money" for the bun, the pill bought.
  Dispatch(10, Bytes().u8(3).u16(kBun).u16(3).u32(1000).u8(1).u16(kPill).u16(0).u32(950).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("钱不够")});
  EXPECT_EQ(qel_Role1->CountExactItems(kPill, 0, 100), 1);
  EXPECT_EQ(qel_Role1->CountItemEntries(kBun), 0);
  EXPECT_EQ(qel_Role1->FMoney, 950u);
  EXPECT_EQ(Store().FBuyPickCount, 0);
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex(Bytes().u8(43).s)});
}

TEST_F(NpcStoreTest, ASaleGoesFirstAndItsResultSendsTheWaitingPurchase) {
  Give(kPill, 0, 100, 0, 2);
  Open(Goods({{kBun, 0, 5}}), Prices({{kPill, 0, 100, 20}}));
  GoodsSlot(0).MouseDown(0, 0, 0);
  qel_NpcStoreForm->SellTabClick();
  BagSlot(1).MouseDown(0, 0, 0);
  qel_NpcStoreForm->ConfirmClick();
  // Request 50: per pick code, value, grade and the NPC's price.
  EXPECT_EQ(SentHex(), std::vector<std::string>{
                           Hex(Bytes().u8(50).u16(kPill).u16(0).u8(100).u32(20).s)});
  EXPECT_EQ(Store().FReady, 0);
  qel_NpcStoreForm->CloseClick();
  EXPECT_NE(qel_NpcStore, nullptr) << "no leaving while the sale is out";
  // Message 52: one entry offered for sale goes, the money follows; one
  // that is not offered leaves the money alone; then the purchase.
  Dispatch(52, Bytes().u8(1).u16(kPill).u16(0).u8(100).u32(1020).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(kPill), 1);
  EXPECT_EQ(qel_Role1->FMoney, 1020u);
  EXPECT_EQ(Store().FReady, 1);
  EXPECT_EQ(Store().FSellPickCount, 0);
  EXPECT_EQ(SentHex(),
            std::vector<std::string>{Hex(Bytes().u8(10).u16(kBun).u16(0).u32(5).s)});
  Dispatch(52, Bytes().u8(1).u16(kPill).u16(0).u8(100).u32(5).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(kPill), 1);
  EXPECT_EQ(qel_Role1->FMoney, 1020u);
  // Changing prices ask for the goods again; the purchase follows, empty
  // once the last one was answered.
  Dispatch(10, Bytes().u8(1).u16(kBun).u16(0).u32(1015).s);
  Sent();
  Dispatch(52, Bytes().u8(2).u16(kPill).u16(0).u8(100).u32(5).s);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{Hex(Bytes().u8(43).s), Hex(Bytes().u8(10).s)}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("物价更改中,无法交易")});
}

TEST_F(NpcStoreTest, TheQuantityPromptsCheckTheNumberAgainstTheirBound) {
  Give(kPill, 0, 100, 0, 3);
  Open(Goods({{kBun, 0, 100}, {kFeather, 0, 5}}), Prices({{kPill, 0, 100, 20}}));
  // A weightless item is bought by left clicks alone.
  GoodsSlot(1).RightMouseDown(0, 0, 0);
  EXPECT_FALSE(qel_TextInputForm->FAsking);
  // The bun: money 1000 / 100 = 10, load (50 - 3) / 2 = 23: at most 10.
  GoodsSlot(0).RightMouseDown(0, 0, 0);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("请输入要购买〈bun〉的数量(1~10)"));
  // The player types the number and presses OK.
  const auto answer = [](int32_t n) {
    qel_TextInputForm->FEditor->SetText(std::to_string(n));
    qel_TextInputForm->OkClick();
  };
  answer(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请输入大于1的正整数")});
  GoodsSlot(0).RightMouseDown(0, 0, 0);
  answer(11);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("空间或负重不足")});
  GoodsSlot(0).RightMouseDown(0, 0, 0);
  answer(2);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, G("本次交易金额共200两，确定吗？"));
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex(
                           Bytes().u8(10).u16(kBun).u16(0).u32(100).u16(kBun).u16(0).u32(100).s)});
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_NpcStoreForm) << "the shop is modal again";
  // Selling: at most the pills carried.
  qel_NpcStoreForm->SellTabClick();
  BagSlot(0).RightMouseDown(0, 0, 0);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("请输入要卖掉〈pill〉的数量(1~3)"));
  answer(4);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("数字已超过上限")});
  BagSlot(0).RightMouseDown(0, 0, 0);
  answer(2);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex(Bytes()
                                                       .u8(50)
                                                       .u16(kPill).u16(0).u8(100).u32(20)
                                                       .u16(kPill).u16(0).u8(100).u32(20)
                                                       .s)});
  EXPECT_EQ(qel_Role1->Bag(3)[1].State, 0x90);
  EXPECT_EQ(qel_Role1->Bag(3)[2].State, 0x80);
}

TEST_F(NpcStoreTest, SellingByQuantityTakesOnlyTwinsAClickCouldPick) {
  Give(kPill, 0, 100, kStateInShortcut);  // 0: held in a shortcut
  Give(kPill, 0, 100, kStateOffered);     // 1: reserved by another offer
  Give(kPill, 0, 100, 0, 3);              // 2..4
  Open(Goods({{kBun, 0, 100}}), Prices({{kPill, 0, 100, 20}}));
  qel_NpcStoreForm->SellTabClick();
  // A number too large for 32 bits is over the limit, not "no number".
  BagSlot(2).RightMouseDown(0, 0, 0);
  qel_TextInputForm->FEditor->SetText("99999999999");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("数字已超过上限")});
  BagSlot(2).RightMouseDown(0, 0, 0);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("请输入要卖掉〈pill〉的数量(1~5)"));
  qel_TextInputForm->FEditor->SetText("4");
  qel_TextInputForm->OkClick();
  qel_OKCancelForm->OkClick();
  // Three entries may go; the bound twins stay as they were.
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex(Bytes()
                                                       .u8(50)
                                                       .u16(kPill).u16(0).u8(100).u32(20)
                                                       .u16(kPill).u16(0).u8(100).u32(20)
                                                       .u16(kPill).u16(0).u8(100).u32(20)
                                                       .s)});
  EXPECT_EQ(EntryState(qel_Role1->Bag(3)[0]), kStateInShortcut);
  EXPECT_EQ(EntryState(qel_Role1->Bag(3)[1]), kStateOffered);
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(qel_Role1->Bag(3)[i].State, 0x90) << i;
}

TEST_F(NpcStoreTest, TheCloseWaitsForTheAnswersThenFreesTheShopAndDropsTheEffect) {
  Open(Goods({{kBun, 0, 5}}));
  GoodsSlot(0).MouseDown(0, 0, 0);
  qel_NpcStoreForm->ConfirmClick();
  Sent();
  qel_NpcStoreForm->CloseClick();
  EXPECT_NE(qel_NpcStore, nullptr) << "the purchase is not answered";
  Dispatch(10, Bytes().u8(1).u16(kBun).u16(0).u32(995).s);
  qel_NpcStoreForm->CloseClick();
  EXPECT_NE(qel_NpcStore, nullptr) << "the fresh prices are not in";
  // The space refusal lets the player go as the fresh prices do.
  Dispatch(26, Bytes().u8(39).s);
  Sent();
  TPelk_Store_Form* form = qel_NpcStoreForm;
  form->CloseClick();
  EXPECT_EQ(qel_NpcStore, nullptr);
  EXPECT_EQ(qel_NpcStoreForm, nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex(Bytes().u8(36).u8(5).u8(1).s)});
  EXPECT_NE(qel_MenuHandler->ModalWindow, form);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(qel_MenuHandler->IsRegistered(form));
}

// The inn keeper's merchant: his shop's close dismisses him; another shop's
// close does not.
TEST_F(NpcStoreTest, TheInnKeepersShopSendsItsMerchantAwayOnClose) {
  ASSERT_NE(qel_CommandForm, nullptr);
  PlayAnOrdinaryRole();  // a game master's call for the merchant only closes the talk
  ASSERT_NE(OpenNpcTalk(THqTalk::InnKeeper, 0), nullptr);
  TMorv_NpcTalk& talk = *Morv_NpcTalk1;
  talk.MouseDown(ssLeft, talk.Left + 210, talk.Top + TMorv_NpcTalk::kFirstLineY + 18 + 5);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  qel_OKCancelForm->OkClick();
  ASSERT_NE(qel_NpcStore, nullptr);
  EXPECT_EQ(qel_CommandForm->FInnShopMark, 58204);
  Dispatch(9, Goods({{kBun, 0, 5}}));
  Dispatch(27, "");
  ASSERT_NE(qel_NpcStoreForm, nullptr);
  Sent();
  qel_NpcStoreForm->CloseClick();
  EXPECT_EQ(qel_NpcStore, nullptr);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{Hex(Bytes().u8(36).u8(5).u8(1).s),
                                                 Hex(Bytes().u8(0xA3).u8(15).u8(2).s)}));
  EXPECT_EQ(qel_CommandForm->FInnShopMark, 0);
  qel_MenuHandler->ProcessQueues();
  Open(Goods({{kBun, 0, 5}})).CloseClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex(Bytes().u8(36).u8(5).u8(1).s)});
}

TEST_F(NpcStoreTest, TheShopEffectWaitsForTheCloseAndABattleEndsTheShop) {
  // The scene's shop effect makes the record with the effect's token.
  ClientEffectHost().NewStore(41, 3);
  ASSERT_NE(qel_NpcStore, nullptr);
  EXPECT_EQ(Store().FEffectToken, 41u);
  Dispatch(9, Goods({{kBun, 0, 5}}));
  Dispatch(27, "");
  ASSERT_NE(qel_NpcStoreForm, nullptr);
  StartBattle(1);
  EXPECT_EQ(qel_NpcStore, nullptr);
  EXPECT_EQ(qel_NpcStoreForm, nullptr);
  // Results after the close change the bags alone.
  Sent();
  Dispatch(10, Bytes().u8(1).u16(kBun).u16(0).u32(995).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(kBun), 1);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
