// The bank as a player meets it at the bank NPC: the services open the
// money dialogs and the two windows, the server's answers (38, 39, 136,
// 180) fill them, and clicks send the requests, checked against their byte
// figures (the serial and check byte that follow are the link's).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/economy/storage/bank.h"
#include "features/economy/storage/bank_forms.h"
#include "features/economy/services/service_kiosks.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_grid.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "tests/support/wall_clock.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "windows/dialogs/feature_windows.h"
#include "windows/items/item_info_form.h"
#include "windows/items/item_use_fixture.h"
#include "features/economy/text_input_form.h"
#include "platform/clock.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kBankTea = 31001, kBankTeaB = 31002, kBankSword = 11001;

class BankTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    qel_Role1->ClearInventory();
    savedRoleId_ = qel_Role1->FRoleId;
    qel_Role1->FRoleId = 20001;  // a player: staff get no services
    Item(kBankTea, 18, 0, "tea");
    Item(kBankTeaB, 18, 0, "teb");
    Item(kBankSword, 0, 6, "sword");
    qel_Role1->FMoney = 1000;
  }
  void TearDown() override {
    FreeBankWindows();
    qel_MenuHandler->ProcessQueues();
    qel_Role1->FRoleId = savedRoleId_;
    ItemUseFixture::TearDown();
  }
  // The bank NPC's service, as the scene's effect queue runs it.
  void Service(int32_t service) {
    TPelk_Effect e;
    e.FType = 19;
    e.FValueA = service;
    qel_SceneCtrl->RunNpcServiceEffect(e, nullptr);
  }
  void Type(const std::string& text, bool ok = true) {
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(text);
    if (ok)
      qel_TextInputForm->OkClick();
    else
      qel_TextInputForm->CancelClick();
  }
  std::string Prompt() const { return qel_TextInputForm->FPrompt.Text; }
  // Message 39: the balance, then (code, value, grade, count) records.
  static std::string List39(int32_t balance, const std::vector<std::array<int, 4>>& rows) {
    Bytes b;
    b.u32(static_cast<uint32_t>(balance));
    for (const auto& r : rows)
      b.u16(static_cast<uint16_t>(r[0]))
          .u16(static_cast<uint16_t>(r[1]))
          .u8(static_cast<uint8_t>(r[2]))
          .u16(static_cast<uint16_t>(r[3]));
    return b.s;
  }
  // The request bytes before its serial and check byte.
  static std::string Head(const std::string& body, size_t n) { return body.substr(0, n); }
  static std::string Store34(uint8_t sub, uint16_t code, uint16_t value, uint8_t grade,
                             uint16_t count) {
    return Bytes().u8(34).u8(sub).u16(code).u16(value).u8(grade).u16(count).s;
  }
  void Frame(Tqel_GrBasic& w) {
    qel_NowTime += 20;
    w.PaintAndHitTest(*qel_MenuHandler);
  }
  TLorn_BankItemImage& StoreSlot(int k) {
    return *qel_BankItemForm->FSlots[static_cast<size_t>(k)];
  }
  // Clicks the first line of the bank list.
  void ClickLine(int32_t line) {
    TLorn_BankListBox& list = *qel_BankListForm->FList;
    const TPoint o = list.ParentOrigin();
    list.MouseDown(0, o.X + list.Left + 22,
                   o.Y + list.Top + (line - list.FFirstLine) * list.FLineHeight + 12);
  }
  int32_t savedRoleId_ = 0;
  uint32_t tick_ = 0;
};

TEST_F(BankTest, DepositAsksTheAmountAndSendsItOnlyWhenThePurseHoldsIt) {
  Service(7);
  ASSERT_NE(qel_BankHandle, nullptr);
  EXPECT_EQ(Prompt(), G("请输入存款金额"));
  Type("1000");
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Head(sent[0], 6), Bytes().u8(33).u8(0).u32(1000).s);
  // The server's word sets the purse, reports and ends the bank use.
  Dispatch(38, Bytes().u8(0).u32(1000).u32(0).s);
  EXPECT_EQ(qel_Role1->FMoney, 0u);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您已经成功存入1000元")});
  EXPECT_EQ(qel_BankHandle, nullptr);

  // More than the purse: refused, the bank use ends; a word is no number.
  qel_Role1->FMoney = 50;
  Service(7);
  Type("abc");
  EXPECT_TRUE(Sent().empty());
  ASSERT_NE(qel_BankHandle, nullptr);
  Service(7);
  Type("51");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您的钱不够喔")});
  EXPECT_EQ(qel_BankHandle, nullptr);
}

TEST_F(BankTest, WithdrawOfTheWholeBalanceIsSentAndOneMoreIsRefused) {
  Service(8);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string(1, char(35))});
  Dispatch(39, List39(300, {}));
  EXPECT_EQ(Prompt(), G("请输入金额 1..300"));
  Type("300");
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Head(sent[0], 6), Bytes().u8(33).u8(1).u32(300).s);

  Service(8);
  Sent();
  Dispatch(39, List39(300, {}));
  Type("301");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您的存款不足")});
  EXPECT_EQ(qel_BankHandle, nullptr);

  // An empty account ends the withdrawal at once.
  Service(8);
  Dispatch(39, List39(0, {}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您在钱庄没有任何存款")});
  EXPECT_EQ(qel_BankHandle, nullptr);
}

TEST_F(BankTest, RemitAsksTheNameThenTheAmountAndTheReceiverIsToldInTheChat) {
  const auto name = [](const std::string& text) {
    ASSERT_NE(qel_MorvTextInputForm, nullptr);
    EXPECT_EQ(qel_MorvTextInputForm->FKind, TDropDownKind::Friends);
    qel_MorvTextInputForm->FEditor->SetText(text);
    uint16_t enter = 13;
    qel_MorvTextInputForm->FEditor->KeyDown(enter, 0);
  };
  Service(40);
  ASSERT_NE(qel_BankHandle, nullptr);
  name("");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("姓名不可为空白")});
  qel_MenuHandler->ProcessQueues();
  Service(40);
  name("bob");
  EXPECT_EQ(Prompt(), G("请输入汇款金额"));
  Type("2000");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您的钱不够喔")});
  EXPECT_NE(qel_BankHandle, nullptr) << "a refused remittance keeps the bank";
  qel_MenuHandler->ProcessQueues();
  Service(40);
  name("bob");
  Type("700");
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Head(sent[0], 6), Bytes().u8(33).u8(2).u32(700).s);
  EXPECT_EQ(sent[0].substr(sent[0].size() - 3), "bob");

  Dispatch(38, Bytes().u8(2).u32(700).u32(300).raw("bob").s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你已成功汇款给") + "bob  700" +
                                                    G("元，目前余额：") + "300"});
  const size_t mark = MessageMark();
  Dispatch(38, Bytes().u8(3).u32(50).u32(350).raw("amy").s);
  EXPECT_EQ(qel_Role1->FMoney, 350u);
  EXPECT_EQ(MessagesSince(mark).size(), 1u);
  EXPECT_EQ(MessagesSince(mark),
            std::vector<std::string>{G("你收到") + "amy" + G("汇给你") + " 50" + G("元")});
  EXPECT_EQ(LastLineKind(), 12);
}

TEST_F(BankTest, TheListIsSortedAsTextHoldsEachRecordOnceAndAtMost1001) {
  Service(10);
  EXPECT_EQ(qel_BankHandle->FMode, 1);
  Dispatch(39, List39(5, {{9000, 0, 1, 2}, {kBankTea, 18, 3, 1}, {9000, 0, 1, 2}}));
  TLorn_BankHandle& bank = *qel_BankHandle;
  ASSERT_EQ(bank.FEntryCount, 2);
  EXPECT_EQ(static_cast<uint16_t>(bank.FEntries[0].Code), kBankTea)
      << "\"31001\" sorts before \"9000\"";
  EXPECT_EQ(bank.FEntries[1].Code, 9000);
  ASSERT_NE(qel_BankListForm, nullptr);
  EXPECT_TRUE(qel_BankListForm->Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_BankListForm);
  EXPECT_EQ(qel_BankListForm->FList->FLines[0], "tea             X 1");

  std::vector<std::array<int, 4>> many;
  for (int i = 0; i < 1002; ++i) many.push_back({10000 + i, 0, 0, 1});
  Dispatch(39, List39(5, many));
  EXPECT_EQ(qel_BankHandle->FEntryCount, 1001);
  EXPECT_EQ(qel_BankListForm->FList->FLineCount, 1001);

  // A list without items says so and leaves the list window.
  Dispatch(39, List39(5, {}));
  EXPECT_EQ(TakeNotices().back(), G("您没有任何物品"));
  EXPECT_FALSE(qel_BankListForm->Visible);
}

TEST_F(BankTest, TheTableKeepsTheFirst1001OfTheWholeSortedList) {
  Service(10);
  // 1002 records, then one that sorts before all of them: it is listed
  // first, and the last of the others in text order is the one left out.
  std::vector<std::array<int, 4>> many;
  for (int i = 0; i < 1002; ++i) many.push_back({20000 + i, 0, 0, 1});
  many.push_back({10000, 0, 0, 1});
  Dispatch(39, List39(5, many));
  TLorn_BankHandle& bank = *qel_BankHandle;
  ASSERT_EQ(bank.FEntryCount, 1001);
  EXPECT_EQ(bank.FEntries[0].Code, 10000);
  EXPECT_EQ(static_cast<uint16_t>(bank.FEntries[1000].Code), 20999);
}

TEST_F(BankTest, ListMessagesWithoutABankOrCutShortChangeNothing) {
  Dispatch(39, List39(5, {{kBankTea, 18, 3, 1}}));
  EXPECT_EQ(qel_BankHandle, nullptr);
  Service(10);
  Dispatch(39, List39(5, {{kBankTea, 18, 3, 1}}));
  Sent();
  // A body too short for the balance raises in the reader; the bank keeps
  // what it had.
  EXPECT_ANY_THROW(Dispatch(39, std::string("\x05\x00", 2)));
  EXPECT_EQ(qel_BankHandle->FEntryCount, 1);
  EXPECT_ANY_THROW(Dispatch(136, std::string("\x01\x02", 2)));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BankTest, AClickTakesOnePieceAtMostOnceASecond) {
  Service(10);
  Dispatch(39, List39(5, {{kBankTea, 18, 3, 4}, {kBankSword, 0, 9, 1}}));
  Sent();
  qel_NowTime += 2000;
  plat::SetTickSource([this] { return tick_; });
  plat::SetLocalTimeSource([this] { return testsupport::WallClockAt(tick_); });
  tick_ = 5000;
  // "11001..." sorts before "31001...": the sword is the first line.
  ClickLine(1);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Head(sent[0], 9), Store34(1, kBankTea, 18, 3, 1));
  tick_ += 999;
  ClickLine(0);
  EXPECT_TRUE(Sent().empty()) << "within a second of the last take";
  tick_ += 1;
  ClickLine(0);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Head(sent[0], 9), Store34(1, kBankSword, 0, 9, 1));
  plat::SetTickSource({});
  plat::SetLocalTimeSource({});
}

TEST_F(BankTest, TakeIndexesStopAtTheTableAndARightClickAsksTheCount) {
  Service(10);
  std::vector<std::array<int, 4>> many;
  for (int i = 0; i < 1001; ++i) many.push_back({10000 + i, 0, 0, 1});
  Dispatch(39, List39(5, many));
  Sent();
  for (const auto& [index, sends] :
       std::vector<std::pair<int32_t, bool>>{{-1, false}, {0, true}, {1000, true}, {1001, false}}) {
    qel_BankHandle->TakeOne(index);
    EXPECT_EQ(Sent().size(), sends ? 1u : 0u) << index;
  }
  TLorn_BankListBox& list = *qel_BankListForm->FList;
  const TPoint o = list.ParentOrigin();
  list.RightMouseDown(0, o.X + list.Left + 22, o.Y + list.Top + 12 + list.FLineHeight);
  EXPECT_EQ(list.FHoverAllowed, 0);
  EXPECT_EQ(Prompt(), G("请输入欲提领之数量"));
  Type("3");
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Head(sent[0], 9), Store34(1, 10001, 0, 0, 3));
  EXPECT_EQ(list.FHoverAllowed, 1);
}

TEST_F(BankTest, PageButtonsWalkByEighteenLines) {
  Service(10);
  std::vector<std::array<int, 4>> many;
  for (int i = 0; i < 40; ++i) many.push_back({10000 + i, 0, 0, 1});
  Dispatch(39, List39(5, many));
  std::vector<int32_t> firsts;
  for (int i = 0; i < 6; ++i) {
    firsts.push_back(qel_BankListForm->FList->FFirstLine);
    qel_BankListForm->PageDown();
  }
  EXPECT_EQ(firsts, (std::vector<int32_t>{0, 18, 36, 54, 72, 72}));
  qel_BankListForm->PageUp();
  EXPECT_EQ(qel_BankListForm->FList->FFirstLine, 54);
}

// Drawn on a small frame: the corner button writes its notes from its own
// Left and Top (376, 25) as screen points, not from the window's origin.
TEST_F(BankTest, TheListWindowsNotesSitByTheCornerButtonsOwnPlace) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  Service(10);
  Dispatch(39, List39(5, {{kBankTea, 18, 3, 1}}));
  ASSERT_TRUE(qel_BankListForm->Visible);
  qel_MenuHandler->MouseX = 0;
  qel_MenuHandler->MouseY = 0;
  Frame(*qel_BankListForm);
  const auto count = [&](int32_t x, int32_t y, int32_t w, uint16_t colour) {
    return testsupport::CountColour(surface, x, y, x + w, y + 18, colour);
  };
  EXPECT_GT(count(376, 105, 128, 0xFE04), 0) << "按右键可输入数量";
  EXPECT_GT(count(456, 412, 100, 0x07E0), 0) << "目前已存放1";
  EXPECT_GT(count(566, 412, 48, 0x07E0), 0) << "种物品";
  const TPoint o = qel_BankListForm->FCornerClose->ParentOrigin();
  EXPECT_EQ(count(o.X + 376, o.Y + 105, 128, 0xFE04), 0) << "not from the window's origin";
  EXPECT_EQ(qel_BankListForm->FPageUp->FontColor, 0xFFE0);
  EXPECT_EQ(qel_BankListForm->FPageDown->FontColor, 0xFFE0);
  qel_BackSurface = saved;
}

// Each tab picture a colour of its own: where two tabs overlap, the current
// one is drawn on top and takes the mouse.
TEST_F(BankTest, TheCurrentStoreTabLiesOnTopOfBothNeighbours) {
  std::vector<sampledata::UiPicture> pictures;
  for (uint16_t n = 1; n <= 4; ++n)
    pictures.push_back({"tab00" + std::to_string(n), 112, 20,
                        std::vector<uint16_t>(112 * 20, static_cast<uint16_t>(0x1000 + n))});
  testsupport::UiPicCache cache(pictures);
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  Service(9);
  TLorn_BankItemForm& w = *qel_BankItemForm;
  const TPoint o = w.FTabs[2]->ParentOrigin();
  // Tab n spans n x 50 + 26 .. + 56: tabs 2 and 3 share 176..181, 3 and 4
  // share 226..231.
  w.FTabs[2]->MouseDown(0, o.X + 200, o.Y + 145);
  ASSERT_EQ(w.CurrentTab(), 3);
  qel_MenuHandler->MouseX = o.X + 178;
  qel_MenuHandler->MouseY = o.Y + 145;
  Frame(w);
  EXPECT_EQ(surface.PixelAt(o.X + 178, o.Y + 145), 0x1003);
  EXPECT_EQ(surface.PixelAt(o.X + 228, o.Y + 145), 0x1003);
  EXPECT_EQ(qel_MenuHandler->Hovered, w.FTabs[2]);
  // Of two tabs behind, the lower number lies on top.
  EXPECT_EQ(surface.PixelAt(o.X + 128, o.Y + 145), 0x1001);
  qel_BackSurface = saved;
}

TEST_F(BankTest, AHoveredLineBeyondThe256thShowsItsItemAfter400Ms) {
  Service(10);
  std::vector<std::array<int, 4>> many;
  for (int i = 0; i < 400; ++i) many.push_back({10000 + i, 0, 0, 1});
  Dispatch(39, List39(5, many));
  ASSERT_NE(qel_ItemInfoForm1, nullptr);
  for (int page = 0; page < 16; ++page) qel_BankListForm->PageDown();
  TLorn_BankListBox& list = *qel_BankListForm->FList;
  ASSERT_EQ(list.FFirstLine, 288);
  const TPoint o = list.ParentOrigin();
  qel_MenuHandler->MouseX = o.X + list.Left + 22;
  qel_MenuHandler->MouseY = o.Y + list.Top + (300 - 288) * list.FLineHeight + 12;
  Frame(*qel_BankListForm);
  EXPECT_EQ(list.FHoveredLine, 300);
  qel_NowTime += 380;
  Frame(*qel_BankListForm);
  EXPECT_NE(qel_MenuHandler->Popup, qel_ItemInfoForm1) << "400 ms have not passed";
  Frame(*qel_BankListForm);
  EXPECT_EQ(qel_MenuHandler->Popup, qel_ItemInfoForm1);
  EXPECT_EQ(qel_ItemInfoForm1->FCode, 10300);
}

// Three teas of grades 5, 3, 5 in bag 2, shown in the store window.
class BankStoreTest : public BankTest {
 protected:
  void SetUp() override {
    BankTest::SetUp();
    Give(kBankTea, 18, 5);
    Give(kBankTea, 18, 3);
    Give(kBankTea, 18, 5);
    Service(9);
    ASSERT_NE(qel_BankItemForm, nullptr);
    ASSERT_TRUE(qel_BankItemForm->Visible);
    qel_BankItemForm->ClickTag = Tqel_Role::BagOfItem(kBankTea);
    qel_BankItemForm->TabClicked();
    Frame(*qel_BankItemForm);
    Sent();
  }
};

TEST_F(BankStoreTest, ALeftClickAsksTheFeeAndStoresTheLowestGrade) {
  ASSERT_TRUE(StoreSlot(0).Enabled);
  StoreSlot(0).MouseDown(0, 0, 0);
  EXPECT_EQ(qel_BankHandle->FStoreGrades, (std::vector<uint8_t>{3, 5, 5}));
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Bytes().u8(113).u16(kBankTea).u16(18).u8(5).s);
  Dispatch(136, Bytes().u16(kBankTea).u16(18).u8(5).u32(30).s);
  EXPECT_EQ(Question(), G("tea 此物品储存的费用共要30元请问您愿意储存吗"));
  qel_OKCancelForm->OkClick();
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Head(sent[0], 9), Store34(0, kBankTea, 18, 3, 1));
  EXPECT_TRUE(qel_BankHandle->FStoreGrades.empty());
}

TEST_F(BankStoreTest, TheCabinetsStoreReportNamesThePendingItemAndTakesItFromTheBags) {
  Dispatch(136, Bytes().u16(kBankTea).u16(18).u8(5).u32(30).s);
  qel_OKCancelForm->CancelClick();
  TakeNotices();
  Dispatch(180, Bytes().u8(11).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("您已经成功存入") + "tea"});
  EXPECT_EQ(qel_Role1->CountItemEntries(kBankTea), 2);
  // The item went with the first report: a second one names nothing.
  Dispatch(180, Bytes().u8(11).s);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(qel_Role1->CountItemEntries(kBankTea), 2);
}

TEST_F(BankStoreTest, ARightClickStoresACountInRunsOfEqualGrade) {
  StoreSlot(1).RightMouseDown(0, 0, 0);
  Sent();
  Dispatch(136, Bytes().u16(kBankTea).u16(18).u8(3).u32(30).s);
  EXPECT_EQ(Prompt(), G("您将存入tea  请输入数量 1..3"));
  Type("4");
  EXPECT_EQ(TakeNotices().back(), G("您没有那么多 tea 请重新输入"));
  EXPECT_TRUE(qel_BankHandle->FStoreGrades.empty());

  StoreSlot(1).RightMouseDown(0, 0, 0);
  Dispatch(136, Bytes().u16(kBankTea).u16(18).u8(3).u32(30).s);
  Sent();
  Type("2");
  EXPECT_EQ(Question(), G("tea 此物品储存的费用共要60元请问您愿意储存吗"));
  qel_OKCancelForm->OkClick();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Head(sent[0], 9), Store34(0, kBankTea, 18, 3, 1));
  EXPECT_EQ(Head(sent[1], 9), Store34(0, kBankTea, 18, 5, 1));
}

TEST_F(BankStoreTest, OnlyTheBatchsFrontIsKeptInGradeOrder) {
  // Two more teas of grades 6 and 4: the bag holds 5, 3, 5, 6, 4. Each goes
  // before the front when its grade is lower, else right after it.
  Give(kBankTea, 18, 6);
  Give(kBankTea, 18, 4);
  qel_BankItemForm->SetScrollRanges();
  Frame(*qel_BankItemForm);
  StoreSlot(0).RightMouseDown(0, 0, 0);
  EXPECT_EQ(qel_BankHandle->FStoreGrades, (std::vector<uint8_t>{3, 4, 6, 5, 5}));
  Dispatch(136, Bytes().u16(kBankTea).u16(18).u8(3).u32(10).s);
  Sent();
  Type("3");
  qel_OKCancelForm->OkClick();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(Head(sent[0], 9), Store34(0, kBankTea, 18, 3, 1));
  EXPECT_EQ(Head(sent[1], 9), Store34(0, kBankTea, 18, 4, 1));
  EXPECT_EQ(Head(sent[2], 9), Store34(0, kBankTea, 18, 6, 1));
}

TEST_F(BankStoreTest, AFeeBeyondThePurseIsRefusedEvenPast32Bits) {
  StoreSlot(1).RightMouseDown(0, 0, 0);
  Dispatch(136, Bytes().u16(kBankTea).u16(18).u8(3).u32(2000000000).s);
  Sent();
  Type("3");
  EXPECT_EQ(Question(), G("tea 此物品储存的费用共要6000000000元请问您愿意储存吗"));
  qel_Role1->FMoney = 4000000000u;
  qel_OKCancelForm->OkClick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices().back(), G("您的钱不够喔"));
}

TEST_F(BankStoreTest, UnstorableItemsAndReservedEntriesAreNotOffered) {
  qel_Role1->ClearInventory();
  Item(kBankTeaB, 18, 0, "teb").DropClass = 10;
  Give(kBankTeaB, 0, 1);
  Give(kBankTea, 18, 1, kStateOffered);
  qel_BankItemForm->SetScrollRanges();
  Frame(*qel_BankItemForm);
  StoreSlot(0).MouseDown(0, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices().back(), G("此物品不可储存"));
  EXPECT_FALSE(StoreSlot(1).Enabled) << "a reserved entry shows no icon";
}

TEST_F(BankTest, TheStoreWindowsScrollRangeFollowsTheBag) {
  for (int i = 0; i < 23; ++i) Give(kBankTea, 18, 1);
  Service(9);
  const int bag = Tqel_Role::BagOfItem(kBankTea);
  qel_BankItemForm->ClickTag = bag;
  qel_BankItemForm->TabClicked();
  EXPECT_EQ(qel_BankItemForm->FScrollMax[static_cast<size_t>(bag - 1)], 4);
}

TEST_F(BankTest, TheCabinetListsItsRecordsAndAStoreWithoutABankRemovesNothing) {
  Give(kBankTea, 18, 3);
  Dispatch(180, Bytes().u8(11).s);
  EXPECT_EQ(qel_Role1->CountItemEntries(kBankTea), 1);
  GetBankHandle();
  Dispatch(180, Bytes().u8(10).u8(0).u8(1).u16(kBankTea).u16(18).u8(3).u8(2).s);
  EXPECT_EQ(TakeNotices().front(), G("你无权使用此柜"));
  ASSERT_EQ(qel_BankHandle->FEntryCount, 1);
  EXPECT_TRUE(qel_BankListForm->Visible);
  Dispatch(180, Bytes().u8(12).s);
  EXPECT_EQ(TakeNotices().back(), G("您已经成功提出"));
}

TEST_F(BankTest, ThePortableBankIsUsedBeforeATakeAndItsLossClosesTheBank) {
  Item(kPortableBank1, 30, 0, "note");
  Give(kPortableBank1);
  Form().Visible = true;
  UseFromCell(kPortableBank1);
  auto* menu = dynamic_cast<Tquov_VIBank*>(OpenFeatureWindowOf("Tquov_VIBank"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(qel_Mans->MyRole->FPortableBank, 1);
  const TRect r = menu->ScreenRect();
  Sent();
  // The third row: the store window.
  menu->MouseDown(0, r.Left + 85, r.Top + 100 + 2 * 28 + 5);
  ASSERT_NE(qel_BankItemForm, nullptr);
  EXPECT_TRUE(qel_BankItemForm->Visible);
  Frame(*qel_BankItemForm);
  EXPECT_NE(qel_BankHandle, nullptr);
  qel_Role1->ClearInventory();
  Frame(*qel_BankItemForm);
  EXPECT_EQ(qel_BankHandle, nullptr);
  EXPECT_EQ(TakeNotices().back(), G("方便袋随身钱庄已损坏"));
  EXPECT_EQ(qel_Mans->MyRole->FPortableBank, 0);
}

}  // namespace
