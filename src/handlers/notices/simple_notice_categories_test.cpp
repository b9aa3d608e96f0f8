// Message 93's notice categories through the stage's dispatcher, with the
// program's start-up tables (items, effects) made from sample records.
#include <gtest/gtest.h>

#include <memory>

#include "battle/zarn_fight.h"
#include "features/social/competition/spar_messages.h"
#include "foundation/files/effect_table.h"
#include "foundation/tables/item_table.h"
#include "foundation/tables/notice_texts.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "sampledata/effect_file_writer.h"
#include "sampledata/item_files.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/effect_manager.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

constexpr int32_t kSnPill = 31001;
constexpr int32_t kSnBlessing = 501;
constexpr int32_t kSnQuiet = 502;

std::string SnGbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

class SimpleNoticeTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    sampledata::ItemSpec pill;
    pill.Name = SnGbk("回春丹");
    pill.Code = kSnPill;
    pill.Kind = 18;
    const std::string items = sampledata::EncodeItemFile({pill}, true);
    LoadItemTableFromData(&items, nullptr, nullptr);
    BuildItemCodeIndex();
    sampledata::SampleEffect blessing;
    blessing.Id = kSnBlessing;
    blessing.NoticeName = SnGbk("天神祝福");
    blessing.Message = SnGbk("获得天神祝福");
    sampledata::SampleEffect quiet;
    quiet.Id = kSnQuiet;
    quiet.Message = SnGbk("静心");
    effects_.LoadFromBytes(sampledata::EncodeEffectFile({blessing, quiet}), "test");
    EffectManager1 = new TEffectManager(&effects_, [] { return int64_t{0}; });
    ClearNoticeParams();
  }
  void TearDown() override {
    delete EffectManager1;
    EffectManager1 = nullptr;
    LoadItemTableFromData(nullptr, nullptr, nullptr);
    BuildItemCodeIndex();
    GameStageFixture::TearDown();
  }
  // The notices one message adds.
  std::vector<std::string> NoticesOf(const std::string& body) {
    const size_t before = Notices().size();
    Dispatch(93, body);
    const auto all = Notices();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  }
  TEffectTBManager effects_;
};

TEST_F(SimpleNoticeTest, EachCategoryShowsItsNotice) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {"effect refused 1", Bytes().u8(2).u8(1).u8(1).u32(0).s, {SnGbk("效果添加失败")}},
      {"effect refused 2", Bytes().u8(2).u8(1).u8(2).u32(0).s, {SnGbk("条件不足,无法添加效果")}},
      {"inside a known effect", Bytes().u8(2).u8(1).u8(4).u32(kSnBlessing).s,
       {SnGbk("天神祝福效果内无法使用")}},
      {"inside an unknown effect", Bytes().u8(2).u8(1).u8(4).u32(9).s, {SnGbk("效果内无法使用")}},
      {"item already used", Bytes().u8(2).u8(1).u8(5).u32(kSnPill).s, {SnGbk("<回春丹>物品已使用")}},
      {"item 0 used", Bytes().u8(2).u8(1).u8(5).u32(0).s, {}},
      {"online time short", Bytes().u8(2).u8(3).u16(27).u32(0).u32(0).s, {SnGbk("上线时间不足")}},
      {"online time short 5 h", Bytes().u8(2).u8(3).u16(27).u32(0).u32(5).s,
       {SnGbk("上线时间不足，需要5小时")}},
      {"online time over", Bytes().u8(2).u8(3).u16(0x011C).u32(0).u32(3).s,
       {SnGbk("上线时间高于3小时,不可使用")}},
      {"no practice with item", Bytes().u8(2).u8(3).u16(0xFE).u32(kSnBlessing).u32(kSnPill).s,
       {SnGbk("[回春丹]使用期间，无法自修")}},
      {"no practice with effect", Bytes().u8(2).u8(3).u16(0xFE).u32(kSnBlessing).u32(0).s,
       {SnGbk("[天神祝福]使用期间，无法自修")}},
      {"no practice unknown effect", Bytes().u8(2).u8(3).u16(0xFE).u32(9).u32(0).s,
       {SnGbk("无法使用")}},
      {"already used effect", Bytes().u8(2).u8(3).u16(0xFF).u32(kSnBlessing).u32(0).s,
       {SnGbk("[天神祝福]已使用")}},
      {"other refusal item", Bytes().u8(2).u8(3).u16(0x80).u32(0).u32(kSnPill).s,
       {SnGbk("回春丹无法使用")}},
      {"other refusal effect", Bytes().u8(2).u8(3).u16(0x80).u32(kSnBlessing).u32(0).s,
       {SnGbk("天神祝福效果添加失败")}},
      {"move refused", Bytes().u8(3).u8(2).u8(15).s, {SnGbk("监狱中，不能移动")}},
      {"move refused unknown", Bytes().u8(3).u8(2).u8(7).s, {}},
      {"reward claimed", Bytes().u8(4).u8(2).u8(0).s, {SnGbk("领取每日奖励成功")}},
      {"reward refused", Bytes().u8(4).u8(2).u8(1).s, {SnGbk("领取每日奖励失败")}},
      {"numbered", Bytes().u8(5).u16(304).u8(0).s, {SnGbk("比武结束,你是胜利者")}},
      {"numbered empty 0", Bytes().u8(5).u16(0).u8(0).s, {}},
      {"numbered empty 101", Bytes().u8(5).u16(101).u8(0).s, {}},
      {"numbered past the table", Bytes().u8(5).u16(313).u8(0).s, {}},
      {"potion named", Bytes().u8(5).u16(20).u8(1).u32(kSnPill).str16("").s,
       {SnGbk("回春丹药效还在,效用持续中")}},
      {"potion unknown", Bytes().u8(5).u16(20).u8(1).u32(4).str16("").s, {""}},
      {"potion alone", Bytes().u8(5).u16(21).u8(0).s, {SnGbk("药效还在,效用持续中")}},
      {"proficiency unknown art", Bytes().u8(6).u32(1001).u32(3).s, {}},
      {"ordinary category 0", Bytes().u8(0).u8(1).s, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(NoticesOf(c.body), c.notices) << c.name;
}

TEST_F(SimpleNoticeTest, NumberedParametersAreKeptUntilTheNextNotice) {
  Dispatch(93, Bytes().u8(5).u16(1).u8(2).u32(77).str16("a").u32(88).str16("b").s);
  EXPECT_EQ(NoticeParams[0].Value, 77);
  EXPECT_EQ(NoticeParams[1].Text, "b");
  Dispatch(93, Bytes().u8(5).u16(1).u8(1).u32(5).str16("").s);
  EXPECT_EQ(NoticeParams[0].Value, 5);
  EXPECT_EQ(NoticeParams[1].Value, 0);
  // Six parameters: the five are stored, the sixth ends the message before
  // anything is shown.
  Bytes six;
  six.u8(5).u16(1).u8(6);
  for (int i = 1; i <= 6; ++i) six.u32(static_cast<uint32_t>(i)).str16("");
  const size_t before = Notices().size();
  EXPECT_NO_THROW(Dispatch(93, six.s));
  EXPECT_EQ(Notices().size(), before);
  EXPECT_EQ(NoticeParams[4].Value, 5);
  // Kind 4 of the system message carries only its number: nothing stored.
  Dispatch(93, Bytes().u8(7).u8(4).u16(22).u8(1).u32(9).str16("").s);
  EXPECT_EQ(NoticeParams[0].Value, 1);
}

TEST_F(SimpleNoticeTest, SystemNumberedMessagesGoToTheDisplayOfTheirKind) {
  const size_t mark = MessageMark();
  // Kind 3, the system message, into the chat log.
  Dispatch(93, Bytes().u8(7).u8(3).u16(28).u8(0).s);
  // Number 22 names the sect of the first parameter.
  Dispatch(93, Bytes().u8(7).u8(13).u16(22).u8(1).u32(1).str16("").s);
  // An empty text shows nothing.
  Dispatch(93, Bytes().u8(7).u8(3).u16(15).u8(0).s);
  const auto lines = MessagesSince(mark);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(SnGbk("系统存档结束")), std::string::npos);
  EXPECT_NE(lines[1].find(SnGbk("取得门派生死场胜利")), std::string::npos);
  EXPECT_EQ(lines[1].rfind("<", 0), 0u);
}

TEST_F(SimpleNoticeTest, EffectsAreAddedAndExpired) {
  // Mode 1: a known effect with no time left shows its text; an unknown one
  // the plain success; kind 2 with time left shows nothing but is stored.
  const std::string added = Bytes()
                                .u8(2).u8(2).u8(1).u8(3)
                                .u32(kSnBlessing).u8(0).i64(0).u32(1).u32(2).u32(3)
                                .u32(600).u8(0).i64(0).u32(0).u32(0).u32(0)
                                .u32(kSnQuiet).u8(2).i64(5000).u32(0).u32(0).u32(0)
                                .s;
  EXPECT_EQ(NoticesOf(added), (std::vector<std::string>{SnGbk("获得天神祝福"), SnGbk("效果添加成功")}));
  ASSERT_NE(EffectManager1->FindById(kSnBlessing), nullptr);
  EXPECT_EQ(EffectManager1->FindById(kSnBlessing)->Record().Param3, 3u);
  ASSERT_NE(EffectManager1->FindById(600), nullptr);
  ASSERT_NE(EffectManager1->FindById(kSnQuiet), nullptr);
  EXPECT_EQ(EffectManager1->FindById(kSnQuiet)->Record().KindByte, 2);
  // Time left with kind 1: the text and the time.
  const auto timed = NoticesOf(
      Bytes().u8(2).u8(2).u8(2).u8(1).u32(kSnBlessing).u8(1).i64(65000).u32(0).u32(0).u32(0).s);
  ASSERT_EQ(timed.size(), 1u);
  EXPECT_EQ(timed[0].rfind(SnGbk("获得天神祝福,剩余时间为"), 0), 0u);
  // Mode 3: id 0 skipped, the others removed.
  EXPECT_EQ(NoticesOf(Bytes().u8(2).u8(2).u8(3).u8(3).u32(0).u32(kSnBlessing).u32(600).s),
            (std::vector<std::string>{SnGbk("天神祝福效果到达使用时间"), SnGbk("效果到达使用时间")}));
  EXPECT_EQ(EffectManager1->FindById(kSnBlessing), nullptr);
  EXPECT_EQ(EffectManager1->FindById(600), nullptr);
  // The mask.
  Dispatch(93, Bytes().u8(2).u8(4).u32(0x80000001u).s);
  EXPECT_EQ(qel_Role1->FEffectValue, 0x80000001u);
  EXPECT_TRUE(TEffectManager::TestFlag(1, 31));
  EXPECT_FALSE(TEffectManager::TestFlag(1, 7));
}

TEST_F(SimpleNoticeTest, KillBoardStoresRowsAndStopsAtABadOne) {
  Dispatch(93, Bytes().u8(8).u8(1).u16(42).s);
  EXPECT_EQ(qel_Role1->FKillScores.OwnScore, 42);
  Dispatch(93, Bytes().u8(8).u8(2).u8(2).u8(1).u32(9).str16("Ann").u8(5).u32(65535).str16("Bo").s);
  EXPECT_EQ(qel_Role1->FKillScores.Players[1].Name, "Ann");
  EXPECT_EQ(qel_Role1->FKillScores.Players[5].Score, 65535);
  // A row outside 1..5 or a score past 65535 ends the list; rows before stay.
  Dispatch(93, Bytes().u8(8).u8(3).u8(3).u8(2).u32(7).u8(4).u8(6).u32(1).u8(5).u8(3).u32(2).u8(6).s);
  EXPECT_EQ(qel_Role1->FKillScores.Sects[2].Sect, 4);
  EXPECT_EQ(qel_Role1->FKillScores.Sects[3].Score, 0);
  Dispatch(93, Bytes().u8(8).u8(2).u8(1).u8(1).u32(65536).str16("Cy").s);
  EXPECT_EQ(qel_Role1->FKillScores.Players[1].Name, "Ann");
}

TEST_F(SimpleNoticeTest, DailyLoginWordsAreStoredAndTheWindowAskedOnce) {
  // Day 3, not claimed: the words are stored; the window is asked for (no
  // area registers it in this test, so nothing opens) and marked shown.
  Dispatch(93, Bytes().u8(4).u8(1).u16(0x0003).u16(0x0102).s);
  EXPECT_EQ(qel_Role1->FDayLogin, 3);
  EXPECT_EQ(qel_Role1->FDayLoginSecond, 0x0102);
  EXPECT_TRUE(qel_Role1->FDayLoginShown);
}

TEST_F(SimpleNoticeTest, DuelInvitationAsksWithACountdownAndAnswers) {
  // An inviter who is not online: nothing.
  Dispatch(93, Bytes().u8(10).u8(1).u32(5001).u8(0).s);
  EXPECT_FALSE(qel_MorvOKCancelForm->Visible);
  AddPlayer(5001, "Bo");
  Dispatch(93, Bytes().u8(10).u8(1).u32(5001).u8(0).s);
  ASSERT_TRUE(qel_MorvOKCancelForm->Visible);
  EXPECT_EQ(qel_MorvOKCancelForm->FOkButton->Left, 100);
  Sent();
  qel_MorvOKCancelForm->OkClick();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Bytes().u8(193).u8(7).u8(2).u32(5001).u8(1).s);
  // Asked again, the competition family's spar result (169/36) cancels the
  // question: the answer is a refusal.
  qel_DuelTicketFlag = 0;
  Dispatch(93, Bytes().u8(10).u8(1).u32(5001).u8(0).s);
  ASSERT_TRUE(qel_MorvOKCancelForm->Visible);
  EXPECT_EQ(qel_DuelTicketFlag, 1);
  Dispatch(169, Bytes().u8(36).u32(5001).u8(0).s);
  EXPECT_EQ(qel_DuelTicketFlag, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(193).u8(7).u8(2).u32(5001).u8(2).s});
}

TEST_F(SimpleNoticeTest, BattleCountdownStartsOnlyInABattle) {
  Dispatch(93, Bytes().u8(11).u8(1).u8(1).u32(30).s);
  StartBattle(2);
  ASSERT_NE(ZarnFight, nullptr);
  Dispatch(93, Bytes().u8(11).u8(1).u8(1).u32(30).s);
  EXPECT_EQ(ZarnFight->FJumpText.Kind, 1);
  EXPECT_EQ(ZarnFight->FJumpText.Seconds, 30);
}

// A body cut short reads 0 and empty strings for what is missing: each case
// takes its zero or not-found path, which may still show a notice.
TEST_F(SimpleNoticeTest, FieldsCutOffReadAsZeroAndEmpty) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {"category alone", Bytes().u8(2).s, {}},
      {"refusal without its value", Bytes().u8(2).u8(1).u8(1).s, {SnGbk("效果添加失败")}},
      {"item refusal without its item", Bytes().u8(2).u8(1).u8(5).s, {}},
      {"effect entry without its fields", Bytes().u8(2).u8(2).u8(1).u8(1).s,
       {SnGbk("效果添加成功")}},
      {"known effect without its time", Bytes().u8(2).u8(2).u8(1).u8(1).u32(kSnBlessing).s,
       {SnGbk("获得天神祝福")}},
      {"move refusal without its reason", Bytes().u8(3).u8(2).s, {}},
      {"numbered notice without its count", Bytes().u8(5).u16(304).s,
       {SnGbk("比武结束,你是胜利者")}},
      {"potion without its item", Bytes().u8(5).u16(20).u8(1).s, {""}},
      {"proficiency without its amount", Bytes().u8(6).u32(1001).s, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> shown;
    EXPECT_NO_THROW(shown = NoticesOf(c.body)) << c.name;
    EXPECT_EQ(shown, c.notices) << c.name;
  }
  // A system message without its parameters still goes to its display.
  const size_t mark = MessageMark();
  Dispatch(93, Bytes().u8(7).u8(3).u16(28).s);
  const auto lines = MessagesSince(mark);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(SnGbk("系统存档结束")), std::string::npos);
  // A board row without its name stores its score and an empty name.
  Dispatch(93, Bytes().u8(8).u8(2).u8(1).u8(2).u32(9).s);
  EXPECT_EQ(qel_Role1->FKillScores.Players[2].Score, 9);
  EXPECT_EQ(qel_Role1->FKillScores.Players[2].Name, "");
}

// Every body cut at every byte: nothing raises, and the client goes on.
TEST_F(SimpleNoticeTest, BodiesCutAtEveryByteRaiseNothing) {
  const std::string bodies[] = {
      Bytes().u8(2).u8(1).u8(5).u32(kSnPill).s,
      Bytes().u8(2).u8(2).u8(1).u8(1).u32(kSnBlessing).u8(0).i64(0).u32(1).u32(2).u32(3).s,
      Bytes().u8(2).u8(3).u16(0xFE).u32(kSnBlessing).u32(kSnPill).s,
      Bytes().u8(3).u8(2).u8(15).s,
      Bytes().u8(4).u8(1).u16(3).u16(4).s,
      Bytes().u8(5).u16(304).u8(1).u32(8).str16("xy").s,
      Bytes().u8(6).u32(1001).u32(3).s,
      Bytes().u8(7).u8(3).u16(28).u8(1).u32(1).str16("z").s,
      Bytes().u8(8).u8(2).u8(1).u8(1).u32(9).str16("Ann").s,
      Bytes().u8(10).u8(1).u32(5001).u8(0).s,
      Bytes().u8(11).u8(1).u8(1).u32(30).s,
  };
  AddPlayer(5001, "Bo");
  for (const std::string& body : bodies)
    for (size_t cut = 1; cut < body.size(); ++cut)
      EXPECT_NO_THROW(Dispatch(93, body.substr(0, cut)))
          << static_cast<int>(body[0]) << " cut at " << cut;
}

}  // namespace
