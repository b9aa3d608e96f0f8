#include "app/role_form.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/text/common_ini.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese_fonts.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/ui_pic_cache.h"

namespace {

// The form alone: no stage controller (base values 0, no server kind, so 5
// free points) and a window manager for the mouse position.
class RoleFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_MenuHandler = &menu_;
    qel_NowTime = 10000;
    form_ = std::make_unique<Tqel_NewRoleForm>();
  }
  void TearDown() override {
    form_.reset();
    qel_MenuHandler = nullptr;
  }
  void Hover(int32_t x, int32_t y) {
    menu_.MouseX = x;
    menu_.MouseY = y;
  }
  // A press after the previous one's pressed frame has ended.
  void Press(Tqel_Button* b) {
    b->Pressed = 0;
    b->MouseDown(0, 0, 0);
  }

  Tqel_MenuHandler menu_;
  std::unique_ptr<Tqel_NewRoleForm> form_;
};

TEST_F(RoleFormTest, BirthplaceSpotsTakeClicksStrictlyInsideTheirRadius) {
  struct Case {
    int32_t x, y;
    int16_t birthplace;
  } cases[] = {
      {125, 121, 1305},            // spot 1's centre
      {120 + 29, 522, 3304},       // 29 px from spot 2
      {120 + 30, 522, 1305},       // 30 px: outside, the first choice stays
      {120, 522 - 21, 3304},       // 21 px up (21 * 21 + 0 < 900)
      {742 + 30, 87 + 39, 2802},   // sqrt(2421) = 49.2 from spot 3
      {742 + 50, 87, 1305},        // exactly 50
      {747 - 49, 457, 8105},       // 49 px from spot 4
      {747 - 30, 457 + 40, 1305},  // 3-4-5: exactly 50
      {400, 300, 1305},            // the middle of the map, no spot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    form_ = std::make_unique<Tqel_NewRoleForm>();
    Hover(c.x, c.y);
    const bool inSpot = c.birthplace != 1305 || (c.x == 125 && c.y == 121);
    EXPECT_EQ(form_->GetTag(), inSpot ? 4 : 0);
    form_->MouseDown(0, c.x, c.y);
    EXPECT_EQ(form_->FBirthplacePhase, 0);
    EXPECT_EQ(form_->FBirthplace, c.birthplace);
    EXPECT_EQ(form_->GetTag(), 0);  // the map is gone
  }
}

TEST_F(RoleFormTest, AMissedClickLeavesTheMapForGood) {
  form_->MouseDown(0, 400, 300);
  ASSERT_EQ(form_->FBirthplacePhase, 0);
  form_->MouseDown(0, 120, 522);  // spot 2, but the map is no longer shown
  EXPECT_EQ(form_->FBirthplace, 1305);
}

TEST_F(RoleFormTest, FivePlusClicksSpendTheFreePointsAndAMinusGivesOneBack) {
  ASSERT_EQ(form_->FFreePoints, 5);
  // A base value at the top keeps its plus button shut once points move.
  form_->FAttrBase[6] = form_->FAttr[6] = 30;
  for (int i = 0; i < 5; ++i) Press(form_->FPlusButtons[i % 2]);
  EXPECT_EQ(form_->FAttr[0], 3);
  EXPECT_EQ(form_->FAttr[1], 2);
  EXPECT_EQ(form_->FFreePoints, 0);
  EXPECT_EQ(form_->FAttrText[0], "3");
  EXPECT_EQ(form_->FFreePointsText, "0");
  for (Tqel_AddButton* b : form_->FPlusButtons) {
    EXPECT_FALSE(b->Enabled);
    EXPECT_EQ(b->FFrame, 2);
  }
  Press(form_->FPlusButtons[3]);  // disabled: nothing moves
  EXPECT_EQ(form_->FAttr[3], 0);
  EXPECT_EQ(form_->FFreePoints, 0);

  Press(form_->FMinusButtons[1]);
  EXPECT_EQ(form_->FAttr[1], 1);
  EXPECT_EQ(form_->FFreePoints, 1);
  for (int j = 0; j < 6; ++j) EXPECT_TRUE(form_->FPlusButtons[j]->Enabled) << j;
  EXPECT_FALSE(form_->FPlusButtons[6]->Enabled);  // at 30
}

TEST_F(RoleFormTest, AnAttributeStopsAtItsBaseValue) {
  form_->FAttrBase[2] = form_->FAttr[2] = 7;
  EXPECT_FALSE(form_->FMinusButtons[2]->Enabled);  // at the base from the start
  Press(form_->FMinusButtons[2]);
  EXPECT_EQ(form_->FAttr[2], 7);
  Press(form_->FPlusButtons[2]);
  EXPECT_TRUE(form_->FMinusButtons[2]->Enabled);
  EXPECT_EQ(form_->FMinusButtons[2]->FFrame, 0);
  Press(form_->FMinusButtons[2]);
  EXPECT_EQ(form_->FAttr[2], 7);
  EXPECT_FALSE(form_->FMinusButtons[2]->Enabled);
  EXPECT_EQ(form_->FMinusButtons[2]->FFrame, 2);
  EXPECT_EQ(form_->FFreePoints, 5);
}

TEST_F(RoleFormTest, FigureStepsOverFiveAndOneThirtyOneWithTheThumb) {
  std::vector<int> seen{form_->FFigure};
  std::vector<int> thumbs{form_->FFigureThumb->Left};
  while (form_->FFigureRight->Enabled) {
    Press(form_->FFigureRight);
    seen.push_back(form_->FFigure);
    thumbs.push_back(form_->FFigureThumb->Left);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 6, 7, 8}));
  // 499 + 52 (value - 1) / 7
  EXPECT_EQ(thumbs, (std::vector<int>{499, 506, 513, 521, 536, 543, 551}));
  EXPECT_TRUE(form_->FFigureLeft->Enabled);
  seen.assign(1, form_->FFigure);
  while (form_->FFigureLeft->Enabled) {
    Press(form_->FFigureLeft);
    seen.push_back(form_->FFigure);
  }
  EXPECT_EQ(seen, (std::vector<int>{8, 7, 6, 4, 3, 2, 1}));
  EXPECT_EQ(form_->FFigureThumb->Left, 499);

  // Dragged to where 5 would be, the thumb shows 4; released, it snaps to 4.
  Tqel_ScrollButton* thumb = form_->FFigureThumb;
  thumb->MouseDown(0, thumb->Left + 5, 0);
  thumb->MouseDrag(0, 530 + 5, 0);
  EXPECT_EQ(thumb->Left, 530);
  EXPECT_EQ(form_->FFigure, 4);
  EXPECT_TRUE(form_->FFigureLeft->Enabled);
  EXPECT_TRUE(form_->FFigureRight->Enabled);
  thumb->MouseUp(0, 0, 0);
  EXPECT_EQ(thumb->Left, 521);

  Press(form_->FLookSet1Button);
  seen.assign(1, form_->FFigure);
  while (form_->FFigureRight->Enabled) {
    Press(form_->FFigureRight);
    seen.push_back(form_->FFigure);
  }
  EXPECT_EQ(seen, (std::vector<int>{128, 129, 130, 132, 133, 134}));
  seen.assign(1, form_->FFigure);
  while (form_->FFigureLeft->Enabled) {
    Press(form_->FFigureLeft);
    seen.push_back(form_->FFigure);
  }
  EXPECT_EQ(seen, (std::vector<int>{134, 133, 132, 130, 129, 128}));
  thumb->MouseDown(0, thumb->Left, 0);
  thumb->MouseDrag(0, 530, 0);  // 128 + 31 * 6 / 52 = 131
  EXPECT_EQ(form_->FFigure, 130);
  // Dragged to the end, the value is the set's highest.
  thumb->MouseDrag(0, 700, 0);
  EXPECT_EQ(thumb->Left, 551);
  EXPECT_EQ(form_->FFigure, 134);
  EXPECT_FALSE(form_->FFigureRight->Enabled);
}

TEST_F(RoleFormTest, FaceStepsWithinItsSetAndTheThumbFollows) {
  EXPECT_FALSE(form_->FFaceLeft->Enabled);
  Press(form_->FFaceRight);
  Press(form_->FFaceRight);
  Press(form_->FFaceRight);
  EXPECT_EQ(form_->FFace, 4);
  EXPECT_FALSE(form_->FFaceRight->Enabled);
  EXPECT_EQ(form_->FFaceThumb->Left, 390);
  Press(form_->FFaceLeft);
  EXPECT_EQ(form_->FFace, 3);
  EXPECT_EQ(form_->FFaceThumb->Left, 338 + 52 * 2 / 3);
  EXPECT_TRUE(form_->FFaceRight->Enabled);
  // Moved to the low end, the face is 1 and only the right arrow works.
  form_->FFaceThumb->Left = 338;
  form_->FaceThumbMoved();
  EXPECT_EQ(form_->FFace, 1);
  EXPECT_FALSE(form_->FFaceLeft->Enabled);
  EXPECT_TRUE(form_->FFaceRight->Enabled);
}

TEST_F(RoleFormTest, LookSetsSwapAndRestoreTheirOwnChoices) {
  Press(form_->FFaceRight);
  Press(form_->FFaceRight);                                // face 3
  for (int i = 0; i < 4; ++i) Press(form_->FFigureRight);  // figure 6
  ASSERT_EQ(form_->FFace, 3);
  ASSERT_EQ(form_->FFigure, 6);

  Press(form_->FLookSet1Button);
  EXPECT_EQ(form_->FFace, 128);
  EXPECT_EQ(form_->FFigure, 128);
  EXPECT_FALSE(form_->FFaceLeft->Enabled);
  EXPECT_FALSE(form_->FFigureLeft->Enabled);
  EXPECT_EQ(form_->FFaceThumb->Left, 338);
  EXPECT_EQ(form_->FFigureThumb->Left, 499);
  Press(form_->FFaceRight);       // 129
  Press(form_->FFigureRight);     // 129
  Press(form_->FLookSet1Button);  // already in set 1: nothing
  EXPECT_EQ(form_->FFace, 129);

  Press(form_->FLookSet0Button);
  EXPECT_EQ(form_->FFace, 3);
  EXPECT_EQ(form_->FFigure, 6);
  EXPECT_TRUE(form_->FFaceLeft->Enabled);
  EXPECT_TRUE(form_->FFaceRight->Enabled);
  EXPECT_EQ(form_->FFaceThumb->Left, 338 + 52 * 2 / 3);
  EXPECT_EQ(form_->FFigureThumb->Left, 499 + 52 * 5 / 7);
  Press(form_->FLookSet0Button);
  EXPECT_EQ(form_->FFace, 3);

  Press(form_->FLookSet1Button);
  EXPECT_EQ(form_->FFace, 129);
  EXPECT_EQ(form_->FFigure, 129);
  EXPECT_EQ(form_->FFaceThumb->Left, 338 + 52 * 1 / 4);
}

TEST_F(RoleFormTest, NameCharacterRules) {
  auto gbk = [](const char* s) { return std::string(s); };
  struct Case {
    std::string name;
    bool ok;
  } cases[] = {
      {gbk("Abcd"), true},
      {gbk("a-b_c.9"), true},
      {gbk("\xD5\xC5\xC8\xFD"), true},  // two ordinary GBK characters
      {gbk("ab!c"), false},
      {gbk("a&b"), false},
      {gbk("a b"), false},
      {gbk("x{y"), false},
      {gbk("\xA1\xA1x"), false},  // full-width punctuation
      {gbk("\xC6\xBF"), false},   // in the list of refused name characters
      {gbk("\xC6\xBE"), true},
      {gbk("\x81\x40"), false},  // lead not Big5-shaped
      {gbk("\xB0\x30"), false},  // trail not Big5-shaped
      {gbk("\xC7\xA1"), false},
      {gbk("\xC7\x7E"), true},
      {gbk("\xC8\x2B"), false},  // trail below 0x40 fails the shape first
      {gbk("\xC8\xA1"), false},
      {gbk("\xC8\xD4"), true},
      {gbk("\xFA\x40"), false},
      {gbk("ab\xB0"), false},  // a lead byte without its trail
      {std::string("a\0b", 3), false},
  };
  // The traditional script refuses its symbol extensions (C7 89.., C8 2B..D3).
  qel_ChineseType = 1;
  for (const Case& c : cases) EXPECT_EQ(Tqel_NewRoleForm::CheckNameChars(c.name), c.ok) << c.name;
  qel_ChineseType = 0;
  // In the simplified script the same bytes are common characters.
  const Case simplified[] = {
      {plat::Utf8ToGbk("柳青"), true},  {plat::Utf8ToGbk("任人"), true},
      {plat::Utf8ToGbk("林间客"), true}, {gbk("\xC7\xA1"), true},
      {gbk("\xC6\xBF"), false},       {gbk("\xA1\xA1x"), false},
  };
  for (const Case& c : simplified)
    EXPECT_EQ(Tqel_NewRoleForm::CheckNameChars(c.name), c.ok) << c.name;
}

TEST_F(RoleFormTest, AnimationLoopsFollowTheFigureAndTheSteppedClock) {
  std::vector<uint8_t> picks{5, 6};
  form_->RandomAction = [&] {
    const uint8_t a = picks.front();
    picks.erase(picks.begin());
    return a;
  };
  form_->FBirthplacePhase = 0;
  form_->FAnimTime = qel_NowTime;
  auto step = [&](uint32_t ms) {
    qel_NowTime += ms;
    form_->Paint();
  };
  step(100);  // not more than 100 ms: no step
  EXPECT_EQ(form_->FAnimCount, 0);
  // Figure 1 idles for 12 steps, then a random move of 15, then 3 for 12.
  struct Expect {
    int steps;
    uint8_t action;
  } script[] = {{11, 2}, {1, 5}, {14, 5}, {1, 3}, {11, 3}, {1, 2}, {12, 6}};
  for (const Expect& e : script) {
    for (int i = 0; i < e.steps; ++i) step(101);
    EXPECT_EQ(form_->FAnimAction, e.action);
  }
  EXPECT_EQ(form_->FAnimCount, 0);

  // Other figures loop on 7; a count already past the end still turns.
  form_->FFigure = 3;
  form_->FAnimAction = 2;
  form_->FAnimCount = 9;
  step(101);
  EXPECT_EQ(form_->FAnimAction, 4);
  for (int i = 0; i < 7; ++i) step(101);
  EXPECT_EQ(form_->FAnimAction, 3);
  for (int i = 0; i < 7; ++i) step(101);
  EXPECT_EQ(form_->FAnimAction, 2);
}

TEST_F(RoleFormTest, PopupsChooseByRowAndCell) {
  Tqel_MonthPop month;
  Tqel_DatePop day;
  month.FDayPop = &day;
  EXPECT_EQ(month.ClickTag, 1);
  EXPECT_EQ(day.ClickTag, 1);
  struct Case {
    int32_t x, y, month;
  } months[] = {{194 + 12, 187 + 4, 1},        {194 + 28, 187 + 19, 1},  {194 + 11, 187 + 4, 0},
                {194 + 29, 187 + 4, 0},        {194 + 12, 187 + 20, 0},  {194 + 12, 187 + 22, 2},
                {194 + 12, 187 + 4 + 198, 12}, {194 + 12, 187 + 217, 12}, {194 + 12, 187 + 218, 0}};
  for (const Case& c : months) EXPECT_EQ(month.MonthAt(c.x, c.y), c.month) << c.x << "," << c.y;
  struct DayCase {
    int32_t x, y, day;
  } days[] = {{313 + 15, 187 + 17, 1}, {313 + 31, 187 + 30, 1},   {313 + 32, 187 + 17, 0},
              {313 + 35, 187 + 17, 2}, {313 + 15, 187 + 37, 6},   {313 + 95, 187 + 117, 30},
              {313 + 15, 187 + 137, 0}, {313 + 14, 187 + 17, 0}, {313 + 15, 187 + 151, 0}};
  for (const DayCase& c : days) EXPECT_EQ(day.DayAt(c.x, c.y), c.day) << c.x << "," << c.y;

  month.MouseDown(0, 194 + 12, 187 + 4 + 18 * 10);
  day.MouseDown(0, 313 + 15 + 40, 187 + 17 + 80);
  EXPECT_EQ(month.ClickTag, 11);
  EXPECT_EQ(day.ClickTag, 23);
  month.MouseDown(0, 194 + 12, 187 + 1);  // above the first row: no change
  EXPECT_EQ(month.ClickTag, 11);
}

TEST_F(RoleFormTest, TheDayPopupOffersThirtyDaysAndFebruaryTwentyNine) {
  Tqel_MonthPop month;
  Tqel_DatePop day;
  month.FDayPop = &day;
  EXPECT_EQ(day.DayAt(313 + 15, 187 + 17 + 120), 0) << "no 31st cell";
  day.MouseDown(0, 313 + 95, 187 + 117);  // the 30th
  EXPECT_EQ(day.ClickTag, 30);
  month.MouseDown(0, 194 + 12, 187 + 4 + 18);  // February
  EXPECT_EQ(day.FDays, 29);
  EXPECT_EQ(day.ClickTag, 29);
  EXPECT_EQ(day.DayAt(313 + 95, 187 + 117), 0);
  month.MouseDown(0, 194 + 12, 187 + 4 + 18 * 11);  // December keeps the 29th
  EXPECT_EQ(day.FDays, 30);
  EXPECT_EQ(day.ClickTag, 29);
  EXPECT_EQ(day.DayAt(313 + 15, 187 + 17 + 120), 0) << "not in the longest month either";
}

// --- drawing

constexpr uint16_t kMap = 0x1111, kSpot2 = 0x2222, kBack = 0x3333, kBackS = 0x3334;
constexpr uint16_t kPlus[3] = {0x4001, 0x4002, 0x4003};
constexpr uint16_t kMinus[3] = {0x5001, 0x5002, 0x5003};
constexpr uint16_t kBoy = 0x6666, kGirl = 0x7777;

sampledata::UiPicture ThreeFrames(const char* name, const uint16_t (&c)[3]) {
  sampledata::UiPicture p = sampledata::SolidPicture(name, 45, 15, c[0]);
  for (int y = 0; y < 15; ++y)
    for (int x = 15; x < 45; ++x) p.pixels[static_cast<size_t>(y) * 45 + x] = c[x / 15];
  return p;
}

class RoleFormPaintTest : public ::testing::Test {
 protected:
  RoleFormPaintTest()
      : cache_({sampledata::SolidPicture("map006", 200, 150, kMap),
                sampledata::SolidPicture("map006s", 200, 150, kMap),
                sampledata::SolidPicture("map009", 68, 40, kSpot2),
                sampledata::SolidPicture("frm016", 300, 250, kBack),
                sampledata::SolidPicture("frm016s", 300, 250, kBackS), ThreeFrames("new005", kPlus),
                ThreeFrames("new006", kMinus), sampledata::SolidPicture("hbd001", 10, 10, kBoy),
                sampledata::SolidPicture("hbd002", 10, 10, kBoy + 1),
                sampledata::SolidPicture("hgd001", 10, 10, kGirl)},
               400000) {
    qel_BackSurface = &surface_;
    qel_MenuHandler = &menu_;
    qel_NowTime = 10000;
    form_ = std::make_unique<Tqel_NewRoleForm>();
    form_->SetVisible(true);
  }
  ~RoleFormPaintTest() override {
    form_.reset();
    qel_BackSurface = nullptr;
    qel_MenuHandler = nullptr;
  }
  void Frame(int32_t mx, int32_t my) {
    surface_.Fill(0);
    menu_.MouseX = mx;
    menu_.MouseY = my;
    menu_.Hovered = nullptr;
    form_->PaintAndHitTest(menu_);
  }
  uint16_t At(int32_t x, int32_t y) const { return surface_.PixelAt(x, y); }

  texttest::FixtureFonts fonts_;
  testsupport::UiPicCache cache_;
  plat::Surface surface_{800, 600};
  Tqel_MenuHandler menu_;
  std::unique_ptr<Tqel_NewRoleForm> form_;
};

TEST_F(RoleFormPaintTest, BirthplaceMapLightsTheSpotUnderTheMouseAndTakesEveryPoint) {
  Frame(400, 300);
  EXPECT_EQ(At(0, 0), kMap);
  EXPECT_EQ(At(199, 149), kMap);
  EXPECT_EQ(At(90, 505), 0);  // no highlight away from the spots
  EXPECT_EQ(menu_.Hovered, form_.get());
  // The controls wait for the attribute phase.
  EXPECT_EQ(At(46 + 234 + 7, 10 + 191 + 7), 0);
  EXPECT_EQ(At(46 + 250, 10 + 250), 0);  // nor is the form's background drawn

  Frame(120, 522);
  EXPECT_EQ(At(86, 502), kSpot2);
  EXPECT_EQ(At(86 + 67, 502 + 39), kSpot2);
  EXPECT_EQ(At(85, 502), 0);
  EXPECT_EQ(menu_.Hovered, form_.get());
  Frame(799, 599);  // the far corner still belongs to the form
  EXPECT_EQ(menu_.Hovered, form_.get());
}

TEST_F(RoleFormPaintTest, AttributePhaseDrawsBackgroundButtonsPortraitAndTexts) {
  form_->MouseDown(0, 400, 300);
  Frame(0, 0);
  const uint16_t back = IsSimplifiedChinese(false) ? kBackS : kBack;
  EXPECT_EQ(At(46, 10), back);
  EXPECT_EQ(At(45, 10), 0);
  EXPECT_EQ(menu_.Hovered, nullptr);  // outside the form now
  // Plus buttons normal, minus buttons disabled.
  EXPECT_EQ(At(46 + 234, 10 + 191 + 34 * 6), kPlus[0]);
  EXPECT_EQ(At(46 + 265 + 14, 10 + 191 + 14), kMinus[2]);
  // The portrait of face 1, set 0.
  EXPECT_EQ(At(46 + 315, 10 + 198), kBoy);
  // Free points 5 and the month " 1" and day " 1" in the small font.
  EXPECT_EQ(texttest::SmallHalfAt(surface_, 46 + 196, 10 + 428, 0x0841), '5');
  EXPECT_EQ(texttest::SmallHalfAt(surface_, 46 + 159 + 8, 10 + 158, 0x0841), '1');
  EXPECT_EQ(texttest::SmallHalfAt(surface_, 46 + 278 + 8, 10 + 158, 0x0841), '1');
  EXPECT_EQ(texttest::SmallHalfAt(surface_, 46 + 188, 10 + 190 + 34 * 3, 0x0841), '0');

  // A press shows frame 1 for one paint; the next paint is back to frame 0.
  form_->FPlusButtons[3]->MouseDown(0, 0, 0);
  Frame(0, 0);
  EXPECT_EQ(At(46 + 234, 10 + 191 + 34 * 3), kPlus[1]);
  EXPECT_EQ(At(46 + 265, 10 + 191 + 34 * 3), kMinus[0]);  // now enabled
  EXPECT_EQ(texttest::SmallHalfAt(surface_, 46 + 188, 10 + 190 + 34 * 3, 0x0841), '1');
  EXPECT_EQ(texttest::SmallHalfAt(surface_, 46 + 196, 10 + 428, 0x0841), '4');
  Frame(0, 0);
  EXPECT_EQ(At(46 + 234, 10 + 191 + 34 * 3), kPlus[0]);

  // The hovered plus button is the one under the mouse, by its frame's pixels.
  Frame(46 + 234 + 3, 10 + 191 + 3);
  EXPECT_EQ(menu_.Hovered, form_->FPlusButtons[0]);

  form_->FFace = 2;
  Frame(0, 0);
  EXPECT_EQ(At(46 + 315, 10 + 198), kBoy + 1);
  form_->UseLookSet1();
  Frame(0, 0);
  EXPECT_EQ(At(46 + 315, 10 + 198), kGirl);  // face 128: set 1, index 1
}

}  // namespace
