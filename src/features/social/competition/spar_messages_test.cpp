// Spar invitations, summons and ring offers through message 169 as the
// server sends them (33..36, 90..93): the questions and their refusal
// rules, the answers byte for byte, the countdown running out, the result
// and answer notices, and short bodies.
#include "features/social/competition/spar_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "world/lists/group_list.h"
#include "world/man/man.h"

namespace {

using testsupport::Bytes;

std::string SparG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string SparBody(uint8_t sub, int32_t id) {
  return Bytes().u8(sub).u32(static_cast<uint32_t>(id)).s;
}

class SparTest : public GameStageFixture {
 protected:
  static constexpr int32_t kFriend = 321;
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_Mans->MyRole->FRoleID = kOwnId;
    AddPlayer(kFriend, "Pal");
    qel_SparMode = 0;
    qel_DuelTicketFlag = 0;
    qel_SceneCtrl->FMapNo = 1001;
  }
  void TearDown() override {
    qel_DuelTicketFlag = 0;
    GameStageFixture::TearDown();
  }
  TMorv_OKCancelForm& Timed() { return *qel_MorvOKCancelForm; }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> n = Notices();
    qel_NoteForm->FNotices.clear();
    return n;
  }
  static std::string SparAnswer(uint8_t sub, int32_t id, uint8_t answer) {
    return Bytes().u8(155).u8(sub).u32(static_cast<uint32_t>(id)).u8(answer).s;
  }
};

TEST_F(SparTest, InvitationsAskByTheirKindMapAndTeam) {
  struct Case {
    const char* what;
    uint8_t sub;
    int32_t inviter;
    uint16_t map;
    int team;              // -1 none, else members besides the own man
    const char* question;  // nullptr: no dialog
    uint8_t mode;
  } cases[] = {
      {"single", 33, kFriend, 1001, -1, "Pal邀请你单人切磋", 0},
      {"single on the ticket map", 33, kFriend, 2807, -1, "Pal邀请你单人切磋，需扣除一张生死帖", 0},
      {"team, no team of his own", 35, kFriend, 1001, -1, "Pal", 1},
      {"team, a lone leader", 35, kFriend, 1001, 0, "Pal邀请你单人切磋", 1},
      {"team, a team of three", 35, kFriend, 1001, 2, "Pal邀请你团体切磋", 1},
      {"an unlisted inviter", 33, 999, 1001, -1, nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qel_Groups->Clear();
    if (c.team >= 0) {
      Tqel_Group& g = *qel_Groups->GetGroup(qel_Groups->AddGroup(kOwnId, "Own"));
      for (int k = 0; k < c.team; ++k) g.AddMember(*AddMan(700 + k, "M"));
    }
    Timed().CancelClick();
    Sent();
    qel_SceneCtrl->FMapNo = c.map;
    qel_SparMode = 1;
    Dispatch(169, SparBody(c.sub, c.inviter));
    EXPECT_EQ(qel_SparMode, c.mode);
    EXPECT_EQ(Timed().FAsking, c.question != nullptr);
    if (!c.question) continue;
    EXPECT_EQ(Timed().FPrompt.Text, SparG(c.question));
    EXPECT_EQ(Timed().FRemaining, 60);
    EXPECT_EQ(Timed().FCancelButton->Left, 100);
  }
}

TEST_F(SparTest, AnswersFollowTheModeTheMapAndTheFigure) {
  // Accepted on an ordinary map, as a single and as a team spar.
  Dispatch(169, SparBody(33, kFriend));
  Timed().OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{SparAnswer(21, kFriend, 1)});
  Dispatch(169, SparBody(35, kFriend));
  Timed().OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{SparAnswer(24, kFriend, 1)});
  // Refused by the player; accepted on a no-spar map goes out refused.
  Dispatch(169, SparBody(33, kFriend));
  Timed().CancelClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{SparAnswer(21, kFriend, 2)});
  for (uint16_t map : {2446, 6461, 17108}) {
    qel_SceneCtrl->FMapNo = map;
    Dispatch(169, SparBody(33, kFriend));
    Timed().OkClick();
    EXPECT_EQ(Sent(), std::vector<std::string>{SparAnswer(21, kFriend, 2)}) << map;
  }
  EXPECT_FALSE(IsNoSparMap(6463));
  EXPECT_FALSE(IsNoSparMap(2807));
}

TEST_F(SparTest, ASpecialFigureSeesNoInvitationButTheModeIsSet) {
  for (uint8_t figure : {11, 18, 138, 145}) EXPECT_TRUE(IsNoSparFigure(figure)) << +figure;
  for (uint8_t figure : {10, 19, 137, 146}) EXPECT_FALSE(IsNoSparFigure(figure)) << +figure;
  if (qel_Players->IndexOfPlayer(kOwnId) < 0) AddPlayer(kOwnId, "Me");
  qel_Mans->MyRole->SetBodyFigure(140);
  Dispatch(169, SparBody(35, kFriend));
  EXPECT_EQ(qel_SparMode, 1);
  EXPECT_FALSE(Timed().FAsking);
  EXPECT_TRUE(Sent().empty());
  // An answer for the own id while so disguised goes out refused.
  AnswerSparInvitation(true, kOwnId);
  EXPECT_EQ(Sent(), std::vector<std::string>{SparAnswer(24, kOwnId, 2)});
}

TEST_F(SparTest, TheCountdownRunningOutSendsTheRefusalOfTheCurrentMode) {
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  Dispatch(169, SparBody(35, kFriend));
  ASSERT_TRUE(Timed().FAsking);
  for (int second = 1; second <= 59; ++second) {
    qel_NowTime += 1000;
    qel_MenuHandler->PaintAll();
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Timed().FAsking);
  qel_NowTime += 1500;
  qel_MenuHandler->PaintAll();
  qel_MenuHandler->PaintAll();
  EXPECT_EQ(Sent(), std::vector<std::string>{SparAnswer(24, kFriend, 2)});
  EXPECT_FALSE(Timed().FAsking);
  qel_BackSurface = saved;
}

TEST_F(SparTest, ResultsAreNoticesAndCancelAWaitingDuelTicket) {
  struct Case {
    uint8_t sub;
    int32_t id;
    uint8_t result;
    const char* notice;  // nullptr: none
  } cases[] = {
      {34, kFriend, 1, "Pal不同意切磋"},
      {34, kFriend, 2, "Pal不在线上"},
      {36, kFriend, 3, "Pal切磋叫战开关关闭"},
      {34, kFriend, 4, "Pal取消切磋"},
      {34, kFriend, 5, "对方状态忙碌中,稍后再试"},
      {34, 999, 6, "开战"},
      {36, kFriend, 7, "Pal没有生死帖，不能进行生死擂台"},
      {36, 999, 8, "取消比武"},
      {36, kFriend, 9, "Pal不同意比武"},
      {34, kFriend, 0, nullptr},
      {34, kFriend, 10, nullptr},
  };
  for (const Case& c : cases) {
    Dispatch(169, SparBody(c.sub, c.id) + Bytes().u8(c.result).s);
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{SparG(c.notice)} : std::vector<std::string>{})
        << +c.sub << " " << +c.result;
  }
  // A waiting duel-ticket question is cancelled through its Cancel, also
  // for a result that shows nothing.
  bool answered = false, accepted = true;
  Timed().AskTimed(kFriend, "?", 60, [&](bool ok, int32_t) {
    answered = true;
    accepted = ok;
  });
  qel_DuelTicketFlag = 1;
  Dispatch(169, SparBody(36, kFriend) + Bytes().u8(0).s);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(accepted);
  EXPECT_EQ(qel_DuelTicketFlag, 0);
  // A negative id or a short body ends the message.
  Dispatch(169, SparBody(34, -5) + Bytes().u8(1).s);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_ANY_THROW(Dispatch(169, SparBody(34, kFriend)));
}

TEST_F(SparTest, RingOffersAnswerOnlyForTheTwoRings) {
  struct Case {
    uint16_t ring;
    bool yes;
    bool sends;
  } cases[] = {{23045, true, true}, {23046, false, true}, {23047, true, false}};
  for (const Case& c : cases) {
    Dispatch(169, SparBody(90, kFriend) + Bytes().u16(c.ring).s);
    ASSERT_TRUE(qel_OKCancelForm->FAsking);
    EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, SparG("『Pal』询问你是否愿意接受他的对戒"));
    c.yes ? qel_OKCancelForm->OkClick() : qel_OKCancelForm->CancelClick();
    const std::vector<std::string> expected{
        Bytes().u8(155).u8(52).u32(kFriend).u8(c.yes ? 1 : 2).u16(c.ring).s};
    EXPECT_EQ(Sent(), c.sends ? expected : std::vector<std::string>{}) << c.ring;
  }
  // An unlisted offerer is asked with an empty name.
  Dispatch(169, SparBody(90, 999) + Bytes().u16(23045).s);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, SparG("『』询问你是否愿意接受他的对戒"));
  qel_OKCancelForm->CancelClick();
  Sent();
}

TEST_F(SparTest, SummonsAskUnlessBusyAndAnswersAreNoticed) {
  Dispatch(169, SparBody(92, kFriend));
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, SparG("是否愿意接受『Pal』的召唤"));
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{SparAnswer(54, kFriend, 1)});

  // In a team, or keeping a stall, the busy answer goes out at once.
  qel_Groups->AddGroup(kOwnId, "Own");
  Dispatch(169, SparBody(92, kFriend));
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(Sent(), std::vector<std::string>{SparAnswer(54, kFriend, 3)});
  qel_Groups->Clear();
  qel_Mans->MyRole->FMarks = 8;
  Dispatch(169, SparBody(92, kFriend));
  EXPECT_EQ(Sent(), std::vector<std::string>{SparAnswer(54, kFriend, 3)});
  qel_Mans->MyRole->FMarks = 0;

  struct Case {
    uint8_t sub;
    int32_t id;
    uint8_t answer;
    const char* notice;
    uint8_t kind;
  } cases[] = {
      {91, kFriend, 1, "『Pal』同意收下你的对戒", 2},
      {91, kFriend, 2, "『Pal』拒绝收下你的对戒", 2},
      {93, kFriend, 2, "『Pal』不同意被召唤", 2},
      {93, kFriend, 3, "『Pal』忙碌中...", 2},
      {93, kFriend, 4, "场景位置不对", 0},
      {93, 999, 2, nullptr, 0},
      {91, kFriend, 3, nullptr, 0},
  };
  for (const Case& c : cases) {
    Dispatch(169, SparBody(c.sub, c.id) + Bytes().u8(c.answer).s);
    const auto& n = qel_NoteForm->FNotices;
    if (!c.notice) {
      EXPECT_TRUE(n.empty()) << +c.sub << " " << +c.answer;
      continue;
    }
    ASSERT_EQ(n.size(), 1u) << +c.sub << " " << +c.answer;
    EXPECT_EQ(n[0].first, SparG(c.notice));
    EXPECT_EQ(n[0].second & 0xFF, c.kind);
    qel_NoteForm->FNotices.clear();
  }
}

}  // namespace
