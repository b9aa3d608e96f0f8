// The backpack as the player meets it: command 8035 opens the list, the
// first opening asks the server to fill it, message 93 category 1 loads and
// empties it, and refills wait for free places and for the minute to pass
// on the stepped clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/economy/storage/backpack.h"
#include "gui/qel_menu_handler.h"
#include "platform/clock.h"
#include "tests/support/bytes.h"
#include "tests/support/wall_clock.h"
#include "windows/command/command_form.h"
#include "windows/items/item_form_fixture.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kPackTea = 31001;

class BackpackTest : public ItemFormFixture {
 protected:
  void SetUp() override {
    ItemFormFixture::SetUp();
    plat::SetTickSource([this] { return tick_; });
    plat::SetLocalTimeSource([this] { return testsupport::WallClockAt(tick_); });
    tick_ = 1000;
    Item(kPackTea, 18, 0, "tea");
    ASSERT_NE(qel_BackHandle, nullptr) << "made with the game stage";
  }
  void TearDown() override {
    plat::SetTickSource({});
    plat::SetLocalTimeSource({});
    ItemFormFixture::TearDown();
  }
  // Message 93, category 1, sub-code 1: n entries with keys from 1.
  static std::string List(int n, uint8_t lead = 1, uint16_t code = kPackTea) {
    Bytes b;
    b.u8(1).u8(1).u8(lead).u16(static_cast<uint16_t>(n));
    for (int i = 0; i < n; ++i) {
      const std::string entry = Bytes()
                                    .u32(static_cast<uint32_t>(i + 1))
                                    .u32(0)
                                    .u32(code)
                                    .u32(static_cast<uint32_t>(i + 2))
                                    .s;
      b.u16(16).raw(entry);
    }
    return b.s;
  }
  static std::string Taken(int32_t key) {
    return Bytes().u8(1).u8(3).u32(static_cast<uint32_t>(key)).u8(1).s;
  }
  static std::string Refill(uint8_t free) { return Bytes().u8(193).u8(1).u8(3).u8(free).s; }
  TLorn_BackHandle& Back() { return *qel_BackHandle; }
  uint32_t tick_ = 0;
};

TEST_F(BackpackTest, TheFirstOpeningAsksForARefillAndLaterOnesShowTheList) {
  qel_CommandForm->ExecuteNumberedCommand(8035);
  ASSERT_NE(qel_BackForm, nullptr);
  EXPECT_TRUE(qel_BackForm->Visible);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_BackForm);
  EXPECT_EQ(Sent(), std::vector<std::string>{Refill(50)});
  Dispatch(93, List(3));
  EXPECT_EQ(Back().FHeld, 3);
  ASSERT_EQ(qel_BackForm->FList->FLineCount, 3);
  EXPECT_EQ(qel_BackForm->FList->FLines[0], "tea             X 2");
  Back().Close();
  qel_MenuHandler->ProcessQueues();
  qel_CommandForm->ExecuteNumberedCommand(8035);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_BackForm->FList->FLineCount, 3);
}

TEST_F(BackpackTest, ListMessagesReplaceKeepOrEmptyThePlaces) {
  Dispatch(93, List(55));
  EXPECT_EQ(Back().FHeld, 50) << "places beyond 50 are dropped";
  EXPECT_EQ(Back().FPlaces[50].Key, 50);
  Dispatch(93, List(2, 0));
  EXPECT_EQ(Back().FHeld, 50) << "a zero first byte only redraws";
  Dispatch(93, List(0));
  EXPECT_EQ(Back().FHeld, 0);
  EXPECT_EQ(TakeNotices().back(), G("您没有任何物品"));
  // Entries without an item take no place.
  Dispatch(93, List(3, 1, 0));
  EXPECT_EQ(Back().FHeld, 0);
  EXPECT_EQ(TakeNotices().back(), G("您没有任何物品"));
  EXPECT_EQ(Back().FreePlaces(), 50);
  // Cut short inside an entry: the reader raises, what was stored stays.
  std::string cut = List(2);
  cut.resize(cut.size() - 5);
  EXPECT_ANY_THROW(Dispatch(93, cut));
  EXPECT_LE(Back().FHeld, 1);
}

TEST_F(BackpackTest, ARefillNeedsTwentyFreePlacesAndAMinute) {
  Dispatch(93, List(30));
  Sent();
  EXPECT_TRUE(Back().RequestRefresh());
  EXPECT_EQ(Sent(), std::vector<std::string>{Refill(20)});
  tick_ += 59999;
  Back().RequestRefresh();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices().back(), G("还未到刷新时间"));
  tick_ += 1;
  Dispatch(93, List(31));
  Back().RequestRefresh();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices().back(), G("背包已有物品,暂时无法刷新"));
}

TEST_F(BackpackTest, TheRefreshButtonWaitsTwoSecondsAndTheCountdownShowsTheMinute) {
  qel_BackForm->RefreshClicked();
  EXPECT_EQ(Sent(), std::vector<std::string>{Refill(50)});
  tick_ += 1999;
  qel_BackForm->RefreshClicked();
  EXPECT_EQ(TakeNotices().back(), G("还未到刷新时间"));
  EXPECT_TRUE(Sent().empty());
  const struct {
    int64_t elapsed;
    const char* text;
  } rows[] = {{0, "刷新时间:60秒"},
              {1500, "刷新时间:58秒"},
              {59500, "刷新时间:1秒"},
              {60000, "刷新时间:1秒"},
              {60001, "刷新时间:可刷新"}};
  for (const auto& r : rows)
    EXPECT_EQ(TLorn_BackFormReciveObj::RefreshTimeText(r.elapsed), G(r.text)) << r.elapsed;
}

TEST_F(BackpackTest, ATakeResultRemovesEveryPlaceOfTheKeyAndReportsTheFirst) {
  // Keys 1, 2, 1: the third place repeats the first key with count 9.
  Bytes b;
  b.u8(1).u8(1).u8(1).u16(3);
  for (const auto& [key, count] :
       std::vector<std::pair<uint32_t, uint32_t>>{{1, 4}, {2, 5}, {1, 9}})
    b.u16(16).raw(Bytes().u32(key).u32(0).u32(kPackTea).u32(count).s);
  Dispatch(93, b.s);
  ASSERT_EQ(Back().FHeld, 3);
  Dispatch(93, Taken(7));
  Dispatch(93, Taken(0));
  EXPECT_EQ(Back().FHeld, 3) << "keys not held change nothing";
  Dispatch(93, Taken(1));
  EXPECT_EQ(Back().FHeld, 1);
  EXPECT_EQ(Back().FPlaces[1].Key, 2) << "the places close up";
  EXPECT_EQ(TakeNotices().back(), G("恭喜您领取了tea*4"));
  Dispatch(93, Bytes().u8(1).u8(2).s);
  EXPECT_EQ(TakeNotices().back(), G("还未到刷新时间"));
}

TEST_F(BackpackTest, AClickOnALineTakesItsPlaceAndABlankClickTakesNothing) {
  qel_CommandForm->ExecuteNumberedCommand(8035);
  Dispatch(93, List(3));
  Sent();
  TLorn_ListBoxBack& list = *qel_BackForm->FList;
  const TPoint o = list.ParentOrigin();
  const int32_t x = o.X + list.Left + 22, y = o.Y + list.Top + 12;
  list.MouseDown(0, x, y + list.FLineHeight);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(193).u8(1).u8(2).u32(2).u8(2).s});
  tick_ += 2000;
  list.MouseDown(0, x + 1000, y);
  EXPECT_TRUE(Sent().empty()) << "no line: the last place is not asked for again";
  tick_ += 1000;
  list.MouseDown(0, x, y);
  EXPECT_TRUE(Sent().empty()) << "within two seconds of the last click";
}

}  // namespace
