#include "windows/panels/jpg_anim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "platform/surface.h"
#include "sampledata/film_writer.h"
#include "windows/command/command_form.h"
#include "world/role/role.h"

namespace {

TEST(FilmFrames, NamesPerFilmAndScript) {
  struct Case {
    uint8_t film;
    bool simplified;
    size_t count;
    std::vector<std::pair<size_t, const char*>> names;  // index, name
  } cases[] = {
      {0, false, 157, {{0, "T10001"}, {39, "T10040"}, {47, "T10048"}, {156, "T10157"}}},
      {0, true, 157, {{38, "T10039"}, {39, "G10040"}, {47, "G10048"}, {48, "T10049"}}},
      {1, false, 239, {{0, "T20001"}, {234, "T20235"}, {238, "T20239"}}},
      {1, true, 239, {{233, "T20234"}, {234, "G20235"}, {235, "T20236"}}},
      {2, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.film) + (c.simplified ? " simplified" : ""));
    const std::vector<std::string> names = TB_JPGAnim::FrameNames(c.film, c.simplified);
    ASSERT_EQ(names.size(), c.count);
    for (const auto& [index, name] : c.names) EXPECT_EQ(names[index], name);
  }
}

// The game stage with the sample films written to its data folder and the
// traditional script selected (the simplified one has no film before the
// command).
class FilmWindow : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    std::filesystem::create_directories(dir_.path() / "pic");
    sampledata::WriteFilmArchives(dir_.str() + "/");
    typeBefore_ = ChineseType;
    ChineseType = 1;
    backBefore_ = qel_BackSurface;
    qel_BackSurface = &back_;
  }
  void TearDown() override {
    FreeJPGAnim();
    qel_BackSurface = backBefore_;
    ChineseType = typeBefore_;
    GameStageFixture::TearDown();
  }
  // Steps the clock a millisecond at a time until the film ends; how long
  // each frame stayed, in frame order.
  std::vector<uint32_t> PlayThrough(TB_JPGAnim& film) {
    std::vector<uint32_t> stays;
    uint32_t shownAt = qel_NowTime;
    uint8_t index = film.FIndex;
    for (int step = 0; step < 100000 && qel_JPGAnim == &film; ++step) {
      ++qel_NowTime;
      film.NextFrame();
      if (qel_JPGAnim != &film || film.FIndex != index) {
        stays.push_back(qel_NowTime - shownAt);
        shownAt = qel_NowTime;
        if (qel_JPGAnim == &film) index = film.FIndex;
      }
    }
    return stays;
  }
  // Each frame stays one millisecond past its delay.
  static std::vector<uint32_t> Stays(std::vector<std::pair<int, uint32_t>> runs) {
    std::vector<uint32_t> out;
    for (const auto& [count, delay] : runs) out.insert(out.end(), static_cast<size_t>(count), delay + 1);
    return out;
  }

  plat::Surface back_{800, 600};
  plat::Surface* backBefore_ = nullptr;
  int typeBefore_ = 0;
};

TEST_F(FilmWindow, TheCommandPlaysFilmZeroThenGoesOn) {
  ASSERT_NE(qel_CommandForm, nullptr);
  ASSERT_NE(qel_Role1, nullptr);
  qel_Role1->FRoleId = 10003;  // a player, not the staff
  qel_CommandForm->ExecuteNumberedCommand(3011);
  ASSERT_NE(qel_JPGAnim, nullptr);
  TB_JPGAnim& film = *qel_JPGAnim;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &film);
  EXPECT_EQ(film.FFrames.size(), 157u);
  for (int32_t entry : film.FFrames) EXPECT_GE(entry, 0);

  // Frame 0 on the screen: the background's border at the window's corner,
  // the frame's flat colour 7 pixels in.
  qel_MenuHandler->PaintAll();
  EXPECT_NE(back_.PixelAt(273, 130), 0);
  const uint16_t first = back_.PixelAt(273 + 7 + 120, 130 + 7 + 60);
  EXPECT_NE(first, 0);
  EXPECT_EQ(back_.PixelAt(273 + 7 + 10, 130 + 7 + 10), first);

  // The delays: 128 frames of 130 ms, 5 of 60, 23 of 130 and the last one
  // 1000 before the command goes on and the film closes.
  ASSERT_EQ(PlayThrough(film), Stays({{128, 130}, {5, 60}, {23, 130}, {1, 1000}}));
  EXPECT_EQ(qel_JPGAnim, nullptr);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
  qel_MenuHandler->ProcessQueues();
}

TEST_F(FilmWindow, FilmOneHandsItsLastIndexOnAndOpeningAgainMakesNoSecond) {
  TB_JPGAnim* film = TB_JPGAnim::Open(1);
  std::vector<int32_t> done;
  film->FOnDone = [&](int32_t index) { done.push_back(index); };
  qel_MenuHandler->SetModal(false, nullptr);
  EXPECT_EQ(TB_JPGAnim::Open(0), film);
  EXPECT_EQ(film->FFilm, 1);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, film);
  ASSERT_EQ(PlayThrough(*film),
            Stays({{171, 115}, {32, 60}, {31, 115}, {1, 1500}, {3, 115}, {1, 1000}}));
  EXPECT_EQ(done, std::vector<int32_t>{238});
  qel_MenuHandler->ProcessQueues();
}

TEST_F(FilmWindow, TheSimplifiedScriptShowsItsOwnFramesAndMissingFramesShowEmpty) {
  ChineseType = 0;
  TB_JPGAnim* film = TB_JPGAnim::Open(0);
  // The simplified frames carry a light band at their top.
  auto bandAt = [&](uint8_t index) {
    film->FIndex = static_cast<uint8_t>(index - 1);
    film->FLastStep = qel_NowTime - 1000;
    film->FDelay = 0;
    film->NextFrame();
    return film->FFrame.Pixel(100, 5);
  };
  const uint16_t plain = bandAt(38), simplified = bandAt(39);
  EXPECT_NE(plain, simplified);
  EXPECT_EQ(bandAt(47), simplified);
  EXPECT_NE(bandAt(48), simplified);
  // A frame the archive lacks leaves the picture empty, not the last one.
  film->FFrames[10] = -1;
  EXPECT_EQ(bandAt(10), 0);
}

}  // namespace
