// The holy beasts' records from 169/51, 53 and 54, the holy-beast window,
// the feeding window and the leader's feeding-unit amount.
#include "features/social/headquarters/holy_beast.h"

#include <gtest/gtest.h>

#include "features/social/headquarters/holy_feed_forms.h"
#include "features/social/headquarters/hq_zone_menu.h"
#include "features/social/organisation/org_rank_windows.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_button.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/items/item_form_fixture.h"
#include "windows/social_windows_service.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man_manager.h"

namespace {

using testsupport::Bytes;

TEST(HolyBeastTables, SlotsOfTheHeadquartersMaps) {
  struct Case {
    int32_t map, slot;
  } cases[] = {{9600, 0}, {9601, 1}, {9605, 5}, {9606, 1}, {9608, 3},
               {9610, 5}, {9611, 6}, {9613, 8}, {9614, 0}, {2808, 0}};
  for (const Case& c : cases) EXPECT_EQ(HolyBeastSlotOfMap(c.map), c.slot) << c.map;
}

TEST(HolyBeastTables, BarWidthsByLevelAndExperience) {
  struct Case {
    int32_t level, experience, width;
  } cases[] = {{3, 30000, 92}, {3, 75000, 229}, {1, 0, 0},      {1, -5, 0},   {1, 13, 2},
               {1, 1482, 228}, {1, 1495, 229},  {2, 7500, 229}, {4, 3260, 2}, {5, 0, 229},
               {5, 1, 229},    {0, 5000, 0},    {6, 5000, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(HolyBeastBarWidth(c.level, c.experience), c.width) << c.level << " " << c.experience;
}

TEST(HolyBeastTables, FrameTimesAndPlaces) {
  EXPECT_EQ(HolyBeastFrameMs(44020), 200u);
  EXPECT_EQ(HolyBeastFrameMs(44016), 200u);
  EXPECT_EQ(HolyBeastFrameMs(44030), 200u);
  EXPECT_EQ(HolyBeastFrameMs(44001), 100u);
  EXPECT_EQ(HolyBeastFrameMs(44031), 100u);
  struct Case {
    int32_t figure, x, y;
  } cases[] = {{41391, 320, 340}, {41392, 320, 370}, {44005, 320, 370}, {44022, 280, 430},
               {44033, 340, 420}, {44034, 330, 420}, {44047, 340, 400}, {44061, 350, 400},
               {44075, 350, 400}, {44048, 320, 400}};
  for (const Case& c : cases) {
    int32_t x = 0, y = 0;
    ASSERT_TRUE(HolyBeastFigurePlace(c.figure, x, y)) << c.figure;
    EXPECT_EQ(x, c.x) << c.figure;
    EXPECT_EQ(y, c.y) << c.figure;
  }
  int32_t x = 0, y = 0;
  EXPECT_FALSE(HolyBeastFigurePlace(41051, x, y));
}

class HolyBeastTest : public ItemFormFixture {
 protected:
  void TearDown() override {
    if (qel_NewHoly) qel_NewHoly->CloseWindow();
    if (qel_HolyGrowItem) qel_HolyGrowItem->CloseWindow();
    if (qel_HolyFeedAmountForm) qel_HolyFeedAmountForm->CloseWindow();
    if (qel_ZoneCompoundPop) qel_ZoneCompoundPop->CloseWindow();
    qel_MenuHandler->ProcessQueues();
    ItemFormFixture::TearDown();
  }
  void StandOn(uint16_t map) {
    Dispatch(8, Bytes().u16(map).u16(20).u16(20).u8(0).s);
    ASSERT_EQ(OwnMan()->NowMap, map);
  }
  static const HolyBeastSlot& Beast(int slot) { return qel_HolyBeasts[static_cast<size_t>(slot)]; }
  // The zone menu's "raise the beast" choice on a building of the map.
  void OpenBeastWindow() {
    qel_SocialWindowsService->HandleHqBuildingClick(93);
    ASSERT_NE(qel_ZoneCompoundPop, nullptr);
    Tdosk_ZoneCompound_Pop& menu = *qel_ZoneCompoundPop;
    menu.MouseDown(ssLeft, menu.Left + 40, menu.Top + 45 + 75 + 8);
    qel_MenuHandler->ProcessQueues();
    ASSERT_NE(qel_NewHoly, nullptr);
    Sent();
  }
  // The holy-beast window's feed button.
  void PressFeed() {
    ASSERT_NE(qel_NewHoly, nullptr);
    qel_NewHoly->MouseDown(ssLeft, 420, 410);
    qel_MenuHandler->ProcessQueues();
    ASSERT_NE(qel_HolyGrowItem, nullptr);
    qel_HolyGrowItem->PaintAndHitTest(*qel_MenuHandler);
  }
  static std::vector<uint16_t> Listed(TMorv_Grid& g, int tab) {
    std::vector<uint16_t> out;
    for (const TGridItem& r : g.TabLists[static_cast<size_t>(tab - 1)])
      if (r.ItemCode != 0) out.push_back(r.ItemCode);
    return out;
  }
  void Feed(uint16_t item, int32_t param) { Item(item, 34, 0, "feed").EffectCode1 = param; }
  void LeadOwnerOf(int slot) {
    qel_Mans->MyRole->Player()->FOrgId = 33;
    const int org = qel_Orgs->AddOrg(33);
    ASSERT_GE(org, 0);
    qel_Orgs->GetOrg(org)->FMembers[0] = qel_Role1->FRoleId;
    qel_Orgs->GetOrg(org)->FPosts[0] = 1;
    // 157/6: the owners of the eight headquarters.
    Bytes owners;
    owners.u8(6).u8(8);
    for (int i = 1; i <= 8; ++i) owners.u16(i == slot ? 33 : 0);
    Dispatch(157, owners.s);
    ASSERT_EQ(qel_Orgs->FHqOwners[static_cast<size_t>(slot - 1)], 33);
  }
};

TEST_F(HolyBeastTest, StatesSetTheFigureOfEachSlotAndASlotPastEightEndsTheMessage) {
  Dispatch(169, Bytes()
                    .u8(51)
                    .u8(1)
                    .u8(1)
                    .u8(1)  // 44001
                    .u8(3)
                    .u8(2)
                    .u8(3)  // 44000 + 30 + 5 + 3
                    .u8(5)
                    .u8(3)
                    .u8(5)  // 44000 + 60 + 10 + 5
                    .u8(6)
                    .u8(1)
                    .u8(1)  // slot 6, low band
                    .u8(7)
                    .u8(2)
                    .u8(3)  // slot 7, middle band
                    .u8(8)
                    .u8(3)
                    .u8(4)  // slot 8, top band
                    .u8(2)
                    .u8(0)
                    .u8(0)  // never upgraded
                    .u8(4)
                    .u8(2)
                    .u8(4)  // 44000 + 45 + 5 + 4
                    .u8(9)
                    .u8(1)
                    .u8(1)  // no slot 9: the message ends here
                    .u8(4)
                    .u8(1)
                    .u8(1)
                    .s);
  struct Case {
    int slot, branch, level, figure;
  } cases[] = {{1, 1, 1, 44001}, {3, 2, 3, 44038}, {5, 3, 5, 44075}, {6, 1, 1, 41391},
               {7, 2, 3, 41395}, {8, 3, 4, 41399}, {2, 0, 0, 41053}, {4, 2, 4, 44054}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(Beast(c.slot).Branch, c.branch);
    EXPECT_EQ(Beast(c.slot).Level, c.level);
    EXPECT_EQ(Beast(c.slot).Figure, c.figure);
  }
}

TEST_F(HolyBeastTest, TheLaterBeastsFiguresStepByGrowthAndPlainOnesHaveTheirOwn) {
  // Slots 6..8: growth 0..1, 2..3 and 4..5 step three figures apart.
  const struct {
    int slot, stage, growth, figure;
  } cases[] = {{6, 1, 0, 41391}, {6, 1, 2, 41394}, {6, 2, 5, 41397}, {7, 1, 1, 41392},
               {7, 1, 3, 41395}, {8, 1, 4, 41399}, {6, 0, 0, 41391}, {7, 0, 9, 41392},
               {8, 0, 0, 41393}, {1, 0, 0, 41051}, {5, 0, 0, 41052}, {3, 2, 4, 44039}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot << "/" << c.stage << "/" << c.growth);
    Dispatch(169, Bytes().u8(51).u8(c.slot).u8(c.stage).u8(c.growth).s);
    EXPECT_EQ(Beast(c.slot).Figure, c.figure);
  }
  // Growth 6 keeps the figure of slot 7 as it was.
  Dispatch(169, Bytes().u8(51).u8(7).u8(1).u8(3).s);
  Dispatch(169, Bytes().u8(51).u8(7).u8(1).u8(6).s);
  EXPECT_EQ(Beast(7).Level, 6);
  EXPECT_EQ(Beast(7).Figure, 41395);
  // Slots 1..5: a step 5 x (stage - 1) + growth past 255 keeps the figure.
  Dispatch(169, Bytes().u8(51).u8(1).u8(52).u8(0).s);
  EXPECT_EQ(Beast(1).Figure, 44255);
  Dispatch(169, Bytes().u8(51).u8(1).u8(52).u8(1).s);
  EXPECT_EQ(Beast(1).Figure, 44255);
}

TEST_F(HolyBeastTest, AFeedingsTotalGoesToTheCurrentSlotAndTheOpenWindow) {
  StandOn(9608);
  Dispatch(169, Bytes().u8(51).u8(3).u8(1).u8(3).s);
  OpenBeastWindow();
  EXPECT_EQ(qel_NewHoly->FSlot, 3);
  Dispatch(169, Bytes().u8(53).u32(40).u32(30000).s);
  EXPECT_EQ(Beast(3).Experience, 30000);
  EXPECT_EQ(qel_NewHoly->FExperience, 30000);
  EXPECT_TRUE(TakeNotices().empty());
  Dispatch(169, Bytes().u8(54).u32(250).u32(31000).s);
  EXPECT_EQ(qel_NewHoly->FExperience, 31000);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("此次贡献喂养值:") + "250",
                                                     G("圣兽累计喂养值:") + "31000"}));
  // Outside a headquarters the total has no slot, but the contribution is
  // kept.
  StandOn(3300);
  Dispatch(169, Bytes().u8(53).u32(40).u32(99).s);
  EXPECT_EQ(Beast(3).Experience, 31000);
  EXPECT_EQ(qel_HolyFeedPerUnit, 40);
  // A negative contribution or total ends the message.
  StandOn(9608);
  Dispatch(169, Bytes().u8(54).u32(0xFFFFFFFF).u32(5).s);
  Dispatch(169, Bytes().u8(54).u32(7).u32(0xFFFFFFFF).s);
  EXPECT_EQ(Beast(3).Experience, 31000);
  EXPECT_EQ(qel_HolyFeedPerUnit, 7);
  EXPECT_TRUE(TakeNotices().empty());
  // Map 9607 feeds slot 2.
  StandOn(9607);
  Dispatch(169, Bytes().u8(53).u32(1).u32(1234).s);
  EXPECT_EQ(Beast(2).Experience, 1234);
}

TEST_F(HolyBeastTest, TheWindowShowsTheHeadquartersBeastAndAFullBarAtTheTopLevel) {
  StandOn(9608);
  Dispatch(169, Bytes().u8(51).u8(3).u8(2).u8(5).s);
  OpenBeastWindow();
  Tdosk_NewHoly& w = *qel_NewHoly;
  EXPECT_EQ(w.FSlot, 3);
  EXPECT_EQ(w.FFigure, 44040);
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(w.FExperience, kHolyBeastTopExperience);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  // The animation steps every 100 ms and wraps after frame 9.
  std::vector<int32_t> frames;
  for (int i = 0; i < 11; ++i) {
    qel_NowTime += 101;
    w.PaintAndHitTest(*qel_MenuHandler);
    frames.push_back(w.FFrame);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
  qel_NowTime += 100;
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(w.FFrame, 1) << "not more than the interval";
  // The close button closes it.
  w.FCloseButton->MouseDown(ssLeft, 0, 0);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(qel_NewHoly, nullptr);
}

// The bar's fill is 2 x (30000 div 652) = 92 pixels of its picture, laid
// over the frame at (406, 346).
TEST_F(HolyBeastTest, TheBarIsFilledByTheLevelsShareOfTheExperience) {
  testsupport::UiPicCache cache({sampledata::SolidPicture("gstove1", 240, 40, 0x0841),
                                 sampledata::SolidPicture("gstove2", 240, 26, 0x1234)});
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  StandOn(9608);
  Dispatch(169, Bytes().u8(51).u8(3).u8(1).u8(3).s);
  OpenBeastWindow();
  Dispatch(169, Bytes().u8(53).u32(40).u32(30000).s);
  qel_MenuHandler->MouseMove(0, 700, 560);
  qel_NewHoly->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(surface.PixelAt(406, 360), 0x1234);
  EXPECT_EQ(surface.PixelAt(406 + 91, 360), 0x1234);
  EXPECT_EQ(surface.PixelAt(406 + 92, 360), 0x0841);
  EXPECT_EQ(surface.PixelAt(406 + 91, 346 + 26), 0x0841) << "the fill is 26 rows high";
  qel_BackSurface = saved;
}

TEST_F(HolyBeastTest, TheFeedButtonOpensTheFeedingWindowWithTheBranchesFood) {
  Feed(47001, 8001);
  Feed(47002, 8002);
  Feed(47003, 8003);
  Feed(47004, 8004);
  Feed(47005, 7002);
  for (uint16_t item : {47001, 47002, 47003, 47004, 47005}) Give(item);
  StandOn(9607);
  Dispatch(169, Bytes().u8(51).u8(2).u8(2).u8(1).s);
  OpenBeastWindow();
  // A click beside the button does nothing.
  qel_NewHoly->MouseDown(ssLeft, 399, 410);
  EXPECT_NE(qel_NewHoly, nullptr);
  PressFeed();
  EXPECT_EQ(qel_NewHoly, nullptr);
  EXPECT_EQ(Listed(*qel_HolyGrowItem->FBag, 4), (std::vector<uint16_t>{47002, 47004}));
  for (int tab = 1; tab <= 3; ++tab) EXPECT_TRUE(Listed(*qel_HolyGrowItem->FBag, tab).empty());
  // The zone menu stays shut while the beast is being fed.
  qel_SocialWindowsService->HandleHqBuildingClick(93);
  EXPECT_EQ(qel_ZoneCompoundPop, nullptr);
}

TEST_F(HolyBeastTest, TheCountIsAskedWithinWhatIsHeldAndSent) {
  Feed(47004, 8004);
  Give(47004, 9, 100, 0, 3);
  Give(47004, 10);  // another value: not counted
  StandOn(9607);
  Dispatch(169, Bytes().u8(51).u8(2).u8(2).u8(1).s);
  OpenBeastWindow();
  PressFeed();
  Tdosk_HolyGrowItem& w = *qel_HolyGrowItem;
  struct Case {
    const char* typed;
    bool ok;
    std::vector<std::string> notices;
    bool sent;
  } cases[] = {{"4", true, {G("请输入正确数量")}, false},
               {"0", true, {G("请输入正确数量")}, false},
               // Closing the question answers no count: told as a wrong one.
               {"2", false, {G("请输入正确数量")}, false},
               {"3", true, {}, true}};
  // The question comes from a right click on the feed item in the bag tab.
  w.FBag->TabButtons[3]->MouseDown(ssLeft, 0, 0);
  ASSERT_EQ(w.FBag->CurrentTab(), 3);  // the fourth tab, counted from 0
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    w.PaintAndHitTest(*qel_MenuHandler);
    w.FBag->Cell(0, 0)->RightMouseDown(ssRight, 0, 0);
    ASSERT_TRUE(w.FAsking);
    EXPECT_EQ(w.FAskedItem, 47004);
    EXPECT_NE(qel_TextInputForm->FPrompt.Text.find("(1..3)"), std::string::npos);
    EXPECT_EQ(qel_TextInputForm->FEditor->MaxLength, 5);
    qel_TextInputForm->FEditor->SetText(c.typed);
    if (c.ok)
      qel_TextInputForm->OkClick();
    else
      qel_TextInputForm->CancelClick();
    qel_MenuHandler->ProcessQueues();
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(qel_TextInputForm->FEditor->MaxLength, 16);
    if (!c.sent) {
      EXPECT_TRUE(Sent().empty());
      ASSERT_EQ(qel_HolyGrowItem, &w);
      EXPECT_FALSE(w.FAsking);
      continue;
    }
    EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(155).u8(34).u16(47004).u16(3).s});
    EXPECT_EQ(qel_HolyGrowItem, nullptr);
  }
}

TEST_F(HolyBeastTest, TheLeadersAmountCommandOpensTheAmountWindowOfAnUpgradedBeast) {
  LeadOwnerOf(4);
  qel_NowTime += 1000;
  qel_CommandForm->ExecuteNumberedCommand(5028);
  EXPECT_EQ(qel_HolyFeedAmountForm, nullptr) << "the beast of headquarters 4 is not upgraded";
  Dispatch(169, Bytes().u8(51).u8(4).u8(1).u8(2).s);
  qel_NowTime += 1000;
  qel_CommandForm->ExecuteNumberedCommand(5028);
  ASSERT_NE(qel_HolyFeedAmountForm, nullptr);
  TInputEditForm& w = *qel_HolyFeedAmountForm;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  struct Case {
    const char* typed;
    std::vector<std::string> notices;
    const char* left;  // the editor's text afterwards
  } cases[] = {{"", {G("请输入正确数字")}, ""},
               {"12a", {}, ""},
               {"0", {}, "0"},
               {"10001", {G("喂养单位值不可大于 1 万")}, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    w.FEditor->Text = c.typed;
    // The button's pressed frame ends on a later paint.
    qel_NowTime += 1000;
    w.PaintAndHitTest(*qel_MenuHandler);
    w.FOkButton->MouseDown(ssLeft, 0, 0);
    qel_MenuHandler->ProcessQueues();
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(w.FEditor->Text, c.left);
    EXPECT_TRUE(Sent().empty());
    ASSERT_EQ(qel_HolyFeedAmountForm, &w);
  }
  w.FEditor->Text = "10000";
  uint16_t enter = 13;
  w.FEditor->OnEnter(enter, 0);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(155).u8(32).u32(10000).s});
  EXPECT_EQ(qel_HolyFeedAmountForm, nullptr);
}

}  // namespace
