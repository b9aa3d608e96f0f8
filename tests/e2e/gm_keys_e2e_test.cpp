// The game master's keys in the running client: the GM flag comes with the
// role's enter-world message, so only the server's game master reaches the
// GM command window with F9; a player pressing the same keys sends nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "testserver/testserver.h"
#include "tests/support/client_run.h"
#include "tests/support/sample_data.h"
#include "tests/support/server_thread.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace testsupport;

// Logs in as account/password, presses F9, clicks the GM window's third
// row (jump to a player), types the player's id and confirms it.
std::string GmScript(const std::string& account, const std::string& password) {
  return "300 key Space\n"
         "500 text " + account + "\n"
         "600 key Tab\n"
         "700 text " + password + "\n"
         "800 key Return\n"
         "900 wait server-answered-114\n"
         "4000 key F9\n"
         "4500 move 400 193\n"
         "4550 click 400 193\n"
         "5000 text 10003\n"
         "5100 key Return\n"
         "6500 close\n";
}

std::vector<std::string> GmRequestsOf(const std::string& account, const std::string& password) {
  TempDir dir;
  CopySampleData(dir.path());
  InstallClient(dir.path());
  testserver::TestServer server(testserver::Scenario::Accounts);
  EXPECT_TRUE(server.Start(0));
  std::ofstream(dir.path() / "run.txt") << GmScript(account, password);
  const int status = RunClientWithServer(dir.path(), server, "run.txt", 400);
  EXPECT_EQ(status, 0);
  return Bodies(server.Requests(), 115);
}

TEST(GmKeysE2E, TheServersGameMasterJumpsThroughTheGmWindowAndAPlayerCannot) {
  // Request 115: the typed id 10003, command 3 (jump to the player), no text.
  const std::vector<std::string> gm = GmRequestsOf("warden", "secret6");
  ASSERT_EQ(gm.size(), 1u);
  EXPECT_EQ(gm[0], std::string("\x73\x13\x27\x00\x00\x03", 6));
  EXPECT_TRUE(GmRequestsOf("veteran", "secret2").empty());
}

}  // namespace
