// The option pop-up as its openers make it: the task prompt at the end of
// an event chapter with its thinking time, the tournament results of
// message 50, the cross-server ranking queries, and the closing by a
// battle's start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/events/cross_server_npc.h"
#include "features/events/wcg_forms.h"
#include "features/social/headquarters/hq_talk_form.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "sampledata/ui_picture_writers.h"
#include "scene/effects/npc_services.h"
#include "tests/support/bytes.h"
#include "tests/support/gbk.h"
#include "tests/support/test_items.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

class EventPop : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    const uint16_t grey = sampledata::Rgb565(40, 40, 40);
    pictures_ = std::make_unique<testsupport::UiPicCache>(
        std::vector<sampledata::UiPicture>{sampledata::SolidPicture("ash002", 254, 240, grey),
                                           sampledata::SolidPicture("ash004", 300, 400, grey),
                                           sampledata::SolidPicture("cls002", 16, 16, grey)},
        4000000);
    fonts_ = std::make_unique<texttest::FixtureFonts>();
    backBefore_ = qel_BackSurface;
    qel_BackSurface = &back_;
  }
  void TearDown() override {
    FreeWcgForms();
    qel_MenuHandler->ProcessQueues();
    GameStageFixture::TearDown();
    qel_BackSurface = backBefore_;
    fonts_.reset();
    pictures_.reset();
  }
  // Event chapter 7 of stage 2 plays its two lines; its end asks with a
  // task prompt of kind 19 (group 7).
  void PlayChapterToItsPrompt(uint32_t talkStart, uint32_t promptAt) {
    qel_NowTime = talkStart;
    Dispatch(169, Bytes().u8(46).u8(2).u8(7).s);
    ASSERT_NE(Morv_NpcTalk1, nullptr);
    qel_NowTime = promptAt;
    Morv_NpcTalk1->FArrow->OnPress();
    Morv_NpcTalk1->FArrow->OnPress();
    ASSERT_NE(dosk_Pop_51, nullptr);
  }
  void Frame() {
    qel_MenuHandler->ProcessQueues();
    back_.Fill(0);
    qel_MenuHandler->PaintAll();
  }
  void Click(int32_t x, int32_t y) {
    qel_NowTime += 600;
    qel_MenuHandler->MouseMove(0, x, y);
    Frame();
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, x, y);
    qel_MenuHandler->MouseUp(qel_input::kButtonLeft, 0, x, y);
    Frame();
  }
  int PixelsOf(int32_t l, int32_t t, int32_t w, int32_t h, uint16_t colour) const {
    int n = 0;
    for (int32_t y = t; y < t + h; ++y)
      for (int32_t x = l; x < l + w; ++x) n += back_.PixelAt(x, y) == colour;
    return n;
  }

  std::unique_ptr<testsupport::UiPicCache> pictures_;
  std::unique_ptr<texttest::FixtureFonts> fonts_;
  plat::Surface back_{800, 600};
  plat::Surface* backBefore_ = nullptr;
};

// Option b of the small pop-up at (300, 200): from x 318 at y 245 + 25 (b - 1).
int32_t PpOptionY(int b) {
  return 245 + 25 * (b - 1) + 5;
}
constexpr int32_t kPpOptionX = 330;

TEST_F(EventPop, ATaskPromptCountsFromTheTalksStartAndEndsTheTaskWhenLeftAlone) {
  const uint32_t start = 1000000;
  PlayChapterToItsPrompt(start, start + 170000);
  Tdosk_Pop_5& pop = *dosk_Pop_51;
  EXPECT_EQ(pop.FKind, 19);
  EXPECT_EQ(pop.FSecondsLeft, 10);
  Frame();
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &pop);
  // Ten seconds left: the countdown in white on red.
  EXPECT_GT(PixelsOf(360, 220, 150, 16, 0xF800), 100);
  EXPECT_EQ(PixelsOf(360, 220, 150, 16, 2016), 0);
  Sent();
  qel_NowTime = start + 179900;
  Frame();
  EXPECT_TRUE(Sent().empty());
  qel_NowTime = start + 180000;
  Frame();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B\x1C\x02\x07", 4)});
  EXPECT_EQ(dosk_Pop_51, nullptr);
}

TEST_F(EventPop, ContinuingATaskAsksForItsBattleAndTheResultsWaitBehindIt) {
  PlayAnOrdinaryRole();
  PlayChapterToItsPrompt(1000000, 1001000);
  Frame();
  EXPECT_GT(PixelsOf(360, 220, 150, 16, 2016), 100) << "time enough: green";
  // The tournament's results do not replace a prompt waiting for its answer.
  Dispatch(50, Bytes().u8(86).u8(2).str8("ab").s);
  EXPECT_EQ(dosk_Pop_51->FKind, 19);
  Sent();
  Click(kPpOptionX, PpOptionY(1));
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], std::string("\x9B\x1C\x01\x07", 4));
  const std::string& battle = sent[1];
  ASSERT_GE(battle.size(), 27u);
  EXPECT_EQ(battle.substr(0, 15),
            Bytes().u8(48).u32(0).u8(1).u8(1).u8(0).u8(14).u8(0).u8(0).u32(1713400).s);
  EXPECT_EQ(battle.substr(19, 4), std::string(4, '\0'));
  EXPECT_EQ(dosk_Pop_51, nullptr);

  // The table's continue battles: kind 23 goes into kind 22's battle.
  uint8_t g = 0;
  int32_t n = 0;
  ASSERT_TRUE(Tdosk_Pop_5::TaskNumbers(23, g, n));
  EXPECT_EQ(g, 7);
  EXPECT_EQ(n, 1713300);
  ASSERT_TRUE(Tdosk_Pop_5::TaskNumbers(3, g, n));
  EXPECT_EQ(n, 430200);
  EXPECT_FALSE(Tdosk_Pop_5::TaskNumbers(16, g, n));
}

TEST_F(EventPop, TheCrossServerRankingQueriesAndAResultsEditionAsked) {
  qel_Commute->FUseReconnectSocket = true;
  qel_Mans->MyRole->NowMap = 15044;
  ClickCrossServerNpc(*qel_MenuHandler, 41247);
  Frame();
  Click(kPpOptionX, PpOptionY(5));
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x31\x5A\x03\x00\x00", 5)});
  EXPECT_EQ(dosk_Pop_51, nullptr);

  Dispatch(50, Bytes().u8(86).u8(3).u16(12).u16(11).str8(std::string(30, 'x')).str8("y").s);
  ASSERT_NE(dosk_Pop_51, nullptr);
  Tdosk_Pop_5& pop = *dosk_Pop_51;
  EXPECT_EQ(pop.Left, 250) << "enlarged";
  Frame();
  // The link at (310, 160) of the pop-up at (250, 80).
  Click(315, 165);
  EXPECT_FALSE(pop.FDrawEnabled);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  qel_TextInputForm->CancelClick();
  EXPECT_TRUE(pop.FDrawEnabled);
  EXPECT_TRUE(Sent().empty()) << "cancelled";
  Click(315, 165);
  qel_TextInputForm->FEditor->SetText("12");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x31\x5A\x03\x0C\x00", 5)});

  StartBattle(3);
  EXPECT_EQ(dosk_Pop_51, nullptr) << "a battle's start closes it";
}

TEST_F(EventPop, TheHeroBoardsAndThePrizesAskTheServerByDivision) {
  // NPC command 52: the past champions of a division.
  npcsvc::RunService0To99({52});
  ASSERT_NE(dosk_Pop_51, nullptr);
  EXPECT_EQ(dosk_Pop_51->FKind, 0);
  Frame();
  Sent();
  Click(kPpOptionX, PpOptionY(2));
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B\x04\x00\x00\x02", 5)});
  EXPECT_EQ(dosk_Pop_51, nullptr);
  qel_MenuHandler->ProcessQueues();
  // NPC command 53: a division's prize.
  npcsvc::RunService0To99({53});
  ASSERT_NE(dosk_Pop_51, nullptr);
  Frame();
  Sent();
  Click(kPpOptionX, PpOptionY(3));
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B\x05\x03", 3)});
  EXPECT_EQ(dosk_Pop_51, nullptr);
}

// An option is lit from its drawn top and takes a click from 3 pixels
// higher; both end 12 pixels a byte from the pop-up's left edge (option 2
// of the past champions, 18 bytes: x 318 up to 516).
TEST_F(EventPop, TheOptionRectanglesOfThePastChampions) {
  npcsvc::RunService0To99({52});
  ASSERT_NE(dosk_Pop_51, nullptr);
  const int32_t top = 200 + 45 + 25;
  const auto lit = [&](int32_t x, int32_t y) {
    qel_MenuHandler->MouseMove(0, x, y);
    Frame();
    return PixelsOf(318, top, 200, 16, 2016) > 0;
  };
  EXPECT_TRUE(lit(330, top));
  EXPECT_TRUE(lit(515, top + 15));
  EXPECT_FALSE(lit(330, top - 2)) << "above the drawn line";
  EXPECT_FALSE(lit(516, top + 5)) << "past 12 pixels a byte from the edge";
  EXPECT_FALSE(lit(317, top + 5));
  struct Case {
    int32_t x, y;
    bool sends;
  };
  const Case clicks[] = {
      {330, top - 4, false}, {516, top + 5, false}, {317, top + 5, false}, {330, top - 3, true}};
  for (const Case& c : clicks) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Sent();
    dosk_Pop_51->MouseDown(ssLeft, c.x, c.y);
    EXPECT_EQ(!Sent().empty(), c.sends);
  }
  EXPECT_EQ(dosk_Pop_51, nullptr);
  EXPECT_EQ(qel_Role1->FRaceDivision, 2);
}

// The headquarters keeper's join dialogue (181/10) for headquarters 2,
// siege map 9607: "1.加入攻方" with the carts the role carries.
class SiegeCarts : public EventPop {
 protected:
  void SetUp() override {
    EventPop::SetUp();
    PlayAnOrdinaryRole();  // the attackers' battle requests go out
    for (uint16_t code : {uint16_t{48038}, uint16_t{48039}}) items_.Add(code).Kind = 20;
    qel_Orgs->FSelectedHq = 2;
  }
  void Carry(uint16_t code) { ASSERT_TRUE(qel_Role1->AddItem(code, 0, 100, 0)); }
  void JoinAttackers() {
    Dispatch(181, std::string(1, '\x0A'));
    ASSERT_NE(Morv_NpcTalk1, nullptr);
    TMorv_NpcTalk& t = *Morv_NpcTalk1;
    t.MouseDown(ssLeft, t.Left + 210, t.Top + TMorv_NpcTalk::kFirstLineY + 5);
    Frame();
  }
  // The scene change to the siege map, then the attacker's battle request
  // whose last word names the cart.
  void ExpectEntry(const std::vector<std::string>& sent, uint16_t cart) {
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 8) << "scene change";
    EXPECT_EQ(sent[0].substr(5, 2), Bytes().u16(9607).s);
    ASSERT_GE(sent[1].size(), 23u);
    EXPECT_EQ(sent[1].substr(0, 15),
              Bytes().u8(48).u32(0).u8(1).u8(2).u8(1).u8(5).u8(0).u8(5).u32(9607).s);
    EXPECT_EQ(sent[1].substr(19, 4), Bytes().u16(0).u16(cart).s);
  }
  testsupport::TestItems items_;
};

TEST_F(SiegeCarts, TheCartsCarriedPickThePopUpAndTheOptionPicksTheCart) {
  struct Case {
    std::vector<uint16_t> carried;
    uint8_t kind, count;
    int option;
    uint16_t cart;
  };
  const Case cases[] = {
      {{48038, 48039}, 11, 3, 3, 2}, {{48038, 48039}, 11, 3, 2, 1},
      {{48038, 48039}, 11, 3, 1, 0}, {{48038}, 12, 2, 2, 1},
      {{48039}, 13, 2, 2, 2},        {{48039}, 13, 2, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int{c.kind} << " option " << c.option);
    qel_Role1->ClearInventory();
    for (uint16_t code : c.carried) Carry(code);
    JoinAttackers();
    ASSERT_NE(dosk_Pop_51, nullptr);
    EXPECT_EQ(dosk_Pop_51->FKind, c.kind);
    EXPECT_EQ(dosk_Pop_51->FCount, c.count);
    EXPECT_EQ(qel_MenuHandler->ModalWindow, dosk_Pop_51);
    EXPECT_TRUE(Sent().empty()) << "nothing goes out before the choice";
    Click(kPpOptionX, PpOptionY(c.option));
    ExpectEntry(Sent(), c.cart);
    ASSERT_NE(dosk_Pop_51, nullptr) << "the pop-up waits for the battle";
    StartBattle(3);
    EXPECT_EQ(dosk_Pop_51, nullptr);
    qel_MenuHandler->ProcessQueues();
  }
}
// With the crossbow cart alone it is the second option, lettered B.
TEST_F(SiegeCarts, TheCrossbowCartAloneIsOptionB) {
  Carry(48039);
  JoinAttackers();
  ASSERT_NE(dosk_Pop_51, nullptr);
  ASSERT_EQ(dosk_Pop_51->FKind, 13);
  qel_MenuHandler->MouseMove(0, 10, 10);
  Frame();
  ASSERT_NE(qel_Chinese, nullptr);
  plat::Surface expected(800, 600);
  qel_Chinese->DrawText(318, 270, 0, 2113, 0, 12 * 12, 16, testsupport::Gbk("B.使用强弩车"),
                        expected, true);
  int drawn = 0, differing = 0;
  for (int32_t y = 270; y < 286; ++y)
    for (int32_t x = 318; x < 318 + 144; ++x) {
      const bool want = expected.PixelAt(x, y) == 2113, got = back_.PixelAt(x, y) == 2113;
      drawn += want;
      differing += want != got;
    }
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(differing, 0);
}


TEST_F(SiegeCarts, WithoutACartTheAttackerGoesInAtOnce) {
  JoinAttackers();
  EXPECT_EQ(dosk_Pop_51, nullptr);
  ExpectEntry(Sent(), 0);
}

TEST_F(SiegeCarts, ACartIsRefusedWhileAStatusRunsButGoingInOnFootIsNot) {
  Carry(48038);
  JoinAttackers();
  ASSERT_NE(dosk_Pop_51, nullptr);
  qel_Role1->FStatus[27] = 5;
  Notices();
  qel_NoteForm->FNotices.clear();
  Click(kPpOptionX, PpOptionY(2));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{testsupport::Gbk("状态中无法使用")});
  ASSERT_NE(dosk_Pop_51, nullptr) << "the choice stays open";
  Click(kPpOptionX, PpOptionY(1));
  ExpectEntry(Sent(), 0);
}

}  // namespace
