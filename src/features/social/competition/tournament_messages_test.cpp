// The tournament replies of message 169 laid out by hand: the query
// windows' lines for each reply kind, the hero boards and their refusals,
// the query menus' requests, the prize choice's order pictures and its
// request, and the team tournament's role pick with its countdown.
#include "features/social/competition/tournament_messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "features/social/competition/npc_role_pick.h"
#include "features/social/competition/tournament_forms.h"
#include "features/social/competition/tournament_prize_form.h"
#include "features/events/wcg_forms.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "windows/hud/small_buttons.h"
#include "platform/codepage.h"
#include "scene/effects/npc_services.h"
#include "scene/scene_ctrl.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string TtGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

std::string TtDate(double days) {
  uint64_t bits = 0;
  std::memcpy(&bits, &days, sizeof bits);
  return Bytes().i64(bits).s;
}

class TournamentMessages : public GameStageFixture {
 protected:
  void Say(uint8_t sub, const std::string& body) {
    try {
      Dispatch(169, std::string(1, static_cast<char>(sub)) + body);
    } catch (const std::exception&) {
    }
  }
  std::string LastNotice() const {
    const auto n = Notices();
    return n.empty() ? std::string() : n.back();
  }
  static std::vector<std::string> Gbks(std::initializer_list<const char*> list) {
    std::vector<std::string> out;
    for (const char* s : list) out.push_back(TtGbk(s));
    return out;
  }
};

TEST_F(TournamentMessages, MartialRepliesFillTheQueryWindow) {
  OpenWugonRaceForm(2);
  ASSERT_NE(qel_WugonRaceForm, nullptr);
  Tqel_WugonRaceForm& w = *qel_WugonRaceForm;
  EXPECT_TRUE(w.Visible);
  const double day = 45000.5;
  Say(5, Bytes().u8(0).u8(1).str8("Foe").s + TtDate(day) + TtDate(0) + TtDate(day) + "abc");
  ASSERT_EQ(w.FLines.size(), 7u);
  EXPECT_EQ(w.FLines[0], TtGbk("个人预定赛程"));
  EXPECT_EQ(w.FLines[1], TtGbk("对手 ") + "Foe");
  EXPECT_EQ(w.FLines[2], TtGbk("预计比赛时间"));
  EXPECT_EQ(w.FLines[3], "  " + RaceDateText(day));
  EXPECT_EQ(w.FLines[4], TtGbk("已无赛程"));
  EXPECT_EQ(w.FLines[6], w.FLines[3]);
  // A negative date is still a date in the martial window.
  Say(5, Bytes().u8(0).u8(2).str8("Ann").s + TtDate(-1) + "Bob");
  EXPECT_EQ(w.FLines[2], TtGbk("对手 ") + "Bob");
  Say(5, Bytes().u8(0).u8(4).str8("Ann").u8(3).u8(1).s);
  EXPECT_EQ(w.FLines, (std::vector<std::string>{TtGbk("比赛成绩"), TtGbk("选手 ") + "Ann",
                                                TtGbk("初赛"), RaceScoreLine(3, 1)}));
  Say(5, Bytes().u8(0).u8(4).str8("Ann").u8(3).u8(1).u8(2).u8(0).s);
  EXPECT_EQ(w.FLines.back(), RaceScoreLine(2, 0));
  EXPECT_EQ(w.FLines[4], TtGbk("决赛"));
  Say(5, Bytes().u8(0).u8(3).str8("A").str8("B").u8(5).s);  // a cut name ends the list
  EXPECT_EQ(w.FLines, (std::vector<std::string>{TtGbk("前八强名单"), "  A", "  B"}));
  Say(5, Bytes().u8(0).u8(0).s);
  EXPECT_EQ(LastNotice(), TtGbk("目前未办比赛或报名结束"));
}

// The query boards take the mouse only where their picture is opaque: a
// board whose top right corner is cut away lets the mouse through there,
// and its close button is found over the board.
TEST_F(TournamentMessages, QueryBoardsTakeTheMouseOnlyOverTheirPicture) {
  sampledata::UiPicture board = sampledata::SolidPicture("ash004", 300, 400, 0x4208);
  for (int32_t y = 0; y < 40; ++y)
    for (int32_t x = 240; x < 300; ++x) sampledata::PutPixel(board, x, y, 0);
  testsupport::UiPicCache pictures({board, sampledata::SolidPicture("cls002", 16, 16, 0x1111)},
                                   300 * 400 + 256);
  plat::Surface back(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &back;
  OpenWugonRaceForm(1);
  OpenFactionRaceForm(12);
  for (Tqel_RaceFormBase* w : {static_cast<Tqel_RaceFormBase*>(qel_WugonRaceForm),
                               static_cast<Tqel_RaceFormBase*>(qel_FactionRaceForm)}) {
    const auto hovered = [&](int32_t x, int32_t y) {
      qel_MenuHandler->MouseX = w->Left + x;
      qel_MenuHandler->MouseY = w->Top + y;
      qel_MenuHandler->Hovered = nullptr;
      w->PaintAndHitTest(*qel_MenuHandler);
      return qel_MenuHandler->Hovered;
    };
    const Tqel_HoverTarget* board = w;
    const Tqel_HoverTarget* close = w->FCloseButton;
    EXPECT_EQ(hovered(100, 200), board);
    EXPECT_EQ(hovered(290, 5), nullptr) << "a cut-away corner";
    EXPECT_EQ(hovered(239, 5), board);
    EXPECT_EQ(hovered(270, 20), close);
  }
  qel_BackSurface = saved;
}

TEST_F(TournamentMessages, MartialMenuSendsItsQueries) {
  OpenWugonRaceForm(3);
  Tqel_WugonRaceForm& w = *qel_WugonRaceForm;
  const auto click = [&](int32_t item) {
    const int32_t x = w.Left + 62, y = w.Top + 80 + 20 * item + 4;
    ASSERT_EQ(w.ItemAt(x, y), item);
    w.MouseDown(ssLeft, x, y);
  };
  click(0);
  click(3);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(155).u8(3).u8(3).u8(1).s,
                                              Bytes().u8(155).u8(3).u8(3).u8(3).s}));
  click(2);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  qel_TextInputForm->FEditor->SetText("Ann");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(155).u8(3).u8(3).u8(4).raw("Ann").s});
  click(1);
  qel_TextInputForm->FEditor->SetText("");
  qel_TextInputForm->OkClick();
  EXPECT_TRUE(Sent().empty());
  w.MouseDown(ssLeft, w.Left + 5, w.Top + 5);
  EXPECT_TRUE(Sent().empty());
}

// The sect boards are titled with the sect's own name: sect 10 is the
// first of the 32 named sects, 41 the last.
TEST_F(TournamentMessages, SectBoardsCarryTheirSectsName) {
  Bytes ten;
  for (int i = 0; i < 10; ++i) ten.str8("h" + std::to_string(i));
  const struct {
    uint16_t sect;
    const char* name;
  } cases[] = {{10, "少林派"}, {11, "武当派"}, {23, "全真教"}, {41, "江湖武学"}};
  for (const auto& c : cases) {
    Say(9, Bytes().u16(c.sect).u16(5).u16(2).s + ten.s);
    ASSERT_NE(qel_FactionHistoryForm, nullptr) << c.sect;
    EXPECT_EQ(qel_FactionHistoryForm->FSect, c.sect);
    EXPECT_EQ(qel_FactionHistoryForm->FSectName, TtGbk(c.name)) << c.sect;
  }
}

TEST_F(TournamentMessages, HeroBoardsListRanksAndAskContestNumbers) {
  Say(6, Bytes().u16(0).u16(1).s);
  EXPECT_EQ(LastNotice(), TtGbk("目前未办比赛或报名结束"));
  Say(6, Bytes().u16(3).u16(4).s);
  EXPECT_EQ(LastNotice(), TtGbk("欲查询届数尚未举办"));
  EXPECT_EQ(qel_WugonHistoryForm, nullptr);
  Bytes ten;
  for (int i = 0; i < 10; ++i) ten.str8("h" + std::to_string(i));
  Say(9, Bytes().u16(23).u16(5).u16(2).s + ten.s);
  ASSERT_NE(qel_FactionHistoryForm, nullptr);
  EXPECT_EQ(qel_FactionHistoryForm->FLines.size(), 2u + 7u);
  EXPECT_EQ(qel_FactionHistoryForm->FLines[0], TtGbk("比赛已举办 ") + "5" + TtGbk(" 届"));
  EXPECT_EQ(qel_FactionHistoryForm->FLines[2], "   1 h0");
  Say(9, Bytes().u16(11).u16(5).u16(2).s + ten.s);
  EXPECT_EQ(qel_FactionHistoryForm->FLines.size(), 2u + 1u);
  Say(9, Bytes().u16(99).u16(5).u16(2).s + ten.s);
  EXPECT_EQ(qel_FactionHistoryForm->FSect, 11) << "a sect without a name is refused";
  Say(6, Bytes().u16(5).u16(2).s + ten.s);
  ASSERT_NE(qel_WugonHistoryForm, nullptr);
  EXPECT_EQ(qel_WugonHistoryForm->FLines.size(), 12u);
  // The contest number: 70000 sends nothing; without a division only the
  // number goes; the sect board sends its sect first.
  Tqel_WugonHistoryForm& board = *qel_WugonHistoryForm;
  for (const char* typed : {"70000", "12"}) {
    board.MenuChosen(0);
    qel_TextInputForm->FEditor->SetText(typed);
    qel_TextInputForm->OkClick();
  }
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(155).u8(4).u16(12).s});
  // The division comes from the past champions' pop-up (NPC command 52),
  // not from the schedule window.
  OpenWugonRaceForm(3);
  npcsvc::RunService0To99({52});
  ASSERT_NE(dosk_Pop_51, nullptr);
  dosk_Pop_51->MouseDown(ssLeft, dosk_Pop_51->Left + 30, dosk_Pop_51->Top + 45 + 25 + 5);
  EXPECT_EQ(qel_Role1->FRaceDivision, 2);
  Sent();
  board.MenuChosen(0);
  qel_TextInputForm->FEditor->SetText("12");
  qel_TextInputForm->OkClick();
  qel_FactionHistoryForm->MenuChosen(0);
  qel_TextInputForm->FEditor->SetText("3");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(155).u8(4).u16(12).u8(2).s,
                                              Bytes().u8(155).u8(8).u16(11).u16(3).s}));
}

TEST_F(TournamentMessages, SectRepliesReachOnlyTheSectShown) {
  OpenFactionRaceForm(99);
  EXPECT_EQ(qel_FactionRaceForm, nullptr);
  OpenFactionRaceForm(12);
  ASSERT_NE(qel_FactionRaceForm, nullptr);
  Tqel_FactionRaceForm& w = *qel_FactionRaceForm;
  Say(8, Bytes().u16(12).u8(3).str8("Ann").u8(3).u8(1).u8(2).u8(0).s);
  EXPECT_EQ(w.FLines.back(), RaceScoreLine(5, 1));
  Say(8, Bytes().u16(12).u8(3).str8("Ann").u8(3).s);
  EXPECT_EQ(w.FLines.size(), 2u) << "neither 2 nor 4 bytes: no score line";
  Say(8, Bytes().u16(12).u8(2).str8("Ann").s + TtDate(-3));
  EXPECT_EQ(w.FLines.back(), TtGbk("比赛正在进行或已无赛程"));
  Say(8, Bytes().u16(13).u8(1).str8("X").s);
  EXPECT_EQ(w.FLines.back(), TtGbk("比赛正在进行或已无赛程")) << "another sect's reply is ignored";
  // The own schedule only for the own sect.
  w.MenuChosen(0);
  EXPECT_EQ(LastNotice(), TtGbk("门派不符合"));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(TournamentMessages, ThePrizeChoiceOrdersThreeItemsBeforeItSends) {
  Say(7, Bytes().u8(2).u8(9).s);
  EXPECT_EQ(LastNotice(), TtGbk("选择奖品之时限已过"));
  EXPECT_EQ(qel_PrizeForm, nullptr);
  Say(7, Bytes().u8(2).u8(0).s);
  ASSERT_NE(qel_PrizeForm, nullptr);
  Tqel_PrizeForm& w = *qel_PrizeForm;
  EXPECT_EQ(w.FOrder[0]->FItem, 12170);
  EXPECT_EQ(w.FOrder[2]->FItem, 12172);
  EXPECT_EQ(w.FGrid[11]->FItem, 18135);
  EXPECT_EQ(w.FGrid[12]->FItem, 0);
  Say(7, Bytes().u8(2).u8(0).u16(18135).u16(65000).u16(18135).u16(11173).s);
  EXPECT_EQ(w.FOrder[0]->FItem, 18135);
  EXPECT_EQ(w.FOrder[1]->FItem, 11173);
  EXPECT_EQ(w.FOrder[2]->FItem, 0);
  EXPECT_EQ(w.FGrid[0]->FItem, 12170);
  EXPECT_EQ(w.FGrid[12]->FItem, 18134);
  EXPECT_EQ(w.FGrid[13]->FItem, 0);
  w.FOkButton->OnPress();
  EXPECT_EQ(LastNotice(), TtGbk("请设定前三顺位奖品"));
  EXPECT_TRUE(Sent().empty());
  // A grid icon dragged onto the empty third picture fills it.
  w.PrizeDropped(w.FGrid[0], w.FOrder[2]);
  EXPECT_EQ(w.FOrder[2]->FItem, 12170);
  EXPECT_TRUE(w.FGrid[0]->DragDisabled);
  w.FOkButton->OnPress();
  EXPECT_EQ(Sent(),
            std::vector<std::string>{Bytes().u8(155).u8(6).u16(18135).u16(11173).u16(12170).s});
  Say(7, Bytes().u8(4).u8(0).s);
  EXPECT_EQ(w.FOrder[0]->FItem, 0) << "a division outside 1..3 leaves the pictures empty";
}

TEST_F(TournamentMessages, ANinthPrizeOrAHalfOneEndsTheChoiceWithTheWindowEmpty) {
  const auto prizes = [](int n) {
    Bytes b;
    b.u8(2).u8(0);
    for (int i = 0; i < n; ++i) b.u16(18135);
    return b.s;
  };
  for (const std::string& bad : {prizes(9), prizes(2) + std::string(1, '\x01')}) {
    Say(7, prizes(1));
    ASSERT_NE(qel_PrizeForm, nullptr);
    ASSERT_EQ(qel_PrizeForm->FOrder[0]->FItem, 18135);
    Say(7, bad);
    EXPECT_EQ(qel_PrizeForm->FOrder[0]->FItem, 0);
    EXPECT_EQ(qel_PrizeForm->FGrid[0]->FItem, 0);
  }
  // Eight are the most a choice offers.
  Say(7, prizes(8));
  EXPECT_EQ(qel_PrizeForm->FOrder[0]->FItem, 18135);
}

TEST_F(TournamentMessages, TeamRepliesFillTheTeamWindow) {
  OpenNpcRaceForm();
  ASSERT_NE(Dosk_NpcRaceForm1, nullptr);
  Tdosk_NpcRaceForm& w = *Dosk_NpcRaceForm1;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  Say(14, Bytes().str8("Tigers").s);
  EXPECT_EQ(w.FLines,
            (std::vector<std::string>{TtGbk("个人预定赛程"), TtGbk("比赛队伍") + "Tigers"}));
  Say(15, Bytes().str8("Lions").s + TtDate(45000) + Bytes().str8("Ann").s);
  EXPECT_EQ(w.FLines.size(), 6u);
  EXPECT_EQ(w.FLines[4], " ");
  EXPECT_EQ(w.FLines[5], TtGbk("队员: ") + "Ann");
  Say(18, Bytes().str8("A").str8("B").s);
  EXPECT_EQ(w.FLines, (std::vector<std::string>{TtGbk("团队的成员"), TtGbk("队员: ") + "A",
                                                TtGbk("队员: ") + "B"}));
  w.MenuChosen(0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(155).u8(13).u8(5).s});
  w.MenuChosen(1);
  qel_TextInputForm->FEditor->SetText("Bob");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(155).u8(13).u8(6).raw("Bob").s});
}

TEST_F(TournamentMessages, TheRolePickCountsDownAndSendsEveryChoice) {
  qel_Role1->FRoleId = kOwnId;
  AddMan(600, "Mate");
  Say(21, Bytes().u32(600).u8(12).u32(kOwnId).u8(0).s);
  ASSERT_NE(Dosk_SelectNpcRole1, nullptr);
  Tdosk_SelectNpcRole* w = Dosk_SelectNpcRole1;
  EXPECT_FALSE(w->FIndividual);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, w);
  Say(21, Bytes().u32(600).u8(1).s);
  EXPECT_EQ(Dosk_SelectNpcRole1, w) << "not opened twice";
  EXPECT_EQ(qel_SceneCtrl->FNpcRolePicks[1].Role, 1);
  Say(22, Bytes().u32(600).u8(12).s);
  EXPECT_EQ(qel_SceneCtrl->FNpcRolePicks[1].Role, 12);
  w->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(w->FTakenByOthers, std::vector<std::string>{"12"});
  // The arrows wrap; free space re-sends the choice (0 before any).
  w->MouseDown(ssLeft, w->Left + 545, w->Top + 85);
  EXPECT_EQ(w->FPage, 4);
  w->MouseDown(ssLeft, w->Left + 545, w->Top + 325);
  EXPECT_EQ(w->FPage, 1);
  w->MouseDown(ssLeft, w->Left + 10, w->Top + 10);
  const int32_t row3 = w->Top + 80 + 25 * 3 + 4;
  w->MouseDown(ssLeft, w->Left + 82, w->Top + 80 + 25 * 3 + 4);
  EXPECT_EQ(w->FChosen, 3);
  w->FPage = 2;
  w->MouseDown(ssLeft, w->Left + 82, row3);  // role 12, taken
  EXPECT_EQ(LastNotice(), TtGbk("此角色已有人使用"));
  const auto pick = [](uint8_t r) { return Bytes().u8(155).u8(15).u8(r).s; };
  EXPECT_EQ(Sent(), (std::vector<std::string>{pick(0), pick(0), pick(0), pick(3), pick(12)}));
  // 45 seconds shows "00" one more second; at 46 the window closes.
  qel_NowTime += 45999;
  EXPECT_EQ(w->Remaining(), 0);
  w->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(Dosk_SelectNpcRole1, w);
  qel_NowTime += 1;
  w->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(Dosk_SelectNpcRole1, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(155).u8(19).s});
  qel_MenuHandler->ProcessQueues();
  // An individual contest refuses the last three roles.
  Say(21, Bytes().u32(kOwnId).u8(0).s);
  ASSERT_NE(Dosk_SelectNpcRole1, nullptr);
  EXPECT_TRUE(Dosk_SelectNpcRole1->FIndividual);
  Dosk_SelectNpcRole1->FPage = 4;
  Dosk_SelectNpcRole1->MouseDown(ssLeft, Dosk_SelectNpcRole1->Left + 82,
                                 Dosk_SelectNpcRole1->Top + 80 + 25 * 8 + 4);
  EXPECT_EQ(Dosk_SelectNpcRole1->FChosen, 35);
  EXPECT_EQ(LastNotice(), TtGbk("个人赛不能使用此角色"));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(TournamentMessages, EventRoleSlotsFollowTheRecordsOfEachMessage) {
  auto& slots = qel_SceneCtrl->FNpcRolePicks;
  // 24 refills the ten slots from slot 1 with no window open, and opens none.
  Say(24, Bytes().u8(9).u32(700).u8(3).u32(0).u8(0).u32(701).u8(4).s);
  EXPECT_EQ(Dosk_SelectNpcRole1, nullptr);
  EXPECT_EQ(slots[1].RoleId, 700);
  EXPECT_EQ(slots[2].RoleId, 0);
  EXPECT_EQ(slots[3].Role, 4);
  // 22 changes only the first slot holding the id, window or not; an id in
  // no slot changes nothing.
  slots[5] = {700, 9};
  Say(22, Bytes().u32(700).u8(20).u32(999).u8(21).s);
  EXPECT_EQ(slots[1].Role, 20);
  EXPECT_EQ(slots[5].Role, 9);
  // An eleventh record ends the message: the ten before it stay written
  // and no window opens.
  Bytes eleven;
  for (int i = 0; i < 11; ++i) eleven.u32(800 + static_cast<uint32_t>(i)).u8(1);
  Say(21, eleven.s);
  EXPECT_EQ(slots[10].RoleId, 809);
  EXPECT_EQ(Dosk_SelectNpcRole1, nullptr);
  // A negative id ends it as well, after the slots before it.
  Say(24, Bytes().u8(0).u32(900).u8(1).u32(0xFFFFFFFBu).u8(1).s);
  EXPECT_EQ(slots[1].RoleId, 900);
  EXPECT_EQ(slots[2].RoleId, 0);
  EXPECT_EQ(slots[10].RoleId, 0) << "24 clears every slot first";
}

TEST_F(TournamentMessages, ATakenRoleIsNamedInAKindTwoNotice) {
  Say(23, Bytes().u8(12).s);
  ASSERT_FALSE(qel_NoteForm->FNotices.empty());
  EXPECT_EQ(qel_NoteForm->FNotices.back().first,
            TtGbk("選擇 ") + DOSK_NpcMartial()[11].HeroName + TtGbk("失败,已有人使用"));
  EXPECT_EQ(qel_NoteForm->FNotices.back().second & 0xFF, 2);
  const size_t before = Notices().size();
  Say(23, Bytes().u8(37).s);
  Say(23, Bytes().u8(0).s);
  EXPECT_EQ(Notices().size(), before) << "role numbers outside 1..36 show nothing";
}

TEST_F(TournamentMessages, TheEditionSummaryFillsTheTeamWindow) {
  Say(20, Bytes().u16(5).u16(6).s);  // no window: nothing to fill
  OpenNpcRaceForm();
  ASSERT_NE(Dosk_NpcRaceForm1, nullptr);
  Tdosk_NpcRaceForm& w = *Dosk_NpcRaceForm1;
  Say(20, Bytes().u16(5).u16(6).str8("Ann").str8("Bob").s);
  EXPECT_EQ(w.FLines, Gbks({"已经办 5几届", "  第6几届", "前八强名单", "队员: Ann", "队员: Bob"}));
  Say(20, Bytes().u16(7).u16(8).s);
  EXPECT_EQ(w.FLines, Gbks({"已经办 7几届", "  第8几届"}));
}

}  // namespace
