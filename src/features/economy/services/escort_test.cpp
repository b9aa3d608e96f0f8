// The escort agency as a player meets it in the running game stage: the
// NPC's services open the job menu, the consignment window and the goods
// query; the server's messages fill the job list and the received-goods
// list; clicks take a job, consign items and collect goods. Requests are
// checked against their byte figures.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>
#include <vector>

#include "features/economy/services/escort_forms.h"
#include "features/economy/services/escort_handle.h"
#include "features/economy/text_input_form.h"
#include "features/lifeskills/post_office.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "platform/errors.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_test_fixture.h"
#include "scene/effects/npc_services.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/talk_form.h"
#include "windows/hud/small_buttons.h"
#include "windows/hud/sys_button.h"
#include "windows/items/item_use_fixture.h"

namespace {

using testsupport::Bytes;

constexpr uint8_t kBag3Kind = 20, kBag2Kind = 10, kBag5Kind = 40;

class EscortTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    qel_Role1->ClearInventory();
    qel_Role1->FMoney = 100000;
    qel_TalkForm->SetVisible(false);
    TakeNotices();
  }
  void TearDown() override {
    FreeEscortAll();
    if (qel_MorvTextInputForm) qel_MorvTextInputForm->CloseDialog();
    qel_MenuHandler->ProcessQueues();
    ItemUseFixture::TearDown();
  }
  static void Service(int32_t n) { npcsvc::RunService0To99({n}); }
  // The answers the NPC dialogue offers now, empty when it asks nothing.
  static std::vector<std::string> Answers() {
    Tqel_TalkForm& t = *qel_TalkForm;
    if (!t.Visible || !t.FAnswerMode) return {};
    return std::vector<std::string>(t.FAnswerTexts.begin(), t.FAnswerTexts.begin() + t.FAnswerCount);
  }
  static void Answer(int32_t i) {
    const TRect r = qel_TalkForm->FAnswerRects[static_cast<size_t>(i)];
    qel_TalkForm->MouseDown(0, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    qel_MenuHandler->ProcessQueues();
  }
  // A click on shown row i of a list (i counted from the first row shown).
  static void Click(TLorn_BodyGaurdListBox& box, int32_t i, TShiftState shift = 0, bool right = false) {
    const TPoint o = box.ParentOrigin();
    const int32_t x = o.X + box.Left + 21, y = o.Y + box.Top + 10 + i * box.FRowHeight + 2;
    if (right)
      box.RightMouseDown(shift, x, y);
    else
      box.MouseDown(shift, x, y);
  }
  static std::set<int32_t> Selected(const TLorn_BodyGaurdListBox& box) {
    std::set<int32_t> out;
    for (int32_t i = 0; i < kEscortMaxRows; ++i)
      if (box.IsSelected(i)) out.insert(i);
    return out;
  }
  static std::string Goods(const std::string& sender, uint16_t code, uint16_t value = 0, uint8_t grade = 0) {
    return Bytes().u8(static_cast<uint8_t>(sender.size())).raw(sender).u16(code).u16(value).u8(grade).s;
  }
  // The received-goods list after service 5 and a message 73 of n goods.
  TLorn_BodyGaurdListBox& GoodsList(int n) {
    Item(30001, kBag2Kind, 0, "goods");
    Service(5);
    Sent();
    std::string body;
    for (int i = 0; i < n; ++i) body += Goods("Ann", 30001);
    Dispatch(73, body);
    EXPECT_NE(qel_BodyGaurdReciveObjForm, nullptr);
    return *qel_BodyGaurdReciveObjForm->FList;
  }
  // The head bytes of each request sent since the last call.
  std::vector<std::string> Heads(size_t n) {
    std::vector<std::string> out;
    for (const std::string& s : Sent()) out.push_back(s.substr(0, n));
    return out;
  }
};

TEST(EscortLines, FeeJobAndGoodsLinesFollowTheirRules) {
  testsupport::TestItems items;
  const struct {
    int32_t price;
    int64_t fee;
  } fees[] = {{1999, 100}, {2000, 100}, {2020, 101}, {3000, 150}, {0, 100}, {-5000, 100},
              {2147483647, 107374182}};
  for (const auto& c : fees) {
    items.Add(30010).Price = c.price;
    EXPECT_EQ(EscortFee(30010), c.fee) << c.price;
  }
  const std::string pay = plat::Utf8ToGbk("报酬"), work = plat::Utf8ToGbk("元的工作");
  EXPECT_EQ(EscortJobLine(1000), pay + " 1000 " + work);
  EXPECT_EQ(EscortJobLine(1001), pay + "1001 " + work);
  EXPECT_EQ(EscortJobLine(0), pay + " 0 " + work);

  items.Add(30011).Name.Assign("ABCDEFGHIJKLMNOPQRST");  // the longest name the table holds
  items.Add(30012).Name.Assign("Sword");
  const struct {
    uint16_t code;
    std::string sender, line;
  } goods[] = {
      {30011, "Bob", "ABCDEFGHIJKLMNOPQRST     Bob"},
      {30012, "SenderOf12ab", "Sword" + std::string(20, ' ') + "SenderOf12.."},
      {30012, "TenBytes10", "Sword" + std::string(20, ' ') + "TenBytes10"},
      {30012, "", "Sword" + std::string(20, ' ')},
  };
  for (const auto& c : goods) EXPECT_EQ(EscortGoodsLine(c.code, c.sender), c.line) << c.sender;
}

TEST_F(EscortTest, AJobIsChosenListedAndTaken) {
  Service(6);
  ASSERT_NE(qel_BodyGaurdHandle, nullptr);
  EXPECT_EQ(Answers(), (std::vector<std::string>{G("镖局包裹"), G("镖局镖车"), G("镖局护卫"), G("取消")}));
  EXPECT_EQ(qel_TalkForm->FSpeakerName, G("镖局老板"));
  Answer(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(64).u8(3).s});
  // The pays; two bytes left over are not a value.
  Dispatch(77, Bytes().u8(3).u32(1000).u32(1001).u32(0).u16(7).s);
  TLorn_BodyGaurdListCanSendForm* w = qel_BodyGaurdListCanSendForm;
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, w);
  EXPECT_FALSE(qel_TalkForm->Visible);
  EXPECT_EQ(w->FList->FRows, (std::vector<std::string>{EscortJobLine(1000), EscortJobLine(1001),
                                                        EscortJobLine(0)}));
  // A job of pay 0 is not taken; the second row is.
  Click(*w->FList, 2);
  EXPECT_TRUE(Sent().empty());
  Click(*w->FList, 1);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 6), Bytes().u8(67).u8(3).u32(1001).s);
  EXPECT_EQ(qel_BodyGaurdHandle, nullptr);
  EXPECT_EQ(qel_BodyGaurdListCanSendForm, nullptr);
}

TEST_F(EscortTest, JobOffersOfOtherKindsOrWithoutAControllerChangeNothing) {
  Dispatch(77, Bytes().u8(3).u32(500).s);
  EXPECT_EQ(qel_BodyGaurdListCanSendForm, nullptr);
  Service(6);
  Answer(0);
  Sent();
  Dispatch(77, Bytes().u8(7).u32(500).s);
  EXPECT_EQ(qel_BodyGaurdListCanSendForm, nullptr);
  EXPECT_TRUE(qel_BodyGaurdHandle->FJobValues.empty());
}

TEST_F(EscortTest, ALongJobListShowsFourteenRowsAndOnlyThoseAreTaken) {
  Service(6);
  Answer(2);
  Sent();
  Bytes body;
  body.u8(4);
  for (int i = 1; i <= 300; ++i) body.u32(static_cast<uint32_t>(1000 + i));
  Dispatch(77, body.s);
  TLorn_BodyGaurdListBox& list = *qel_BodyGaurdListCanSendForm->FList;
  EXPECT_EQ(list.FRowCount, kEscortMaxRows);
  EXPECT_EQ(list.RowAt(list.ParentOrigin().X + list.Left + 21, list.ParentOrigin().Y + list.Top + 10 + 14 * 15 + 2),
            -1);
  Click(list, 13);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 6), Bytes().u8(67).u8(4).u32(1014).s);
}

TEST_F(EscortTest, CarriedWorkGoodsRefuseANewJob) {
  const struct {
    uint16_t code;
    uint8_t kind;
    bool refused;
  } cases[] = {{47163, kBag3Kind, true}, {47164, kBag3Kind, false}, {51501, kBag5Kind, true}};
  for (const auto& c : cases) {
    qel_Role1->ClearInventory();
    Item(c.code, c.kind, 0, "job");
    Give(c.code);
    Service(6);
    if (c.refused) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您的身上已经有打工物品")}) << c.code;
      EXPECT_EQ(qel_BodyGaurdHandle, nullptr);
      EXPECT_TRUE(Answers().empty());
    } else {
      EXPECT_TRUE(TakeNotices().empty()) << c.code;
      EXPECT_EQ(Answers().size(), 4u);
      Answer(3);
    }
    FreeEscortAll();
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EscortTest, TheValuableEscortChecksStandingThenTheGoodsInOrder) {
  Item(50522, kBag3Kind, 0, "cart");
  Item(51321, kBag3Kind, 0, "done");
  const struct {
    uint32_t combat, fame, jianghu;
    std::vector<uint16_t> carried;
    const char* notice;  // null: the menu opens
  } cases[] = {
      {99999, 500, 500, {}, "实战经验不足100000,无法运送贵重镖"},
      {100000, 99, 500, {}, "名声不足100,无法运送贵重镖"},
      {100000, 100, 99, {}, "江湖历练不足100,无法运送贵重镖"},
      {100000, 100, 100, {51321, 50522}, "目前没有贵重镖可供运送..."},
      {100000, 100, 100, {50522, 51321}, nullptr},
      {100000, 100, 100, {}, nullptr},
  };
  for (const auto& c : cases) {
    qel_Role1->ClearInventory();
    qel_Role1->FCombatExp = c.combat;
    qel_Role1->FFame = c.fame;
    qel_Role1->FJianghuExp = c.jianghu;
    for (uint16_t code : c.carried) Give(code);
    Service(26);
    if (c.notice) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G(c.notice)}) << c.notice;
      EXPECT_TRUE(Answers().empty());
      continue;
    }
    EXPECT_TRUE(TakeNotices().empty());
    ASSERT_NE(qel_BodyGaurdHandle, nullptr);
    // A new controller every time: the cart job the previous case chose is
    // not the one a row of the job list would take.
    EXPECT_EQ(qel_BodyGaurdHandle->FJobKind, 0) << "a new controller every time";
    EXPECT_EQ(Answers(), (std::vector<std::string>{G("镖局镖车"), G("镖局护卫"), G("取消")}));
    Answer(0);
    EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(64).u8(6).s});
  }
  // The third answer ends the business.
  Service(26);
  Answer(2);
  EXPECT_EQ(qel_BodyGaurdHandle, nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EscortTest, DeliveryHandsInTheFirstGoodsOrIsRefused) {
  Service(11);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您的身上没有打工物品")});
  EXPECT_EQ(qel_BodyGaurdHandle, nullptr);
  Item(47010, kBag3Kind, 0, "parcel");
  Give(47010, 9, 4);
  Service(11);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 6), Bytes().u8(65).u16(47010).u16(9).u8(4).s);
  EXPECT_NE(qel_BodyGaurdHandle, nullptr);
  // A wrong agency's result frees the controller.
  Dispatch(26, Bytes().u8(21).s);
  EXPECT_EQ(qel_BodyGaurdHandle, nullptr);
}

TEST_F(EscortTest, AWrongPlaceEndsTheEscortJobBeforeThePostOfficesJob) {
  Item(47010, kBag3Kind, 0, "parcel");
  Give(47010, 9, 4);
  Service(11);
  ASSERT_NE(qel_BodyGaurdHandle, nullptr);
  Item(47162, kBag3Kind, 0, "letter");
  Item(47080, kBag3Kind, 0, "letter");
  Give(47162, 4, 9);
  Give(47080, 5, 9);
  npcsvc::RunService0To99({12});
  ASSERT_NE(Lorn_PostOffice, nullptr);
  TakeNotices();
  qel_TalkForm->SetVisible(true);
  // Both jobs held: only the escort's ends.
  Dispatch(26, Bytes().u8(11).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您送错地方了")});
  EXPECT_FALSE(qel_TalkForm->Visible);
  EXPECT_EQ(qel_BodyGaurdHandle, nullptr);
  EXPECT_NE(Lorn_PostOffice, nullptr);
  // Then the post office's.
  Dispatch(26, Bytes().u8(11).s);
  EXPECT_EQ(Lorn_PostOffice, nullptr);
}

TEST_F(EscortTest, JobItemsArriveInTheBagAndThePaidOneFreesTheController) {
  ItemRecord& r = Item(47020, kBag3Kind, 0, "parcel");
  r.Description.Assign(G("一件包裹"));
  Dispatch(71, Bytes().u16(47020).u16(3).u8(7).s);
  EXPECT_EQ(qel_Role1->CountExactItems(47020, 3, 7), 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("获得打工物品") + G("一件包裹")});
  Service(6);
  Dispatch(76, Bytes().u16(47020).u16(3).u8(7).u32(4321).s);
  EXPECT_EQ(qel_Role1->FMoney, 4321u);
  EXPECT_EQ(qel_Role1->CountExactItems(47020, 3, 7), 2);
  EXPECT_EQ(qel_BodyGaurdHandle, nullptr);
  // Short bodies end their handler before anything changes.
  EXPECT_THROW(Dispatch(71, Bytes().u16(47020).u16(3).s), ERangeError);
  EXPECT_THROW(Dispatch(76, Bytes().u16(47020).u16(3).u8(7).u16(1).s), ERangeError);
  EXPECT_EQ(qel_Role1->CountExactItems(47020, 3, 7), 2);
  EXPECT_EQ(qel_Role1->FMoney, 4321u);
}

TEST_F(EscortTest, WaitingGoodsFillTheReceivedListModal) {
  Item(30020, kBag2Kind, 0, "Sword");
  Service(5);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(62).s});
  // The last record's name length runs past the body: the list ends there.
  Dispatch(73, Goods("SenderOf12ab", 30020, 1, 2) + Goods("Ann", 30020, 3, 4) + Bytes().u8(9).raw("abc").s);
  TLorn_BodyGaurdReciveObjForm* w = qel_BodyGaurdReciveObjForm;
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, w);
  EXPECT_EQ(w->FMultiSelectHelp, 1);
  EXPECT_EQ(w->FList->FRows, (std::vector<std::string>{EscortGoodsLine(30020, "SenderOf12ab"),
                                                        EscortGoodsLine(30020, "Ann")}));
  ASSERT_EQ(qel_BodyGaurdHandle->FWaiting.size(), 2u);
  EXPECT_EQ(qel_BodyGaurdHandle->FWaiting[1].ItemValue, 3);
  EXPECT_EQ(qel_BodyGaurdHandle->FWaiting[1].Grade, 4);
  // An empty message gives an empty list in a new window.
  Dispatch(73, "");
  ASSERT_NE(qel_BodyGaurdReciveObjForm, nullptr);
  EXPECT_EQ(qel_BodyGaurdReciveObjForm->FList->FRowCount, 0);
  EXPECT_TRUE(qel_BodyGaurdHandle->FWaiting.empty());
  // Without a controller the goods are not shown.
  FreeEscortAll();
  Dispatch(73, Goods("Ann", 30020));
  EXPECT_EQ(qel_BodyGaurdReciveObjForm, nullptr);
}

TEST_F(EscortTest, ShiftCtrlAndRightClicksSelectWithTheAnchor) {
  struct TStep {
    int32_t row;
    TShiftState shift;
    bool right;
  };
  const struct {
    const char* what;
    std::vector<TStep> steps;
    std::set<int32_t> selected;
    int32_t anchor;
  } cases[] = {
      {"plain clicks keep one row", {{2, 0, false}, {5, 0, false}}, {5}, 5},
      {"shift without an anchor selects one row", {{4, ssShift, false}}, {4}, 4},
      {"shift selects the range and keeps others",
       {{8, 0, false}, {1, ssCtrl, false}, {4, ssShift, false}},
       {1, 2, 3, 4, 8},
       4},
      {"a shift range upwards", {{6, 0, false}, {3, ssShift, false}}, {3, 4, 5, 6}, 3},
      {"ctrl adds a row", {{2, 0, false}, {7, ssCtrl, false}}, {2, 7}, 7},
      {"right click on the anchor moves it to the highest",
       {{3, 0, false}, {7, ssCtrl, false}, {5, ssCtrl, false}, {5, 0, true}},
       {3, 7},
       7},
      {"right click on the last row leaves no anchor", {{3, 0, false}, {3, 0, true}}, {}, -1},
      {"right click elsewhere keeps the anchor", {{3, 0, false}, {6, ssCtrl, false}, {3, 0, true}}, {6}, 6},
  };
  TLorn_BodyGaurdListBox& list = GoodsList(12);
  for (const auto& c : cases) {
    list.FSelected.fill(0);
    list.FAnchor = -1;
    for (const TStep& s : c.steps) Click(list, s.row, s.shift, s.right);
    EXPECT_EQ(Selected(list), c.selected) << c.what;
    EXPECT_EQ(list.FAnchor, c.anchor) << c.what;
  }
  // A click beside every row changes no selection.
  const std::set<int32_t> before = Selected(list);
  list.MouseDown(0, list.ParentOrigin().X + list.Left + list.Width - 2, list.ParentOrigin().Y + list.Top + 12);
  EXPECT_EQ(Selected(list), before);
}

TEST_F(EscortTest, PagingWalksFourteenRowsAtATime) {
  TLorn_BodyGaurdReciveObjForm* w = nullptr;
  GoodsList(20);
  w = qel_BodyGaurdReciveObjForm;
  w->PageDown();
  EXPECT_EQ(w->FList->FFirstRow, 14);
  w->PageDown();
  EXPECT_EQ(w->FList->FFirstRow, 14);
  // Rows are selected by their place in the whole list.
  Click(*w->FList, 1);
  EXPECT_EQ(Selected(*w->FList), std::set<int32_t>{15});
  w->PageUp();
  EXPECT_EQ(w->FList->FFirstRow, 0);
  w->PageUp();
  EXPECT_EQ(w->FList->FFirstRow, 0);
}

TEST_F(EscortTest, CollectingSendsTheSelectedRowNumbers) {
  TLorn_BodyGaurdListBox& list = GoodsList(5);
  // Nothing selected: nothing happens.
  qel_BodyGaurdReciveObjForm->Collect();
  EXPECT_TRUE(Sent().empty());
  ASSERT_NE(qel_BodyGaurdReciveObjForm, nullptr);
  Click(list, 0);
  Click(list, 2, ssCtrl);
  qel_BodyGaurdReciveObjForm->FCollect->OnPress();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 1), Bytes().u8(63).s);
  EXPECT_EQ(sent[0].substr(2), Bytes().u8(1).u8(3).s);
  EXPECT_EQ(qel_BodyGaurdReciveObjForm, nullptr);
  EXPECT_EQ(qel_BodyGaurdHandle, nullptr);
}

TEST_F(EscortTest, ALongGoodsListKeepsTheRowsTheSelectionHolds) {
  TLorn_BodyGaurdListBox& list = GoodsList(300);
  EXPECT_EQ(list.FRowCount, kEscortMaxRows);
  EXPECT_EQ(qel_BodyGaurdHandle->FWaiting.size(), static_cast<size_t>(kEscortMaxRows));
  // The last page: rows 238 and 239 (from 238 = 17 pages of 14).
  for (int i = 0; i < 20; ++i) qel_BodyGaurdReciveObjForm->PageDown();
  EXPECT_EQ(list.FFirstRow, 238);
  Click(list, 0);
  Click(list, 1, ssShift);
  EXPECT_EQ(Selected(list), (std::set<int32_t>{238, 239}));
  qel_BodyGaurdReciveObjForm->Collect();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(2), Bytes().u8(239).u8(240).s);
}

// Drawn on a frame: the hovered row on red, a selected row on blue, the
// help line in yellow.
TEST_F(EscortTest, TheGoodsListDrawsHoveredAndSelectedRows) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  TLorn_BodyGaurdListBox& list = GoodsList(4);
  Click(list, 1);
  const TPoint o = list.ParentOrigin();
  qel_MenuHandler->MouseX = o.X + list.Left + 21;
  qel_MenuHandler->MouseY = o.Y + list.Top + 10 + 3 * 15 + 2;
  surface.Fill(0);
  qel_BodyGaurdReciveObjForm->PaintAndHitTest(*qel_MenuHandler);
  const int32_t x0 = o.X + list.Left, y0 = o.Y + list.Top;
  EXPECT_GT(testsupport::CountColour(surface, x0, y0 + 10 + 45, x0 + 318, y0 + 10 + 60, 0xF800), 0);
  EXPECT_GT(testsupport::CountColour(surface, x0, y0 + 10 + 15, x0 + 318, y0 + 10 + 30, 0x001F), 0);
  EXPECT_EQ(testsupport::CountColour(surface, x0, y0 + 10, x0 + 318, y0 + 10 + 15, 0x001F), 0);
  const int32_t wl = qel_BodyGaurdReciveObjForm->Left, wt = qel_BodyGaurdReciveObjForm->Top;
  EXPECT_GT(testsupport::CountColour(surface, wl + 40, wt + 25, wl + 400, wt + 40, 0xFFE0), 0);
  EXPECT_EQ(list.FLastHovered, 3);
  qel_BackSurface = saved;
}

class EscortConsignTest : public EscortTest {
 protected:
  void SetUp() override {
    EscortTest::SetUp();
    Item(30030, kBag2Kind, 0, "Jade").Price = 3000;
  }
  // Service 4's consignment window on the tab of bag 2.
  TLorn_BodyGaurdItemForm& OpenWindow() {
    Service(4);
    EXPECT_NE(qel_BodyGaurdItemForm, nullptr);
    TLorn_BodyGaurdItemForm& w = *qel_BodyGaurdItemForm;
    // The tab's own click picks the bag.
    w.FTabs[1]->MouseDown(0, 0, 0);
    EXPECT_EQ(w.CurrentTab(), 2);
    return w;
  }
  static void ClickSlot(TLorn_BodyGaurdItemForm& w, int32_t k, bool right = false) {
    TLorn_BodyGaurdItemImage& s = *w.FSlots[static_cast<size_t>(k)];
    s.Paint();
    if (right)
      s.RightMouseDown(0, 0, 0);
    else
      s.MouseDown(0, 0, 0);
  }
  static void Type(const std::string& name) {
    ASSERT_NE(qel_MorvTextInputForm, nullptr);
    qel_MorvTextInputForm->FEditor->SetText(name);
    qel_MorvTextInputForm->OkClick();
  }
};

TEST_F(EscortConsignTest, ALeftClickConsignsOnePieceAfterTheFeeAndTheName) {
  Give(30030, 6, 9);
  TLorn_BodyGaurdItemForm& w = OpenWindow();
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  // The inventory stays shut while the consignment shows the bags.
  ASSERT_NE(qel_CommandForm, nullptr);
  EXPECT_EQ(qel_CommandForm->FItemWindowFlag, 0);
  ClickSlot(w, 0);
  EXPECT_EQ(qel_BodyGaurdItemForm, nullptr) << "the fee question replaces the window";
  EXPECT_EQ(qel_TalkForm->FLines[0], G("总共要") + "150" + G("元") + G("请问您愿意托镖吗?"));
  EXPECT_EQ(Answers(), (std::vector<std::string>{G("是"), G("否")}));
  Answer(0);
  Type("Bob");
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Bytes().u8(61).u8(3).raw("Bob").u16(30030).u16(6).u8(9).u8(1).s);
  EXPECT_EQ(qel_BodyGaurdHandle, nullptr);
}

TEST_F(EscortConsignTest, ARightClickAsksACountAndSendsOneRequestPerGrade) {
  Give(30030, 6, 5);
  Give(30030, 6, 3);
  Give(30030, 6, 5);
  Give(30030, 7, 1);                  // another value
  Give(30030, 6, 1, kStateOffered);   // reserved elsewhere
  TLorn_BodyGaurdItemForm& w = OpenWindow();
  ClickSlot(w, 0, true);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, G("请输入要托") + "Jade" + G("的数量") + "1-3");
  qel_TextInputForm->FEditor->SetText("3");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(qel_TalkForm->FLines[0], G("总共要") + "450" + G("元") + G("请问您愿意托镖吗?"));
  Answer(0);
  Type("Bob");
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        Bytes().u8(61).u8(3).raw("Bob").u16(30030).u16(6).u8(3).u8(1).s,
                        Bytes().u8(61).u8(3).raw("Bob").u16(30030).u16(6).u8(5).u8(2).s}));
}

// The batch keeps only its first place in order: each piece goes first when
// its grade is below the first piece's, else second. The requests are the
// runs of equal grade over the first count places.
TEST_F(EscortConsignTest, EachPieceGoesFirstOrSecondInTheBatchAndEachRunIsARequest) {
  const struct {
    std::vector<uint8_t> grades;  // in bag order
    const char* count;
    std::vector<std::pair<uint8_t, uint8_t>> requests;  // grade, pieces
  } cases[] = {
      {{3, 5, 7, 5}, "4", {{3, 1}, {5, 1}, {7, 1}, {5, 1}}},
      {{3, 5, 7, 4}, "4", {{3, 1}, {4, 1}, {7, 1}, {5, 1}}},
      {{2, 2, 1}, "3", {{1, 1}, {2, 2}}},
      {{5, 3, 5}, "2", {{3, 1}, {5, 1}}},
  };
  for (const auto& c : cases) {
    qel_Role1->ClearInventory();
    for (uint8_t g : c.grades) Give(30030, 6, g);
    TLorn_BodyGaurdItemForm& w = OpenWindow();
    ClickSlot(w, 0, true);
    ASSERT_TRUE(qel_TextInputForm->FAsking) << c.count;
    qel_TextInputForm->FEditor->SetText(c.count);
    qel_TextInputForm->OkClick();
    Answer(0);
    Type("Bob");
    std::vector<std::string> expected;
    for (const auto& [grade, pieces] : c.requests)
      expected.push_back(Bytes().u8(61).u8(3).raw("Bob").u16(30030).u16(6).u8(grade).u8(pieces).s);
    EXPECT_EQ(Sent(), expected) << c.count;
    EXPECT_EQ(qel_BodyGaurdHandle, nullptr);
  }
}

// The bag's rows scroll one a click of the down arrow, as far as the last
// first row, (entries + 4) div 5 - 1; the slots then show the rows below.
TEST_F(EscortConsignTest, TheScrollBarMovesTheRowsTheSlotsConsign) {
  for (uint16_t v = 0; v < 12; ++v) Give(30030, v, 1);
  TLorn_BodyGaurdItemForm& w = OpenWindow();
  Tqel_ScrollBar& bar = *w.FScrollBar;
  EXPECT_EQ(bar.Max, 2);
  const TRect r = bar.ScreenRect(), d = bar.DownArrowRect();
  for (int i = 0; i < 3; ++i) bar.MouseDown(0, r.Left + (d.Left + d.Right) / 2, r.Top + (d.Top + d.Bottom) / 2);
  EXPECT_EQ(bar.Position, 2);
  ClickSlot(w, 1);
  Answer(0);
  Type("Bob");
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(61).u8(3).raw("Bob").u16(30030).u16(11).u8(1).u8(1).s})
      << "row 2, column 1 is entry 11";
}

// A consignment may run on the controller of an earlier business that is
// still there: a goods query the server never answered, or a delivery,
// whose controller stays. The window's close button still closes it and
// lets the inventory open.
TEST_F(EscortConsignTest, TheCloseButtonClosesTheWindowOnAnEarlierBusinessesController) {
  Item(47010, kBag3Kind, 0, "parcel");
  const struct {
    const char* earlier;
    int32_t service;
    bool stays;
  } cases[] = {{"an unanswered goods query", 5, false}, {"a delivery", 11, true}};
  for (const auto& c : cases) {
    FreeEscortAll();
    qel_Role1->ClearInventory();
    Give(47010, 9, 4);
    qel_NowTime += 2000;
    Service(c.service);
    Sent();
    ASSERT_NE(qel_BodyGaurdHandle, nullptr) << c.earlier;
    qel_NowTime += 2000;
    TLorn_BodyGaurdItemForm& w = OpenWindow();
    EXPECT_EQ(qel_CommandForm->FItemWindowFlag, 0);
    w.FClose->MouseDown(0, 0, 0);
    qel_MenuHandler->ProcessQueues();
    EXPECT_EQ(qel_BodyGaurdItemForm, nullptr) << c.earlier;
    EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr) << c.earlier;
    EXPECT_EQ(qel_CommandForm->FItemWindowFlag, 1) << c.earlier;
    EXPECT_EQ(qel_BodyGaurdHandle != nullptr, c.stays) << c.earlier;
  }
}

// The name is asked in the one drop-down dialog; while another window's
// question holds it, a yes to the fee ends the business like a no.
TEST_F(EscortConsignTest, AYesWhileTheNameDialogIsTakenEndsTheBusiness) {
  Give(30030, 6, 9);
  TLorn_BodyGaurdItemForm& w = OpenWindow();
  ClickSlot(w, 0);
  bool answered = false;
  ASSERT_TRUE(AskDropDownText(TDropDownKind::Places, G("请选择欲到达之地点"),
                              [&answered](bool, const std::string&) { answered = true; }));
  TMorv_TextInputForm* other = qel_MorvTextInputForm;
  Answer(0);
  EXPECT_EQ(qel_MorvTextInputForm, other) << "the other question stays";
  EXPECT_EQ(qel_BodyGaurdHandle, nullptr);
  EXPECT_FALSE(qel_TalkForm->Visible);
  EXPECT_EQ(qel_CommandForm->FItemWindowFlag, 1);
  other->CancelClick();
  EXPECT_TRUE(answered);
  EXPECT_TRUE(Sent().empty());
}

// The system button's inventory stays shut from the consignment's start to
// each of its ends.
TEST_F(EscortConsignTest, TheInventoryStaysShutWhileAConsignmentRuns) {
  const auto inventory = [] {
    qel_MenuHandler->SetWindowVisible(qel_ItemForm1, false);
    qel_SysButtons[2]->MouseDown(0, 0, 0);
    return qel_ItemForm1->Visible;
  };
  const struct {
    const char* end;
    std::function<void()> finish;
  } ends[] = {
      {"fee refused", [] { Answer(1); }},
      {"name cancelled",
       [] {
         Answer(0);
         ASSERT_NE(qel_MorvTextInputForm, nullptr);
         qel_MorvTextInputForm->CancelClick();
       }},
      {"consigned",
       [] {
         Answer(0);
         Type("Bob");
       }},
  };
  for (const auto& e : ends) {
    qel_Role1->ClearInventory();
    Give(30030, 6, 9);
    ASSERT_TRUE(inventory()) << "before any consignment";
    TLorn_BodyGaurdItemForm& w = OpenWindow();
    EXPECT_FALSE(inventory()) << e.end;
    ClickSlot(w, 0);
    EXPECT_FALSE(inventory()) << e.end << ": the fee question";
    e.finish();
    EXPECT_EQ(qel_BodyGaurdHandle, nullptr) << e.end;
    EXPECT_TRUE(inventory()) << e.end;
  }
  // The consignment window's own close ends it too.
  TLorn_BodyGaurdItemForm& w = OpenWindow();
  EXPECT_FALSE(inventory());
  w.FClose->MouseDown(0, 0, 0);
  EXPECT_EQ(qel_BodyGaurdItemForm, nullptr);
  EXPECT_TRUE(inventory());
  Sent();
}

TEST_F(EscortConsignTest, RefusalsLeaveTheBusinessAsItWas) {
  Item(30031, kBag2Kind, 0, "bound").DropClass = 4;
  Give(30031);
  Give(30030, 6, 5);
  TLorn_BodyGaurdItemForm& w = OpenWindow();
  ClickSlot(w, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此物品不可托送")});
  // Money of one fee is enough, even for a larger total.
  qel_Role1->FMoney = 149;
  ClickSlot(w, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您的钱不够喔")});
  EXPECT_EQ(qel_BodyGaurdItemForm, &w) << "the window stays";
  // A cancelled count empties the batch; a count of 0 does nothing.
  ClickSlot(w, 1, true);
  qel_TextInputForm->CancelClick();
  EXPECT_EQ(qel_EscortBatch.size(), 0u);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  // Saying no to the fee ends the business; so does an empty name.
  qel_Role1->FMoney = 150;
  ClickSlot(w, 1);
  Answer(1);
  EXPECT_EQ(qel_BodyGaurdHandle, nullptr);
  TLorn_BodyGaurdItemForm& again = OpenWindow();
  ClickSlot(again, 1);
  Answer(0);
  Type("");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("姓名不可为空白")});
  EXPECT_EQ(qel_BodyGaurdHandle, nullptr);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
