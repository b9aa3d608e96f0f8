// The rankings menu and the top-ten board: the menus by kind with their
// queries byte for byte, the two-column layout, a click outside the
// entries, the board's titles, entries and hints from message 57, a second
// board while one is open, and short bodies.
#include "features/social/competition/ranking_boards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/effects/npc_service_world.h"
#include "tests/support/bytes.h"
#include "tests/support/pixel_count.h"

namespace {

using testsupport::Bytes;

std::string RankG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class RankingBoardsTest : public GameStageFixture {
 protected:
  void TearDown() override {
    FreeRankingBoards();
    GameStageFixture::TearDown();
  }
  // The menu as the rankings NPC's service opens it.
  TMorv_billboard& OpenMenu(int32_t kind) {
    EXPECT_TRUE(NpcServiceWorld().OpenWindow(TServiceWindowAsk{"TMorv_billboard", {kind}, {}}));
    return *Morv_billboard1;
  }
  // A click in the middle of entry i.
  void ClickEntry(TMorv_billboard& w, int32_t i) {
    const plat::TRect r = w.EntryRect(i);
    w.MouseDown(ssLeft, w.Left + r.Left + 2, w.Top + r.Top + 4);
  }
  static std::string Entry(const std::string& name, int64_t value) {
    return Bytes().u8(static_cast<uint8_t>(name.size())).s + name +
           Bytes().i64(static_cast<uint64_t>(value)).s;
  }
};

TEST_F(RankingBoardsTest, EachMenuEntrySendsItsBoardQuery) {
  struct Case {
    int32_t kind;
    size_t entries;
    std::vector<std::pair<int32_t, uint8_t>> clicks;  // entry, query
  } cases[] = {
      {1, 10, {{0, 2}, {6, 8}, {7, 10}, {8, 40}, {9, 41}}},
      {2, 11, {{0, 12}, {10, 22}}},
      {3, 17, {{0, 23}, {8, 31}, {9, 32}, {16, 39}}},
  };
  for (const Case& c : cases) {
    for (const auto& [entry, query] : c.clicks) {
      TMorv_billboard& w = OpenMenu(c.kind);
      EXPECT_EQ(w.FEntries.size(), c.entries);
      EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
      ClickEntry(w, entry);
      EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(86).u8(query).s})
          << c.kind << " " << entry;
      EXPECT_EQ(Morv_billboard1, nullptr);
      qel_MenuHandler->ProcessQueues();
    }
  }
  // No entry of any menu asks 9; "十大历练" asks 10.
  for (uint8_t kind : {1, 2, 3}) {
    for (const TBillboardEntry& e : BillboardEntries(kind)) {
      EXPECT_NE(e.Query, 9);
      if (e.Name == RankG("十大历练")) {
        EXPECT_EQ(e.Query, 10);
      }
    }
  }
  EXPECT_EQ(BillboardEntries(3).back().Name, RankG("无 门 派"));
}

TEST_F(RankingBoardsTest, TheSectMenuHasNineLeftAndEightRightAndOneMenuAtATime) {
  TMorv_billboard& w = OpenMenu(3);
  EXPECT_EQ(w.FShown, 17);
  // Entry 0: "少 林 派", 8 bytes, 72 pixels centred on x 65.
  EXPECT_EQ(w.EntryRect(0), plat::Rect(29, 55, 101, 71));
  EXPECT_EQ(w.EntryRect(8).Top, 55 + 22 * 8);
  EXPECT_EQ(w.EntryRect(9), plat::Rect(159, 55, 231, 71));
  EXPECT_EQ(w.EntryRect(16).Top, 55 + 22 * 7);
  // The service refuses a second menu while this one is open.
  EXPECT_EQ(NpcServiceWorld().Value(TServiceValue::RankingsOpen), 1);
  OpenMenu(1);
  EXPECT_EQ(Morv_billboard1->FKind, 3);
  // A click beside the entries does nothing; the close button closes.
  w.MouseDown(ssLeft, w.Left + 5, w.Top + 300);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Morv_billboard1, &w);
  w.FCloseButton->OnPress();
  EXPECT_EQ(Morv_billboard1, nullptr);
  EXPECT_EQ(NpcServiceWorld().Value(TServiceValue::RankingsOpen), 0);
  qel_MenuHandler->ProcessQueues();
}

// The entry under the mouse is drawn yellow on red, the others cyan.
TEST_F(RankingBoardsTest, TheMenuLightsTheEntryUnderTheMouse) {
  TMorv_billboard& w = OpenMenu(2);
  texttest::FixtureFonts fonts;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  const plat::TRect hot = w.EntryRect(1), cold = w.EntryRect(2);
  qel_MenuHandler->MouseMove(0, w.Left + hot.Left + 2, w.Top + hot.Top + 4);
  surface.Fill(0);
  w.PaintAndHitTest(*qel_MenuHandler);
  qel_BackSurface = saved;
  const auto count = [&](const plat::TRect& r, uint16_t colour) {
    return testsupport::CountColour(surface, w.Left + r.Left, w.Top + r.Top, w.Left + r.Right,
                                    w.Top + r.Bottom, colour);
  };
  EXPECT_EQ(w.FHovered, 1);
  EXPECT_GT(count(hot, 0xF800), 0);
  EXPECT_GT(count(hot, 0xFFE0), 0);
  EXPECT_EQ(count(cold, 0xF800), 0);
  EXPECT_GT(count(cold, 0x07FF), 0);
}

TEST_F(RankingBoardsTest, ABoardShowsItsTitleNamesAndValuesAsHints) {
  Dispatch(57, Bytes().u8(23).s + Entry("Ann", 0) + Entry("Bob", 5000000000LL) + Entry("Cy", 7));
  ASSERT_NE(Morv_TenBoard1, nullptr);
  TMorv_TenBoard& w = *Morv_TenBoard1;
  EXPECT_EQ(w.FTitle, RankG("峨 嵋 派"));
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  texttest::FixtureFonts fonts;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  w.PaintAndHitTest(*qel_MenuHandler);
  qel_BackSurface = saved;
  EXPECT_EQ(w.FLabels[0]->Caption, "Ann");
  EXPECT_EQ(w.FLabels[0]->Hint, "") << "a value of 0 has no hint";
  EXPECT_EQ(w.FLabels[1]->Hint, "5000000000");
  EXPECT_EQ(w.FLabels[2]->Hint, "7");
  EXPECT_EQ(w.FLabels[3]->Caption, "");
  EXPECT_EQ(w.FLabels[9]->Hint, "");
  EXPECT_EQ(w.FLabels[5]->Left, 297);
  EXPECT_EQ(w.FLabels[4]->Top, 132 + 28 * 4);
  EXPECT_GT(testsupport::CountColour(surface, w.Left + w.TitleX(), w.Top + 90,
                                     w.Left + w.TitleX() + 80, w.Top + 106, 0xFFFF),
            0)
      << "the title";

  // A second board while one is open is dropped.
  Dispatch(57, Bytes().u8(1).s + Entry("Zed", 1));
  EXPECT_EQ(w.FBoard, 23);
  w.FCloseButton->OnPress();
  EXPECT_EQ(Morv_TenBoard1, nullptr);
  qel_MenuHandler->ProcessQueues();
}

TEST_F(RankingBoardsTest, TitlesByBoardNumberAndShortBodies) {
  const std::pair<uint8_t, const char*> titles[] = {
      {1, "十大恶人"}, {20, "十大厨师"},   {21, "少 林 派"}, {36, "逍遥派"}, {37, "无 门 派"},
      {38, ""},        {39, "十大金头脑"}, {40, "十大名官"}, {0, ""},        {41, ""}};
  for (const auto& [board, title] : titles) EXPECT_EQ(TenBoardTitle(board), RankG(title)) << +board;
  TMorv_TenBoard w(1);
  w.FTitle = std::string(24, 'x');
  EXPECT_EQ(w.TitleX(), 158);

  // A name longer than the body is cut to it; a value without its eight
  // bytes stays 0; an empty body after the number shows an empty board.
  Dispatch(57, Bytes().u8(2).s + Entry("Ann", 9) + "\x05" + "Bo" + "");
  ASSERT_NE(Morv_TenBoard1, nullptr);
  EXPECT_EQ(Morv_TenBoard1->FNames[0], "Ann");
  EXPECT_EQ(Morv_TenBoard1->FNames[1], "Bo");
  EXPECT_EQ(Morv_TenBoard1->FValues[1], 0);
  Morv_TenBoard1->Close();
  qel_MenuHandler->ProcessQueues();
  Dispatch(57, Bytes().u8(3).s);
  ASSERT_NE(Morv_TenBoard1, nullptr);
  EXPECT_EQ(Morv_TenBoard1->FNames[0], "");
  Morv_TenBoard1->Close();
  qel_MenuHandler->ProcessQueues();
  EXPECT_ANY_THROW(Dispatch(57, ""));
}

}  // namespace
