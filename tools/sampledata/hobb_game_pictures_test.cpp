// The tile and card games' sample pictures read back from the written
// archive: the layouts the games assume (cells of 43 x 47 and 86 x 94
// pieces, 13 x 4 cards of 68 x 90 with the suits on rows 2, 0, 1, 3, ten
// 55 x 55 digits, eight 20 x 20 emotes with their highlights, the frame
// counts of the animations).
#include "sampledata/hobb_game_pictures.h"

#include <gtest/gtest.h>

#include "foundation/files/resource_paths.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "sampledata/widget_kit_pictures.h"
#include "tests/support/temp_dir.h"

namespace {

class HobbGamePictures : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qel_SharePath;
    sampledata::WriteGameKitArchive(dir_.str());
    qel_SharePath = dir_.str();
    archive_ = std::make_unique<Tqel_MrgFile>(sampledata::kGameKitArchive);
  }
  void TearDown() override {
    archive_.reset();
    qel_SharePath = saved_;
  }
  std::unique_ptr<Tqel_Mem8bit> Load(const std::string& name) {
    return LoadPalettePicture(*archive_, name);
  }
  testsupport::TempDir dir_;
  std::string saved_;
  std::unique_ptr<Tqel_MrgFile> archive_;
};

TEST_F(HobbGamePictures, SheetsHaveTheSizesTheGamesLayOut) {
  const struct {
    const char* Name;
    int32_t Width, Height;
  } sizes[] = {{"F_Chess", 7 * 43, 2 * 47},
               {"F_ChessB", 7 * 86, 2 * 94},
               {"F_poker", 13 * 68, 4 * 90},
               {"F_Bpoker", 13 * 136, 4 * 180},
               {"Str_Num", 550, 55},
               {"Btn_feeling", 40, 160},
               {"A_wash", 6 * 370, 270},
               {"A_PWash", 12 * 120, 100},
               {"A_four2", 53 * 120, 40},
               {"A_feeling2", 30 * 40, 40},
               {"F_back", 535, 482},
               {"Btn_Eat", 3 * 70, 34},
               {"Btn_pass", 3 * 55, 34},
               {"F_X2", 24, 24},
               {"F_Tk4", 100, 56}};
  for (const auto& s : sizes) {
    const auto pic = Load(s.Name);
    EXPECT_EQ(pic->FWidth, s.Width) << s.Name;
    EXPECT_EQ(pic->FHeight, s.Height) << s.Name;
  }
  for (const char* simplified : {"Btn_Eats", "A_four2s", "Str_felling3s", "F_masters", "Btn_porks"})
    EXPECT_GT(Load(simplified)->FWidth, 0) << simplified;
}

TEST_F(HobbGamePictures, CardRowsFollowTheSuitOrderAndDigitsTheirCells) {
  const auto cards = Load("F_poker");
  // Diamonds (row 0) and hearts (row 1) are printed red, clubs (row 2) and
  // spades (row 3) dark.
  const uint16_t red = sampledata::Rgb565(200, 30, 30);
  for (int row = 0; row < 4; ++row) {
    int reds = 0;
    for (int32_t y = row * 90; y < row * 90 + 90; ++y)
      for (int32_t x = 0; x < 68; ++x) reds += cards->Pixel(x, y) == red;
    EXPECT_EQ(reds > 0, row <= 1) << row;
  }
  const auto digits = Load("Str_Num");
  for (int d = 0; d < 10; ++d)
    EXPECT_EQ(digits->Pixel(55 * d + 6, 6), sampledata::HobbDigitColour(d));
}

}  // namespace
