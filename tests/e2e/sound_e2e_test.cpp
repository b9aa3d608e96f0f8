// The client program with SDL's disk audio driver, which writes what was
// mixed to a file: a returning player enters the game with music on in the
// options and the file holds the scene's music at its pitch; with music off
// the file stays silent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "sampledata/character_files.h"
#include "sampledata/sampledata.h"
#include "sampledata/sound_writers.h"
#include "testserver/testserver.h"
#include "tests/support/client_run.h"
#include "tests/support/server_thread.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace testsupport;

// The returning player of the test server's account table (role 10003).
constexpr const char* kSoundRoadAfterLogin = "3500 close\n";
constexpr int32_t kRoleId = 10003;

// The left channel of what the disk driver wrote: 16-bit stereo frames.
std::vector<int16_t> LeftChannel(const std::string& raw) {
  std::vector<int16_t> left;
  for (size_t at = 0; at + 4 <= raw.size(); at += 4)
    left.push_back(static_cast<int16_t>(static_cast<uint8_t>(raw[at]) |
                                        (static_cast<uint8_t>(raw[at + 1]) << 8)));
  return left;
}

// Plays the road with the player's music switch as given and returns the
// left channel of the mixed output.
std::vector<int16_t> RunWithMusic(uint8_t music) {
  TempDir dir;
  testsupport::CopySampleData(dir.path());
  sampledata::OptionFileSpec options;
  options.Music = music;
  std::ofstream(dir.path() / "prlfile" / ("gn300000" + std::to_string(kRoleId) + ".prl"),
                std::ios::binary)
      << sampledata::EncodeOptionFile(options);
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kSoundRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  EXPECT_TRUE(server.Start(0));
  const std::string output = (dir.path() / "mixed.raw").string();
  // The audio device writes on the wall clock, so the game's clock stays on
  // it too here: a stepped clock would start the music late in the output
  // on a loaded machine.
  testsupport::ServerThread thread(server, testsupport::AnswerMarker(server, dir.path()));
  const int status =
      RunClient(dir.path(),
                {"-gwsip", "127.0.0.1", "-gwsport", std::to_string(server.Port()), "--script",
                 "road.txt", "--frames", "1000"},
                {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", output}});
  thread.Join();
  EXPECT_EQ(status, 0);
  EXPECT_NE(ReadAll(LogFile(dir.path(), "Log_")).find("stage 3"), std::string::npos);
  return LeftChannel(ReadAll(output));
}

TEST(SoundE2E, TheGameStagePlaysTheScenesMusicWhenTheOptionsSayMusicOn) {
  const std::vector<int16_t> left = RunWithMusic(1);
  // The device ran from start-up; the music starts with the game stage.
  size_t first = 0;
  while (first < left.size() && std::abs(left[first]) < 1000) ++first;
  // The role enters the sample town within the first frames: a second
  // later the town's piece plays.
  first += 44100;
  ASSERT_LT(first + 22050, left.size()) << "less than half a second of music";
  // Half a second of the town's piece: its pitch and its amplitude.
  int crossings = 0, peak = 0;
  for (size_t i = first + 1; i < first + 22050; ++i) {
    if ((left[i - 1] < 0) != (left[i] < 0)) ++crossings;
    peak = std::max(peak, std::abs(static_cast<int>(left[i])));
  }
  const double pitch = crossings / 2.0 / 0.5;
  EXPECT_NEAR(pitch, sampledata::SampleMusicPitch("SCENE1"), 6);
  EXPECT_NEAR(peak, 16384, 600);
}

TEST(SoundE2E, MusicOffInTheOptionsLeavesTheOutputSilent) {
  const std::vector<int16_t> left = RunWithMusic(0);
  ASSERT_GT(left.size(), 44100u);  // the device did run
  for (size_t i = 0; i < left.size(); ++i) ASSERT_EQ(left[i], 0) << i;
}

}  // namespace
