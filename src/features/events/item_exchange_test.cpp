// The item exchange: opened by command 8029 over the offers of its file,
// the rows laid out per offer, the auto-filter and the category tabs, the
// quantity's pre-check and one request per unit.
#include "features/events/item_exchange.h"

#include "features/economy/prize_image.h"
#include "foundation/tables/item_table.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/fs.h"
#include "sampledata/reward_files_writer.h"
#include "tests/support/gbk.h"
#include "tests/support/test_items.h"
#include "windows/command/command_form.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;

constexpr uint16_t kSilk = 30011, kCake = 30012, kPill = 30013;

class ItemExchange : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    for (uint16_t code : {kSilk, kCake, kPill}) {
      ItemRecord& r = items_.Add(code);
      r.Kind = 20;  // bag 3
      r.Weight = 1;
      r.StandardGrade = 100;
      if (code == kPill) pill_ = &r;
    }
    qel_Role1->FArmStrength = 100;  // a load limit of 500
  }
  void TearDown() override {
    items_.Clear();
    GameStageFixture::TearDown();
  }
  void WriteOffers(const std::vector<sampledata::ExchangeSpec>& offers) {
    plat::CreateDir(dir_.str() + "dat");
    plat::WriteWholeFile(dir_.str() + "dat/Exchange.dat", sampledata::EncodeExchangeFile(offers));
  }
  TItem_Exchange& Open() {
    CommandWindows().OpenItemExchange();
    EXPECT_NE(Item_Exchange, nullptr);
    Paint();
    return *Item_Exchange;
  }
  void Paint() { qel_MenuHandler->PaintAll(); }
  void Give(uint16_t code, int n) {
    for (int k = 0; k < n; ++k) ASSERT_TRUE(qel_Role1->AddItem(code, 0, 100, 0));
  }
  // Types the quantity into the dialog the row's button opened.
  void Exchange(int32_t row, int32_t quantity) {
    TItem_Exchange& w = *Item_Exchange;
    // A button pressed shows pressed for a moment; the next frame after it
    // takes a new press.
    qel_NowTime += 1000;
    Paint();
    w.FExchangeButtons[static_cast<size_t>(row)]->MouseDown(0, 0, 0);
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(std::to_string(quantity));
    qel_TextInputForm->OkClick();
  }
  static sampledata::ExchangeSpec Offer(uint16_t number, uint8_t category) {
    sampledata::ExchangeSpec o;
    o.Number = number;
    o.Category = category;
    o.Product = kPill;
    o.ProductCount = 1;
    o.Materials[0] = {kSilk, 2};
    o.Money = 10;
    return o;
  }
  static std::string Request(uint16_t number) { return Bytes().u8(0x96).u8(0x0F).u16(number).s; }

  testsupport::TestItems items_;
  ItemRecord* pill_ = nullptr;
};

TEST_F(ItemExchange, AQuantityOfFiveQueuesFiveRequestsOnceThePreCheckPasses) {
  WriteOffers({Offer(41, 1)});
  qel_Role1->FMoney = 100;
  Give(kSilk, 10);
  TItem_Exchange& w = Open();
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  ASSERT_EQ(w.FShown.size(), 1u);
  EXPECT_TRUE(w.FExchangeButtons[0]->Visible);
  Sent();
  Exchange(0, 5);
  EXPECT_EQ(Sent(), std::vector<std::string>(5, Request(41)));
  EXPECT_EQ(Notices().back(), Gbk("兑换成功")) << "shown before any answer";

  // Six need twelve silk: refused, nothing sent.
  Exchange(0, 6);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices().back(), Gbk("条件不符，无法兑换"));
  // Five need 50 money; 49 is too little.
  qel_Role1->FMoney = 49;
  Exchange(0, 5);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices().back(), Gbk("条件不符，无法兑换"));
}

TEST_F(ItemExchange, TheBagMayHoldThreeHundredEntriesAfterTheExchange) {
  sampledata::ExchangeSpec o = Offer(42, 1);
  o.Materials = {};
  o.Money = 0;
  o.ProductCount = 2;
  WriteOffers({o});
  ItemRecord& pill = items_.Add(30014);
  pill.Kind = 20;
  Give(30014, 298);
  TItem_Exchange& w = Open();
  ASSERT_EQ(w.FShown.size(), 1u);
  pill_->Weight = 0;
  EXPECT_EQ(TItem_Exchange::CheckQuantity(*w.FShown[0], 1), TItem_Exchange::kOk) << "300";
  // A task item of bag 5 takes a place too.
  items_.Add(30015).Kind = 40;
  Give(30015, 1);
  EXPECT_EQ(TItem_Exchange::CheckQuantity(*w.FShown[0], 1), TItem_Exchange::kNoRoom) << "301";
  // Too heavy: the load limit is 500.
  pill_->Weight = 251;
  qel_Role1->ClearInventory();
  EXPECT_EQ(TItem_Exchange::CheckQuantity(*w.FShown[0], 1), TItem_Exchange::kNoRoom);
}

TEST_F(ItemExchange, TabsAndTheAutoFilterChooseTheOffersShown) {
  sampledata::ExchangeSpec timed = Offer(43, 2);
  timed.Materials = {};
  timed.Money = 0;
  timed.Conditions[0] = {1, 10};
  WriteOffers({Offer(41, 1), timed, Offer(44, 1)});
  TItem_Exchange& w = Open();
  EXPECT_EQ(w.FShown.size(), 2u);
  // Tab 2 lies at (130, 45).
  w.MouseDown(0, w.Left + 135, w.Top + 50);
  EXPECT_EQ(w.FCategory, 2);
  ASSERT_EQ(w.FShown.size(), 1u);
  EXPECT_FALSE(w.FExchangeButtons[0]->Visible) << "ten hours online are needed";
  // The auto-filter hides it while the counter is below 480.
  w.MouseDown(0, w.Left + 30, w.Top + 15);
  EXPECT_TRUE(w.FAutoFilter);
  EXPECT_TRUE(w.FShown.empty());
  stage_->SetOnlineTime(480);
  w.MouseDown(0, w.Left + 300, w.Top + 300);
  ASSERT_EQ(w.FShown.size(), 1u);
  Paint();
  EXPECT_TRUE(w.FExchangeButtons[0]->Visible);
  // An empty category shows no buttons.
  w.MouseDown(0, w.Left + 65 * 7 + 5, w.Top + 50);
  EXPECT_TRUE(w.FShown.empty());
  for (Tqel_Button* b : w.FExchangeButtons) EXPECT_FALSE(b->Visible);
}

TEST_F(ItemExchange, MaterialsKeepTheirSlotsAndTheProductFollowsTheirCount) {
  sampledata::ExchangeSpec o = Offer(45, 1);
  o.Materials = {};
  o.Materials[1] = {kCake, 1};
  WriteOffers({o});
  TItem_Exchange& w = Open();
  EXPECT_FALSE(w.FMaterialPics[0][0]->Visible);
  ASSERT_TRUE(w.FMaterialPics[0][1]->Visible);
  EXPECT_EQ(w.FMaterialPics[0][1]->FItem, kCake);
  EXPECT_EQ(w.FMaterialPics[0][1]->Left, 82);
  EXPECT_EQ(w.FProductPics[0]->Left, 165) << "one shown material";
  EXPECT_EQ(w.FProductPics[0]->FItem, kPill);
  EXPECT_FALSE(w.FProductPics[1]->Visible);
  w.FCloseButton->OnPress();
  EXPECT_EQ(Item_Exchange, nullptr);
  qel_MenuHandler->ProcessQueues();
}

// Five offers, three rows: the bar steps one offer a press and stops with
// the fifth offer in the third row; that row's button exchanges it.
TEST_F(ItemExchange, TheScrollBarStepsOneOfferAndStopsAtTheLastThree) {
  std::vector<sampledata::ExchangeSpec> offers;
  for (uint16_t n = 51; n <= 55; ++n) {
    sampledata::ExchangeSpec o = Offer(n, 1);
    o.Materials = {};
    o.Money = 0;
    offers.push_back(o);
  }
  WriteOffers(offers);
  TItem_Exchange& w = Open();
  ASSERT_EQ(w.FShown.size(), 5u);
  for (int press = 0; press < 4; ++press) {
    qel_NowTime += 1000;
    Paint();
    w.FScrollBar->DownButton().MouseDown(0, 0, 0);
  }
  Paint();
  EXPECT_EQ(w.FScrollBar->Position, 2);
  EXPECT_EQ(w.FFirstShown, 2);
  for (Tqel_Button* b : w.FExchangeButtons) EXPECT_TRUE(b->Visible);
  Sent();
  Exchange(2, 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(55)});
}

TEST_F(ItemExchange, AMissingFileShowsAnEmptyWindow) {
  TItem_Exchange& w = Open();
  EXPECT_TRUE(w.FRecords.empty());
  EXPECT_TRUE(w.FShown.empty());
  for (Tqel_Button* b : w.FExchangeButtons) EXPECT_FALSE(b->Visible);
}

}  // namespace
