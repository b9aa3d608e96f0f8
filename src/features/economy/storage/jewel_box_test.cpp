// The treasure box as the server opens it (188/79): its contents, the
// store and take-out limits with their requests against the byte figures,
// scrolling, and a second opening while it is open.
#include "features/economy/storage/jewel_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/items/item_use_fixture.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kPearl = 59201, kJade = 59202, kAmber = 61766;

class JewelBoxTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    qel_Role1->ClearInventory();
    Item(kPearl, 20, 0, "pearl").Weight = 10;
    Item(kJade, 20, 0, "jade").Weight = 10;
    Item(kAmber, 20, 0, "amber").Weight = 10;
  }
  void TearDown() override {
    if (qel_JewelBox) qel_JewelBox->Close();
    qel_MenuHandler->ProcessQueues();
    ItemUseFixture::TearDown();
  }
  // 188/79 with (item, count) records.
  void OpenBox(const std::vector<std::pair<uint16_t, uint8_t>>& records) {
    Bytes b;
    b.u8(79);
    for (const auto& [item, count] : records) b.u16(item).u8(count);
    Dispatch(188, b.s);
  }
  void Number(int32_t n) {
    ASSERT_TRUE(qel_TextInputForm->FNumberAnswer);
    auto answer = qel_TextInputForm->FNumberAnswer;
    qel_TextInputForm->FNumberAnswer = nullptr;
    answer(n >= 0, n);
  }
  std::string Prompt() const { return qel_TextInputForm->FPrompt.Text; }
  std::vector<std::string> Heads(size_t n) {
    std::vector<std::string> out;
    for (const std::string& s : Sent()) out.push_back(s.substr(0, n));
    return out;
  }
  void ClickRow(int32_t row) {
    Tquov_JewelBox& w = *qel_JewelBox;
    w.MouseDown(0, w.Left + 120, w.Top + 292 + 21 * row + 5);
  }
};

TEST_F(JewelBoxTest, TheServersContentsOpenTheBoxOnceAndListTheBagsTreasures) {
  Give(kPearl);
  Give(kAmber);
  OpenBox({{kPearl, 3}, {kJade, 5}});
  ASSERT_NE(qel_JewelBox, nullptr);
  Tquov_JewelBox& w = *qel_JewelBox;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.FEntries, 2);
  EXPECT_EQ(w.FShownRows, 2);
  EXPECT_EQ(w.FBox[1].Name, "jade");
  EXPECT_EQ(w.FBox[1].Count, 5);
  // A second answer while open changes nothing.
  OpenBox({{kAmber, 1}});
  EXPECT_EQ(qel_JewelBox, &w);
  EXPECT_EQ(w.FEntries, 2);
  // A stray byte after the records is no record.
  w.Close();
  qel_MenuHandler->ProcessQueues();
  Dispatch(188, Bytes().u8(79).u16(kPearl).u8(3).u8(9).s);
  ASSERT_NE(qel_JewelBox, nullptr);
  EXPECT_EQ(qel_JewelBox->FEntries, 1);
}

TEST_F(JewelBoxTest, StoringKeepsFiveOfAKindAndThirtyKinds) {
  Give(kPearl, 0, 0, 0, 2);
  Give(kJade);
  OpenBox({{kPearl, 3}, {kJade, 5}});
  Tquov_JewelBox& w = *qel_JewelBox;
  w.AskStore(kJade);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("已超过存放上限")});
  w.AskStore(kPearl);
  EXPECT_EQ(Prompt(), G("您将存入pearl  请输入数量 1..2"));
  Number(2);
  EXPECT_EQ(Heads(5), std::vector<std::string>{Bytes().u8(158).u8(65).u16(kPearl).u8(2).s});
  // More than the bag holds.
  w.AskStore(kPearl);
  qel_Role1->ClearInventory();
  Give(kPearl);
  Number(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("输入数量不符")});
  EXPECT_TRUE(Sent().empty());

  // A new kind takes the first empty entry at once, with no count, even
  // when the store is cancelled; asked again it is found there.
  w.AskStore(kAmber);
  EXPECT_EQ(Prompt(), G("您将存入amber  请输入数量 1..5"));
  Number(-1);
  EXPECT_EQ(w.FBox[2].ItemNo, kAmber);
  EXPECT_EQ(w.FBox[2].Count, 0);
  EXPECT_EQ(w.FEntries, 2) << "the rows stay as the server sent them";
  w.AskStore(kAmber);
  EXPECT_EQ(Prompt(), G("您将存入amber  请输入数量 1..5"));
  EXPECT_EQ(w.FBox[3].ItemNo, 0);

  // Thirty kinds held: a thirty-first is refused. With twenty-nine, the
  // entry a first new kind took is no longer free for a second. (The
  // window closes with the last prompt unanswered: the next box's modal
  // dismisses it, and its answer must not reach the freed window.)
  for (const int held : {30, 29}) {
    SCOPED_TRACE(held);
    std::vector<std::pair<uint16_t, uint8_t>> full;
    for (uint16_t i = 0; i < held; ++i) full.push_back({static_cast<uint16_t>(59210 + i), 1});
    qel_JewelBox->Close();
    qel_MenuHandler->ProcessQueues();
    OpenBox(full);
    if (held == 29) {
      qel_JewelBox->AskStore(kPearl);
      Number(-1);
    }
    qel_JewelBox->AskStore(kAmber);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("聚宝盒空间已满")});
  }
}

// Taking out one item of an entry of five of weight 10 needs a free load
// of 50, the whole entry's, not 10.
TEST_F(JewelBoxTest, TakingOutNeedsTheLoadOfTheWholeEntry) {
  OpenBox({{kPearl, 5}});
  qel_Role1->FArmStrength = 20;
  qel_Role1->FConstitution = 20;
  const uint16_t most = qel_Role1->GetMaxLoad();
  ASSERT_GT(most, 60);
  qel_Role1->FLoad = static_cast<uint16_t>(most - 49);
  ClickRow(0);
  EXPECT_EQ(Prompt(), G("您将存入pearl  请输入数量 1..5"));
  Number(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("负重不足")});
  EXPECT_TRUE(Sent().empty());
  qel_Role1->FLoad = static_cast<uint16_t>(most - 50);
  ClickRow(0);
  Number(1);
  EXPECT_EQ(Heads(5), std::vector<std::string>{Bytes().u8(158).u8(66).u16(kPearl).u8(1).s});
  ClickRow(0);
  Number(6);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("输入数量不符")});
  EXPECT_TRUE(Sent().empty());
  // A click beside the rows asks nothing.
  qel_TextInputForm->FNumberAnswer = nullptr;
  ClickRow(3);
  EXPECT_FALSE(qel_TextInputForm->FNumberAnswer);
}

TEST_F(JewelBoxTest, NineEntriesScrollByThreeAndTheThumbFollows) {
  std::vector<std::pair<uint16_t, uint8_t>> nine;
  for (uint16_t i = 0; i < 9; ++i) nine.push_back({static_cast<uint16_t>(59210 + i), 1});
  OpenBox(nine);
  Tquov_JewelBox& w = *qel_JewelBox;
  EXPECT_EQ(w.FShownRows, 6);
  for (int i = 0; i < 5; ++i) w.FDown->OnPress();
  EXPECT_EQ(w.FOffset, 3);
  EXPECT_EQ(w.FThumb->Top, 412);
  w.FUp->OnPress();
  EXPECT_EQ(w.FOffset, 2);
  EXPECT_EQ(w.FThumb->Top, 280 + 132 * 2 / 3);
}

}  // namespace
