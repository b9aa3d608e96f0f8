// Messages 176 (the re-allocation window and the pills' results), 179
// (combination partners) and 181's rest sub-codes, with hand-laid bodies.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "features/growth/drill_wugon.h"
#include "gui/client_registry.h"
#include "gui/text/qel_editor.h"
#include "scene/games/scene_game.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "features/growth/transmigration.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "tests/support/bytes.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string Utf(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class GrowthMessages : public GameStageFixture {
 protected:
  void TearDown() override {
    if (LornTransmigration1) LornTransmigration1->CloseForm();
    qel_MenuHandler->ProcessQueues();
    GameStageFixture::TearDown();
  }
  std::string Attrs(std::array<uint8_t, 7> v) {
    std::string s;
    for (uint8_t b : v) s += static_cast<char>(b);
    return s;
  }
  std::vector<std::string> Requests(uint8_t code) {
    std::vector<std::string> out;
    for (const std::string& b : Sent())
      if (!b.empty() && static_cast<uint8_t>(b[0]) == code) out.push_back(b);
    return out;
  }
};

// --------------------------------------------------------------- rebirth

TEST(RebirthBands, BandsAroundTheStartingValue) {
  EXPECT_EQ(TLornTransmigration::Band(25), 10);
  EXPECT_EQ(TLornTransmigration::Band(26), 5);
  EXPECT_EQ(TLornTransmigration::Band(10), 4);
  EXPECT_TRUE(TLornTransmigration::RaiseWithinBand(34, 25));
  EXPECT_FALSE(TLornTransmigration::RaiseWithinBand(35, 25));
  EXPECT_FALSE(TLornTransmigration::LowerWithinBand(15, 15));  // never below a start of 15
  EXPECT_TRUE(TLornTransmigration::LowerWithinBand(16, 16));
  EXPECT_FALSE(TLornTransmigration::LowerWithinBand(15, 16));
}

TEST_F(GrowthMessages, OpeningSubCodesSetKindPoolAndValues) {
  struct TRow {
    uint8_t sub, kind;
    int32_t pool;
  };
  for (const TRow& row : {TRow{1, 1, 0}, TRow{4, 2, 0}, TRow{5, 5, 1}, TRow{7, 3, 0}, TRow{9, 4, 0},
                          TRow{11, 6, 1}, TRow{13, 7, 1}, TRow{15, 8, 0}, TRow{17, 9, 1},
                          TRow{19, 10, 0}, TRow{21, 11, 0}, TRow{23, 12, 0}}) {
    SCOPED_TRACE(int(row.sub));
    Dispatch(176, Bytes().u8(row.sub).s + Attrs({20, 21, 22, 23, 24, 25, 26}));
    ASSERT_NE(LornTransmigration1, nullptr);
    EXPECT_EQ(LornTransmigration1->FKind, row.kind);
    EXPECT_EQ(LornTransmigration1->FPool, row.pool);
    EXPECT_EQ(LornTransmigration1->FValues[6], 26);
    EXPECT_EQ(LornTransmigration1->FStart[0], 20);
    EXPECT_TRUE(qel_MenuHandler->Modal);
  }
  // A second opening closed the first: one window is registered.
  int windows = 0;
  for (int32_t i = 0; i < qel_MenuHandler->Windows.Count(); ++i)
    windows += dynamic_cast<TLornTransmigration*>(qel_MenuHandler->Windows.Items(i)) != nullptr;
  EXPECT_EQ(windows, 1);
}

TEST_F(GrowthMessages, RaiseLowerResetAndConfirm) {
  Dispatch(176, Bytes().u8(4).s + Attrs({25, 16, 15, 40, 20, 20, 20}));  // kind 2
  TLornTransmigration& w = *LornTransmigration1;
  w.Raise(0);
  EXPECT_EQ(w.FValues[0], 25) << "nothing to place yet";
  w.Lower(1);
  EXPECT_EQ(w.FValues[1], 15);
  EXPECT_EQ(w.FPool, 1);
  w.Lower(1);
  EXPECT_EQ(w.FValues[1], 15) << "not below 15";
  w.Lower(2);
  EXPECT_EQ(w.FValues[2], 15) << "a start of 15 never lowers";
  Sent();
  w.Confirm();
  EXPECT_TRUE(Requests(141).empty()) << "a point is left";
  EXPECT_TRUE(qel_MessageForm->FShowing);
  qel_MessageForm->CloseClick();
  w.Raise(0);
  EXPECT_EQ(w.FValues[0], 26);
  w.Confirm();
  // Request 141: the seven values, then the kind's byte (kind 2 sends 1).
  const auto sent = Requests(141);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Bytes().u8(141).s + Attrs({26, 15, 15, 40, 20, 20, 20}) + std::string(1, '\x01'));
  w.Reset();
  EXPECT_EQ(w.FValues[0], 25);
  EXPECT_EQ(w.FPool, 0);
}

TEST_F(GrowthMessages, KindThreeMovesOnePointAndKindSevenStopsAtNinety) {
  Dispatch(176, Bytes().u8(7).s + Attrs({30, 30, 30, 30, 30, 30, 30}));  // kind 3
  TLornTransmigration& w = *LornTransmigration1;
  w.Lower(0);
  w.Raise(1);
  EXPECT_EQ(w.FValues[0], 29);
  EXPECT_EQ(w.FValues[1], 31);
  EXPECT_FALSE(w.FRaise[0]->Visible);
  w.Reset();
  EXPECT_TRUE(w.FRaise[0]->Visible);
  Dispatch(176, Bytes().u8(13).s + Attrs({90, 30, 30, 30, 30, 30, 30}));  // kind 7
  TLornTransmigration& seven = *LornTransmigration1;
  seven.Raise(0);
  EXPECT_EQ(seven.FValues[0], 90);
  seven.Lower(1);
  EXPECT_EQ(Notices().back(), Utf("无法使用"));
  Dispatch(176, Bytes().u8(19).s + Attrs({30, 30, 30, 30, 30, 30, 30}));  // kind 10
  EXPECT_EQ(LornTransmigration1->FPool, 0);
  LornTransmigration1->Reset();
  EXPECT_EQ(LornTransmigration1->FPool, 1);
}

// Kind 11 (sub 21) moves points only inside 15..30, whatever the band;
// kinds 4 and 8 lower only above 15; kind 12 lowers like kind 1.
TEST_F(GrowthMessages, EachKindMovesPointsWithinItsOwnLimits) {
  Dispatch(176, Bytes().u8(21).s + Attrs({30, 16, 15, 14, 29, 50, 20}));  // kind 11
  TLornTransmigration& w = *LornTransmigration1;
  w.Lower(0);  // 30 -> 29 although a start of 30 has a band of 6 only
  w.Lower(1);  // 16 -> 15
  w.Lower(1);  // not below 15
  w.Lower(5);  // 50 is outside 15..30
  EXPECT_EQ(w.FValues[0], 29);
  EXPECT_EQ(w.FValues[1], 15);
  EXPECT_EQ(w.FValues[5], 50);
  EXPECT_EQ(w.FPool, 2);
  w.Raise(3);  // 14 is below 15
  w.Raise(4);  // 29 -> 30
  w.Raise(4);  // 30 is the top
  EXPECT_EQ(w.FValues[3], 14);
  EXPECT_EQ(w.FValues[4], 30);
  EXPECT_EQ(w.FPool, 1);
  struct TRow {
    uint8_t sub;
    int32_t lowered;  // value after two lowers from a start of 16
  };
  for (const TRow& row : {TRow{9, 15}, TRow{15, 15}, TRow{23, 15}}) {  // kinds 4, 8, 12
    SCOPED_TRACE(int(row.sub));
    Dispatch(176, Bytes().u8(row.sub).s + Attrs({16, 20, 20, 20, 20, 20, 20}));
    LornTransmigration1->Lower(0);
    LornTransmigration1->Lower(0);
    EXPECT_EQ(LornTransmigration1->FValues[0], row.lowered);
    EXPECT_EQ(LornTransmigration1->FPool, 1);
  }
  // Confirming kind 11 sends its kind byte 10.
  Dispatch(176, Bytes().u8(21).s + Attrs({20, 20, 20, 20, 20, 20, 20}));
  Sent();
  LornTransmigration1->FConfirm->OnPress();
  EXPECT_EQ(Requests(141), std::vector<std::string>{Bytes().u8(141).s + Attrs({20, 20, 20, 20, 20, 20, 20}) +
                                                    std::string(1, '\x0a')});
}

TEST_F(GrowthMessages, ResultsShowTheirNoticesAndClose) {
  struct TRow {
    uint8_t sub, result;
    const char* notice;  // null: none
    bool closes;
  };
  for (const TRow& row : {TRow{2, 1, "您已经使用过脱胎换骨丹", true}, TRow{3, 1, "您已经使用过易筋洗髓丹", true},
                          TRow{2, 3, "设定属性成功", true}, TRow{2, 9, nullptr, false},
                          TRow{6, 1, "吃红蛋的数量太多", true}, TRow{8, 1, "一生最多吃10颗", true},
                          TRow{16, 1, nullptr, true}, TRow{24, 2, "您所设定的属性值不符合规定", true},
                          TRow{25, 4, "已佩戴用于属性的装备，无法使用此物品", true}}) {
    SCOPED_TRACE(std::to_string(row.sub) + "/" + std::to_string(row.result));
    Dispatch(176, Bytes().u8(1).s + Attrs({20, 20, 20, 20, 20, 20, 20}));
    const size_t before = Notices().size();
    Dispatch(176, Bytes().u8(row.sub).u8(row.result).s);
    if (row.notice)
      EXPECT_EQ(Notices().back(), Utf(row.notice));
    else
      EXPECT_EQ(Notices().size(), before);
    EXPECT_EQ(LornTransmigration1 == nullptr, row.closes);
  }
}

TEST_F(GrowthMessages, ShortBodiesStopTheHandling) {
  Dispatch(176, Bytes().u8(1).u8(20).u8(21).s);  // the window, without values
  ASSERT_NE(LornTransmigration1, nullptr);
  EXPECT_EQ(LornTransmigration1->FKind, 1);
  EXPECT_EQ(LornTransmigration1->FStart[0], 0);
  EXPECT_THROW(Dispatch(176, Bytes().u8(2).s), ERangeError);
  EXPECT_NE(LornTransmigration1, nullptr);
  EXPECT_THROW(Dispatch(179, Bytes().u8(9).u16(5).s), ERangeError);
  EXPECT_THROW(Dispatch(181, Bytes().u8(6).u16(10).u32(20).s), ERangeError);
}

// ------------------------------------------------------------- partners

TEST_F(GrowthMessages, PartnerInvitationFollowsTheOptionAndIsAnswered) {
  qel_GameSet->FOptions[70] = 0;
  Dispatch(179, Bytes().u8(1).u32(30002).s);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  qel_GameSet->FOptions[70] = 1;
  Dispatch(179, Bytes().u8(1).u32(30002).s);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  Sent();
  qel_OKCancelForm->OkClick();
  // Request 144 sub-code 2: the inviter and 1 for yes.
  const auto sent = Requests(144);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Bytes().u8(144).u8(2).u32(30002).u8(1).s);
}

TEST_F(GrowthMessages, PartnerValuesAreStored) {
  Dispatch(179, Bytes().u8(11).u32(30002).u8(40).u8(7).s);
  EXPECT_EQ(qel_Role1->FPartner1Id, 30002);
  EXPECT_EQ(qel_Role1->FPartner1Affinity, 40);
  EXPECT_EQ(qel_Role1->FPartner2Affinity, 7);
  EXPECT_EQ(Notices().back(), Utf("目前的配合度:40 目前默契值:7"));
  // Without the two bytes only the id; a negative id stores nothing.
  Dispatch(179, Bytes().u8(11).u32(30003).s);
  EXPECT_EQ(qel_Role1->FPartner1Id, 30003);
  Dispatch(179, Bytes().u8(11).u32(0xFFFFFFFFu).u8(1).u8(1).s);
  EXPECT_EQ(qel_Role1->FPartner1Id, 30003);
  EXPECT_EQ(qel_Role1->FPartner1Affinity, 40);
  Dispatch(179, Bytes().u8(12).u8(41).s);
  EXPECT_EQ(qel_Role1->FPartner1Affinity, 41);
  Dispatch(179, Bytes().u8(7).s);
  EXPECT_EQ(Notices().back(), Utf("您没有合体对象"));
}

TEST_F(GrowthMessages, PartnerNoticesNameTheCharacterInView) {
  AddMan(30005, "Lin");
  qel_Role1->FPartner1Id = 0;
  const std::string lin = "Lin";
  const std::pair<uint8_t, std::string> cases[] = {
      {2, lin + Utf("对你使用感情培养指令")}, {3, lin + Utf("与你取消合体关系")},
      {8, lin + Utf("已有其他合体对象")},     {10, Utf("指定") + lin + Utf("成为合体对象失败")},
      {9, lin + Utf("与您成为合体对象")},
  };
  for (const auto& [sub, notice] : cases) {
    SCOPED_TRACE(int(sub));
    Dispatch(179, Bytes().u8(sub).u32(30005).s);
    EXPECT_EQ(Notices().back(), notice);
  }
  EXPECT_EQ(qel_Role1->FPartner1Id, 30005) << "only sub-code 9 makes him the partner";
  for (const auto& [sub, notice] : std::vector<std::pair<uint8_t, const char*>>{
           {4, "使用感情培养指令成功"}, {5, "合体对象不在线上"}, {6, "配合度不足"}}) {
    Dispatch(179, Bytes().u8(sub).s);
    EXPECT_EQ(Notices().back(), Utf(notice));
  }
}

// ---------------------------------------------------------- rest (181)

TEST_F(GrowthMessages, RestEndedSetsTheCountersAsTheWordsSay) {
  Tqel_Role& r = *qel_Role1;
  r.FStatus[5] = 0;
  r.FStatus[9] = 0;
  Dispatch(181, Bytes().u8(6).u16(300).u32(4000).u16(200).u16(20000).u16(0).s);
  EXPECT_EQ(r.FJing, 300);
  EXPECT_EQ(r.FQi, 4000);
  EXPECT_EQ(Notices().back(), Utf("休息结束，目前的精：300  气：4000  神：200"));
  EXPECT_EQ(r.FStatus[5], 0);
  Dispatch(181, Bytes().u8(6).u16(300).u32(4000).u16(200).u16(20005).u16(0).s);
  EXPECT_EQ(r.FStatus[5], 5);
  EXPECT_EQ(Notices().back(), Utf("因为被小毒虫咬到以致中毒"));
  Dispatch(181, Bytes().u8(6).u16(1).u32(1).u16(1).u16(20000).u16(12).s);
  EXPECT_EQ(r.FStatus[9], 12);
  EXPECT_EQ(Notices().back(), Utf("刚刚睡觉时受到风寒现在昏迷中"));
}

TEST_F(GrowthMessages, RestStartsWithItsCursorAndOvernightRestRestores) {
  Dispatch(181, Bytes().u8(5).u8(1).s);
  EXPECT_EQ(qel_Cursor->Kind, 66);
  EXPECT_EQ(stage_->FResting, 1);
  EXPECT_EQ(Notices().back(), Utf("休息中..."));
  Dispatch(181, Bytes().u8(5).u8(2).s);
  EXPECT_EQ(Notices().back(), Utf("要隔30分钟"));
  Tqel_Role& r = *qel_Role1;
  r.FJingMax = 600;
  r.FJing = 1;
  r.FSatiety = 3;
  Dispatch(181, Bytes().u8(8).u8(1).s);
  EXPECT_EQ(r.FJing, 600);
  EXPECT_EQ(r.FSatiety, 100);
  EXPECT_EQ(Notices().back(), Utf("结束休息,你感到精神饱满."));
}


// ---------------------------------------------- mini-game, auction, rename (181)

TEST_F(GrowthMessages, TheServersWordEndsTheRunningGame) {
  // The cake stall's token search, started as the map's effect starts it
  // (for a player: the fixture's id is a staff id).
  qel_Role1->FRoleId = 20001;
  TPelk_Effect& e = qel_SceneCtrl->AddEffect(nullptr);
  e.FType = 26;
  e.FValueA = 22;
  qel_SceneCtrl->Tick();
  ASSERT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindGame);
  ASSERT_NE(qel_SceneCtrl->FGame, nullptr);
  Dispatch(181, Bytes().u8(16).u8(1).s);
  EXPECT_EQ(qel_GameResult, 1);
  EXPECT_NE(qel_SceneCtrl->FSceneKind, kSceneKindGame);
  EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("成功"));
  // Without a game the word only sets the result.
  qel_NoteForm->FNotices.clear();
  Dispatch(181, Bytes().u8(16).u8(2).s);
  EXPECT_EQ(qel_GameResult, 0);
  EXPECT_TRUE(Notices().empty());
  EXPECT_THROW(Dispatch(181, Bytes().u8(16).s), ERangeError);
}

TEST_F(GrowthMessages, TheAuctionSearchNamesItsChannelAndChargesItsFee) {
  const std::string sword = plat::Utf8ToGbk("青锋剑");
  const size_t before = qel_NoteForm->FLines.size();
  Dispatch(181, Bytes().u8(26).u8(3).raw(sword).s);
  const size_t after = qel_NoteForm->FLines.size();
  ASSERT_GT(after, before);
  std::string shown;  // the chat line, wrapped over the log's lines
  for (size_t i = before; i < after; ++i) shown += qel_NoteForm->FLines[i];
  EXPECT_NE(shown.find(plat::Utf8ToGbk("三")), std::string::npos) << plat::GbkToUtf8(shown);
  EXPECT_EQ(shown.rfind(plat::Utf8ToGbk("拍卖讯息"), 0), 0u) << plat::GbkToUtf8(shown);
  Dispatch(181, Bytes().u8(26).u8(11).raw(sword).s);
  Dispatch(181, Bytes().u8(26).u8(0).raw(sword).s);
  EXPECT_EQ(qel_NoteForm->FLines.size(), after) << "channels outside 1..10 name nothing";
  Dispatch(181, Bytes().u8(27).u8(1).u32(12345).s);
  EXPECT_EQ(qel_Role1->FMoney, 12345u);
  Dispatch(181, Bytes().u8(27).u8(2).s);
  EXPECT_EQ(Notices(), (std::vector<std::string>{plat::Utf8ToGbk("设定查询拍卖物品成功，等候系统佳音"),
                                                 plat::Utf8ToGbk("设定查询拍卖物品失败")}));
}

TEST_F(GrowthMessages, AForcedRenameAsksUntilANameIsAcceptedAndAPlayerIsRenamed) {
  Tqel_TextInputForm& entry = *qel_TextInputForm;
  Dispatch(181, Bytes().u8(29).s);
  EXPECT_EQ(Notices(), std::vector<std::string>{plat::Utf8ToGbk("此名字已有人使用")});
  EXPECT_TRUE(entry.FAsking);
  EXPECT_FALSE(entry.FCancelButton->Visible) << "no way out but a new name";
  // "系统" is refused and the entry asks again, still without its cancel.
  qel_NoteForm->FNotices.clear();
  entry.FEditor->SetText(plat::Utf8ToGbk("系统"));
  entry.OkClick();
  EXPECT_EQ(Notices(), std::vector<std::string>{plat::Utf8ToGbk("请输入正确玩家姓名")});
  EXPECT_TRUE(entry.FAsking);
  EXPECT_FALSE(entry.FCancelButton->Visible);
  EXPECT_TRUE(Requests(148).empty());
  entry.FEditor->SetText(plat::Utf8ToGbk("林间客二"));
  entry.OkClick();
  const std::vector<std::string> sent = Requests(148);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][1]), 18);
  EXPECT_NE(sent[0].find(plat::Utf8ToGbk("林间客二")), std::string::npos);
  EXPECT_TRUE(entry.FCancelButton->Visible) << "the entry is itself again";
  // 31 asks without the first notice.
  qel_NoteForm->FNotices.clear();
  Dispatch(181, Bytes().u8(31).s);
  EXPECT_TRUE(entry.FAsking);
  EXPECT_TRUE(Notices().empty());
  entry.CancelClick();
  // 30: the listed player takes his new name, cut to 16 bytes.
  AddMan(30002, "oldname");
  Dispatch(181, Bytes().u8(30).u32(30002).raw("a-very-long-new-name").s);
  EXPECT_EQ(qel_Players->GetPlayer(qel_Players->IndexOfPlayer(30002))->GetName(), "a-very-long-new-");
  Dispatch(181, Bytes().u8(30).u32(40404).raw("nobody").s);  // not listed: nothing
}

// The server's check (33) is answered at once, with the same eight bytes
// every time, and nothing else is sent.
TEST_F(GrowthMessages, TheServersCheckIsAnsweredAtOnceWithTheFixedEightBytes) {
  Sent();
  const std::string answer("\xB5\x21\x00\x00\x00\x00\x00\x00", 8);
  for (int i = 0; i < 2; ++i) {
    Dispatch(181, Bytes().u8(33).s);
    EXPECT_EQ(Sent(), std::vector<std::string>{answer}) << i;
  }
  // Whatever follows the sub-code changes nothing.
  Dispatch(181, Bytes().u8(33).u32(7).s);
  EXPECT_EQ(Sent(), std::vector<std::string>{answer});
}

// Every sub-code the practice family lists (1..12 and 15..35) has exactly
// one route; 13, 14 and those past 35 have none.
TEST(PracticeRoutes, EveryListedSubCodeHasOneRoute) {
  for (int sub = 0; sub <= 255; ++sub) {
    int n = 0;
    for (const TSubRoute& r : ClientRegistry().SubRoutes())
      if (r.Code == 181 && sub >= r.First && sub <= r.Last) ++n;
    const bool listed = (sub >= 1 && sub <= 12) || (sub >= 15 && sub <= 35);
    EXPECT_EQ(n, listed ? 1 : 0) << sub;
  }
}

}  // namespace
