// The headquarters' keeper dialogue and siege windows through message 181
// as the server sends it: who gets the dialogue and who the time list,
// the answers of the dialogue (line hits, and the clicks beside them that
// raise the keeper's answer), the time list's rows, the ranking's records
// and fixed rows, the booking window's slots and request,
// the booking results, and short bodies.
#include "features/social/headquarters/hq_siege_windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "features/social/headquarters/hq_talk_form.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/text_test_fixture.h"
#include "handlers/game_stage_fixture.h"
#include "handlers/hosts/effect_host_answers.h"
#include "world/man/man.h"
#include "platform/codepage.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"
#include "world/role/role_data_messages.h"

namespace {

using testsupport::Bytes;

std::string SiegeG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A time record of the list: the skipped byte, then the day count.
std::string SiegeTimeRecord(double days) {
  uint64_t bits = 0;
  std::memcpy(&bits, &days, sizeof bits);
  return Bytes().u8(0).i64(bits).s;
}

constexpr double kMay1st2006 = 38838;  // 2006/05/01 in days since 1899/12/30

class HqSiege : public GameStageFixture {
 protected:
  static constexpr int16_t kOwnOrg = 41, kOtherOrg = 42;
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_OrgFightDayOpen = 0;
    qel_Role1->FRoleId = kOwnId;
    qel_Mans->MyRole->FRoleID = kOwnId;
    Tqel_Player* me = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(kOwnId));
    (me ? me : AddPlayer(kOwnId, "Me"))->FOrgId = kOwnOrg;
    Org(kOwnOrg, "Ours");
    Org(kOtherOrg, "Theirs");
  }
  void TearDown() override {
    qel_OrgFightDayOpen = 0;
    qel_HqTalkNpc = 0;
    GameStageFixture::TearDown();
  }
  Tqel_Organization& Org(int16_t id, const char* name) {
    Tqel_Organization* org = qel_Orgs->GetOrg(qel_Orgs->AddOrg(id));
    org->FOrgId = id;
    org->FName.Assign(name);
    return *org;
  }
  // The own role leads (post 1 in slot 1) or is a plain member (slot 9).
  void OwnPost(bool leader) {
    Tqel_Organization* org = qel_Orgs->GetOrg(qel_Orgs->IndexOfOrg(kOwnOrg));
    org->FMembers.fill(0);
    org->FMembers[leader ? 0 : 8] = kOwnId;
    org->FPosts = {1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
  }
  // Message 30, the role data on entering the world, on the own man's map,
  // with the fight-day switch as the first byte of its tail. Its route
  // first leaves the stage this fixture keeps, so the body goes to the
  // enter-world reader the route hands it to.
  void EnterWorld(uint8_t fightDaysOpen) {
    std::string enter(kEnterRecordSize, '\0'), block(kAttributeBlockSize, '\0'), tail(22, '\0');
    enter.replace(0, 4, Bytes().u32(kOwnId).s);
    enter.replace(38, 2, Bytes().u16(static_cast<uint16_t>(qel_Mans->MyRole->NowMap)).s);
    block.replace(162, 2, Bytes().u16(static_cast<uint16_t>(kOwnOrg)).s);
    tail[0] = static_cast<char>(fightDaysOpen);
    HandleEnterWorldMessage(Bytes().u32(0).u16(0).s + std::string(45, '\0') + enter + block + tail);
    Sent();  // the requests of entering the world
  }
  // Message 157 sub 6: the owners of headquarters 1..8.
  void Owners(std::vector<int16_t> owners) {
    Bytes b;
    b.u8(6).u8(static_cast<uint32_t>(owners.size()));
    for (int16_t o : owners) b.u16(static_cast<uint16_t>(o));
    Dispatch(157, b.s);
  }
  void Say(uint8_t sub, const std::string& rest) {
    Dispatch(181, std::string(1, static_cast<char>(sub)) + rest);
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> n = Notices();
    qel_NoteForm->FNotices.clear();
    return n;
  }
  // A click on the dialogue's line i, or at a point of the window.
  void ClickLine(int i) {
    TMorv_NpcTalk& t = *Morv_NpcTalk1;
    t.MouseDown(ssLeft, t.Left + 210, t.Top + TMorv_NpcTalk::kFirstLineY + 18 * i + 5);
  }
  void ClickAt(int32_t x, int32_t y) {
    TMorv_NpcTalk& t = *Morv_NpcTalk1;
    t.MouseDown(ssLeft, t.Left + x, t.Top + y);
  }
};

TEST(HqSiegeTexts, TimesDatesAndSlotLabels) {
  EXPECT_EQ(SiegeTimeText(kMay1st2006 + 20.0 / 24), "2006/05/01 , 20:00:00");
  EXPECT_EQ(SiegeTimeText(kMay1st2006 + 0.5 + 90.0 / 86400), "2006/05/01 , 12:01:30");
  // The second a time falls in, not the nearest one.
  EXPECT_EQ(SiegeTimeText(kMay1st2006 + (20 * 3600 - 0.4) / 86400), "2006/05/01 , 19:59:59");
  EXPECT_EQ(SiegeTimeText(0), "");
  EXPECT_EQ(SiegeTimeText(1.0e300), "") << "damaged bytes show no time";
  EXPECT_EQ(SiegeDateText(38838), "2006/05/01");
  EXPECT_EQ(SiegeSlotLabel(4), SiegeG("20:00°21:30"));
  EXPECT_EQ(SiegeSlotLabel(0), "");
  EXPECT_EQ(SiegeSlotLabel(6), "");
}

TEST_F(HqSiege, AMemberGetsTheTimeListWithOnlyTheHeadquartersThatHaveATime) {
  OwnPost(false);
  Owners({0, 0, 0, kOtherOrg, 0, 0, 99, 0});
  std::string body;
  for (int hq = 1; hq <= 8; ++hq)
    body += SiegeTimeRecord(hq == 4 ? kMay1st2006 + 20.0 / 24 : hq == 7 ? kMay1st2006 + 1 : 0);
  Say(9, body);
  ASSERT_NE(Morv_ViewOrgFightDay1, nullptr);
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  TMorv_ViewOrgFightDay& w = *Morv_ViewOrgFightDay1;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.FTimes[3], "2006/05/01 , 20:00:00");
  EXPECT_EQ(w.FTimes[6], "2006/05/02 , 00:00:00");
  for (size_t hq : {0u, 1u, 2u, 4u, 5u, 7u}) EXPECT_EQ(w.FTimes[hq], "") << hq;

  // Painted: two rows packed from y 127, the second at 152, nothing after.
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  w.PaintAndHitTest(*qel_MenuHandler);
  const auto white = [&](int32_t y) {
    return testsupport::CountColour(surface, w.Left + 80, w.Top + y, w.Left + 500, w.Top + y + 16,
                                    0xFFFF);
  };
  EXPECT_GT(white(127), 0);
  EXPECT_GT(white(152), 0);
  EXPECT_EQ(white(177), 0);
  EXPECT_GT(
      testsupport::CountColour(surface, w.Left + 80, w.Top + 90, w.Left + 400, w.Top + 106, 0xFFE0),
      0)
      << "the yellow headers";
  qel_BackSurface = saved;

  // A second list while one is open is dropped; the close button ends it.
  Say(9, SiegeTimeRecord(kMay1st2006));
  EXPECT_EQ(w.FTimes[0], "");
  w.FCloseButton->OnPress();
  EXPECT_EQ(Morv_ViewOrgFightDay1, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
  qel_MenuHandler->ProcessQueues();
}

TEST_F(HqSiege, AShortTimeBodyLeavesTheMissingHeadquartersWithoutATime) {
  OwnPost(false);
  Say(9, SiegeTimeRecord(kMay1st2006) + SiegeTimeRecord(kMay1st2006 + 1).substr(0, 5));
  ASSERT_NE(Morv_ViewOrgFightDay1, nullptr);
  EXPECT_EQ(Morv_ViewOrgFightDay1->FTimes[0], "2006/05/01 , 00:00:00");
  for (size_t hq = 1; hq < 8; ++hq) EXPECT_EQ(Morv_ViewOrgFightDay1->FTimes[hq], "") << hq;
}

// The board's event service 3: a leader is asked the price, and a price
// above 0 goes out as the bid for the board's headquarters; a member is
// refused before anything is asked.
TEST_F(HqSiege, TheBoardAsksTheLeaderForABidAndSendsIt) {
  InstallEffectHostAnswers();
  // The map's services turn staff away; the fixture's own id is a staff
  // one, so the own character takes an ordinary id in the same seat.
  constexpr int32_t kPlayerId = 54321;
  qel_Role1->FRoleId = kPlayerId;
  qel_Mans->MyRole->FRoleID = kPlayerId;
  AddPlayer(kPlayerId, "Me")->FOrgId = kOwnOrg;
  Tqel_Organization* org = qel_Orgs->GetOrg(qel_Orgs->IndexOfOrg(kOwnOrg));
  org->FPosts = {1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
  TPelk_Effect board;
  board.FType = 27;
  board.FValueA = 3;
  board.FValueB = 4;
  org->FMembers.fill(0);
  org->FMembers[8] = kPlayerId;
  const size_t before = Notices().size();
  qel_SceneCtrl->RunEventServiceEffect(board, nullptr);
  ASSERT_EQ(Notices().size(), before + 1);
  EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("非帮主"));
  EXPECT_FALSE(qel_TextInputForm->FAsking);

  org->FMembers[8] = 0;
  org->FMembers[0] = kPlayerId;
  qel_SceneCtrl->RunEventServiceEffect(board, nullptr);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, plat::Utf8ToGbk("请输入要竞标的价钱"));
  qel_TextInputForm->FEditor->SetText("0");
  qel_TextInputForm->OkClick();
  EXPECT_TRUE(Sent().empty()) << "no bid of nothing";

  qel_SceneCtrl->RunEventServiceEffect(board, nullptr);
  qel_TextInputForm->FEditor->SetText("250000");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(146).u8(2).u8(4).i64(250000).s});
}

TEST_F(HqSiege, TheLeaderTalksToTheKeeperAndClicksBesideTheLinesReachTheBooking) {
  OwnPost(true);
  const std::string times = SiegeTimeRecord(kMay1st2006);
  Say(9, times);
  ASSERT_NE(Morv_NpcTalk1, nullptr);
  EXPECT_EQ(Morv_ViewOrgFightDay1, nullptr);
  EXPECT_EQ(Morv_NpcTalk1->FKind, THqTalk::SiegeQuery);
  EXPECT_EQ(Morv_NpcTalk1->FLines.size(), 2u);
  EXPECT_EQ(Morv_NpcTalk1->FSpeakerName, SiegeG("总坛看守员"));
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Morv_NpcTalk1);
  // Each click beside the lines raises the answer: the first reaches 0,
  // which does nothing; the second the booking query, for the headquarters
  // the own organisation owns only.
  ClickAt(100, 100);
  EXPECT_NE(Morv_NpcTalk1, nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
  ClickAt(560, 235);  // right of the lines' band
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{SiegeG("你不是此总坛的人")});
  EXPECT_TRUE(Sent().empty());
  qel_MenuHandler->ProcessQueues();
  Owners({0, 0, 0, kOwnOrg, 0, 0, 0, 0});
  qel_Orgs->FSelectedHq = 4;
  Say(9, times);
  ClickAt(100, 100);
  ClickAt(100, 100);
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x94\x09", 2)});
  EXPECT_TRUE(TakeNotices().empty());
  qel_MenuHandler->ProcessQueues();
  // "1.查询攻坛时间" while the times are not open yet.
  Say(9, times);
  ClickLine(0);
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{SiegeG("尚未开放")});
  EXPECT_EQ(Morv_ViewOrgFightDay1, nullptr);
  qel_MenuHandler->ProcessQueues();
  // Once open, the same line shows the list the message carried.
  EnterWorld(1);
  Say(9, times);
  ClickLine(0);
  ASSERT_NE(Morv_ViewOrgFightDay1, nullptr);
  EXPECT_EQ(Morv_ViewOrgFightDay1->FTimes[0], "2006/05/01 , 00:00:00");
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Morv_ViewOrgFightDay1);
  Morv_ViewOrgFightDay1->CloseClick();
  // "2.取消" just closes.
  Say(9, times);
  ClickLine(1);
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  EXPECT_TRUE(Sent().empty());
  qel_MenuHandler->ProcessQueues();
}

TEST_F(HqSiege, TheJoinDialogueKeepsTheOwnersOutOfTheAttackersAndSendsTheEntry) {
  PlayAnOrdinaryRole();  // the attackers' battle request goes out
  OwnPost(false);
  Owners({0, 0, 0, kOwnOrg, 0, 0, 0, 0});
  qel_Orgs->FSelectedHq = 4;
  Say(10, "kept");
  ASSERT_NE(Morv_NpcTalk1, nullptr);
  EXPECT_EQ(Morv_NpcTalk1->FGreeting, SiegeG("艮山城总坛攻防战时间已到，欲加入何方？"));
  EXPECT_EQ(Morv_NpcTalk1->FText, "kept");
  ClickLine(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{SiegeG("守方不能加入攻方")});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  qel_MenuHandler->ProcessQueues();
  // The defenders: the own man moves to the siege map 9609, the request follows.
  Say(10, "");
  ClickLine(1);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 8) << "scene change";
  EXPECT_EQ(static_cast<uint8_t>(sent[0][5]) | static_cast<uint8_t>(sent[0][6]) << 8, 9609);
  EXPECT_EQ(static_cast<uint8_t>(sent[1][0]), 48) << "battle request";
  qel_MenuHandler->ProcessQueues();
  // Another organisation's member joins the attackers; "4.取消" sends nothing.
  Owners({0, 0, 0, kOtherOrg, 0, 0, 0, 0});
  Say(10, "");
  ClickLine(0);
  EXPECT_EQ(Sent().size(), 2u);
  qel_MenuHandler->ProcessQueues();
  Say(10, "");
  ClickLine(3);
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  EXPECT_TRUE(Sent().empty());
  qel_MenuHandler->ProcessQueues();
}

TEST_F(HqSiege, TheInnKeepersMerchantNeedsAYesAndRestingAsksTheServer) {
  // A game master's call for the merchant just closes the dialogue.
  ASSERT_NE(OpenNpcTalk(THqTalk::InnKeeper, 0), nullptr);
  ClickLine(1);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
  qel_MenuHandler->ProcessQueues();
  PlayAnOrdinaryRole();
  ASSERT_NE(OpenNpcTalk(THqTalk::InnKeeper, 0), nullptr);
  EXPECT_EQ(OpenNpcTalk(THqTalk::InnKeeper, 0), nullptr) << "one dialogue at a time";
  EXPECT_EQ(Morv_NpcTalk1->FSpeakerName, SiegeG("商人"));
  ClickLine(1);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_FALSE(Morv_NpcTalk1->Visible) << "hidden until the answer";
  qel_OKCancelForm->CancelClick();
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  EXPECT_TRUE(Sent().empty());
  qel_MenuHandler->ProcessQueues();
  OpenNpcTalk(THqTalk::InnKeeper, 0);
  ClickLine(1);
  qel_OKCancelForm->OkClick();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 3), std::string("\xA3\x0F\x01", 3));
  EXPECT_EQ(static_cast<uint8_t>(sent[1][0]), 9) << "the store request";
  qel_MenuHandler->ProcessQueues();
  OpenNpcTalk(THqTalk::InnKeeper, 0);
  ClickLine(0);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  qel_MenuHandler->ProcessQueues();
}

// The answer under the mouse is drawn again in red, only while the mouse
// lies in that line's band (x 203..503).
TEST_F(HqSiege, TheLineUnderTheMouseTurnsRed) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  ASSERT_NE(OpenNpcTalk(THqTalk::InnKeeper, 0), nullptr);
  TMorv_NpcTalk& t = *Morv_NpcTalk1;
  const auto red = [&](int line) {
    const int32_t y = t.Top + TMorv_NpcTalk::kFirstLineY + 18 * line;
    return testsupport::CountColour(surface, t.Left + 203, y, t.Left + 551, y + 16, 0xF800);
  };
  const struct {
    int32_t x, y;
    int lit;  // -1 none
  } cases[] = {{210, 230 + 18 + 5, 1}, {500, 230 + 5, 0}, {520, 230 + 18 + 5, -1},
               {210, 200, -1}};
  for (const auto& c : cases) {
    surface.Fill(0);
    qel_MenuHandler->MouseX = t.Left + c.x;
    qel_MenuHandler->MouseY = t.Top + c.y;
    t.PaintAndHitTest(*qel_MenuHandler);
    for (int line = 0; line < 3; ++line)
      EXPECT_EQ(red(line) > 0, line == c.lit) << c.x << "," << c.y << " line " << line;
  }
  qel_BackSurface = saved;
}

TEST_F(HqSiege, TheRankingTakesWholeRecordsAndKeepsEachRanksRow) {
  Bytes b;
  b.u32(kOtherOrg).u32(900).u32(0).u32(0).u32(999).u32(5).u16(7);  // a torn fourth record
  Say(34, b.s);
  ASSERT_NE(Morv_IntegrationRankOrg1, nullptr);
  TMorv_IntegrationRankOrg& w = *Morv_IntegrationRankOrg1;
  EXPECT_EQ(w.FRanks[0], (std::pair<int32_t, int32_t>{kOtherOrg, 900}));
  EXPECT_EQ(w.FRanks[1].first, 0);
  EXPECT_EQ(w.FRanks[2], (std::pair<int32_t, int32_t>{999, 5}));
  EXPECT_EQ(w.FRanks[3].first, 0);

  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  w.PaintAndHitTest(*qel_MenuHandler);
  const auto white = [&](int32_t rank) {
    const int32_t y = w.Top + 132 + 30 * (rank - 1);
    return testsupport::CountColour(surface, w.Left + 80, y, w.Left + 500, y + 16, 0xFFFF);
  };
  EXPECT_GT(white(1), 0);
  EXPECT_EQ(white(2), 0) << "an empty rank keeps its row empty";
  EXPECT_GT(white(3), 0);

  // A second ranking refills the same window; every rank stands at its
  // own row, those below the window's edge too, and the thumb scrolls
  // nothing.
  Bytes many;
  for (int r = 1; r <= 20; ++r) many.u32(kOtherOrg).u32(static_cast<uint32_t>(100 - r));
  Say(34, many.s);
  EXPECT_EQ(Morv_IntegrationRankOrg1, &w);
  EXPECT_EQ(w.FRanks[19].first, kOtherOrg);
  w.MouseDown(ssLeft, w.Left + 525, w.Top + 310);
  surface.Fill(0);
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_GT(white(1), 0) << "the first rank in the top row";
  EXPECT_GT(white(12), 0) << "the twelfth rank at its own row, past the window";
  qel_BackSurface = saved;
  w.FCloseButton->OnPress();
  EXPECT_EQ(Morv_IntegrationRankOrg1, nullptr);
  qel_MenuHandler->ProcessQueues();
}

TEST_F(HqSiege, TheBookingWindowMarksOtherBookingsAndSendsTheChosenSlot) {
  OwnPost(true);
  Owners({0, 0, kOtherOrg, kOwnOrg, 0, 0, 0, 0});
  qel_Orgs->FSelectedHq = 4;
  Say(11, Bytes().u16(38838).u8(2).u8(3).u8(4).u8(4).s);
  ASSERT_NE(Morv_SetOrgFightDay1, nullptr);
  TMorv_SetOrgFightDay& w = *Morv_SetOrgFightDay1;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.FDate1, "2006/05/01");
  EXPECT_EQ(w.FBookedText, "2006/05/01  " + SiegeG("20:00°21:30"));
  EXPECT_FALSE(w.FDropButtons[1]->Visible);
  w.FDropButtons[0]->OnPress();
  qel_MenuHandler->ProcessQueues();
  ASSERT_TRUE(w.FPop->Visible);
  EXPECT_EQ(qel_MenuHandler->Popup, w.FPop);
  EXPECT_TRUE(w.IsSlotBooked(1));
  EXPECT_TRUE(w.IsSlotBooked(3));
  EXPECT_FALSE(w.IsSlotBooked(0));
  EXPECT_EQ(w.BookedByText(1), SiegeG("天魁城已预定"));
  // The drop-down's first row has its own label; the others are the slots'.
  EXPECT_EQ(w.FPop->FLabels[0], SiegeG("14:00?5:30"));
  EXPECT_EQ(w.FPop->FLabels[1], SiegeG("16:00°17:30"));
  EXPECT_EQ(w.FPop->FLabels[4], SiegeG("22:00°23:30"));
  // A booked row picks nothing; a free one is taken.
  TMorv_OrgFightTimePop& pop = *w.FPop;
  pop.MouseDown(ssLeft, pop.Left + 20, pop.Top + 10 + 18 + 5);
  EXPECT_EQ(pop.FSelected, -1);
  pop.MouseDown(ssLeft, pop.Left + 20, pop.Top + 10 + 5);
  EXPECT_EQ(pop.FSelected, 1);
  w.Paint();
  EXPECT_EQ(w.FChoice1, SiegeG("14:00?5:30"));
  w.OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x94\x0A\x01", 3)});
  EXPECT_EQ(Morv_SetOrgFightDay1, nullptr);
  qel_MenuHandler->ProcessQueues();

  // Only the day: every slot free; OK without a choice sends nothing.
  Say(11, Bytes().u16(38838).s);
  ASSERT_NE(Morv_SetOrgFightDay1, nullptr);
  for (int32_t r = 0; r < 5; ++r) EXPECT_FALSE(Morv_SetOrgFightDay1->IsSlotBooked(r)) << r;
  EXPECT_EQ(Morv_SetOrgFightDay1->FBookedText, "");
  Morv_SetOrgFightDay1->OkClick();
  EXPECT_TRUE(Sent().empty());
  qel_MenuHandler->ProcessQueues();
}

TEST_F(HqSiege, BookingResultsNameTheSlot) {
  struct SiegeCase {
    std::string body;
    std::string notice;
  } cases[] = {
      {Bytes().u8(4).u8(1).s, SiegeG("20:00°21:30  预定成功")},
      {Bytes().u8(7).u8(0).s, SiegeG("16:00°17:30  不能预定")},
      {Bytes().u8(1).u8(2).s, SiegeG("00:00°01:30  不能预定")},
  };
  for (const SiegeCase& c : cases) {
    Say(12, c.body);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice});
  }
  // A cut-short result raises in the dispatcher; nothing is noticed.
  EXPECT_THROW(Say(12, Bytes().u8(4).s), std::exception);
  EXPECT_TRUE(TakeNotices().empty());
  // A slot outside 1..10 names no time: nothing is noticed.
  for (uint8_t slot : {0, 11, 255}) {
    Say(12, Bytes().u8(slot).u8(1).s);
    EXPECT_TRUE(TakeNotices().empty()) << int{slot};
  }
}

}  // namespace
