// The land and house answers of the housing family through the stage's
// dispatcher: each result's notice, the money it sets or leaves, the
// family's field rules, and the windows an answer closes or opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/housing/home_att_form.h"
#include "features/housing/home_trade_answer_form.h"
#include "features/housing/housing_fixture.h"
#include "tests/support/gbk.h"
#include "world/world_services.h"

namespace {

using housingtest::HousingTest;
using housingtest::kOtherId;
using housingtest::kOwnId;
using housingtest::Lot;
using testsupport::Bytes;
using testsupport::Gbk;

constexpr uint32_t kPurse = 1000;
constexpr uint32_t kNegative = 0x80000000u;

class HousingResultsTest : public HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    role_->FMoney = kPurse;
  }
};

struct ResultCase {
  const char* what;
  uint8_t sub;
  std::string rest;
  const char* notice;  // UTF-8; nullptr: no line at all
  uint32_t money;
};

TEST_F(HousingResultsTest, EachResultShowsItsTextAndSetsMoneyOnlyWhereItSaysSo) {
  const std::vector<ResultCase> cases = {
      {"lot bought", 1, Bytes().u16(21000).u8(5).u8(1).u32(400).s, "此空地已经被你买起来了", 400},
      {"lot not bought", 1, Bytes().u16(21000).u8(5).u8(2).u32(400).s, "买地失败", kPurse},
      {"house built", 2, Bytes().u16(21000).u8(5).u8(3).u8(0).u32(300).s,
       "此空地已经被你建造房屋了", 300},
      {"wrong style", 2, Bytes().u16(21000).u8(5).u8(3).u8(2).u32(300).s,
       "此房屋款式不能在此空地建造 请注意家的种类及家的方向", kPurse},
      {"house exists", 2, Bytes().u16(21000).u8(5).u8(3).u8(4).u32(300).s, "房屋已经存在", kPurse},
      {"build result without text", 2, Bytes().u16(21000).u8(5).u8(3).u8(9).u32(300).s, "", kPurse},
      {"house sold", 3, Bytes().u16(23013).u8(0).u32(70).u32(30).u32(1070).s,
       "你的房屋已成功卖给系统  70两加到你身上30两加到钱庄", 1070},
      {"house let, not sold", 3, Bytes().u16(23013).u8(2).u32(70).u32(30).u32(1070).s,
       "此屋出租中...... 交易失败", kPurse},
      {"grant", 4, Bytes().u16(23013).u8(1).raw(Gbk("张三")).s, "授权给张三成功", kPurse},
      {"grant full", 4, Bytes().u16(23013).u8(2).raw(Gbk("张三")).s, "授权给张三失败(满额)",
       kPurse},
      {"revoke of no grant", 5, Bytes().u16(23013).u8(2).raw(Gbk("张三")).s,
       "取消授权给张三失败(此人未被授权)", kPurse},
      {"grant to nobody online", 5, Bytes().u16(23013).u8(3).s, "查无此人或此人不在线上", kPurse},
      {"all revoked", 6, Bytes().u16(23013).s, "你已经取消授权给所有人", kPurse},
      {"organisation revoked", 8, Bytes().u16(23013).u8(2).s, "取消授权给组织成功", kPurse},
      {"no sign", 9, Bytes().u16(23013).u8(0).s, "你的家目前没有放置招牌", kPurse},
      {"canteen sign", 9, Bytes().u16(23013).u8(6).u8(0).s, "招牌放置成功, 目前的招牌是食堂招牌",
       kPurse},
      {"sign past the table", 9, Bytes().u16(23013).u8(7).s, "", kPurse},
      {"rent accepted", 12, Bytes().u32(kOtherId).u32(250).u8(1).s, "租贷人已同意 此房屋已租贷成功",
       kPurse + 250},
      {"rent refused", 12, Bytes().u32(kOtherId).u32(250).u8(2).s, "租贷人已拒绝 此房屋已租贷失败",
       kPurse},
      {"cannot let: loan", 13, Bytes().u16(23013).u8(4).s, "屋主尚未缴清房贷 无法出租此屋", kPurse},
      {"let refusal without text", 13, Bytes().u16(23013).u8(0).s, "", kPurse},
      {"house tax paid", 15, Bytes().u16(23013).u8(0).s, "你的房税贷已成功缴纳", kPurse},
      {"house tax with a loan", 15, Bytes().u16(23013).u8(4).s, "房贷尚未缴完前 不用缴税", kPurse},
      {"lot sold to the system", 32, Bytes().u16(21000).u8(5).u8(1).u32(900).u32(60).u32(40).s,
       "你的空地已成功卖给系统  60两加到你身上40两加到钱庄", 900},
      {"lot not sold", 32, Bytes().u16(21000).u8(5).u8(2).s, "你的空地卖给系统失败", kPurse},
      {"land tax paid", 37, Bytes().u16(21000).u8(5).u8(0).s, "你已成功缴纳地税", kPurse},
      {"land tax early", 37, Bytes().u16(21000).u8(5).u8(3).s, "无法提前预缴", kPurse},
      // The family's field rules: a short body or a negative i32 ends the
      // handling at that field, before the notice.
      {"purchase cut before its money", 1, Bytes().u16(21000).u8(5).u8(1).u16(400).s, nullptr,
       kPurse},
      {"negative money", 1, Bytes().u16(21000).u8(5).u8(1).u32(kNegative).s, nullptr, kPurse},
      {"sale with a negative bank amount", 3,
       Bytes().u16(23013).u8(0).u32(70).u32(kNegative).u32(1070).s, nullptr, kPurse},
      {"rent with a negative role id", 12, Bytes().u32(kNegative).u32(250).u8(1).s, nullptr,
       kPurse},
      {"land tax cut before its result", 37, Bytes().u16(21000).u8(5).s, nullptr, kPurse},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.what);
    role_->FMoney = kPurse;
    notices_.lines.clear();
    Send(c.sub, c.rest);
    EXPECT_EQ(role_->FMoney, c.money);
    if (c.notice)
      EXPECT_EQ(notices_.lines, std::vector<std::string>{Gbk(c.notice)});
    else
      EXPECT_TRUE(notices_.lines.empty());
  }
}

TEST_F(HousingResultsTest, RentIsAddedUpToThePursesTop) {
  role_->FMoney = 0xFFFFFF00u;
  Send(12, Bytes().u32(kOtherId).u32(0x7FFFFFFF).u8(1).s);
  EXPECT_EQ(role_->FMoney, 0xFFFFFFFFu);
}

TEST_F(HousingResultsTest, AnEarlyHouseTaxShowsTheGameDateCountedFromOne) {
  scene_->FYear = 0;
  scene_->FMonth = scene_->FDay = scene_->FPeriod = scene_->FPhase = 0;
  Send(15, Bytes().u16(23013).u8(3).s);
  scene_->FYear = 12;
  scene_->FMonth = 4;
  scene_->FDay = 20;
  scene_->FPeriod = 11;
  scene_->FPhase = 7;
  Send(15, Bytes().u16(23013).u8(3).s);
  EXPECT_EQ(notices_.lines,
            (std::vector<std::string>{Gbk("今天日期: 1年1月1日1时1刻 无法提前付款 交易失败"),
                                      Gbk("今天日期: 13年5月21日12时8刻 无法提前付款 交易失败")}));
}

TEST_F(HousingResultsTest, SellingTheHouseToTheSystemClosesTheHouseWindow) {
  Lots(21000, {Lot(kOwnId, 7, 3)});
  Enter(23013);
  ASSERT_TRUE(qel_HousingService->OpenHouseWindow());
  Tquov_homeAttForm* window = qel_HomeAttForm;
  ASSERT_NE(window, nullptr);
  // A refusal leaves it open.
  Send(3, Bytes().u16(23013).u8(1).s);
  ASSERT_NE(qel_HomeAttForm, nullptr);
  Send(3, Bytes().u16(23013).u8(0).u32(70).u32(30).u32(1070).s);
  EXPECT_EQ(qel_HomeAttForm, nullptr);
  EXPECT_FALSE(menu_.IsRegistered(window));
  menu_.ProcessQueues();
}

class Fighting : public TBattleRoleService {
 public:
  bool InBattle() const override { return true; }
};

TEST_F(HousingResultsTest, ALotOfferAsksTheBuyerUnlessABattleRuns) {
  const int at = players_->AddPlayer(kOtherId);
  players_->GetPlayer(at)->SetName(Gbk("李四"));
  {
    Fighting battle;
    ServiceSlot<TBattleRoleService> slot{qel_BattleRoleService, &battle};
    Send(35, Bytes().u16(21000).u8(5).u32(kOtherId).u32(8000).s);
    EXPECT_EQ(qel_HomeTradeAnsForm, nullptr);
  }
  Send(35, Bytes().u16(21000).u8(5).u32(kOtherId).u32(kNegative).s);
  EXPECT_EQ(qel_HomeTradeAnsForm, nullptr);
  Send(35, Bytes().u16(21000).u8(5).u32(kOtherId).u32(8000).s);
  ASSERT_NE(qel_HomeTradeAnsForm, nullptr);
  EXPECT_TRUE(qel_HomeTradeAnsForm->Visible);
  EXPECT_EQ(H().FOfferKind, 1);
  EXPECT_EQ(qel_HomeTradeAnsForm->FOfferLotNo, 5);
  EXPECT_EQ(qel_HomeTradeAnsForm->FOfferPrice, 8000);
  EXPECT_EQ(qel_HomeTradeAnsForm->FOfferFromName, Gbk("李四"));
  qel_HomeTradeAnsForm->CloseDialog();
}

TEST_F(HousingResultsTest, TheSaleAnswerNamesAnOnlineBuyerAndSetsMoneyOnlyWhenAccepted) {
  const int at = players_->AddPlayer(kOtherId);
  players_->GetPlayer(at)->SetName(Gbk("李四"));
  Send(36, Bytes().u32(kOtherId).u32(9000).u8(2).s);
  EXPECT_EQ(role_->FMoney, kPurse);
  Send(36, Bytes().u32(kOtherId).u32(9000).u8(1).s);
  EXPECT_EQ(role_->FMoney, 9000u);
  // A buyer who is not online leaves the name out.
  Send(36, Bytes().u32(4242).u32(9500).u8(1).s);
  EXPECT_EQ(role_->FMoney, 9500u);
  EXPECT_EQ(notices_.lines, (std::vector<std::string>{Gbk("李四对方已拒绝 此空地卖出失败"),
                                                      Gbk("李四已同意 此空地已成功卖出"),
                                                      Gbk("已同意 此空地已成功卖出")}));
}

}  // namespace
