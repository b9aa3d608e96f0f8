#include "windows/hud/info_form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/hud/info_form2.h"
#include "windows/hud/info_form_parts.h"
#include "world/man/man.h"
#include "world/role/role.h"

namespace {

std::string StatusGbkText(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// An 8-byte date of the server's messages.
std::string DateBytes(double date) {
  std::string b(sizeof date, '\0');
  std::memcpy(b.data(), &date, sizeof date);
  return b;
}

class InfoFormTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_InfoForm1, nullptr);
    ASSERT_NE(qel_Role1, nullptr);
  }
  Tqel_InfoForm& W() { return *qel_InfoForm1; }
  Tqel_Role& R() { return *qel_Role1; }
  void GiveAdvanced(int n) {
    for (int i = 0; i < 16; ++i) R().FAdvancedSkills[static_cast<size_t>(i)].Skill = i < n ? 1 : 0;
  }
  // Pages visited by the next arrow until it stops, then back to 0.
  std::vector<int32_t> Tour() {
    std::vector<int32_t> pages{W().FPage};
    for (int k = 0; k < 12 && W().FChrome.Next->Visible; ++k) {
      W().NextPage();
      pages.push_back(W().FPage);
    }
    for (int k = 0; k < 12 && W().FChrome.Prev->Visible; ++k) {
      W().PrevPage();
      pages.push_back(W().FPage);
    }
    return pages;
  }
};

TEST_F(InfoFormTest, TheArrowsVisitOnlyThePagesTheRoleHas) {
  struct Case {
    int advanced;
    bool thirdTier;
    std::vector<int32_t> tour;
  } cases[] = {
      {0, false, {0, 1, 2, 3, 4, 5, 8, 9, 8, 5, 4, 3, 2, 1, 0}},
      {5, false, {0, 1, 2, 3, 4, 5, 6, 8, 9, 8, 6, 5, 4, 3, 2, 1, 0}},
      {12, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {12, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    GiveAdvanced(c.advanced);
    R().FThirdTierSkills[3].Level = c.thirdTier ? 5 : 0;
    W().FPage = 0;
    W().Refresh();
    EXPECT_FALSE(W().FChrome.Prev->Visible);
    EXPECT_EQ(Tour(), c.tour) << c.advanced << " advanced skills";
  }
}

TEST_F(InfoFormTest, OnlyTheShownPagesLabelsAreVisible) {
  W().Refresh();
  W().FPage = 3;
  W().ShowPage();
  for (size_t p = 0; p < W().FPages.size(); ++p)
    for (Tqel_FixedLabel* l : W().FPages[p]) EXPECT_EQ(l->Visible, p == 3) << p;
  EXPECT_FALSE(W().FScrollBar->Visible);
  W().FPage = 4;
  W().ShowPage();
  EXPECT_TRUE(W().FScrollBar->Visible);
  EXPECT_TRUE(qel_InfoPointButtons[1]->Visible);
}

TEST_F(InfoFormTest, AdvancedSkillRowsShowGradeNameLevelAndA64BitPercentage) {
  EXPECT_EQ(AdvancedSkillPercent(1, 25), "10 %");
  EXPECT_EQ(AdvancedSkillPercent(1, 250), "100 %");
  EXPECT_EQ(AdvancedSkillPercent(0, 0), "");
  // proficiency x 100 passes 32 bits here.
  EXPECT_EQ(AdvancedSkillPercent(65535, 2147483647), "4 %");
  auto& a = R().FAdvancedSkills;
  a[0] = AdvancedSkillEntry{2, 1, 1, 25};
  a[1] = AdvancedSkillEntry{0, 11, 0, 0};   // named, no level nor percentage
  a[2] = AdvancedSkillEntry{7, 3, 3, 490};  // a grade with no word
  W().Refresh();
  const auto& rows = W().FAdvancedRows1;
  EXPECT_EQ(rows[0].Name->Caption, StatusGbkText("(月)伐木"));
  EXPECT_EQ(rows[0].Level->Caption, "1");
  EXPECT_EQ(rows[0].Value->Caption, "10 %");
  EXPECT_EQ(rows[1].Name->Caption, StatusGbkText("厨师"));
  EXPECT_EQ(rows[1].Level->Caption, "");
  EXPECT_EQ(rows[1].Value->Caption, "");
  EXPECT_EQ(rows[2].Name->Caption, StatusGbkText("织布"));
  EXPECT_EQ(rows[2].Value->Caption, "100 %");
  EXPECT_EQ(rows[3].Name->Caption, "");
}

TEST_F(InfoFormTest, StatusLinesListTheConditionsInTheirOrder) {
  W().Refresh();
  EXPECT_EQ(W().FStatusLines[0]->Caption, StatusGbkText("无"));
  R().FStatus[2] = 1;
  R().FStatus[13] = 40;
  R().FStatus[14] = 3;
  R().FStatus[20] = 1;
  // A pregnancy that started at 45000.5 and is due at 45280 (191/95).
  Dispatch(191, testsupport::Bytes().u8(95).raw(DateBytes(45000.5)).raw(DateBytes(45280)).s);
  // The general antidote's start (185/45, level 0) and an item antidote
  // that started and ended.
  Dispatch(185, testsupport::Bytes().u8(45).u8(0).u8(1).s);
  Dispatch(185, testsupport::Bytes().u8(45).u8(2).u8(1).s);
  Dispatch(185, testsupport::Bytes().u8(45).u8(2).u8(2).s);
  W().Refresh();
  EXPECT_EQ(W().FStatusIds, (std::vector<int32_t>{2, 20, 14, 13, 101, 103, 104}));
  EXPECT_EQ(W().FStatusLines[0]->Caption, StatusGbkText("内伤"));
  EXPECT_EQ(W().FStatusLines[1]->Caption, StatusGbkText("情花毒"));
  EXPECT_EQ(W().FStatusLines[2]->Caption, StatusGbkText("中了物品毒 3 单"));
  EXPECT_EQ(W().FStatusLines[3]->Caption, StatusGbkText("中毒程度 40"));
  EXPECT_EQ(StatusEntryText(104, R(), "", ""), StatusGbkText("(2023/3/15,12:00,开始怀孕)"));
  // After the birth the server names the date a new pregnancy is allowed
  // (191/62); the pregnancy lines give way to it.
  Dispatch(191, testsupport::Bytes().u8(62).raw(DateBytes(46000.75)).s);
  W().Refresh();
  EXPECT_EQ(W().FStatusIds, (std::vector<int32_t>{2, 20, 14, 13, 101, 105}));
  EXPECT_EQ(StatusEntryText(105, R(), "", ""), StatusGbkText("(可怀孕时间:2025/12/9,18:00)"));
  // With third-tier skills the lines are still filled.
  R().FThirdTierSkills[0].Level = 9;
  W().Refresh();
  EXPECT_EQ(W().FStatusLines[0]->Caption, StatusGbkText("内伤"));
  EXPECT_EQ(W().FThirdTierRows[0].Name->Caption, StatusGbkText("伐木"));
  EXPECT_EQ(W().FThirdTierRows[1].Name->Caption, "");
}

// "None" belongs to the last page's status lines: with a third-tier page an
// empty list leaves them blank.
TEST_F(InfoFormTest, AnEmptyStatusListSaysNoneOnlyWithoutThirdTierSkills) {
  W().Refresh();
  EXPECT_EQ(W().FStatusLines[0]->Caption, StatusGbkText("无"));
  R().FThirdTierSkills[3].Level = 2;
  W().Refresh();
  EXPECT_EQ(W().FMaxPage, 10);
  EXPECT_EQ(W().FStatusLines[0]->Caption, "");
}

TEST(InfoFormParts, DatesOutsideTheCalendarGiveNoText) {
  EXPECT_EQ(StatusDateText(0.0), "1899/12/30,00:00");
  EXPECT_EQ(StatusDateText(-1.0), "");
  EXPECT_EQ(StatusDateText(1e300), "");
  EXPECT_EQ(StatusDateText(std::numeric_limits<double>::quiet_NaN()), "");
}

TEST(InfoFormParts, SectValuesTurnRedByTheSectsRules) {
  using K = Tqel_InfoForm::TSectValue;
  struct Case {
    int32_t sect;
    K kind;
    int64_t value;
    bool red;
  } cases[] = {
      {19, K::GoodEvil, -1, true},      {10, K::GoodEvil, -299, false},
      {10, K::GoodEvil, -300, true},    {11, K::GoodEvil, -100, true},
      {10, K::KillingAura, 2000, true}, {19, K::KillingAura, 3000, false},
      {19, K::KillingAura, 3001, true}, {25, K::KillingAura, 2000, false},
      {10, K::PkValue, 3, true},        {10, K::PkValue, 2, false},
      {11, K::PkValue, 100, false},     {23, K::PkValue, 11, true},
      {0, K::GoodEvil, -1000, false},   {19, K::Spouse, 0, false},
      {33, K::GoodEvil, -1000, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Tqel_InfoForm::IsSectTaboo(c.sect, c.kind, c.value), c.red)
        << c.sect << " " << c.value;
}

TEST(InfoFormParts, PortraitsOfMerchantFiguresComeFromGroupFour) {
  struct Case {
    int32_t figure;
    uint8_t face;
    int32_t group, shown;
  } cases[] = {{140, 5, 4, 11}, {11, 5, 4, 2},   {138, 5, 4, 2}, {12, 5, 4, 4},
               {13, 5, 4, 11},  {145, 5, 4, 16}, {3, 130, 1, 3}, {3, 9, 1, 9}};
  for (const Case& c : cases) {
    int32_t group = 0, face = 0;
    InfoPortrait(c.figure, c.face, group, face);
    EXPECT_EQ(group, c.group) << c.figure;
    EXPECT_EQ(face, c.shown) << c.figure;
  }
}

TEST_F(InfoFormTest, SectPageReadsNoneWithoutSectAndColoursTheValues) {
  R().SetFactionId(0);
  R().SetOrgId(0);
  R().FSpouseId = 0;
  R().FGoodEvil = -1;
  W().Refresh();
  EXPECT_EQ(W().FSect.Sect->Caption, StatusGbkText("无"));
  EXPECT_EQ(W().FSect.SectRank->Caption, StatusGbkText("无"));
  EXPECT_EQ(W().FSect.Org->Caption, StatusGbkText("无"));
  EXPECT_EQ(W().FSect.OrgTitle->Caption, StatusGbkText("无"));
  EXPECT_EQ(W().FSect.Spouse->Caption, StatusGbkText("无"));
  EXPECT_EQ(W().FSect.GoodEvil->FontColor, kInfoValueInk);
  R().SetFactionId(19);
  W().Refresh();
  EXPECT_EQ(W().FSect.GoodEvil->FontColor, kInfoWarnInk);
}

// The active Q-pet the own man leads (message 183 sub-code 14 names the
// record that goes with the player) lends the body skill three levels
// when it is the speed pet; a speed pet merely kept in a record does not.
TEST_F(InfoFormTest, TheBodySpeedPetAddsThreeLevelsInYellow) {
  R().FSpecialSkills[7].Level = 12;
  R().FPets[2].Kind = 52008;
  R().FPets[3].Kind = 52001;
  W().Refresh();
  EXPECT_EQ(W().FBasicRows[7].Level->Caption, "12");
  Dispatch(183, std::string("\x0E\x02", 2));
  W().Refresh();
  EXPECT_EQ(W().FBasicRows[7].Level->Caption, "12+3");
  EXPECT_EQ(W().FBasicRows[7].Level->FontColor, kInfoCaptionInk);
  Dispatch(183, std::string("\x0E\x03", 2));
  W().Refresh();
  EXPECT_EQ(W().FBasicRows[7].Level->Caption, "12");
  EXPECT_EQ(W().FBasicRows[7].Level->FontColor, kInfoValueInk);
}

// The status window's pictures: a black background, four bodies and four
// creatures each of its own colour.
std::vector<sampledata::UiPicture> InfoPictures() {
  using sampledata::UiPicture;
  std::vector<UiPicture> out;
  out.push_back(UiPicture{"inf007", 523, 458, std::vector<uint16_t>(523 * 458, 0x0001)});
  const char* bodies[4] = {"inf002", "inf001", "inf008", "inf003"};
  const char* creatures[4] = {"inf005", "inf004", "inf009", "inf006"};
  for (uint16_t k = 0; k < 4; ++k) {
    out.push_back(UiPicture{bodies[k], 100, 110, std::vector<uint16_t>(100 * 110, 0x1000 + k)});
    UiPicture c{creatures[k], 24, 12, std::vector<uint16_t>(24 * 12, 0x2000 + k)};
    for (int y = 0; y < 12; ++y)
      for (int x = 12; x < 24; ++x) c.pixels[static_cast<size_t>(y * 24 + x)] = 0x3000 + k;
    out.push_back(std::move(c));
  }
  return out;
}

TEST_F(InfoFormTest, TheBodyFollowsTheHealthAndTheCreatureWalksOnIt) {
  testsupport::UiPicCache cache(InfoPictures());
  plat::Surface back(800, 600);
  qel_BackSurface = &back;
  Tqel_InfoForm w;
  w.SetVisible(true);
  w.FPath.RandomPick = [](int32_t) { return 0; };
  w.FPath.Start();  // at waypoint 0 (43, 15), towards 1
  const int32_t bodyX = 150 + 86 + 50, bodyY = 30 + 239 + 60;
  const int32_t creatureX = 150 + 80 + 43 + 6, creatureY = 30 + 233 + 15 + 6;
  struct Case {
    int16_t wound, poison;
    uint8_t castrated;
    uint16_t look;
  } cases[] = {{1, 0, 0, 0}, {1, 1, 0, 1}, {0, 0, 1, 2}, {0, 0, 0, 3}};
  for (const Case& c : cases) {
    R().FStatus[3] = c.wound;
    R().FStatus[16] = c.poison;
    R().FCastrated = c.castrated;
    w.Paint();
    EXPECT_EQ(back.PixelAt(bodyX, bodyY), 0x1000 + c.look) << c.look;
    EXPECT_EQ(back.PixelAt(creatureX, creatureY), 0x2000 + c.look) << c.look;
  }
  // The second frame after a quarter second, and the creature moves on.
  qel_NowTime += 1000;
  w.Paint();
  EXPECT_EQ(w.FPath.FFrame, 1);
  EXPECT_EQ(back.PixelAt(creatureX, creatureY + 4), 0x3003);
  qel_BackSurface = nullptr;
}

class InfoForm2Test : public InfoFormTest {
 protected:
  Tqel_InfoForm2& M() { return *qel_InfoForm21; }
};

TEST_F(InfoForm2Test, TheArrowsReachPagesZeroToThreeOnly) {
  GiveAdvanced(12);
  M().FPage = 0;
  M().Refresh();
  std::vector<int32_t> pages{M().FPage};
  for (int k = 0; k < 5; ++k) {
    M().NextPage();
    pages.push_back(M().FPage);
  }
  EXPECT_EQ(pages, (std::vector<int32_t>{0, 1, 2, 3, 3, 3}));
  EXPECT_FALSE(M().FChrome.Next->Visible);
  EXPECT_TRUE(M().FChrome.Prev->Visible);
  for (int k = 0; k < 4; ++k) M().PrevPage();
  EXPECT_EQ(M().FPage, 0);
  EXPECT_FALSE(M().FChrome.Prev->Visible);
}

TEST_F(InfoForm2Test, OrganisationTrainingAndTradeValues) {
  R().SetOrgId(0);
  R().FTrainingPoints = 321;
  R().FBusinessLevel = 4;
  R().FAlchemyExp = 77;
  M().Refresh();
  EXPECT_EQ(M().FValues[11]->Caption, StatusGbkText("无"));
  EXPECT_EQ(M().FValues[12]->Caption, StatusGbkText("无"));
  EXPECT_EQ(M().FValues[13]->Caption, StatusGbkText("无"));
  EXPECT_EQ(M().FTrainingPoints->Caption, "321");
  EXPECT_EQ(M().FTrade[1][0]->Caption, "4");
  EXPECT_EQ(M().FTrade[2][1]->Caption, "77");
  EXPECT_EQ(M().FStatusLine->Caption, "") << "no condition, an empty line";
}

TEST_F(InfoForm2Test, TheStatusLineJoinsEveryEntryAndCutsAtACharacter) {
  R().FStatus[1] = 1;
  R().FStatus[13] = 9;
  M().Refresh();
  EXPECT_EQ(M().FStatusLine->Caption, StatusGbkText("醉 中毒程度 9"));
  // 醉 (2) + blank + 内伤 (4) + blank + 麻痹 (4): a cut at 8 bytes keeps
  // whole characters.
  const std::vector<std::string> entries{StatusGbkText("醉"), StatusGbkText("内伤"),
                                         StatusGbkText("麻痹")};
  EXPECT_EQ(MerchantStatusLine(entries, 8), StatusGbkText("醉 内伤 "));
  EXPECT_EQ(MerchantStatusLine(entries, 9), StatusGbkText("醉 内伤 "));
  EXPECT_EQ(MerchantStatusLine(entries, 10), StatusGbkText("醉 内伤 麻"));
  EXPECT_EQ(MerchantStatusLine(entries, 100), StatusGbkText("醉 内伤 麻痹"));
}

}  // namespace
