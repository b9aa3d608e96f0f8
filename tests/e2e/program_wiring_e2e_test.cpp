// The client program itself, headless against the test server, on the
// stepped clock: what its own start-up, stage changes and shutdown wire up.
// A returning player's character files survive a visit to the game stage
// untouched, the keep-alive goes out every 30 s of play, a server switch logs
// in again with the own role id, and a connection that never opens ends the
// program after 50 s.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "net/net_common.h"
#include "sampledata/character_files.h"
#include "sampledata/sampledata.h"
#include "testserver/testserver.h"
#include "tests/support/client_run.h"
#include "tests/support/server_thread.h"
#include "tests/support/sample_data.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace testsupport;

std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder))
    files[e.path().filename().string()] = ReadAll(e.path());
  return files;
}

// Milliseconds of the day of a log line's time stamp ("[y/m/d h:m:s.ms] ").
int64_t StampMs(const std::string& log, const std::string& text) {
  const size_t at = log.find(text);
  if (at == std::string::npos) return -1;
  const size_t open = log.rfind('[', at);
  const size_t space = log.find(' ', open);
  int h = 0, m = 0, s = 0, ms = 0;
  if (std::sscanf(log.c_str() + space + 1, "%d:%d:%d.%d", &h, &m, &s, &ms) != 4) return -1;
  return ((h * 60 + m) * 60 + s) * 1000LL + ms;
}

int Count(const std::vector<testserver::LoggedRequest>& log, int code) {
  int n = 0;
  for (const auto& r : log) n += r.code == code;
  return n;
}

struct ClientFolder {
  TempDir dir;
  ClientFolder() {
    testsupport::CopySampleData(dir.path());
    InstallClient(dir.path());
  }
  // On the clock of thread's lockstep.
  int Run(uint16_t port, const std::string& script, int frames, const ServerThread& thread) {
    std::ofstream(dir.path() / "run.txt") << script;
    std::vector<std::string> args = {"-gwsip",   "127.0.0.1", "-gwsport", std::to_string(port),
                                     "--script", "run.txt",   "--frames", std::to_string(frames)};
    for (std::string& o : thread.ClockOptions()) args.push_back(std::move(o));
    return RunClient(dir.path(), args);
  }
  // Every log of the kind in date order: a run across midnight writes the
  // next day's lines into a second file.
  std::string Log(const std::string& kind) const {
    const fs::path p = LogFile(dir.path(), kind);
    if (p.empty()) return std::string();
    std::vector<fs::path> days;
    for (const auto& e : fs::directory_iterator(p.parent_path()))
      if (e.path().filename().string().rfind(kind, 0) == 0) days.push_back(e.path());
    std::sort(days.begin(), days.end());
    std::string all;
    for (const fs::path& d : days) all += ReadAll(d);
    return all;
  }
};

TEST(ProgramWiringE2E, ReturningPlayerKeepsCharacterFilesAndSendsTheKeepAliveEvery30s) {
  ClientFolder client;
  const fs::path prl = client.dir.path() / "prlfile";
  const auto before = FilesIn(prl);
  ASSERT_FALSE(before.empty());

  testserver::TestServer server(testserver::Scenario::Accounts);
  ASSERT_TRUE(server.Start(0));
  // The sample files belong to the role the server gives the veteran.
  for (const auto& a : server.Accounts()) {
    if (a.Name == "veteran") {
      EXPECT_EQ(a.RoleId, sampledata::kSampleCharacterId);
    }
  }
  ServerThread thread(server, AnswerMarker(server, client.dir.path()), true);
  // 75 s of play in all: the login is accepted in the first seconds, so
  // the keep-alive is due twice, at 30 s and 60 s after it.
  const int status =
      client.Run(server.Port(), std::string(kReturningPlayerLogin) + "75000 close\n", 5000, thread);
  thread.Join();
  ASSERT_EQ(status, 0) << RoadTrace(client.dir.path(), server);

  const std::string log = client.Log("Log_");
  EXPECT_NE(log.find("stage 3"), std::string::npos);
  EXPECT_NE(log.find("main window closed"), std::string::npos);
  EXPECT_EQ(client.Log("ErrorLog_"), "");

  // Nothing was changed, so every file is as it was, byte for byte.
  const auto after = FilesIn(prl);
  for (const auto& [name, bytes] : before) {
    ASSERT_EQ(after.count(name), 1u) << name;
    EXPECT_EQ(after.at(name), bytes) << name;
  }

  // The options were loaded when the game stage began: their switches went
  // to the server once.
  EXPECT_EQ(Count(server.Requests(), 42), 1);
  // Request 36 carries the switches once; every scene ready (one, and the
  // one assumed 20 s after the town's entry) reports the busy state off.
  const auto options = Bodies(server.Requests(), 36);
  const auto busyOff = std::count(options.begin(), options.end(), std::string("\x24\x05\x01"));
  EXPECT_GE(busyOff, 1);
  EXPECT_EQ(options.size() - static_cast<size_t>(busyOff), 1u);
  const auto pings = Bodies(server.Requests(), 170);
  ASSERT_EQ(pings.size(), 2u);
  for (const std::string& p : pings) EXPECT_EQ(p, "\xAA");
}

TEST(ProgramWiringE2E, ServerSwitchLogsInAgainWithTheOwnRoleIdAndEntersAgain) {
  ClientFolder client;
  testserver::TestServer server(testserver::Scenario::ServerSwitch);
  ASSERT_TRUE(server.Start(0));
  ServerThread thread(server, AnswerMarker(server, client.dir.path()), true);
  const int status =
      client.Run(server.Port(), std::string(kReturningPlayerLogin) + "8000 close\n", 1000, thread);
  thread.Join();
  ASSERT_EQ(status, 0) << RoadTrace(client.dir.path(), server);
  ASSERT_NE(server.SwitchToken(), 0);

  const auto logins = Bodies(server.Requests(), 1, 0);
  ASSERT_EQ(logins.size(), 2u);
  {
    TNetMsgReader r(logins[1], 2);
    EXPECT_EQ(r.ReadString(), "00010003");  // role 10003, padded by the request
    EXPECT_EQ(r.ReadString(), "470958");
  }
  // The entry request went out on both connections, the second with the
  // switch token.
  const auto entries = Bodies(server.Requests(), 24);
  ASSERT_EQ(entries.size(), 2u);
  TNetMsgReader token(entries[1], 10);
  EXPECT_EQ(token.ReadInt32(), server.SwitchToken());
  EXPECT_EQ(Count(server.Requests(), 25), 2);
  EXPECT_EQ(client.Log("ErrorLog_"), "");
}

TEST(ProgramWiringE2E, AConnectionThatNeverOpensEndsTheProgramAfter50Seconds) {
  // A server that never accepts and whose accept queue is full: the
  // kernel drops the client's handshake, so its connection neither opens
  // nor is refused (a refused one is told to the player at once).
  const int holder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(holder, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  ASSERT_EQ(getsockname(holder, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  ASSERT_EQ(listen(holder, 0), 0);
  std::vector<int> fillers;
  for (int i = 0; i < 4; ++i) {
    const int f = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ASSERT_GE(f, 0);
    connect(f, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    fillers.push_back(f);
  }

  ClientFolder client;
  // The clock's lockstep only: no server is reached.
  testserver::TestServer lockstep(testserver::Scenario::Accounts);
  ServerThread thread(lockstep, {}, true);
  // 70 s of frames at most: the program ends itself before the limit.
  const int status = client.Run(ntohs(addr.sin_port), kReturningPlayerLogin, 3500, thread);
  thread.Join();
  for (int f : fillers) close(f);
  close(holder);
  EXPECT_EQ(status, 0);
  const std::string log = client.Log("Log_");
  const int64_t login = StampMs(log, "stage 1");
  const int64_t timedOut = StampMs(log, "login timed out");
  ASSERT_GE(login, 0);
  ASSERT_GE(timedOut, 0) << log;
  int64_t waited = timedOut - login;
  if (waited < 0) waited += 86400000;  // across midnight
  // The login went out at 800 ms of frame time, the stage began before.
  EXPECT_GT(waited, 50000);
  EXPECT_LT(waited, 51500);
  EXPECT_NE(log.find("main window closed"), std::string::npos);
}

}  // namespace
