// Message 188's small service notices through the game stage's dispatcher:
// the owl, the furnace servant, the treasure box's closing, the token's
// time left and the server's weather; and the routes of the master and
// safe-box family (185/12..40) and of the logistics half of 188.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "features/economy/jewel_box.h"
#include "gui/client_registry.h"
#include "gui/cursor/qel_cursor.h"
#include "scene/weather/b_weather.h"
#include "tests/support/gbk.h"
#include "windows/lists/choice_lists_fixture.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;

constexpr uint16_t kRuby = 45001;

class LogisticsNoticesTest : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    Item(kRuby, "Ruby");
    qel_ServerWeather = {};
  }
  void TearDown() override {
    qel_ServerWeather = {};
    ChoiceListsFixture::TearDown();
  }
  void Send(uint8_t sub, const std::string& rest) {
    Dispatch(188, std::string(1, static_cast<char>(sub)) + rest);
  }
};

TEST_F(LogisticsNoticesTest, TheTokenTimeLeftInHoursAndMinutes) {
  const struct {
    std::string rest;
    const char* text;  // nullptr: nothing shown
  } cases[] = {
      {Bytes().u8(1).u16(125).s, "根骨令牌效果剩余约2小时5分"},
      {Bytes().u8(2).u16(59).s, "胆识令牌效果剩余约0小时59分"},
      {Bytes().u8(3).u16(125).s, nullptr},
      {Bytes().u8(0).u16(125).s, nullptr},
      {Bytes().u8(1).u8(7).s, nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    Send(99, c.rest);
    EXPECT_EQ(TakeNotices(),
              c.text ? std::vector<std::string>{Gbk(c.text)} : std::vector<std::string>{})
        << c.rest.size();
  }
}

TEST_F(LogisticsNoticesTest, TheOwlFlewAwayAndTheServantLeft) {
  qel_Role1->FOwlFlag = 0;
  Send(60, "");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("你雇用的枭已经飞走了")});
  EXPECT_EQ(qel_Role1->FOwlFlag, 1);

  ASSERT_NE(qel_RoleSkillService, nullptr);
  qel_RoleSkillService->SetServantHired(true);
  ASSERT_NE(qel_Cursor, nullptr);
  qel_Cursor->SetKind(15);
  qel_Cursor->SetActionMode(true);
  Send(57, "");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("钱不够 仆人已解雇, 需重设炼炉状态")});
  EXPECT_FALSE(qel_RoleSkillService->ServantHired());
  EXPECT_EQ(qel_Cursor->Kind, 0);
  EXPECT_FALSE(qel_Cursor->ActionMode);
}

TEST_F(LogisticsNoticesTest, AStoreOrTakeOutDoneClosesTheTreasureBox) {
  struct Case {
    uint8_t sub;
    const char* text;
  };
  for (const Case& c : {Case{80, "已成功放置3顆Ruby"}, Case{81, "已成功提领1顆Ruby"}}) {
    SCOPED_TRACE(int(c.sub));
    Send(79, Bytes().u16(kRuby).u8(4).s);
    ASSERT_NE(qel_JewelBox, nullptr);
    Send(c.sub, Bytes().u16(kRuby).u8(c.sub == 80 ? 3 : 1).s);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk(c.text)});
    EXPECT_EQ(qel_JewelBox, nullptr);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
  }
  // Without the window the notice still shows; a short body shows nothing.
  Send(80, Bytes().u16(kRuby).u8(2).s);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Gbk("已成功放置2顆Ruby")});
  Send(81, Bytes().u16(kRuby).s);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(LogisticsNoticesTest, TheServerWeatherIsStoredWithItsStrengthCountedDown) {
  const struct {
    uint8_t kind, strength;
    uint8_t storedKind, storedStrength;
  } cases[] = {
      {1, 1, kWeatherSnow, 3},  {2, 2, kWeatherRain, 2}, {7, 3, kWeatherSnow, 3},
      {4, 9, kWeatherLeaves, 3},  // another strength keeps the stored one
      {0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    Send(64, Bytes().u8(c.kind).u8(c.strength).s);
    EXPECT_EQ(qel_ServerWeather.Kind, c.storedKind) << int(c.kind);
    EXPECT_EQ(qel_ServerWeather.Strength, c.storedStrength) << int(c.kind);
  }
  // A body cut short changes nothing.
  Send(64, Bytes().u8(2).s);
  EXPECT_EQ(qel_ServerWeather.Kind, 0);
}

int RoutesOf(uint8_t code, int sub) {
  int n = 0;
  for (const TSubRoute& r : ClientRegistry().SubRoutes())
    if (r.Code == code && sub >= r.First && sub <= r.Last) ++n;
  return n;
}

TEST(MasterAndLogisticsRoutes, EverySubCodeHasOneRouteAndTheRestNoneYet) {
  // 185/33 (the special state) and the logistics sub-codes whose windows
  // and marks are not built have no route yet; 188/69 and 97 have none.
  const std::set<int> notYet185 = {33};
  for (int sub = 12; sub <= 40; ++sub)
    EXPECT_EQ(RoutesOf(185, sub), notYet185.count(sub) ? 0 : 1) << "185/" << sub;
  const std::set<int> notYet188 = {46, 49, 50, 54, 58, 59, 62, 63, 65, 69, 92, 96, 97};
  for (int sub = 46; sub <= 99; ++sub)
    EXPECT_EQ(RoutesOf(188, sub), notYet188.count(sub) ? 0 : 1) << "188/" << sub;
}

}  // namespace
