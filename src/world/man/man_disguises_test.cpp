// Message 184's disguises through the stage's dispatch: the figure a man in
// view is then drawn in.
#include "world/man/man_disguises.h"

#include <gtest/gtest.h>

#include "foundation/tables/npc_table.h"
#include "handlers/game_stage_fixture.h"
#include "platform/errors.h"

namespace {

using testsupport::Bytes;

class ManDisguises : public GameStageFixture {};

TEST_F(ManDisguises, CodesBecomeFigures) {
  const std::pair<uint16_t, int32_t> cases[] = {{1, 1},       {5, 6},         {8, 128},
                                                {13, 134},    {14, 14},       {10000, 10000},
                                                {0, 0},       {60000, 0}};  // no such NPC
  for (const auto& [code, figure] : cases) EXPECT_EQ(DisguiseFigure(code), figure) << code;
}

TEST_F(ManDisguises, AManInViewTakesTheFigureAndTheBlinkStart) {
  Tqel_Man* man = AddMan(30, "walker");
  Tqel_Man* other = AddMan(31, "other");
  qel_NowTime += 1234;
  Dispatch(184, Bytes().u8(150).u32(30).u16(10000).u32(40).u16(3).u32(31).u16(5).s);
  EXPECT_TRUE(man->FSpecialFigure);
  EXPECT_EQ(man->FSpecialFigureKind, 10000);
  EXPECT_EQ(other->FSpecialFigureKind, 6);
  // Codes above 10000 are NPCs, drawn in their figure; a blinking figure
  // keeps its start as the last blink.
  const uint16_t keptCount = NpcCount;
  const NpcRecord keptFirst = NpcTable[1];
  NpcCount = 1;
  NpcTable[1].Id = 41200;
  NpcTable[1].FigureCode = 41109;
  Dispatch(184, Bytes().u8(150).u32(30).u16(41200).s);
  NpcTable[1] = keptFirst;
  NpcCount = keptCount;
  EXPECT_EQ(man->FSpecialFigureKind, 41109);
  EXPECT_EQ(man->FSpecialFigureArg, qel_NowTime);
  // Code 0 takes the disguise off, except on the guest map.
  other->NowMap = kGuestMap;
  Dispatch(184, Bytes().u8(150).u32(30).u16(0).u32(31).u16(0).s);
  EXPECT_FALSE(man->FSpecialFigure);
  EXPECT_TRUE(other->FSpecialFigure);
  EXPECT_EQ(other->FSpecialFigureKind, kGuestFigure);
}

TEST_F(ManDisguises, TheOwnFlagEndsTheRecordsAndAShortOneStops) {
  Tqel_Man* man = AddMan(30, "walker");
  // A flag byte follows only the last record; the own id with flag 1 ends
  // the message there.
  Dispatch(184, Bytes().u8(150).u32(30).u16(2).u32(kOwnId).u16(3).u8(1).s);
  EXPECT_EQ(man->FSpecialFigureKind, 2);
  EXPECT_FALSE(qel_Mans->MyRole->FSpecialFigure);
  // A record cut short keeps what came before it and the stage goes on.
  EXPECT_THROW(Dispatch(184, Bytes().u8(150).u32(30).u16(4).u8(9).u8(9).s), ERangeError);
  EXPECT_EQ(man->FSpecialFigureKind, 4);
  Dispatch(184, Bytes().u8(150).u32(30).u16(7).s);
  EXPECT_EQ(man->FSpecialFigureKind, 8);
}

}  // namespace
