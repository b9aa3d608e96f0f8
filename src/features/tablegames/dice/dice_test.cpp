// The dice tables and the word-flower messages, driven by the server's
// messages, the frame and the mouse as the running client drives them.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "features/tablegames/dice/dice_game.h"
#include "features/tablegames/dice/multi_dice.h"
#include "foundation/tables/item_table.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "sampledata/dice_shark_pictures.h"
#include "sampledata/minigame_pictures.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/group_list.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string U(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class DiceTables : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_Role1, nullptr);
    qel_Role1->FMoney = 1000;
    if (qel_OKCancelForm) qel_OKCancelForm->FAsking = false;
  }
  void TearDown() override {
    for (uint16_t code : codes_) {
      qel_ItemTable[qel_ItemCodeIndex[code]] = ItemRecord{};
      qel_ItemCodeIndex[code] = 0;
    }
    if (!codes_.empty()) qel_ItemCount = savedCount_;
    if (qel_OKCancelForm) qel_OKCancelForm->FAsking = false;
    GameStageFixture::TearDown();
  }
  void Item(uint16_t code, uint8_t kind) {
    if (codes_.empty()) savedCount_ = qel_ItemCount;
    const auto index = static_cast<uint16_t>(qel_ItemCount + 1 + codes_.size());
    ItemRecord& r = qel_ItemTable[index];
    r = ItemRecord{};
    r.Code = code;
    r.Kind = kind;
    qel_ItemCodeIndex[code] = index;
    codes_.push_back(code);
  }
  uint32_t Money() const { return qel_Role1->FMoney; }
  // One frame of the scene after the clock moved on.
  void Frame(uint32_t ms) {
    qel_NowTime += ms;
    qel_SceneCtrl->DrawBackground();
  }
  void Click(int32_t x, int32_t y, int button = 0) {
    qel_MenuHandler->MouseMove(0, x, y);
    qel_MenuHandler->MouseDown(button, 0, x, y);
    qel_MenuHandler->MouseUp(button, 0, x, y);
    qel_NowTime += 300;
  }
  // Opens the table and lets the cup shake until the bets open.
  TLorn_DiceHandle& OpenBetting() {
    Dispatch(154, Bytes().u8(1).s);
    TLorn_DiceHandle* g = DiceGame();
    EXPECT_NE(g, nullptr);
    for (int i = 0; i < 19 && g->FStage == TLorn_DiceHandle::kShaking; ++i) Frame(100);
    EXPECT_EQ(g->FStage, TLorn_DiceHandle::kBetting);
    Sent();
    return *g;
  }
  // A click on a cell and an amount typed into the prompt.
  void Bet(const TLorn_DiceHandle& g, int cell, const std::string& typed) {
    const dice::TDiceCell& c = g.FCells[static_cast<size_t>(cell)];
    Click(c.Left + 2, c.Top + 2);
    ASSERT_TRUE(qel_TextInputForm->FAsking);
    qel_TextInputForm->FEditor->SetText(typed);
    qel_TextInputForm->OkClick();
  }
  std::vector<uint16_t> codes_;
  int32_t savedCount_ = 0;
};

TEST_F(DiceTables, OpeningTwiceKeepsTheTableAndTheSavedSceneKind) {
  const uint8_t before = qel_SceneCtrl->FSceneKind;
  Dispatch(154, Bytes().u8(1).s);
  TLorn_DiceHandle* g = DiceGame();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindDice);
  EXPECT_EQ(qel_SceneCtrl->FDiceKind, 0);
  Dispatch(154, Bytes().u8(1).s);
  EXPECT_EQ(DiceGame(), g);
  EXPECT_EQ(g->FSavedSceneKind, before);
  // A byte no table answers is ignored; an empty body raises.
  Dispatch(154, Bytes().u8(2).s);
  EXPECT_THROW(Dispatch(154, ""), ERangeError);
}

TEST_F(DiceTables, BetsFollowThePurseAndTheCellLimit) {
  const struct {
    uint32_t purse;
    int32_t old;  // already on the cell
    const char* typed;
    int32_t cell;
    uint32_t moneyAfter;
    bool notice;
  } cases[] = {
      {1000, 0, "300", 300, 700, false},
      {1000, 0, "1001", 0, 1000, false},    // more than the purse: nothing, no word
      {20000, 0, "10001", 0, 20000, true},  // above the cell limit
      {20000, 0, "10000", 10000, 10000, false},
      {1000, 0, "0", 0, 1000, false},
      {1050, 500, "600", 500, 550, false},  // 550 in the purse: the old 500 is not counted
      {1050, 500, "540", 540, 510, false},  // within the purse: the old 500 comes back
      {1050, 500, "1051", 500, 550, false},
  };
  for (const auto& c : cases) {
    qel_Role1->FMoney = c.purse;
    TLorn_DiceHandle& g = OpenBetting();
    if (c.old) Bet(g, 5, std::to_string(c.old));
    const size_t notes = Notices().size();
    Bet(g, 5, c.typed);
    EXPECT_EQ(g.FCells[5].Amount, c.cell) << c.typed;
    EXPECT_EQ(g.FTotal, c.cell) << c.typed;
    EXPECT_EQ(Money(), c.moneyAfter) << c.typed;
    EXPECT_EQ(Notices().size() > notes, c.notice) << c.typed;
    if (c.notice) {
      EXPECT_EQ(Notices().back(), U("每次下注不可超过一万元"));
    }
    EXPECT_FALSE(g.FEntering);
    // Right-clicking the cell gives its chips back at once.
    Click(g.FCells[5].Left + 2, g.FCells[5].Top + 2, 1);
    EXPECT_EQ(Money(), c.purse);
    EXPECT_EQ(g.FTotal, 0);
    FreeDiceGame();
  }
}

TEST_F(DiceTables, ATurnSendsTheBetsTakesTheServersMoneyAndLeaves) {
  const uint8_t before = qel_SceneCtrl->FSceneKind;
  TLorn_DiceHandle& g = OpenBetting();
  Bet(g, 3, "100");
  Bet(g, 22, "200");
  EXPECT_EQ(Money(), 700u);
  Click(130, 410);  // the bet button
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(126).u8(3).u16(100).u8(22).u16(200).s});
  // While the roll is out, neither a second send nor leaving is taken.
  Click(130, 410);
  Click(520, 410);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(DiceGame(), &g);
  // The purse went from 1000 to 1500: the turn won 500.
  Dispatch(155, Bytes().u8(2).u8(5).u8(6).u32(1500).s);
  EXPECT_EQ(g.FStage, TLorn_DiceHandle::kRolling);
  EXPECT_EQ(g.FResult, 500);
  EXPECT_EQ(Money(), 1500u);
  // The cup rises 3 pixels a frame past 80, then the result waits 2 s.
  for (int i = 0; i < 27; ++i) Frame(20);
  EXPECT_FALSE(g.FCupDown);
  Frame(1990);
  EXPECT_EQ(g.FStage, TLorn_DiceHandle::kRolling);
  Frame(20);
  EXPECT_EQ(g.FStage, TLorn_DiceHandle::kAfterResult);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, U("要再试一下手气吗"));
  // Yes: the cup shakes again and the repeat button lays the last bets.
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(g.FStage, TLorn_DiceHandle::kShaking);
  for (int i = 0; i < 19 && g.FStage == TLorn_DiceHandle::kShaking; ++i) Frame(100);
  qel_Role1->FMoney = 250;  // less than the 200 + 100 of the last turn
  Click(320, 410);
  EXPECT_EQ(g.FCells[3].Amount, 100);
  EXPECT_EQ(g.FCells[22].Amount, 0);  // 200 more than the 150 left
  EXPECT_EQ(Money(), 150u);
  // Leaving gives the table's chips back and restores the scene.
  Click(520, 410);
  EXPECT_EQ(DiceGame(), nullptr);
  EXPECT_EQ(Money(), 250u);
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, before);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(125).u8(0).s});
}

TEST_F(DiceTables, TheTableDrawsItsBackgroundCupAndChips) {
  // A small red JPEG for the background and the table's pictures.
  std::filesystem::create_directories(dir_.path() / "pic");
  const uint16_t red = sampledata::Rgb565(220, 30, 30);
  sampledata::WriteMrg(
      dir_.str() + "pic/GambleBG.mrg",
      {{"DiceBG", sampledata::MiniGameJpeg(sampledata::SolidPicture("DiceBG", 16, 16, red))},
       {"DiceBG1s", sampledata::MiniGameJpeg(sampledata::SolidPicture("DiceBG1s", 16, 16, red))}});
  sampledata::WriteMrg(dir_.str() + "pic/Gamble1.mrg", sampledata::DiceGamble1Entries());
  if (qel_FrameBuffer.FWidth != 800) qel_FrameBuffer.SetSize(800, 600);
  TLorn_DiceHandle& g = OpenBetting();
  Bet(g, 5, "100");
  Frame(20);
  const auto channels = [](uint16_t c) {
    return std::array<int, 3>{(c >> 11) * 255 / 31, ((c >> 5) & 63) * 255 / 63,
                              (c & 31) * 255 / 31};
  };
  const auto near = [&](int32_t x, int32_t y, int r, int gr, int b) {
    const auto c = channels(qel_FrameBuffer.Pixel(x, y));
    return std::abs(c[0] - r) <= 30 && std::abs(c[1] - gr) <= 30 && std::abs(c[2] - b) <= 30;
  };
  EXPECT_TRUE(near(5, 5, 220, 30, 30));      // the JPEG, opaque
  EXPECT_TRUE(near(341, 221, 200, 40, 40));  // the chip on cell 5's middle
  EXPECT_TRUE(near(590, 125, 160, 30, 30));  // the cup's base below the cup
  EXPECT_TRUE(near(540, 55, 130, 75, 35));   // the cup
  // Right-clicked away, the chip leaves the cell.
  Click(g.FCells[5].Left + 2, g.FCells[5].Top + 2, 1);
  Frame(20);
  EXPECT_FALSE(near(341, 221, 200, 40, 40));
}

TEST_F(DiceTables, RollsOutsideTheGameAreDroppedAndOddFacesAreKeptUndrawn) {
  Dispatch(155, Bytes().u8(1).u8(2).u8(3).u32(5).s);
  EXPECT_EQ(Money(), 1000u);
  TLorn_DiceHandle& odd = OpenBetting();
  EXPECT_THROW(Dispatch(155, Bytes().u8(1).u8(2).u8(3).u16(5).s), ERangeError);
  EXPECT_EQ(odd.FStage, TLorn_DiceHandle::kBetting) << "a cut body changes nothing";
  // Faces outside 1..6 are the server's word too: the throw is taken, and
  // the frames go on without a picture for them.
  Dispatch(155, Bytes().u8(0).u8(2).u8(7).u32(5).s);
  EXPECT_EQ(odd.FStage, TLorn_DiceHandle::kRolling);
  EXPECT_EQ(Money(), 5u);
  for (int i = 0; i < 30; ++i) Frame(100);
  FreeDiceGame();
  qel_Role1->FMoney = 1000;
  TLorn_DiceHandle& g = OpenBetting();
  // A loss shows its size; breaking even counts as a win of 0.
  Bet(g, 0, "400");
  Dispatch(155, Bytes().u8(1).u8(1).u8(1).u32(1000).s);
  EXPECT_EQ(g.FResult, 0);
  FreeDiceGame();
  TLorn_DiceHandle& lost = OpenBetting();
  Bet(lost, 0, "400");
  Dispatch(155, Bytes().u8(1).u8(1).u8(1).u32(600).s);
  EXPECT_EQ(lost.FResult, -400);
}

TEST_F(DiceTables, WordFlowerTicketDrawAndNews) {
  Item(40322, 20);
  ASSERT_EQ(Tqel_Role::BagOfItem(40322), 3);
  Dispatch(164, Bytes().u16(40322).u16(7).u8(1).u32(900).u32(1234).s);
  EXPECT_EQ(Money(), 900u);
  EXPECT_EQ(qel_Role1->FLotteryValue, 1234u);
  EXPECT_EQ(qel_Role1->CountItemEntries(40322), 1);
  EXPECT_EQ(Notices().back(), U("您已经成功购得字花"));
  EXPECT_THROW(Dispatch(164, Bytes().u16(40322).u16(7).u8(1).u32(900).s), ERangeError);
  const struct {
    uint32_t after;
    const char* notice;
  } draws[] = {{900, "您未中奖"}, {800, "您未中奖"}, {1300, "本期字花开奖您共赢得500元"}};
  for (const auto& d : draws) {
    ASSERT_TRUE(qel_Role1->AddItem(40322, 7, 1, 0));
    Dispatch(165, Bytes().u32(d.after).s);
    EXPECT_EQ(Notices().back(), U(d.notice));
    EXPECT_EQ(Money(), d.after);
    EXPECT_EQ(qel_Role1->CountItemEntries(40322), 0) << d.after;
  }
  // The news reaches the chat history only with option 25 on.
  qel_GameSet->Option(25) = 0;
  const size_t lines = qel_NoteForm->FLines.size();
  Dispatch(166, U("第三期开出 龙"));
  EXPECT_EQ(qel_NoteForm->FLines.size(), lines);
  qel_GameSet->Option(25) = 1;
  Dispatch(166, U("第三期开出 龙"));
  EXPECT_GT(qel_NoteForm->FLines.size(), lines);
  EXPECT_EQ(LastLineKind(), 8);
}

class TeamDice : public DiceTables {
 protected:
  static constexpr int32_t kMate = 8, kThird = 9;
  void SetUp() override {
    DiceTables::SetUp();
    AddMan(kMate, "mate");
    AddMan(kThird, "third");
  }
  // The own man leads a party of two members, or is its first member.
  void Party(bool ownLeads) {
    const int32_t leader = ownLeads ? kOwnId : kMate;
    qel_Groups->AddGroup(leader, "p");
    for (int32_t id : {kOwnId, kMate, kThird})
      if (id != leader)
        qel_Groups->AddMemberToLeader(leader, *qel_Mans->GetMan(qel_Mans->IndexOfMan(id)));
    ASSERT_NE(qel_Groups->FOwnGroup, nullptr);
  }
  TLorn_MultiDiceHandle& Open() {
    Dispatch(154, Bytes().u8(3).s);
    EXPECT_EQ(qel_SceneCtrl->FDiceKind, 1);
    Sent();
    return *MultiDiceGame();
  }
  void Sub(uint8_t sub, const std::string& rest = "") {
    Dispatch(171, Bytes().u8(sub).raw(rest).s);
  }
};

TEST_F(TeamDice, SubCodesMoveTheTable) {
  Party(false);
  TLorn_MultiDiceHandle& g = Open();
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kWaitStake);
  EXPECT_EQ(g.FSlots[0].RoleId, kMate);
  Sub(4, Bytes().u32(300).s);
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kConfirm);
  EXPECT_EQ(g.FPot, 300);
  // Every confirmation grows the pot; only a seated id is marked ready.
  Sub(1, Bytes().u32(4444).s);
  EXPECT_EQ(g.FPot, 600);
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kConfirm);
  for (const auto& slot : g.FSlots) EXPECT_NE(slot.RoleId, 4444);
  Sub(1, Bytes().u32(kOwnId).s);
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kWaitStart);
  EXPECT_EQ(g.FSlots[static_cast<size_t>(g.SlotOf(kOwnId))].Confirmed, 1);
  EXPECT_EQ(g.FPot, 900);
  Sub(10, Bytes().u8(0).u32(900).s);
  EXPECT_EQ(Notices().back(), U("已有人确认赌注不可变更赌注"));
  EXPECT_EQ(g.FStake, 300);
  Sub(8);
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kWaitThrows);
  Sub(3, Bytes().u32(kThird).u8(4).u8(9).s);  // a face of 9 counts as sent
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kOtherShown);
  EXPECT_EQ(g.FSlots[static_cast<size_t>(g.SlotOf(kThird))].Points, 13);
  Frame(20);
  Sub(3, Bytes().u32(kThird).u8(4).u8(5).s);
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kOtherShown);
  EXPECT_EQ(g.FSlots[static_cast<size_t>(g.SlotOf(kThird))].Points, 9);
  Sub(5, Bytes().u32(1450).s);
  EXPECT_EQ(Money(), 1450u);
  Sub(9);
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kResult);
  Frame(5000);
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kWaitStake);
  EXPECT_EQ(g.FPot, 0);
  // A member who leaves moves the later ones down; the leader ends it all.
  const int ownSlot = g.SlotOf(kOwnId);
  Sub(2, Bytes().u32(kOwnId).s);
  EXPECT_EQ(g.SlotOf(kThird), ownSlot);
  EXPECT_EQ(g.FSlots[6].RoleId, 0);
  Sub(2, Bytes().u32(4444).s);
  ASSERT_EQ(MultiDiceGame(), &g);
  Sub(2, Bytes().u32(kMate).s);
  EXPECT_EQ(MultiDiceGame(), nullptr);
  EXPECT_EQ(Notices().back(), U("队长结束赌局"));
  EXPECT_NE(qel_SceneCtrl->FSceneKind, kSceneKindDice);
  EXPECT_TRUE(Sent().empty());
  // 171 without a table is ignored.
  Sub(7);
}

// A stake near the int range, confirmed again and again, leaves the pot at
// the range's end in either sign instead of overflowing.
TEST_F(TeamDice, ConfirmationsOfAHugeStakeHoldThePotAtTheRangesEnd) {
  Party(false);
  for (const int32_t stake : {2097152300, -2097152300}) {
    SCOPED_TRACE(stake);
    TLorn_MultiDiceHandle& g = Open();
    Sub(4, Bytes().u32(static_cast<uint32_t>(stake)).s);
    ASSERT_EQ(g.FPot, stake);
    for (int i = 0; i < 3; ++i) Sub(1, Bytes().u32(4444).s);
    EXPECT_EQ(g.FPot, stake > 0 ? INT32_MAX : INT32_MIN);
    Sub(7);
    ASSERT_EQ(MultiDiceGame(), nullptr);
  }
}

TEST_F(TeamDice, TheResultLineNamesTheWinOrTheStakeLost) {
  Party(false);
  const struct {
    bool confirm;
    uint32_t after;
    const char* line;
  } cases[] = {
      {true, 1250, "你赢了250元"},
      {true, 500, "你输了300元"},  // the stake, not the 500 the purse lost
      {true, 1000, ""},
      {false, 700, "此赌局结束"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    qel_Role1->FMoney = 1000;
    TLorn_MultiDiceHandle& g = Open();
    Sub(4, Bytes().u32(300).s);
    if (c.confirm) Sub(1, Bytes().u32(kOwnId).s);
    Sub(5, Bytes().u32(c.after).s);
    Sub(9);
    ASSERT_EQ(g.FStage, TLorn_MultiDiceHandle::kResult);
    EXPECT_EQ(g.ResultText(), c.line);
    Sub(7);
    ASSERT_EQ(MultiDiceGame(), nullptr);
  }
}

TEST_F(TeamDice, TheLeaderSetsTheStakeAndStaysWhileTheGameRuns) {
  Party(true);
  TLorn_MultiDiceHandle& g = Open();
  ASSERT_EQ(g.FStage, TLorn_MultiDiceHandle::kSetStake);
  Click(350, 410);  // throw before a stake
  EXPECT_EQ(Notices().back(), U("请先设定赌注"));
  Click(150, 410);
  ASSERT_TRUE(qel_TextInputForm->FAsking);
  qel_TextInputForm->FEditor->SetText("2000");  // more than the purse
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Notices().back(), U("设定赌注失败"));
  Click(150, 410);
  qel_TextInputForm->FEditor->SetText("500");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(135).u8(1).u32(500).s});
  Sub(4, Bytes().u32(500).s);
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kWaitStart);
  Click(350, 410);
  EXPECT_EQ(Notices().back(), U("需有队员确认赌注"));
  Sub(1, Bytes().u32(kMate).s);
  Click(350, 410);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(135).u8(3).s});
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kOwnShown);
  Click(550, 410);
  EXPECT_EQ(Notices().back(), U("队长于赌局开始后不得离开赌局"));
  ASSERT_EQ(MultiDiceGame(), &g);
  // The own throw repeats its animation until the own points are known,
  // then acknowledges once.
  for (int i = 0; i < 30; ++i) Frame(50);
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kOwnShown);
  EXPECT_TRUE(Sent().empty());
  Sub(3, Bytes().u32(kOwnId).u8(6).u8(6).s);
  for (int i = 0; i < 14; ++i) Frame(50);
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kWaitThrows);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(135).u8(4).s});
}

TEST_F(TeamDice, AMemberThrowsInTimeOrHasItThrownAndLeavesTheParty) {
  Party(false);
  TLorn_MultiDiceHandle& g = Open();
  Sub(4, Bytes().u32(2000).s);
  Click(150, 410);
  EXPECT_EQ(Notices().back(), U("钱不够"));
  Sub(4, Bytes().u32(200).s);
  Click(150, 410);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(135).u8(2).s});
  Sub(1, Bytes().u32(kOwnId).s);
  Sub(6);
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kOwnThrow);
  Frame(0);
  EXPECT_EQ(g.FThrowSeconds, 1);  // "14" left
  Frame(13999);
  EXPECT_EQ(g.FThrowSeconds, 14);
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kOwnThrow);
  Frame(1001);
  EXPECT_EQ(g.FThrowSeconds, 15);  // "0" left, and the throw is made
  EXPECT_EQ(g.FStage, TLorn_MultiDiceHandle::kOwnShown);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(135).u8(3).s});
  Click(550, 410);
  EXPECT_EQ(MultiDiceGame(), nullptr);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(125).u8(0).s, Bytes().u8(41).s}));
}

}  // namespace
