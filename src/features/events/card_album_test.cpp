// The card album: the set list's labels follow the slot flags, a complete
// set's claim, a card put from the grid, the search, the bonuses that turn
// gold, the grid of bag cards and how the album opens (command 8031, the
// album item).
#include "features/events/card_album.h"

#include "foundation/tables/item_table.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/scroll_list_box.h"
#include "handlers/game_stage_fixture.h"
#include "platform/fs.h"
#include "sampledata/reward_files_writer.h"
#include "tests/support/gbk.h"
#include "tests/support/test_items.h"
#include "windows/command/command_form.h"
#include "windows/items/item_use_fixture.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;

class CardAlbum : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    for (uint16_t k = 0; k < 20; ++k) {
      ItemRecord& r = items_.Add(static_cast<uint16_t>(16101 + k));
      r.Kind = 20;  // bag 3
      r.Name.Assign(k == 3 ? std::string("Dragon") : "Card" + std::to_string(k));
    }
    sampledata::CardSetSpec big;
    big.Number = "1";
    big.Name = "Big";
    for (uint16_t s = 0; s < 13; ++s) big.Cards[s] = static_cast<uint16_t>(16101 + s);
    big.Reward1 = 16120;
    big.Count1 = 2;
    sampledata::CardSetSpec pair;
    pair.Number = "2";
    pair.Name = "Pair";
    pair.Cards[0] = 16114;
    pair.Cards[4] = 16115;
    sampledata::CardSetSpec empty;
    empty.Number = "3";
    empty.Name = "None";
    plat::CreateDir(dir_.str() + "dat");
    plat::WriteWholeFile(dir_.str() + "dat/Tarncard1.dat",
                         sampledata::EncodeCardSetFile({big, pair, empty}));
    plat::WriteWholeFile(
        dir_.str() + "dat/Tarncard2.dat",
        sampledata::EncodeCardBonusFile({{1, 2, 6, 3, 0, 0}, {2, 3, 15, 5, 17, 7}}));
  }
  void TearDown() override {
    items_.Clear();
    GameStageFixture::TearDown();
  }
  TCard_System& Open() {
    CommandWindows().OpenCardAlbum();
    EXPECT_NE(Card_System, nullptr);
    return *Card_System;
  }
  void Paint() { qel_MenuHandler->PaintAll(); }
  // The server's flags: one slot filled, one set's reward taken.
  void FillSlot(uint16_t set, uint16_t slot) {
    Dispatch(169, Bytes().u8(151).u8(53).u16(static_cast<uint32_t>((set - 1) * 16 + slot)).s);
  }
  void RewardTaken(uint16_t set) { Dispatch(169, Bytes().u8(151).u8(55).u16(set).s); }
  void Select(int32_t line) { Card_System->FSetList->Selected = line; }

  testsupport::TestItems items_;
};

TEST_F(CardAlbum, SetLabelsFollowTheSlotFlags) {
  TCard_System& w = Open();
  ASSERT_EQ(w.FSets.size(), 3u);
  ASSERT_EQ(w.FSetList->Lines.size(), 3u);
  for (uint16_t s = 1; s <= 12; ++s) FillSlot(1, s);
  Paint();
  EXPECT_EQ(w.FSetList->Lines[0], "Big" + std::string(21, ' ') + "12/13");
  EXPECT_EQ(w.FSetList->Lines[1], "Pair" + std::string(20, ' ') + "0/2");
  EXPECT_EQ(w.FSetList->Lines[2], "None") << "a set without cards is complete";
  FillSlot(1, 13);
  Paint();
  EXPECT_EQ(w.FSetList->Lines[0], "Big");
  EXPECT_EQ(w.CompletedSets(), 2);
}

// The server keeps a set's flags by its number: a file whose numbers do not
// run 1, 2, 3 in file order still counts, marks and claims each set by its
// own flags, so the label and the claim never disagree.
TEST_F(CardAlbum, SetsAreCountedByTheirNumberWhateverTheirFilePlace) {
  sampledata::CardSetSpec seven;
  seven.Number = "7";
  seven.Name = "Seven";
  seven.Cards[0] = 16101;
  seven.Cards[1] = 16102;
  sampledata::CardSetSpec one;
  one.Number = "1";
  one.Name = "One";
  one.Cards[0] = 16103;
  plat::WriteWholeFile(dir_.str() + "dat/Tarncard1.dat",
                       sampledata::EncodeCardSetFile({seven, one}));
  TCard_System& w = Open();
  FillSlot(7, 1);
  FillSlot(7, 2);
  Paint();
  EXPECT_EQ(w.FSetList->Lines[0], "Seven");
  EXPECT_EQ(w.FSetList->Lines[1], "One" + std::string(21, ' ') + "0/1");
  Sent();
  w.ClaimSetReward();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(0x0C).u8(4).u16(7).s});
  Select(1);
  w.ClaimSetReward();
  EXPECT_EQ(Notices().back(), Gbk("套卡尚未搜集完成"));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CardAlbum, TheClaimSendsOnlyForACompleteSetNotYetClaimed) {
  TCard_System& w = Open();
  Sent();
  Select(1);
  FillSlot(2, 1);
  w.ClaimSetReward();
  EXPECT_EQ(Notices().back(), Gbk("套卡尚未搜集完成"));
  EXPECT_TRUE(Sent().empty());
  FillSlot(2, 5);
  w.ClaimSetReward();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(0x0C).u8(4).u16(2).s});
  RewardTaken(2);
  w.ClaimSetReward();
  EXPECT_EQ(Notices().back(), Gbk("奖励已经领过了"));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CardAlbum, ADoubleClickedCardAsksAndPutsIntoItsSlot) {
  ASSERT_TRUE(qel_Role1->AddItem(16102, 0, 100, 0));
  ASSERT_TRUE(qel_Role1->AddItem(16115, 0, 100, 0));
  TCard_System& w = Open();
  Paint();
  ASSERT_EQ(w.FGrid[0]->FItem, 16102);
  ASSERT_EQ(w.FGrid[1]->FItem, 16115);
  Sent();
  // Card 16115 is not one of set 1's.
  w.FGrid[1]->DblClick();
  EXPECT_EQ(Notices().back(), "Card14" + Gbk("不属于") + "Big");
  w.FGrid[0]->DblClick();
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, Gbk("你确定要把[Card1]加入[Big]"));
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(0x0C).u8(5).u16(1).u8(2).s});
  // A filled slot refuses the card.
  FillSlot(1, 2);
  w.FGrid[0]->DblClick();
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(Notices().back(), "Card1" + Gbk("已经存在于") + "Big" + Gbk("中"));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CardAlbum, SearchFindsSetsByCardNameOrRestoresTheList) {
  TCard_System& w = Open();
  w.FSearchField->SetText("dragon");
  w.Search();
  ASSERT_EQ(w.FSetList->Lines.size(), 1u);
  EXPECT_EQ(w.CurrentSet()->Number, 1);
  w.FSearchField->SetText("nothing");
  w.Search();
  EXPECT_EQ(Notices().back(), Gbk("找不到需要nothing的套组"));
  EXPECT_EQ(w.FSetList->Lines.size(), 3u);
  EXPECT_EQ(w.FSetList->Selected, 0);
}

// A line keeps its label while its set's count stands: a search puts
// another set on the line, whose label follows that set's own flags.
TEST_F(CardAlbum, LabelsFollowTheFlagsAfterASearchMovedTheSets) {
  TCard_System& w = Open();
  FillSlot(1, 1);
  Paint();
  EXPECT_EQ(w.FSetList->Lines[0], "Big" + std::string(21, ' ') + "1/13");
  w.FSearchField->SetText("card13");
  w.Search();
  ASSERT_EQ(w.FSetList->Lines.size(), 1u);
  EXPECT_EQ(w.FSetList->Lines[0], "Pair" + std::string(20, ' ') + "0/2");
  FillSlot(2, 1);
  Paint();
  EXPECT_EQ(w.FSetList->Lines[0], "Pair" + std::string(20, ' ') + "1/2");
  FillSlot(2, 5);
  Paint();
  EXPECT_EQ(w.FSetList->Lines[0], "Pair");
}

TEST_F(CardAlbum, BonusesTurnGoldOnceEnoughSetsAreComplete) {
  TCard_System& w = Open();
  ASSERT_EQ(w.FBonusList->Lines.size(), 2u);
  EXPECT_EQ(w.FBonusList->Lines[0], Gbk("完成  2套　臂力+3"));
  EXPECT_EQ(w.FBonusList->Lines[1], Gbk("完成  3套　物理攻击+5_爆击+7"));
  w.ShowCompletedView();
  Paint();
  const std::string gold = "[[[fontcolor=Gold]]]";
  EXPECT_NE(w.FBonusList->Lines[0].rfind(gold, 0), 0u) << "one set complete";
  FillSlot(2, 1);
  FillSlot(2, 5);
  Paint();
  Paint();
  EXPECT_EQ(w.FBonusList->Lines[0], gold + Gbk("完成  2套　臂力+3")) << "gold once";
  EXPECT_NE(w.FBonusList->Lines[1].rfind(gold, 0), 0u);
}

TEST_F(CardAlbum, TheGridShowsBagCardsByRowsOfFiveAndSortsThem) {
  for (int k = 0; k < 23; ++k)
    ASSERT_TRUE(qel_Role1->AddItem(static_cast<uint16_t>(16101 + k % 20), 0, 100, 0));
  TCard_System& w = Open();
  Paint();
  int shown = 0;
  for (TCard_ItemImage* p : w.FGrid) shown += p->Visible ? 1 : 0;
  EXPECT_EQ(shown, 20) << "twenty frames";
  EXPECT_EQ(w.FGridBar->ItemCount, 23 / 5 + 3);
  // One step down shows the bag's cards from the sixth on, in the first row.
  const int32_t firstLeft = w.FDisplay[0]->Left, firstTop = w.FDisplay[0]->Top;
  qel_NowTime += 1000;
  w.FGridBar->DownButton().MouseDown(0, 0, 0);
  Paint();
  EXPECT_EQ(w.FGridBar->Position, 1);
  EXPECT_FALSE(w.FDisplay[4]->Visible);
  ASSERT_TRUE(w.FDisplay[5]->Visible);
  EXPECT_EQ(w.FDisplay[5]->Left, firstLeft);
  EXPECT_EQ(w.FDisplay[5]->Top, firstTop);
  EXPECT_TRUE(w.FDisplay[22]->Visible);
  w.SortGrid();
  EXPECT_EQ(w.FDisplay[0]->FItem, 16120);
  EXPECT_EQ(w.FDisplay[23], w.FGrid[23]) << "empty pictures last";
}

TEST_F(CardAlbum, TheCommandOpensAndTheCloseButtonFreesIt) {
  ASSERT_TRUE(CommandWindows().OpenCardAlbum);
  CommandWindows().OpenCardAlbum();
  ASSERT_NE(Card_System, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Card_System);
  Card_System->FCloseButton->OnPress();
  EXPECT_EQ(Card_System, nullptr);
  qel_MenuHandler->ProcessQueues();
}

}  // namespace

namespace {

// The album item (kind 44, outside the Q-pet's 54001..54106) opens the
// album from its bag cell; a Q-pet item of the same kind does not.
class CardAlbumItem : public ItemUseFixture {};

TEST_F(CardAlbumItem, TheAlbumItemOpensTheAlbum) {
  Item(54001, 44, 0, "qpet");
  Give(54001);
  Form().Visible = true;
  UseFromCell(54001);
  EXPECT_EQ(Card_System, nullptr);
  Item(33107, 44, 0, "album");
  Give(33107);
  Form().Visible = true;
  UseFromCell(33107);
  ASSERT_NE(Card_System, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, Card_System);
  Card_System->Close();
  qel_MenuHandler->ProcessQueues();
}

}  // namespace
