// Runs the built client with "-showcontract" on the sample data: the user
// agreement window comes before the main window; agreeing goes on to the
// news picture, declining ends the program there, an empty agreement shows
// only the buttons and a missing one no window at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sampledata/sampledata.h"
#include "sampledata/startup_files.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace testsupport;

// The agreement window's colours as SDL writes RGB565 to a BMP.
bool IsFace(const Rgb& p) {
  return p.r == 197 && p.g == 194 && p.b == 197;
}
bool IsPaper(const Rgb& p) {
  return p.r == 255 && p.g == 255 && p.b == 255;
}
bool IsInk(const Rgb& p) {
  return p.r < 20 && p.g < 20 && p.b < 20;
}

int InkIn(const std::string& bmp, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += IsInk(BmpPixel(bmp, x, y));
  return n;
}

class AgreementE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    CopySampleData(dir_.path());
    InstallClient(dir_.path());
  }
  // Runs the client with the script; its exit status.
  int Run(const std::string& script) {
    std::ofstream(dir_.path() / "run.txt") << script;
    return RunClient(dir_.path(), {"-gwsip", "127.0.0.1", "-gwsport", "17001", "-showcontract",
                                   "--script", "run.txt", "--frames", "2000"});
  }
  std::string Shot(const char* name) { return ReadAll(dir_.path() / name); }
  std::string Log() {
    const fs::path log = LogFile(dir_.path(), "Log_");
    return log.empty() ? std::string() : ReadAll(log);
  }
  TempDir dir_;
};

TEST_F(AgreementE2E, AgreeingShowsTheTextThenGoesOnToTheNewsPicture) {
  ASSERT_EQ(Run("200 shot agreement.bmp\n"
                "300 click 300 540\n"
                "1000 shot news.bmp\n"
                "1100 close\n"),
            0);
  const std::string agreement = Shot("agreement.bmp");
  ASSERT_GT(agreement.size(), 800u * 600u * 3u);
  // The first lines of the text, in ink on paper; the wide line reaches the
  // right edge of the text area.
  EXPECT_GT(InkIn(agreement, 4, 2, 200, 15), 20);
  EXPECT_TRUE(IsPaper(BmpPixel(agreement, 700, 20)));
  // Both captions on the panel's buttons, the panel in the window's face.
  EXPECT_GT(InkIn(agreement, 272, 533, 57, 16), 10);
  EXPECT_GT(InkIn(agreement, 466, 533, 56, 16), 10);
  EXPECT_TRUE(IsFace(BmpPixel(agreement, 100, 560)));
  EXPECT_TRUE(IsFace(BmpPixel(agreement, 700, 590)));

  const std::string news = Shot("news.bmp");
  ASSERT_GT(news.size(), 800u * 600u * 3u);
  const Rgb field = BmpPixel(news, 20, 20);
  EXPECT_NEAR(field.r, sampledata::kNewsColours.field[0], 12);
  EXPECT_NEAR(field.g, sampledata::kNewsColours.field[1], 12);
  EXPECT_NEAR(field.b, sampledata::kNewsColours.field[2], 12);
  EXPECT_NE(Log().find("main window closed"), std::string::npos);
}

TEST_F(AgreementE2E, DecliningEndsTheProgramBeforeTheMainWindow) {
  ASSERT_EQ(Run("200 click 490 540\n"
                "1000 shot news.bmp\n"
                "1100 close\n"),
            0);
  EXPECT_FALSE(fs::exists(dir_.path() / "news.bmp"));
  const std::string log = Log();
  EXPECT_NE(log.find("user agreement declined"), std::string::npos);
  EXPECT_EQ(log.find("main window closed"), std::string::npos);
}

TEST_F(AgreementE2E, ClosingTheWindowDeclines) {
  ASSERT_EQ(Run("200 close\n1000 shot news.bmp\n"), 0);
  EXPECT_FALSE(fs::exists(dir_.path() / "news.bmp"));
  EXPECT_NE(Log().find("user agreement declined"), std::string::npos);
}

TEST_F(AgreementE2E, AnEmptyAgreementShowsTheButtonsOnly) {
  std::ofstream(dir_.path() / "agrees.dat", std::ios::trunc).close();
  ASSERT_EQ(Run("200 shot agreement.bmp\n"
                "300 click 300 540\n"
                "600 close\n"),
            0);
  const std::string agreement = Shot("agreement.bmp");
  ASSERT_GT(agreement.size(), 800u * 600u * 3u);
  EXPECT_EQ(InkIn(agreement, 2, 2, 780, 490), 0);
  EXPECT_GT(InkIn(agreement, 272, 533, 57, 16), 10);
  EXPECT_GT(InkIn(agreement, 466, 533, 56, 16), 10);
  EXPECT_NE(Log().find("main window closed"), std::string::npos);
}

TEST_F(AgreementE2E, WithoutAnAgreementFileTheNewsPictureComesFirst) {
  fs::remove(dir_.path() / "agrees.dat");
  ASSERT_EQ(Run("200 shot first.bmp\n"
                "300 close\n"),
            0);
  const std::string first = Shot("first.bmp");
  ASSERT_GT(first.size(), 800u * 600u * 3u);
  const Rgb field = BmpPixel(first, 20, 20);
  EXPECT_NEAR(field.r, sampledata::kNewsColours.field[0], 12);
  EXPECT_NEAR(field.g, sampledata::kNewsColours.field[1], 12);
  EXPECT_NEAR(field.b, sampledata::kNewsColours.field[2], 12);
}

}  // namespace
