// The personal and the portable stall as their owner and a buyer meet
// them: item use opens the stock window, clicks move units through the
// server's messages, prices wait for the server's answer, hawking lines
// and the buyer's dialog send their requests, and every stall message of
// 189 keeps the role and the windows in step. Request bodies are checked
// against the byte figures of request 160.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <utility>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/economy/stall/stall_common.h"
#include "features/economy/stall/stall_windows.h"
#include "gui/kits/kit_list_box.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "features/lifeskills/item_npc_manager.h"
#include "handlers/stage/cancel_pending_actions.h"
#include "platform/errors.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/items/item_form_fixture.h"
#include "windows/items/item_info_form.h"
#include "windows/items/item_slots.h"
#include "scene/scene_ctrl.h"
#include "windows/panels/dosk_face_off_forms.h"
#include "world/element_scene_view.h"
#include "world/ground/ground_items.h"
#include "world/man/man.h"
#include "world/map_view/map_drawer.h"

namespace {

using testsupport::Bytes;
using testsupport::Hex;

constexpr uint16_t kStallItem = 58257, kPortableItem = 37148;
constexpr uint16_t kStallTea = 31001, kStallBound = 31002, kStallPay = 30001, kStallLong = 31003,
                   kStallWide = 31004;
constexpr int32_t kStallSeller = 9;

class StallTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    qel_Role1->ClearInventory();
    for (uint16_t code : {kStallItem, kPortableItem, kStallTea, kStallPay})
      Item(code, 30, 0,
           code == kStallTea   ? "tea"
           : code == kStallPay ? "coin"
                               : "stall")
          .DropClass = 1;
    Item(kStallBound, 30, 0, "bound").DropClass = 9;
    Item(kStallLong, 30, 0, "longernameab").DropClass = 2;      // 12 bytes
    Item(kStallWide, 30, 0, "abcdefghijklmno").DropClass = 10;  // 15 bytes
    PendingPriceList(TStallKind::Personal).clear();
    PendingPriceList(TStallKind::Portable).clear();
    qel_Role1->FMoney = 1000;
  }
  void TearDown() override {
    CloseAllStallWindows();
    qel_MenuHandler->ProcessQueues();
    ItemFormFixture::TearDown();
  }
  void Msg(uint8_t sub, const Bytes& rest = Bytes()) {
    Dispatch(189, Bytes().u8(sub).raw(rest.s).s);
  }
  void SetLevel(uint16_t level) { Msg(33, Bytes().u16(level).u32(77)); }
  // The item alone in its bag tab, right-clicked in the inventory.
  void UseItem(uint16_t code) {
    Give(code);
    const int bag = Tqel_Role::BagOfItem(code);
    ShowTab(bag);
    const BagEntry* entries = qel_Role1->Bag(bag);
    for (size_t k = 0; k < Form().FCells.size() && k < static_cast<size_t>(kBagSize); ++k)
      if (entries[k].ItemCode == code) return Cell(static_cast<int>(k)).RightMouseDown(0, 0, 0);
    FAIL() << "no cell shows " << code;
  }
  TStallStockForm& OpenStock(TStallKind kind) {
    if (kind == TStallKind::Personal) {
      SetLevel(15);
      UseItem(kStallItem);
    } else {
      UseItem(kPortableItem);
    }
    qel_MenuHandler->ProcessQueues();
    TakeNotices();
    Sent();
    TStallStockForm* w = qel_StallStockForms[StallIndex(kind)];
    if (!w) throw std::runtime_error("no stock window");
    return *w;
  }
  // The stock's cell of a carried item, its bag tab chosen first.
  TMorv_GridImage& BodyCell(TStallStockForm& w, uint16_t code, int nth = 0) {
    const int tab = Tqel_Role::BagOfItem(code);
    w.FBody->TabButtons[static_cast<size_t>(tab - 1)]->MouseDown(0, 0, 0);
    for (auto& column : w.FBody->Cells)
      for (TMorv_GridImage* c : column)
        if (const TGridItem* r = w.FBody->Record(tab - 1, c->RecordIndex());
            r && r->ItemCode == code && nth-- == 0)
          return *c;
    ADD_FAILURE() << "no body cell shows " << code;
    return *w.FBody->Cells[0][0];
  }
  int BodyUnits(TStallStockForm& w, uint16_t code) {
    int n = 0;
    for (const auto& list : w.FBody->TabLists)
      for (const TGridItem& r : list) n += r.ItemCode == code;
    return n;
  }
  // The server put units of an item into the stall (189/22).
  void Stock(uint16_t code, uint16_t count, uint8_t sub = 22) {
    Msg(sub, Bytes().u16(code).u16(0).u8(100).u16(count));
  }
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& b : Sent()) out.push_back(Hex(b));
    return out;
  }
  static std::string Req(uint8_t sub, const Bytes& payload = Bytes()) {
    return Hex(Bytes().u8(160).u8(sub).raw(payload.s).s);
  }
  const StallEntry* Slot(uint16_t code) {
    const int i = qel_Role1->IndexOfStallItem(static_cast<int16_t>(code), 0);
    return i < 0 ? nullptr : qel_Role1->FStallItems[static_cast<size_t>(i)].get();
  }
  void Type(const std::string& text) {
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(text);
    qel_TextInputForm->OkClick();
  }
  // The own character's personal stall shown on the map (189/26).
  void ShowOwnStall() { Msg(26, Bytes().u32(kOwnId).u8(1).u8(0).u8(0).u8(1).str8("sale")); }
  static Bytes Days(double d) {
    uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return Bytes().i64(bits);
  }
};

TEST(StallRules, PricedKindLimitFollowsTheCommerceLevel) {
  const std::pair<int, int> cases[] = {{0, 0},  {1, 1},  {9, 1},   {10, 2},   {15, 2}, {19, 2},
                                       {80, 9}, {89, 9}, {90, 10}, {100, 10}, {101, 0}};
  for (const auto& [level, limit] : cases) EXPECT_EQ(PricedKindLimit(level), limit) << level;
}

TEST(StallRules, NamesAreCutOnCharacterBoundaries) {
  const std::string wide = "abcdefghi\xB0\xA1xyz";  // a double-byte character at bytes 9..10
  EXPECT_EQ(CutGbkName(wide, 10), "abcdefghi");
  EXPECT_EQ(CutGbkName(wide, 11), "abcdefghi\xB0\xA1");
  EXPECT_EQ(CutGbkName("short", 10), "short");
}

TEST_F(StallTest, TheStallItemOpensTheStockWindowOnlyWithACommerceLevel) {
  UseItem(kStallItem);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("商道等级不足")});
  EXPECT_EQ(qel_StallStockForms[0], nullptr);
  TStallStockForm& w = OpenStock(TStallKind::Personal);
  EXPECT_EQ(qel_Role1->FBusinessLevel, 15);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  EXPECT_NE(dynamic_cast<TB_StallInOutItemForm*>(&w), nullptr);
  w.CloseWindow();
  qel_MenuHandler->ProcessQueues();
  // The portable stall needs no level.
  SetLevel(0);
  EXPECT_NE(dynamic_cast<TK_StallInOutItemForm*>(&OpenStock(TStallKind::Portable)), nullptr);
}

TEST_F(StallTest, ALeftClickPutsOneUnitAndTheServersAnswerMovesIt) {
  Give(kStallTea, 0, 100, 0, 3);
  TStallStockForm& w = OpenStock(TStallKind::Personal);
  ASSERT_EQ(BodyUnits(w, kStallTea), 3);
  BodyCell(w, kStallTea).MouseUp(0, 0, 0);
  EXPECT_EQ(SentHex(),
            std::vector<std::string>{Req(20, Bytes().u16(kStallTea).u16(0).u8(100).u16(1))});
  EXPECT_EQ(BodyUnits(w, kStallTea), 2) << "the unit leaves the body at once";
  EXPECT_EQ(Slot(kStallTea), nullptr) << "the stall changes with the answer";
  Stock(kStallTea, 1);
  ASSERT_NE(Slot(kStallTea), nullptr);
  EXPECT_EQ(Slot(kStallTea)->Count, 1);
  EXPECT_EQ(qel_Role1->CountItemEntries(kStallTea), 2);
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{G("已将") + "1" + G("个") + "tea" + G("放入随身摊")});
  ASSERT_EQ(w.FRowCount, 1);
  EXPECT_EQ(w.FList->Items[0].Text, "tea X 1");
}

TEST_F(StallTest, PutsAreRefusedInOrder) {
  Give(kStallBound);
  Give(kStallTea, 0, 90);  // a used unit
  Give(kStallPay);
  TStallStockForm& w = OpenStock(TStallKind::Personal);
  BodyCell(w, kStallBound).MouseUp(0, 0, 0);
  BodyCell(w, kStallItem).MouseUp(0, 0, 0);
  BodyCell(w, kStallTea).MouseUp(0, 0, 0);
  BodyCell(w, kStallTea).RightMouseDown(0, 0, 0);
  Msg(21, Bytes().u16(kStallPay).u16(0).u16(1000).u8(0));
  BodyCell(w, kStallPay).MouseUp(0, 0, 0);
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{G("随身摊不能摆这种东西"), G("随身摊不能摆这种东西"),
                                      G("已使用过或已受损的物品不能放入随身摊"),
                                      G("无完整的物品可放入随身摊"), G("再也放不下这样物品")}));
  // Stalling refuses before everything else.
  ShowOwnStall();
  BodyCell(w, kStallBound).MouseUp(0, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("摆摊时不能做这件事")});
  EXPECT_TRUE(Sent().empty());
}

// The stock messages keep the role's stall: one kind for two records of
// the same item, units put in leave the bags, a refused price change
// drops the waiting price and keeps the old one.
TEST_F(StallTest, StockMessagesKeepTheRolesStallKinds) {
  Msg(21, Bytes().u16(kStallTea).u16(0).u16(4).u8(0).u16(kStallTea).u16(0).u16(3).u8(0));
  ASSERT_NE(Slot(kStallTea), nullptr);
  EXPECT_EQ(Slot(kStallTea)->Count, 7);
  EXPECT_EQ(qel_Role1->CountStallItems(), 1);

  Give(kStallPay, 0, 100, 0, 6);
  Msg(22, Bytes().u16(kStallPay).u16(0).u8(100).u16(5));
  EXPECT_EQ(qel_Role1->CountItemEntries(kStallPay), 1);
  EXPECT_EQ(Slot(kStallPay)->Count, 5);
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{G("已将") + "5" + G("个") + "coin" + G("放入随身摊")});

  TStallStockForm& w = OpenStock(TStallKind::Personal);
  Msg(32, Bytes().u16(kStallTea).u16(0).u16(0).u16(0).u32(50));
  w.RunAction(0);
  qel_StallPriceForms[0]->EditRowPrice(0);
  qel_StallPriceEntryForms[0]->FMoneyEditor->SetText("90");
  qel_StallPriceEntryForms[0]->ConfirmClicked();
  ASSERT_EQ(PendingPriceList(TStallKind::Personal).size(), 1u);
  TakeNotices();
  Msg(24, Bytes().u16(kStallTea).u16(0).u8(2));
  EXPECT_TRUE(PendingPriceList(TStallKind::Personal).empty());
  EXPECT_EQ(Slot(kStallTea)->Price3, 50);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("变更价格失败")});
}

TEST_F(StallTest, AFullStallStillTakesMoreOfAKindItHolds) {
  Give(kStallTea);
  Give(kStallPay);
  TStallStockForm& w = OpenStock(TStallKind::Personal);
  Bytes list;
  for (int k = 0; k < kStallSlots - 1; ++k) list.u16(40000 + k).u16(0).u16(1).u8(0);
  list.u16(kStallPay).u16(0).u16(1).u8(0);
  Msg(21, list);
  ASSERT_EQ(qel_Role1->CountStallItems(), kStallSlots);
  BodyCell(w, kStallTea).MouseUp(0, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("随身摊内的物品种类已达上限")});
  BodyCell(w, kStallPay).MouseUp(0, 0, 0);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(StallTest, TheQuantityPromptOffersWhatStillFits) {
  Give(kStallTea, 0, 100, 0, 12);
  Give(kStallTea, 0, 90);  // used: not counted
  TStallStockForm& w = OpenStock(TStallKind::Personal);
  Msg(21, Bytes().u16(kStallTea).u16(0).u16(990).u8(0));
  BodyCell(w, kStallTea).RightMouseDown(0, 0, 0);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text,
            G("请输入要放入「") + "tea" + G("」的数量") + "(1..10)");
  Type("0");
  EXPECT_TRUE(Sent().empty());
  BodyCell(w, kStallTea).RightMouseDown(0, 0, 0);
  Type("10");
  EXPECT_EQ(SentHex(),
            std::vector<std::string>{Req(20, Bytes().u16(kStallTea).u16(0).u8(100).u16(10))});
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w) << "the window takes the modality back";
}

TEST_F(StallTest, TakingOutReturnsUnitsToTheBodyAndASaleDoesNot) {
  TStallStockForm& w = OpenStock(TStallKind::Personal);
  Stock(kStallTea, 5, 23);  // nothing of it in the stall: the units come to the bags only
  EXPECT_EQ(qel_Role1->CountItemEntries(kStallTea), 5);
  Msg(21, Bytes().u16(kStallTea).u16(0).u16(5).u8(0));
  w.Rebuild();
  const int before = BodyUnits(w, kStallTea);
  w.FList->RightMouseDown(0, w.FList->ScreenRect().Left + 12, w.FList->ScreenRect().Top + 12);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text,
            G("请输入要从随身摊收回「") + "tea" + G("」的数量") + "(1..5)");
  Type("3");
  EXPECT_EQ(SentHex(), std::vector<std::string>{Req(21, Bytes().u16(kStallTea).u16(0).u16(3))});
  Stock(kStallTea, 3, 23);
  EXPECT_EQ(Slot(kStallTea)->Count, 2);
  EXPECT_EQ(BodyUnits(w, kStallTea), before + 3);
  EXPECT_EQ(w.FList->Items[0].Text, "tea X 2");
  // A sale of the last 2 units: none come back to the body.
  Msg(29, Bytes().u8(1).u16(kStallTea).u16(0).u16(2));
  EXPECT_EQ(Slot(kStallTea), nullptr);
  EXPECT_EQ(BodyUnits(w, kStallTea), before + 3);
  EXPECT_EQ(w.FRowCount, 0);
}

TEST_F(StallTest, RowsCutLongNamesByStallKind) {
  TStallStockForm& personal = OpenStock(TStallKind::Personal);
  Stock(kStallLong, 5);
  EXPECT_EQ(personal.FList->Items[0].Text, "longername.. X 5");
  personal.CloseWindow();
  qel_MenuHandler->ProcessQueues();
  TStallStockForm& portable = OpenStock(TStallKind::Portable);
  EXPECT_EQ(portable.FList->Items[0].Text, "longernameab.. x 5");
  Stock(kStallWide, 2, 42);
  EXPECT_EQ(portable.FList->Items[1].Text, "abcdefghijklmno.. x 2");
}

TEST_F(StallTest, PricingIsLimitedByLevelAndWaitsForTheServer) {
  TStallStockForm& w = OpenStock(TStallKind::Personal);
  for (uint16_t code : {kStallTea, kStallPay, kStallLong}) Stock(code, 3);
  Msg(32,
      Bytes().u16(kStallTea).u16(0).u16(0).u16(0).u32(50).u16(kStallPay).u16(0).u16(0).u16(0).u32(
          60));
  TakeNotices();
  w.RunAction(0);
  TStallPriceForm& prices = *qel_StallPriceForms[0];
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &prices);
  // Level 15: two priced kinds; the third is refused, a priced one opens.
  prices.EditRowPrice(2);
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{G("可贩卖的物品种类已达上限，请先取消一样可贩卖的物品")});
  prices.EditRowPrice(0);
  TStallPriceEntryForm& entry = *qel_StallPriceEntryForms[0];
  EXPECT_EQ(entry.FMoneyEditor->Text, "50");
  entry.FMoneyEditor->SetText("70");
  entry.FOkButton->MouseDown(0, 0, 0);
  EXPECT_EQ(SentHex(),
            std::vector<std::string>{Req(22, Bytes().u16(kStallTea).u16(0).u16(0).u16(0).u32(70))});
  EXPECT_EQ(Slot(kStallTea)->Price3, 50) << "the old price until the answer";
  // A second change before the answer leaves one waiting price: the second.
  prices.EditRowPrice(0);
  qel_StallPriceEntryForms[0]->FMoneyEditor->SetText("80");
  qel_StallPriceEntryForms[0]->ConfirmClicked();
  ASSERT_EQ(PendingPriceList(TStallKind::Personal).size(), 1u);
  Msg(24, Bytes().u16(kStallTea).u16(0).u8(3));  // not a result: nothing at all
  EXPECT_EQ(PendingPriceList(TStallKind::Personal).size(), 1u);
  Msg(24, Bytes().u16(kStallTea).u16(0).u8(1));
  EXPECT_EQ(Slot(kStallTea)->Price3, 80);
  EXPECT_EQ(w.FRows[0].Price3, 80);
  EXPECT_EQ(w.FList->Items[0].Color, 0xF800);
  EXPECT_EQ(prices.FRows[0].Price3, 80);
  EXPECT_TRUE(PendingPriceList(TStallKind::Personal).empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("变更价格成功")});
}

TEST_F(StallTest, ThePortableStallQueuesPricesAndHasNoKindLimit) {
  PortableStall().Term = 3600;
  OpenStock(TStallKind::Portable);
  for (uint16_t code : {kStallTea, kStallPay, kStallLong}) Stock(code, 3, 42);
  qel_StallStockForms[1]->RunAction(0);
  TStallPriceForm& prices = *qel_StallPriceForms[1];
  for (uint32_t money : {11u, 12u}) {
    prices.EditRowPrice(0);
    qel_StallPriceEntryForms[1]->FMoneyEditor->SetText(std::to_string(money));
    qel_StallPriceEntryForms[1]->ConfirmClicked();
    // The row keeps its old price until the answer, so the second differs.
    prices.FRows[0].Price3 = 0;
  }
  prices.EditRowPrice(2);  // no limit
  EXPECT_NE(qel_StallPriceEntryForms[1], nullptr);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{
                           Req(43, Bytes().u16(kStallTea).u16(0).u16(0).u16(0).u32(11)),
                           Req(43, Bytes().u16(kStallTea).u16(0).u16(0).u16(0).u32(12))}));
  ASSERT_EQ(PendingPriceList(TStallKind::Portable).size(), 2u);
  Msg(44, Bytes().u16(kStallTea).u16(0).u8(1));
  EXPECT_EQ(Slot(kStallTea)->Price3, 11);
  Msg(44, Bytes().u16(kStallTea).u16(0).u8(1));
  EXPECT_EQ(Slot(kStallTea)->Price3, 12);
  EXPECT_TRUE(PendingPriceList(TStallKind::Portable).empty());
}

TEST_F(StallTest, ThePriceEntryRefusesWhatIsNoPrice) {
  OpenStock(TStallKind::Personal);
  Stock(kStallTea, 3);
  TakeNotices();
  qel_StallStockForms[0]->RunAction(0);
  struct Case {
    const char* name;
    const char* count;
    const char* money;
    const char* notice;
  };
  const Case cases[] = {
      {"nothing", "1", "", "无此样物品,请输入正确的物品名称"},
      {"bound", "1", "", "此样物品不能交易"},
      {"coin", "", "", "请输入物品数量"},
      {"coin", "0", "", "请输入大于1的整数"},
      {"coin", "1a", "", "请输入大于1的整数"},
      {"", "2", "", "请输入物品名称"},
      {"", "x", "", "请输入大于1的整数"},
      {"", "", "5x", "请输入大于1的整数"},
  };
  for (const Case& c : cases) {
    qel_StallPriceForms[0]->EditRowPrice(0);
    TStallPriceEntryForm& e = *qel_StallPriceEntryForms[0];
    e.FNameEditor->SetText(c.name);
    e.FCountEditor->SetText(c.count);
    e.FMoneyEditor->SetText(c.money);
    e.ConfirmClicked();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(c.notice)}) << c.name << c.count;
    EXPECT_EQ(qel_StallPriceEntryForms[0], &e) << "the window stays open";
  }
  EXPECT_TRUE(Sent().empty());
  // An empty price of an unpriced kind sends nothing; an item price does.
  TStallPriceEntryForm& e = *qel_StallPriceEntryForms[0];
  e.FNameEditor->SetText("");
  e.FCountEditor->SetText("0");
  e.FMoneyEditor->SetText("0");
  e.ConfirmClicked();
  EXPECT_TRUE(Sent().empty());
  qel_StallPriceForms[0]->EditRowPrice(0);
  qel_StallPriceEntryForms[0]->FNameEditor->SetText("coin");
  qel_StallPriceEntryForms[0]->FCountEditor->SetText("3");
  qel_StallPriceEntryForms[0]->FMoneyEditor->SetText("");
  qel_StallPriceEntryForms[0]->ConfirmClicked();
  EXPECT_EQ(SentHex(), std::vector<std::string>{
                           Req(22, Bytes().u16(kStallTea).u16(0).u16(kStallPay).u16(3).u32(0))});
}

TEST_F(StallTest, CancellingASaleAsksAndSendsAnEmptyPrice) {
  OpenStock(TStallKind::Personal);
  Stock(kStallTea, 3);
  Stock(kStallPay, 3);
  Msg(32, Bytes().u16(kStallTea).u16(0).u16(0).u16(0).u32(50));
  qel_StallStockForms[0]->RunAction(0);
  TStallPriceForm& prices = *qel_StallPriceForms[0];
  prices.AskCancelSale(1);  // not priced: nothing
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  prices.AskCancelSale(0);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, G("确定要取消贩卖") + "tea" + G("？"));
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(SentHex(),
            std::vector<std::string>{Req(22, Bytes().u16(kStallTea).u16(0).u16(0).u16(0).u32(0))});
  Msg(24, Bytes().u16(kStallTea).u16(0).u8(1));
  EXPECT_FALSE(IsStallItemPriced(*Slot(kStallTea)));
}

TEST_F(StallTest, HawkingLinesSendOnlyWhatChanged) {
  qel_Role1->FStallLines[3] = "old fourth";
  Msg(31, Bytes()
              .u8(1)
              .str8("one")
              .u8(3)
              .str8("three")
              .u8(2)
              .str8(std::string(30, 'w'))
              .u8(4)
              .u8(1)
              .raw("")
              .raw("x"));
  EXPECT_EQ(qel_Role1->FStallLines[0], "one");
  EXPECT_EQ(qel_Role1->FStallLines[1], std::string(20, 'w'));
  EXPECT_EQ(qel_Role1->FStallLines[2], "three");
  EXPECT_EQ(qel_Role1->FStallLines[3], "x");
  EXPECT_EQ(qel_Role1->FStallLineCount, 4);
  // Records run while more than two bytes remain: an emptied last line
  // (its number and a 0 length) is not read.
  Msg(31, Bytes().u8(1).str8("new").u8(4).u8(0));
  EXPECT_EQ(qel_Role1->FStallLines[0], "new");
  EXPECT_EQ(qel_Role1->FStallLines[3], "x");
  EXPECT_EQ(qel_Role1->FStallLineCount, 1);
  // A line number outside 1..5 ends the handling: the lines before it are
  // set, the count is left as it was.
  Msg(31, Bytes().u8(2).str8("two").u8(9).str8("none").u8(3).str8("late"));
  EXPECT_EQ(qel_Role1->FStallLines[1], "two");
  EXPECT_EQ(qel_Role1->FStallLines[2], "three");
  EXPECT_EQ(qel_Role1->FStallLineCount, 1);
  Msg(31, Bytes()
              .u8(1)
              .str8("one")
              .u8(2)
              .str8(std::string(30, 'w'))
              .u8(3)
              .str8("three")
              .u8(4)
              .str8("four"));
  EXPECT_EQ(qel_Role1->FStallLineCount, 4);
  TStallStockForm& w = OpenStock(TStallKind::Personal);
  w.RunAction(1);
  TStallHawkForm& hawk = *qel_StallHawkForms[0];
  EXPECT_EQ(hawk.FEditors[2]->Text, "three");
  hawk.FEditors[2]->SetText("new third");
  hawk.FEditors[0]->SetText("");
  hawk.FOkButton->MouseDown(0, 0, 0);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{Req(23, Bytes().u8(1)),
                                                 Req(23, Bytes().u8(3).raw("new third"))}));
  EXPECT_EQ(qel_Role1->FStallLineCount, 3);
  EXPECT_EQ(qel_StallHawkForms[0], nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  Msg(25, Bytes().u8(3).u8(1));
  Msg(25, Bytes().u8(1).u8(2));
  Msg(25, Bytes().u8(2).u8(7));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("设定第3句对话成功"), G("设定第1句对话失败"),
                                                     G("设定第2句对话")}));
}

TEST_F(StallTest, SettingUpNeedsAPricedKindAndSendsTheRequest) {
  TStallStockForm& w = OpenStock(TStallKind::Personal);
  Stock(kStallTea, 3);
  TakeNotices();
  w.RunAction(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("目前随身摊内无任何可供贩卖的物品")});
  Msg(32, Bytes().u16(kStallTea).u16(0).u16(0).u16(0).u32(50));
  qel_Role1->FGetOnCartID = 3;
  w.RunAction(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此地不宜摆摊")});
  qel_Role1->FGetOnCartID = 0;
  w.RunAction(3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("还没摆摊子")});
  w.RunAction(2);
  EXPECT_EQ(SentHex(), std::vector<std::string>{Req(24)});
  EXPECT_EQ(qel_StallStockForms[0], nullptr);
  qel_MenuHandler->ProcessQueues();
  // The stall on the map: only packing away is offered.
  ShowOwnStall();
  TStallStockForm& again = OpenStock(TStallKind::Personal);
  EXPECT_FALSE(again.ActionShown(0));
  EXPECT_TRUE(again.ActionShown(3));
  again.RunAction(3);
  EXPECT_EQ(SentHex(), std::vector<std::string>{Req(25)});
}

TEST_F(StallTest, SettingUpNeedsGroundFreeOfTheMapItemNpcs) {
  TStallStockForm& w = OpenStock(TStallKind::Personal);
  Stock(kStallTea, 3);
  Msg(32, Bytes().u16(kStallTea).u16(0).u16(0).u16(0).u32(50));
  Tqel_Man& own = *qel_Mans->GetMan(0);
  own.FX = 800;
  own.FY = 800;
  // A resource area the server opens just in front of the own man (189/2:
  // item, owner, area id, x, y, 1 opened or 2 closed).
  const auto area = [](uint8_t op) {
    return Bytes().u16(59040).u32(12).u16(31).u16(800).u16(880).u8(op);
  };
  Msg(2, area(1));
  TakeNotices();
  Sent();
  w.RunAction(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("这个地方太小了")});
  EXPECT_TRUE(Sent().empty());
  Msg(2, area(2));
  w.RunAction(2);
  const std::vector<std::string> sent = SentHex();  // the stand where he stops, then the set-up
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), Req(24));
}

// The ground the stall is set up on: world-map cells of 16 pixels and
// element-scene cells of 20, each blocked where the test says.
class StallGround : public TMapDrawer {
 public:
  std::set<std::pair<int32_t, int32_t>> blocked;  // (column, row)
  bool IsBlockedCell(int32_t col, int32_t row) const override { return blocked.count({col, row}); }
};
class StallScene : public TElementSceneView {
 public:
  std::set<std::pair<int32_t, int32_t>> blocked;  // (column, row)
  bool IsBlocked(int32_t row, int32_t col) const override { return blocked.count({col, row}); }
};

// Setting up needs room around the owner, by the scene he stands in: the
// world map's cells 140 px to each side and below, an element scene's 125
// to each side and 150 below for the personal stall (never on map 2465),
// 140 each way for the portable one, which then offers its styles.
TEST_F(StallTest, SettingUpNeedsRoomAroundTheOwnerByTheSceneHeStandsIn) {
  StallGround ground;
  StallScene scene;
  TMapDrawer* savedGround = qel_MapDrawer;
  TElementSceneView* savedScene = qel_ElementSceneView;
  qel_MapDrawer = &ground;
  qel_ElementSceneView = &scene;
  Tqel_Man& own = *qel_Mans->GetMan(0);
  own.FX = 800;
  own.FY = 800;
  // A press on the third text action, "摆设摊位" at (180, 300).
  const auto setUp = [this](TStallStockForm& w) {
    TakeNotices();
    Sent();
    w.MouseDown(0, w.Left + 185, w.Top + 305);
  };
  const auto refused = [this](const char* utf8) {
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(utf8)});
    EXPECT_TRUE(Sent().empty());
  };
  TStallStockForm* w = &OpenStock(TStallKind::Personal);
  Stock(kStallTea, 3);
  Msg(32, Bytes().u16(kStallTea).u16(0).u16(0).u16(0).u32(50));
  // World map: the sub-cell 140 px right of the owner is the last one tested.
  ground.blocked = {{(800 + 140) / 16, 800 / 16}};
  setUp(*w);
  refused("这个地方太小了");
  ground.blocked = {{(800 + 140) / 16 + 1, 800 / 16}, {800 / 16, 800 / 16 - 1}};
  setUp(*w);
  EXPECT_EQ(SentHex().back(), Req(24));
  qel_MenuHandler->ProcessQueues();
  // An element scene: 125 px to the sides and 150 below.
  qel_SceneCtrl->FSceneKind = 1;
  qel_SceneCtrl->FMapNo = 2465;
  w = &OpenStock(TStallKind::Personal);
  setUp(*w);
  refused("此地不宜摆摊");
  qel_SceneCtrl->FMapNo = 2400;
  scene.blocked = {{(800 + 125) / 20, (800 + 150) / 20}};
  setUp(*w);
  refused("这个地方太小了");
  scene.blocked = {{(800 + 140) / 20, (800 + 140) / 20}};  // beyond 125: free for this stall
  setUp(*w);
  EXPECT_EQ(SentHex().back(), Req(24));
  qel_MenuHandler->ProcessQueues();
  // A home map is no place for a stall.
  qel_SceneCtrl->FSceneKind = 6;
  w = &OpenStock(TStallKind::Personal);
  setUp(*w);
  refused("此地不宜摆摊");
  w->CloseWindow();
  qel_MenuHandler->ProcessQueues();

  // The portable stall, on map 2465 too: its 140 px catch the cell the
  // personal stall passed over.
  qel_SceneCtrl->FSceneKind = 1;
  qel_SceneCtrl->FMapNo = 2465;
  Msg(54, Days(2));
  w = &OpenStock(TStallKind::Portable);
  Msg(32 + 20, Bytes().u16(kStallTea).u16(0).u16(0).u16(0).u32(50));
  setUp(*w);
  refused("这个地方太小了");
  scene.blocked = {{(800 + 140) / 20 + 1, 800 / 20}};
  setUp(*w);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(Sent().empty()) << "the styles are chosen first";
  EXPECT_EQ(qel_StallStockForms[1], nullptr);
  ASSERT_NE(qel_StallFaceOffForm, nullptr);
  EXPECT_TRUE(qel_StallFaceOffForm->Visible);
  qel_StallFaceOffForm->FOKBtn->OnPress();
  EXPECT_EQ(SentHex(), std::vector<std::string>{Req(45, Bytes().u8(1).u8(1))});
  qel_MenuHandler->ProcessQueues();
  qel_SceneCtrl->FSceneKind = 0;
  qel_MapDrawer = savedGround;
  qel_ElementSceneView = savedScene;
}

// The portable stock window on a frame: its text actions in blue, the one
// under the mouse dark on green, the cash box line in red; once set up only
// "收起摊位" is drawn.
TEST_F(StallTest, TheStockWindowDrawsItsTextActionsByState) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  Msg(54, Days(1));
  Msg(53, Bytes().u32(4321));
  TStallStockForm& w = OpenStock(TStallKind::Portable);
  const auto count = [&](int32_t x, int32_t y, int32_t width, uint16_t colour) {
    return testsupport::CountColour(surface, w.Left + x, w.Top + y, w.Left + x + width,
                                    w.Top + y + 20, colour);
  };
  const auto paint = [&](int32_t mx, int32_t my) {
    surface.Fill(0);
    qel_MenuHandler->MouseX = w.Left + mx;
    qel_MenuHandler->MouseY = w.Top + my;
    w.Paint();
  };
  paint(185, 305);  // over "摆设摊位"
  EXPECT_GT(count(180, 300, 64, 0x07E0), 0);
  EXPECT_GT(count(180, 300, 64, 0x0841), 0);
  EXPECT_EQ(count(180, 300, 64, 0x001F), 0);
  EXPECT_GT(count(30, 300, 64, 0x001F), 0);  // "设定价格"
  EXPECT_EQ(count(30, 300, 64, 0x07E0), 0);
  EXPECT_GT(count(30, 326, 96, 0x001F), 0);  // "设定叫卖对话", 26 px lower
  EXPECT_GT(count(30, 350, 62, 0x001F), 0);  // "提领金钱"
  EXPECT_EQ(count(180, 326, 64, 0x001F), 0) << "收起摊位 waits for the stall";
  EXPECT_GT(count(130, 350, 150, 0xF800), 0);  // "摊位内金额:" + the cash box
  Msg(56);
  paint(0, 0);
  EXPECT_GT(count(180, 326, 64, 0x001F), 0);
  for (const auto& [x, y] : {std::pair{30, 300}, std::pair{30, 326}, std::pair{180, 300},
                             std::pair{30, 350}})
    EXPECT_EQ(count(x, y, 62, 0x001F), 0) << x << "," << y;
  EXPECT_GT(count(130, 350, 150, 0xF800), 0) << "the cash box line stays";
  qel_BackSurface = saved;
}

// Resting the mouse on a stock row shows the kind's description and its
// price; while the price window is open the description waits.
TEST_F(StallTest, AStockRowsDescriptionWaitsWhileThePriceWindowIsOpen) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  TStallStockForm& w = OpenStock(TStallKind::Personal);
  Stock(kStallTea, 3);
  Msg(32, Bytes().u16(kStallTea).u16(0).u16(kStallPay).u16(2).u32(50));
  Stock(kStallTea, 1);  // the row takes the slot, its price with it
  const plat::TRect list = w.FList->ScreenRect();
  const auto hover = [&](bool onRow) {
    qel_MenuHandler->MouseX = onRow ? list.Left + 20 : 0;
    qel_MenuHandler->MouseY = onRow ? list.Top + 15 : 0;
    w.PaintAndHitTest(*qel_MenuHandler);
  };
  hover(true);
  EXPECT_EQ(w.FHovered, 0);
  EXPECT_EQ(w.FPriceLabel, G("单价="));
  EXPECT_EQ(w.FPriceText, G("coin") + " X 2 " + G("金钱") + " 50");
  EXPECT_EQ(qel_MenuHandler->Popup, qel_ItemInfoForm1);
  hover(false);
  EXPECT_EQ(w.FHovered, -1);
  EXPECT_TRUE(w.FPriceLabel.empty());
  EXPECT_EQ(qel_MenuHandler->Popup, nullptr);
  w.RunAction(0);
  ASSERT_NE(qel_StallPriceForms[0], nullptr);
  hover(true);
  EXPECT_EQ(w.FHovered, 0);
  EXPECT_TRUE(w.FPriceText.empty());
  EXPECT_EQ(qel_MenuHandler->Popup, nullptr);
  qel_BackSurface = saved;
}

TEST_F(StallTest, TheBuyersDialogOffersWhatTheBuyerCanCarryAndPay) {
  Tqel_Man* seller = AddMan(kStallSeller, "seller");
  seller->FX = 600;
  seller->FY = 500;
  Msg(26, Bytes()
              .u32(kStallSeller)
              .u8(2)
              .u8(0)
              .u8(2)
              .u8(1)
              .u16(kStallTea)
              .u8(2)
              .u16(kStallPay)
              .u8(1)
              .str8("cheap tea"));
  ASSERT_GE(qel_GdItemManager->FindStallItem(kStallSeller, 1), 0);
  Tqel_GroundItem* good =
      qel_GdItemManager->ItemAt(qel_GdItemManager->FindStallItem(kStallSeller, 1));
  good->Click();
  EXPECT_EQ(SentHex(), std::vector<std::string>{Req(47, Bytes().u32(kStallSeller).u8(1))});
  // Money alone, 30 a unit, 1000 held, 12 left: the places and the count bound it.
  Msg(28, Bytes().u16(kStallTea).u16(0).u16(12).u16(0).u16(0).u32(30));
  TStallTradeForm& buy = *qel_StallTradeForms[0];
  EXPECT_EQ(buy.FMax, 12);
  EXPECT_EQ(buy.FPriceLine, G("金钱") + " 30");
  EXPECT_EQ(buy.FPromptLine, G("请问要买几个？") + "(1..12)");
  for (const char* bad : {"0", "a1", ""}) {
    buy.FEditor->SetText(bad);
    buy.BuyClicked();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("请输入大于1的整数")}) << bad;
  }
  buy.FEditor->SetText("999");
  buy.BuyClicked();
  EXPECT_EQ(SentHex(), std::vector<std::string>{Req(27, Bytes().u32(kStallSeller).u8(1).u16(12))});
  EXPECT_EQ(qel_StallTradeForms[0], nullptr);
  Msg(29, Bytes().u8(2).u16(kStallTea).u16(0).u16(4));
  EXPECT_EQ(qel_Role1->CountItemEntries(kStallTea), 4);
  Msg(29, Bytes().u8(2).u16(kStallTea).u16(0).u16(0));
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{G("购买4个") + "tea" + G("成功"), G("购买失败")}));
  // Too little money: no Buy button.
  Msg(28, Bytes().u16(kStallTea).u16(0).u16(12).u16(0).u16(0).u32(5000));
  EXPECT_EQ(qel_StallTradeForms[0]->FPromptLine, G("没有足够的金钱或物品可购买或负重不足"));
  EXPECT_FALSE(qel_StallTradeForms[0]->FBuyButton->Visible);
}

TEST_F(StallTest, MaxBuyableTestsOneUnitThenPlacesAndWeight) {
  Give(kStallPay, 0, 100, 0, 7);
  struct Case {
    uint16_t priceItem, priceCount;
    uint32_t money;
    uint32_t held;
    int32_t expected;
  };
  const int32_t places = 300 - qel_Role1->CountCarriedEntries(Tqel_Role::Bag5::Exclude);
  const Case cases[] = {
      {kStallPay, 3, 0, 0, places},  // 7 div 3 = 2 >= 1: bounded by places only
      {kStallPay, 8, 0, 0, 0},       // 7 div 8 = 0
      {0, 0, 30, 1000, places},      // money alone
      {0, 0, 30, 20, 0},             // less money than the price
      {kStallPay, 3, 30, 20, 0},     // both needed
      {0, 0, 0, 1000, 0},            // no price at all
  };
  for (const Case& c : cases) {
    qel_Role1->FMoney = c.held;
    StallEntry s;
    s.ItemCode = static_cast<int16_t>(kStallTea);
    s.Count = 500;
    s.Price1 = static_cast<int16_t>(c.priceItem);
    s.Price2 = static_cast<int16_t>(c.priceCount);
    s.Price3 = static_cast<int32_t>(c.money);
    EXPECT_EQ(TStallTradeForm::MaxBuyable(s), c.expected) << c.priceCount << " " << c.money;
  }
}

TEST_F(StallTest, AStallsSaleForItemsAddsThePaymentToTheStall) {
  OpenStock(TStallKind::Personal);
  Stock(kStallTea, 5);
  Msg(32, Bytes().u16(kStallTea).u16(0).u16(kStallPay).u16(2).u32(0));
  Msg(29, Bytes().u8(1).u16(kStallTea).u16(0).u16(3));
  EXPECT_EQ(Slot(kStallTea)->Count, 2);
  ASSERT_NE(Slot(kStallPay), nullptr);
  EXPECT_EQ(Slot(kStallPay)->Count, 6);
}

TEST_F(StallTest, MapStallsMarkTheirOwnersAndLayOutTheGoods) {
  Tqel_Man* seller = AddMan(kStallSeller, "seller");
  seller->FX = 600;
  seller->FY = 500;
  // A stall of someone not in view, read past whole (its six lines too),
  // then the seller's: only the second shows.
  Bytes away;
  away.u32(55).u8(1).u8(0).u8(1).u8(1).u16(kStallTea).u8(6);
  for (int i = 0; i < 6; ++i) away.str8("away");
  Msg(26, Bytes()
              .raw(away.s)
              .u32(kStallSeller)
              .u8(3)
              .u8(0)
              .u8(1)
              .u8(1)
              .u16(kStallTea)
              .u8(2)
              .str8("buy")
              .str8(std::string(25, 'z')));
  EXPECT_EQ(ItemNpcOf(55, kItemNpcStall), nullptr);
  const TMorv_ItemNpc* npc = ItemNpcOf(kStallSeller, kItemNpcStall);
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->FKind, 3) << "the colour index is the stall's style";
  EXPECT_TRUE(seller->FMarks & kMarkStallSign);
  EXPECT_EQ(seller->FSignX, seller->GetX());
  EXPECT_EQ(seller->FSignY, seller->GetY());
  EXPECT_EQ(seller->FSignCount, 2);
  EXPECT_EQ(seller->FSignLines[1], std::string(20, 'z'));
  EXPECT_EQ(seller->FSignColour, 0x001F);
  EXPECT_LT(qel_GdItemManager->FindStallItem(55, 1), 0);
  // Style 3 lays the goods out by its layout: the first 21 px right of
  // the stall's point less 115, 34 below it plus 25.
  const int32_t at = qel_GdItemManager->FindStallItem(kStallSeller, 1);
  ASSERT_GE(at, 0);
  EXPECT_EQ(qel_GdItemManager->ItemAt(at)->FX, seller->GetX() - 115 + 21);
  EXPECT_EQ(qel_GdItemManager->ItemAt(at)->FY, seller->GetY() + 25 + 34);
  Msg(30, Bytes().u32(kStallSeller).u8(1));
  EXPECT_LT(qel_GdItemManager->FindStallItem(kStallSeller, 1), 0);
  Msg(27, Bytes().u32(kStallSeller));
  EXPECT_FALSE(seller->FMarks & kMarkStallSign);
  EXPECT_EQ(ItemNpcOf(kStallSeller, kItemNpcStall), nullptr);

  // A sixth line ends the handling: five lines are kept, the count is not,
  // and the record after it is not read.
  Bytes six;
  six.u32(kStallSeller).u8(1).u8(0).u8(0).u8(6);
  for (const char* line : {"a", "b", "c", "d", "e", "f"}) six.str8(line);
  AddMan(kStallSeller + 1, "next");
  six.u32(kStallSeller + 1).u8(1).u8(0).u8(0).u8(0);
  seller->FSignCount = 0;
  Msg(26, six);
  EXPECT_EQ(seller->FSignLines[4], "e");
  EXPECT_EQ(seller->FSignCount, 0);
  EXPECT_EQ(ItemNpcOf(kStallSeller + 1, kItemNpcStall), nullptr);
}

TEST_F(StallTest, PortableStallsKeepTheirLinesAndTitleAndTheOwnSetUpFlag) {
  // The server's word that the own stall is up, with no stall on the map:
  // 27 has nothing to take down, 47 clears the flag.
  Msg(56);
  ASSERT_EQ(Morv_ItemNpcManager1, nullptr);
  Msg(27, Bytes().u32(kOwnId));
  EXPECT_EQ(PortableStall().SetUp, 1);
  Msg(47, Bytes().u32(kOwnId));
  EXPECT_EQ(PortableStall().SetUp, 0);

  // Six lines, the first longer than 50 bytes: five are kept, cut, with the
  // count the message gave; the title after them is read and kept.
  Bytes rec;
  rec.u32(kOwnId).u32(300).u32(400).u8(4).u8(2).u8(1).u8(1).u16(kStallTea).u8(6);
  rec.str8(std::string(60, 'q'));
  for (const char* line : {"b", "c", "d", "e", "f"}) rec.str8(line);
  Msg(46, rec.str8("my stall"));
  EXPECT_EQ(PortableStall().SetUp, 1);
  ASSERT_NE(Morv_ItemNpcManager1, nullptr);
  EXPECT_EQ(Morv_ItemNpcManager1->FPendingAdverts.Title, "my stall");
  const TMorv_ItemNpc* npc = ItemNpcOf(kOwnId, kItemNpcStall);
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->FKind, 4);
  EXPECT_EQ(npc->FState, 2) << "the look byte";
  EXPECT_EQ(npc->FAdverts[0], std::string(50, 'q'));
  EXPECT_EQ(npc->FAdverts[4], "e");
  EXPECT_EQ(npc->FAdvertCount, 6);
  EXPECT_EQ(npc->FAdvertColour, static_cast<int16_t>(0xAD60));
  EXPECT_GE(qel_GdItemManager->FindStallItem(kOwnId, 1), 0);
  // A place that does not fit 16 bits ends the handling.
  Msg(46, Bytes().u32(kStallSeller).u32(70000).u32(400).u8(1).u8(0).u8(0).u8(0).str8(""));
  EXPECT_EQ(ItemNpcOf(kStallSeller, kItemNpcStall), nullptr);
  // With the stall on the map, 47 takes it and its goods down and the flag
  // with them.
  Msg(47, Bytes().u32(kOwnId));
  EXPECT_EQ(ItemNpcOf(kOwnId, kItemNpcStall), nullptr);
  EXPECT_LT(qel_GdItemManager->FindStallItem(kOwnId, 1), 0);
  EXPECT_EQ(PortableStall().SetUp, 0);
}

TEST_F(StallTest, ThePortableStallsTermAndSetUpFlagGateItsActions) {
  Give(kStallTea);
  TStallStockForm& w = OpenStock(TStallKind::Portable);
  BodyCell(w, kStallTea).MouseUp(0, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("摊位期限已到期！")});
  w.RunAction(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("摊位期限已到期！")});
  w.RunAction(5);  // withdrawing still works
  ASSERT_NE(qel_StallMoneyForm, nullptr);
  qel_StallMoneyForm->CloseWindow();
  Msg(54, Days(1.5));
  EXPECT_EQ(PortableStall().Term, 129600);
  Msg(56);
  EXPECT_EQ(PortableStall().SetUp, 1);
  BodyCell(w, kStallTea).MouseUp(0, 0, 0);
  EXPECT_TRUE(TakeNotices().empty()) << "set up: clicks do nothing";
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(w.ActionShown(3));
  w.RunAction(3);
  EXPECT_EQ(SentHex(), std::vector<std::string>{Req(46)});
  EXPECT_EQ(PortableStall().SetUp, 0);
}

// The portable stall item's pop-up counts the term down from its receipt
// in whole seconds; a frozen term shows as it came.
TEST_F(StallTest, ThePortableStallItemsPopUpShowsTheTermLeft) {
  Give(kPortableItem);
  ShowTab(Tqel_Role::BagOfItem(kPortableItem));
  ASSERT_EQ(qel_Role1->Bag(Tqel_Role::BagOfItem(kPortableItem))[0].ItemCode, kPortableItem);
  // The mouse rests on the item's cell until the pop-up opens.
  const auto popup = [this] {
    Cell(0).MouseLeave();
    Cell(0).MouseEnter();
    qel_NowTime += kSlotHintDelayMs + 1;
    Cell(0).Paint();
    EXPECT_EQ(qel_MenuHandler->Popup, qel_ItemInfoForm1);
    qel_MenuHandler->SetPopup(nullptr);
    return plat::GbkToUtf8(qel_ItemInfoForm1->FStatLabel1->Caption) + "|" +
           plat::GbkToUtf8(qel_ItemInfoForm1->FStatLabel2->Caption);
  };
  Msg(54, Days(1.5));  // 129600 s
  EXPECT_EQ(popup(), "剩余时间:|1天12小时");
  qel_NowTime += 9000 * 1000;  // 9000.8 s since the term came
  EXPECT_EQ(popup(), "剩余时间:|1天9小时30分");
  Msg(57, Bytes().u8(1));
  EXPECT_EQ(popup(), "剩余时间:(冻结)|1天12小时");
  // Running again counts from now.
  Msg(57, Bytes().u8(2));
  qel_NowTime += 61 * 1000;
  EXPECT_EQ(popup(), "剩余时间:|1天11小时58分");
}

TEST_F(StallTest, TermDaysAreCheckedBeforeTheyBecomeSeconds) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, int32_t> cases[] = {{1.5, 129600},
                                              {0.0, 0},
                                              {-2.0, 0},
                                              {std::nan(""), 0},
                                              {-inf, 0},
                                              {inf, std::numeric_limits<int32_t>::max()},
                                              {1e12, std::numeric_limits<int32_t>::max()}};
  for (const auto& [days, seconds] : cases) {
    Msg(54, Days(days));
    EXPECT_EQ(PortableStall().Term, seconds) << days;
    Msg(55, Days(days));
    EXPECT_EQ(PortableStall().Term2, seconds) << days;
  }
  Msg(57, Bytes().u8(1));
  EXPECT_EQ(PortableStall().TermState, 1);
  Msg(58);
  EXPECT_EQ(PortableStall().Term2State, 1);
  Msg(53, Bytes().u32(4321));
  EXPECT_EQ(PortableStall().CashBox, 4321u);
}

TEST_F(StallTest, TheMoneyWindowRefusesWhatCannotBeWithdrawn) {
  Msg(54, Days(2));
  Msg(53, Bytes().u32(500));
  TStallStockForm& w = OpenStock(TStallKind::Portable);
  w.RunAction(5);
  Tdosk_InputEditForm_Money& money = *qel_StallMoneyForm;
  qel_Role1->FMoney = 5999800;
  struct Case {
    const char* typed;
    const char* notice;
  };
  const Case cases[] = {
      {"", "请输入正确数字"}, {"12a", nullptr}, {"201", "玩家金额上限已满"}, {"0", nullptr}};
  for (const Case& c : cases) {
    money.FEditor->SetText(c.typed);
    money.ConfirmClicked();
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{G(c.notice)} : std::vector<std::string>{})
        << c.typed;
  }
  qel_Role1->FMoney = 0;
  money.FEditor->SetText("501");
  money.ConfirmClicked();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("随身摊内无那么多金额！")});
  EXPECT_TRUE(Sent().empty());
  money.FEditor->SetText("500");
  money.ConfirmClicked();
  EXPECT_EQ(SentHex(), std::vector<std::string>{Req(50, Bytes().u32(500))});
  EXPECT_EQ(qel_StallMoneyForm, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
}

TEST_F(StallTest, TheCancelPathsCloseOnlyThePersonalStallsWindows) {
  OpenStock(TStallKind::Personal);
  OpenStock(TStallKind::Portable);
  CancelPendingActions();
  EXPECT_EQ(qel_StallStockForms[0], nullptr);
  EXPECT_NE(qel_StallStockForms[1], nullptr);
}

TEST_F(StallTest, ShortAndOverlongBodiesOfEveryStallSubCodeAreSafe) {
  const std::string big(300, '\x05');
  // A field the body lacks raises the range error, which the frame loop
  // catches; whatever else happens must be safe.
  auto send = [this](uint8_t sub, const std::string& rest) {
    try {
      Msg(sub, Bytes().raw(rest));
    } catch (const ERangeError&) {
    }
  };
  for (uint8_t sub : {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 41, 42, 43,
                      44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58}) {
    for (size_t n : {0u, 1u, 3u, 13u}) send(sub, std::string(n, '\x01'));
    send(sub, big);
  }
  // A 28 shorter than 14 bytes opens nothing.
  CloseAllStallWindows();
  qel_MenuHandler->ProcessQueues();
  Msg(28, Bytes().raw(std::string(13, '\x01')));
  EXPECT_EQ(qel_StallTradeForms[0], nullptr);
}

}  // namespace

namespace {

// The price list's row pressed and the money field clicked through the
// window manager: the typed digits land in the field the player clicked.
TEST_F(StallTest, APriceIsTypedIntoTheEntryThroughTheWindowManager) {
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  TStallStockForm& w = OpenStock(TStallKind::Personal);
  Stock(kStallTea, 2);
  TakeNotices();
  w.RunAction(0);
  const auto click = [](int32_t x, int32_t y) {
    qel_MenuHandler->MouseMove(0, x, y);
    qel_MenuHandler->PaintAll();
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->PaintAll();
  };
  TStallPriceForm& prices = *qel_StallPriceForms[0];
  const TRect box = prices.FList->ScreenRect(), row = prices.FList->RowRects.at(0);
  click(box.Left + row.Left + 20, box.Top + row.Top + 8);
  ASSERT_NE(qel_StallPriceEntryForms[0], nullptr);
  TStallPriceEntryForm& entry = *qel_StallPriceEntryForms[0];
  const int32_t x = entry.Left + entry.FMoneyEditor->Left + 60,
                y = entry.Top + entry.FMoneyEditor->Top + 10;
  qel_MenuHandler->MouseMove(0, x, y);
  qel_MenuHandler->PaintAll();
  qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
  qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
  EXPECT_EQ(qel_MenuHandler->Focused, entry.FMoneyEditor);
  for (char c : std::string("25")) qel_MenuHandler->KeyPress(c);
  EXPECT_EQ(entry.FMoneyEditor->Text, "025");
  qel_BackSurface = saved;
}

}  // namespace
