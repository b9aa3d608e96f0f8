// Message 185's antidote state, sect member lists and expel result, sent
// through the stage's dispatcher as the server sends them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/client_registry.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "tests/support/bytes.h"
#include "windows/command/command_form.h"
#include "windows/hud/control_form.h"
#include "windows/hud/info_form.h"
#include "windows/lists/choice_lists_fixture.h"

namespace {

using testsupport::Bytes;

class ApprenticeMessagesTest : public ChoiceListsFixture {
 protected:
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }
  void Antidote(uint8_t level, uint8_t event) {
    Dispatch(185, Bytes().u8(45).u8(level).u8(event).s);
  }
};

TEST_F(ApprenticeMessagesTest, AntidoteStateNamesTheStartAndEndOnceAndKeepsTheTexts) {
  ASSERT_NE(qel_InfoForm1, nullptr);
  Antidote(3, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("抗物品毒药效状态")});
  Antidote(3, 1);
  EXPECT_TRUE(TakeNotices().empty()) << "a running antidote is not announced again";
  EXPECT_EQ(qel_InfoForm1->FAntidoteText2, G("抗") + "3" + G("等级物品毒"));
  EXPECT_TRUE(qel_InfoForm1->FAntidoteText1.empty());
  // The general antidote ending while none runs says nothing.
  Antidote(0, 2);
  EXPECT_TRUE(TakeNotices().empty());
  Antidote(0, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("抗一般毒药效状态")});
  EXPECT_EQ(qel_InfoForm1->FAntidoteText1, G("抗一般毒"));
  // The control bar's status hover text carries both after the (here no)
  // status names.
  ASSERT_NE(qel_ControlForm, nullptr);
  EXPECT_EQ(qel_ControlForm->GetStatusText(),
            G("抗一般毒") + " " + G("抗") + "3" + G("等级物品毒"));
  Antidote(3, 2);
  Antidote(0, 2);
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{G("抗物品毒药效结束"), G("抗一般毒药效结束")}));
  EXPECT_TRUE(qel_InfoForm1->FAntidoteText1.empty());
  EXPECT_TRUE(qel_InfoForm1->FAntidoteText2.empty());
  // Another event changes nothing; a short body stops with the reader's
  // range error, which the frame loop logs.
  Antidote(2, 7);
  EXPECT_THROW(Dispatch(185, Bytes().u8(45).u8(2).s), ERangeError);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(qel_InfoForm1->FAntidoteText2.empty());
}

TEST_F(ApprenticeMessagesTest, MemberListsOpenOnlyTheListTheSectWindowAskedFor) {
  AddPlayer(0x20, "Bob");
  const std::string records = Bytes().u32(0x20).str8("Amy").u8(0).s;
  qel_CommandForm->FPendingSectCommand = 0;
  Dispatch(185, Bytes().u8(46).s + records);
  EXPECT_FALSE(List().FShown);
  qel_CommandForm->FPendingSectCommand = 112;
  Dispatch(185, Bytes().u8(46).s + records);
  EXPECT_TRUE(List().FShown);
  EXPECT_EQ(List().FTitle, G("门派见习生名单"));
}

TEST_F(ApprenticeMessagesTest, ExpelResultsNameTheOnlinePlayer) {
  AddPlayer(0x20, "Bob");
  const struct {
    int32_t id;
    uint8_t result;
    std::vector<std::string> notices;
  } cases[] = {{0x20, 1, {G("开除") + "Bob" + G("成功")}},
               {0x20, 2, {G("开除失败")}},
               {0x20, 3, {"Bob" + G("不是见习生")}},
               {0x99, 3, {G("不是见习生")}},
               {0x20, 4, {}}};
  for (const auto& c : cases) {
    Dispatch(185, Bytes().u8(47).u32(static_cast<uint32_t>(c.id)).u8(c.result).s);
    EXPECT_EQ(TakeNotices(), c.notices) << int(c.result);
  }
  // Cut short before the result: nothing is said.
  EXPECT_THROW(Dispatch(185, Bytes().u8(47).u32(0x20).s), ERangeError);
  Dispatch(185, Bytes().u8(60).u8(1).s);
  EXPECT_TRUE(TakeNotices().empty());
}

// The family's routing by sub-code: every one of 0..48 has its one route,
// 0..11 to the scheduled carts, 41..44 to the map events, 45..47 answered
// here; nothing above 48.
TEST(ApprenticeRoutes, SubCodesGoWhereTheFamilySendsThem) {
  const auto routeOf = [](int sub) {
    std::vector<std::string> names;
    for (const TSubRoute& r : ClientRegistry().SubRoutes())
      if (r.Code == 185 && sub >= r.First && sub <= r.Last) names.push_back(r.Name);
    return names;
  };
  for (int sub = 0; sub <= 255; ++sub) {
    const std::vector<std::string> names = routeOf(sub);
    ASSERT_EQ(names.size(), sub <= 48 ? 1u : 0u) << sub;
    const std::string name = names.empty() ? std::string() : names[0];
    if (sub <= 11) {
      EXPECT_EQ(name, "HandleCartMessage") << sub;
    } else if (sub >= 41 && sub <= 44) {
      EXPECT_EQ(name, "HandleAddMapObject") << sub;
    }
  }
  EXPECT_EQ(routeOf(45), std::vector<std::string>{"HandleAntidoteState"});
  EXPECT_EQ(routeOf(46), std::vector<std::string>{"HandleSectMemberLists"});
  EXPECT_EQ(routeOf(47), std::vector<std::string>{"HandleExpelResult"});
}

}  // namespace
