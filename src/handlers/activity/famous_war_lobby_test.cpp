// The famous-clan war's lobby of message 50 through the stage's dispatcher
// on a game stage.
#include "handlers/activity/famous_war_lobby.h"

#include "features/events/famous_war_forms.h"

#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/command/command_form.h"
#include "windows/hud/control_form.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string WarGbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

class FamousWarLobbyTest : public GameStageFixture {
 protected:
  const TFamousWar& War() const { return stage_->FActivity.War; }
  std::vector<std::string> NoticesOf(const std::string& body) {
    const size_t before = Notices().size();
    Dispatch(50, body);
    const auto all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  }
};

TEST_F(FamousWarLobbyTest, TheMatchListIsTakenOnceAndStopsAtABadRecord) {
  AddMan(21, "opener");
  Dispatch(50, Bytes().u8(31).u8(3).u32(21).u8(1).u8(2).u8(3).u8(1).u8(11).u32(5).u8(0).u8(0).u8(0).u8(0).s);
  ASSERT_NE(dosk_SelFamousFight_Num1, nullptr);
  const auto& matches = dosk_SelFamousFight_Num1->FMatches;
  EXPECT_EQ(matches[3].OpenerId, 21);
  EXPECT_EQ(matches[3].OpenerName, "opener");
  EXPECT_EQ(matches[3].Members, 6);
  EXPECT_EQ(matches[3].Started, 1);
  Dispatch(50, Bytes().u8(31).u8(4).u32(22).u8(1).u8(0).u8(0).u8(0).s);
  EXPECT_EQ(matches[4].OpenerId, 0) << "the list window is already open";
}

TEST_F(FamousWarLobbyTest, OpeningJoiningLeavingAndClosing) {
  EXPECT_EQ(NoticesOf(Bytes().u8(34).u8(1).u32(21).u8(1).s), std::vector<std::string>{})
      << "no war window yet";
  EXPECT_EQ(NoticesOf(Bytes().u8(32).u8(1).u8(4).u16(300).s), std::vector<std::string>{WarGbk("名门之战成功开启")});
  EXPECT_EQ(War().Shown, 1);
  EXPECT_EQ(War().FOpenerId, kOwnId);
  EXPECT_EQ(War().FMatch, 4);
  EXPECT_EQ(War().FCountdown, 300);
  EXPECT_TRUE(NoticesOf(Bytes().u8(32).u8(1).u8(5).u16(9).s).empty()) << "one war window";
  EXPECT_EQ(War().FMatch, 4);

  AddMan(21, "alpha");
  EXPECT_EQ(NoticesOf(Bytes().u8(34).u8(1).u32(21).u8(2).s), std::vector<std::string>{"alpha" + WarGbk("已加入")});
  EXPECT_EQ(NoticesOf(Bytes().u8(34).u8(1).u32(40).u8(2).s), std::vector<std::string>{WarGbk("已加入")})
      << "out of view: no name";
  EXPECT_EQ(War().FCamps[1][0].PlayerId, 21);
  EXPECT_EQ(War().FCamps[1][1].PlayerId, 40);
  Dispatch(50, Bytes().u8(34).u8(1).u32(kOwnId).u8(3).s);
  EXPECT_EQ(War().Joined, 1);
  EXPECT_EQ(War().JoinButtonsHidden, 1);
  EXPECT_EQ(NoticesOf(Bytes().u8(34).u8(2).s), std::vector<std::string>{WarGbk("此阵营人数已满")});

  // The server may list a player twice: every slot of his goes, each with
  // its notice.
  Dispatch(50, Bytes().u8(34).u8(1).u32(21).u8(2).s);
  ASSERT_EQ(War().FCamps[1][2].PlayerId, 21);
  EXPECT_EQ(NoticesOf(Bytes().u8(35).u32(21).s),
            (std::vector<std::string>{"alpha" + WarGbk("已离开"), "alpha" + WarGbk("已离开")}));
  EXPECT_EQ(War().FCamps[1][0].PlayerId, 0);
  EXPECT_EQ(War().FCamps[1][2].PlayerId, 0);
  EXPECT_TRUE(NoticesOf(Bytes().u8(35).u32(99).s).empty());

  EXPECT_EQ(NoticesOf(Bytes().u8(36).u16(1751).s), std::vector<std::string>{WarGbk("开启人将战场变更为冰 原")});
  EXPECT_EQ(War().FBattlefield, 2);
  EXPECT_TRUE(NoticesOf(Bytes().u8(36).u16(1752).s).empty());
  EXPECT_EQ(War().FBattlefield, 2);

  // The opener's window ends the match on closing.
  EXPECT_EQ(NoticesOf(Bytes().u8(37).s), std::vector<std::string>{WarGbk("场次关闭")});
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(49).u8(27).u8(4).u8(1).s});
  EXPECT_EQ(War().Shown, 0);
  EXPECT_EQ(dosk_FamousFight1, nullptr);
  EXPECT_EQ(War().FCamps[2][0].PlayerId, 0);
}

TEST_F(FamousWarLobbyTest, WhileTheWarWindowIsOpenNoCommandRuns) {
  // The next-channel command runs even under a modal window; the war
  // window holds it too.
  ASSERT_NE(qel_ControlForm, nullptr);
  qel_ControlForm->SetVisible(true);
  const int32_t channel = qel_ControlForm->FChannelTag;
  Dispatch(50, Bytes().u8(32).u8(1).u8(4).u16(300).s);
  ASSERT_NE(dosk_FamousFight1, nullptr);
  qel_CommandForm->ExecuteNumberedCommand(1010);
  EXPECT_EQ(qel_ControlForm->FChannelTag, channel);
  Dispatch(50, Bytes().u8(37).s);
  ASSERT_EQ(dosk_FamousFight1, nullptr);
  qel_CommandForm->ExecuteNumberedCommand(1010);
  EXPECT_NE(qel_ControlForm->FChannelTag, channel);
}

TEST_F(FamousWarLobbyTest, AJoinerChoosesACampOfEightAndLeavesOnClosing) {
  Bytes may;
  may.u8(33).u8(7).u16(60);
  for (uint32_t id = 100; id < 109; ++id) may.u32(id).u8(1);
  may.u32(200).u8(4).u32(201).u8(2).u32(202).u8(0).u32(203).u8(2);
  EXPECT_EQ(NoticesOf(may.s), std::vector<std::string>{WarGbk("请选择欲加入的阵营")});
  EXPECT_EQ(War().FCamps[0][7].PlayerId, 107);
  for (const auto& camp : War().FCamps)
    for (const FamousCampSlot& slot : camp) EXPECT_NE(slot.PlayerId, 108) << "camp 1 was full";
  // Camps 4 and 0 are no camps: those members are passed over, the rest
  // of the list is read.
  EXPECT_EQ(War().FCamps[1][0].PlayerId, 201);
  EXPECT_EQ(War().FCamps[1][1].PlayerId, 203);
  for (const auto& camp : War().FCamps)
    for (const FamousCampSlot& slot : camp) {
      EXPECT_NE(slot.PlayerId, 200);
      EXPECT_NE(slot.PlayerId, 202);
    }
  EXPECT_EQ(War().FOpenerId, 0);
  Dispatch(50, Bytes().u8(33).u8(8).u16(60).u32(300).u8(2).s);
  EXPECT_EQ(War().FMatch, 7) << "a window is shown: nothing changes";
  Dispatch(50, Bytes().u8(34).u8(1).u32(kOwnId).u8(2).s);
  Sent();
  Dispatch(50, Bytes().u8(37).s);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(49).u8(25).u8(7).s});
}

TEST_F(FamousWarLobbyTest, SpoilsNoticesAndCutBodies) {
  Dispatch(50, Bytes().u8(39).u16(1234).s);
  EXPECT_EQ(qel_Role1->FWarMoney, 1234);
  AddMan(21, "alpha");
  EXPECT_EQ(NoticesOf(Bytes().u8(40).u32(21).s), std::vector<std::string>{"alpha" + WarGbk("离开战斗")});
  EXPECT_EQ(NoticesOf(Bytes().u8(41).s), std::vector<std::string>{WarGbk("人数不足，或不合理")});
  EXPECT_EQ(NoticesOf(Bytes().u8(46).u8(2).s), std::vector<std::string>{WarGbk("此场次已开战")});
  const std::string bodies[] = {Bytes().u8(39).u16(5).s, Bytes().u8(40).u32(21).s,
                                Bytes().u8(46).u8(1).s, Bytes().u8(32).u8(1).u8(4).u16(300).s};
  const size_t before = Notices().size();
  for (const std::string& body : bodies)
    for (size_t cut = 1; cut < body.size(); ++cut) {
      if (body[0] == 32 && cut >= 2) continue;  // the opening's notice comes first
      EXPECT_THROW(Dispatch(50, body.substr(0, cut)), ERangeError) << int(body[0]) << " cut " << cut;
    }
  EXPECT_EQ(Notices().size(), before);
  EXPECT_EQ(qel_Role1->FWarMoney, 1234);
  EXPECT_EQ(War().Shown, 0);
}

}  // namespace
