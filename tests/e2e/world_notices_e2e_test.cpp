// The server's notices and link probes in the real program, headless
// against the test server: a returning player enters, the server sends its
// notices, lists and one probe each of chat, steps and places; the client
// answers every probe once, keeps the kill note in the player's note file on
// quitting, and logs no error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell/per_character_files.h"
#include "net/wire_constants.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"
#include "testserver/testserver.h"
#include "testserver/world_notices.h"

namespace {

using namespace testsupport;

constexpr const char* kNoticesRoadAfterLogin = "4000 shot notices.bmp\n4100 close\n";

TEST(WorldNoticesE2E, ProbesAreAnsweredOnceAndTheKillNoteIsKept) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  std::ofstream(dir.path() / "road.txt") << kReturningPlayerLogin << kNoticesRoadAfterLogin;

  testserver::TestServer server(testserver::Scenario::Accounts);
  server.WorldNotices = true;
  ASSERT_TRUE(server.Start(0));
  ASSERT_EQ(RunClientWithServer(dir.path(), server, "road.txt", 300), 0);
  EXPECT_EQ(ReadAll(LogFile(dir.path(), "ErrorLog_")), "");

  // Each probe's fixed reply, once; the reply to the ground list's probe is
  // a walk request and is counted by the ground's own test.
  const std::string replies[] = {wire::ChatProbeReply(), wire::StepProbeReply(),
                                 wire::PlaceProbeReply()};
  for (const std::string& reply : replies) {
    int n = 0;
    for (const auto& r : server.Requests()) n += r.body == reply;
    EXPECT_EQ(n, 1) << "reply " << static_cast<int>(static_cast<uint8_t>(reply[1]));
  }

  // The kill note went into the player's note file when he quit.
  int32_t roleId = 0;
  for (const auto& a : server.Accounts())
    if (a.Name == "veteran") roleId = a.RoleId;
  ASSERT_NE(roleId, 0);
  std::vector<std::string> notes;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
    if (e.path().filename() == charfiles::KillerFileName(roleId))
      charfiles::ParseNoteFile(ReadAll(e.path()), notes);
  // The sample's file holds two older notes; the new one is dated.
  int killNotes = 0;
  for (const std::string& note : notes)
    killNotes += note.ends_with(":" + testserver::KillNoteText());
  EXPECT_EQ(notes.size(), 3u);
  EXPECT_EQ(killNotes, 1);
}

}  // namespace
