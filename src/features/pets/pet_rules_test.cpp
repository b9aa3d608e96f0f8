// The pet windows' tables: which food suits which pet, the value colours,
// the portrait's frame intervals and offsets, and the scrolling rule.
#include "features/pets/pet_rules.h"

#include <gtest/gtest.h>

#include "features/pets/pet_item_image.h"

namespace {

TEST(PetRules, FoodSuitsTheKindsOfItsRow) {
  const struct {
    int32_t food, kind;
    TPetFeeding expected;
  } cases[] = {
      {54006, 52006, TPetFeeding::Food},
      {54006, 52010, TPetFeeding::Food},
      {54006, 52012, TPetFeeding::Food},
      {54006, 52011, TPetFeeding::WrongKind},
      {54001, 52019, TPetFeeding::Food},
      {54013, 52004, TPetFeeding::Food},
      {54002, 52009, TPetFeeding::Food},
      {54002, 52003, TPetFeeding::WrongKind},
      {54008, 52001, TPetFeeding::Food},
      {54015, 52018, TPetFeeding::Food},
      {54017, 52014, TPetFeeding::Food},
      {54017, 52015, TPetFeeding::WrongKind},
      {54009, 52011, TPetFeeding::Medicine},
      {54009, 0, TPetFeeding::Medicine},
      {54010, 52003, TPetFeeding::Tonic},
      {54000, 52001, TPetFeeding::NotFood},
      {54018, 52001, TPetFeeding::NotFood},
      {52001, 52001, TPetFeeding::NotFood},
      // A pet of no kind gets no kind-bound food.
      {54003, 0, TPetFeeding::WrongKind},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.food << " to " << c.kind);
    EXPECT_EQ(PetFeedingFor(c.food, c.kind), c.expected);
  }
}

TEST(PetRules, ValueColoursChangeAtTheBandEdges) {
  const struct {
    uint16_t (*colour)(int32_t);
    int32_t value;
    uint16_t expected;
  } cases[] = {
      {&PetTamenessColour, 0, kPetRed},     {&PetTamenessColour, 40, kPetRed},
      {&PetTamenessColour, 41, kPetYellow}, {&PetTamenessColour, 50, kPetYellow},
      {&PetTamenessColour, 51, kPetWhite},  {&PetSatietyColour, 30, kPetRed},
      {&PetSatietyColour, 31, kPetYellow},  {&PetSatietyColour, 51, kPetWhite},
      {&PetFatigueColour, 120, kPetWhite},  {&PetFatigueColour, 121, kPetWhite},
      {&PetFatigueColour, 122, kPetYellow}, {&PetFatigueColour, 181, kPetYellow},
      {&PetFatigueColour, 182, kPetRed},    {&PetFatigueColour, 200, kPetRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(c.colour(c.value), c.expected);
  }
}

TEST(PetRules, MoodAndHealthRows) {
  EXPECT_STREQ(PetMoodRow(0).Text, "正常");
  EXPECT_EQ(PetMoodRow(3).Colour, kPetRed);
  EXPECT_EQ(PetMoodRow(4).Colour, kPetYellow);
  EXPECT_EQ(PetMoodRow(1).Text, nullptr);
  EXPECT_EQ(PetMoodRow(5).Text, nullptr);
  EXPECT_EQ(PetHealthRow(1).Colour, kPetRed);
  EXPECT_STREQ(PetHealthRow(2).Text, "正常");
}

TEST(PetPortrait, FramesAdvanceByTheIntervalOfThePetsState) {
  const struct {
    uint8_t sickness, mood;
    uint32_t interval;
  } cases[] = {{1, 2, 400}, {0, 2, 100}, {0, 3, 50}, {0, 4, 300}, {0, 0, 150}, {0, 9, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.sickness) << "/" << int(c.mood));
    EXPECT_EQ(PetPortraitInterval(c.sickness, c.mood), c.interval);
    TPetPortrait p;
    p.Reset(1000);
    p.Figure = 20503;
    // Only once more than the interval has passed.
    p.Step(1000 + c.interval, c.sickness, c.mood);
    EXPECT_EQ(p.Frame, 0);
    p.Step(1000 + c.interval + 1, c.sickness, c.mood);
    EXPECT_EQ(p.Frame, 1);
    EXPECT_EQ(p.LastChange, 1000 + c.interval + 1);
  }
  TPetPortrait p;
  p.Reset(0);
  p.Figure = 20500;
  for (uint32_t t = 1; t <= 8; ++t) p.Step(t * 151, 0, 0);
  EXPECT_EQ(p.Frame, 0) << "after frame 7 the figure starts again";
  TPetPortrait none;
  none.Reset(0);
  none.Step(10000, 0, 0);
  EXPECT_EQ(none.Frame, 0) << "no figure, no animation";
}

TEST(PetPortrait, OffsetsPerWindow) {
  const struct {
    int32_t figure;
    TPetPortraitPlace place;
    int32_t dx, dy;
  } cases[] = {
      {20500, TPetPortraitPlace::Status, 0, -13}, {20511, TPetPortraitPlace::BoardedList, 2, 23},
      {20512, TPetPortraitPlace::Trade, 8, -18},  {20512, TPetPortraitPlace::Shop, 8, -21},
      {20518, TPetPortraitPlace::Status, 2, 5},   {20518, TPetPortraitPlace::Shop, 5, 23},
      {20499, TPetPortraitPlace::Status, 0, 0},   {20519, TPetPortraitPlace::Trade, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.figure);
    const TPetPortraitOffset o = PetPortraitOffset(c.figure, c.place);
    EXPECT_EQ(o.Dx, c.dx);
    EXPECT_EQ(o.Dy, c.dy);
  }
  EXPECT_EQ(PetPortraitBase(TPetPortraitPlace::Status).Dx, 145);
  EXPECT_EQ(PetPortraitBase(TPetPortraitPlace::Shop).Dy, 170);
}

TEST(PetGridScroll, TheLastOccupiedRowScrollsUpToTheTop) {
  TPetGridScroll s;
  s.Visible = 3;
  s.SetCount(0, 4);
  s.Down();
  EXPECT_EQ(s.Top, 0) << "nothing scrolls without entries";
  s.SetCount(9, 4);  // rows 0..2 occupied
  EXPECT_EQ(s.Rows, 5);
  for (int i = 0; i < 5; ++i) s.Down();
  EXPECT_EQ(s.Top, 2);
  EXPECT_EQ(s.ThumbAt(250, 308, 0), 308);
  s.Up();
  EXPECT_EQ(s.Top, 1);
  EXPECT_EQ(s.ThumbAt(250, 308, 0), 279);
  s.DragTo(250, 250, 308);
  EXPECT_EQ(s.Top, 0);
  s.DragTo(308, 250, 308);
  EXPECT_EQ(s.Top, 2);
  s.DragTo(200, 250, 308);
  EXPECT_EQ(s.Top, 0) << "a negative row becomes 0";
  // A list that shrinks under the top row brings it back.
  s.SetCount(4, 4);
  EXPECT_EQ(s.Top, 0);
  s.SetCount(1, 4);
  EXPECT_EQ(s.ThumbAt(250, 308, 270), 270) << "a grid that does not scroll keeps its thumb";
}

}  // namespace
