#include "testserver/soak.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "gui/client_registry.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

// Sweep bodies per sub-code: the sub-code alone, 8 random bytes after it,
// 64 after it.
constexpr size_t kSweepBodies = 3;
constexpr size_t kSweepTails[kSweepBodies] = {0, 8, 64};
// A burst holds this many messages, and up to twice as many.
constexpr size_t kBurstMin = 2000;
// The entry message's whole body with no items (code 30): shorter ones are
// refused by the client, a whole one would leave the game.
constexpr size_t kWholeEntryBytes = 1002;
// The real messages kept to cut, and the longest kept.
constexpr size_t kRecordedMax = 400;
constexpr size_t kRecordedBytesMax = 4096;

}  // namespace

TSoak::TSoak(uint64_t total, uint32_t seed, std::vector<TSoakMessage> real)
    : FTotal(total), FRandom(seed), FReal(std::move(real)), FFamilies(FamilyCodes()) {}

std::vector<uint8_t> TSoak::FamilyCodes() {
  std::set<uint8_t> codes;
  for (const TSubRoute& r : ClientRegistry().SubRoutes()) codes.insert(r.Code);
  return {codes.begin(), codes.end()};
}

bool TSoak::Allowed(uint8_t code, const std::string& body) {
  switch (code) {
    case 1:   // the login reply
    case 5:   // the forced end
    case 22:  // the password results
    case 54:  // the role deletion's result
      return false;
    case 30:
      return body.size() < kWholeEntryBytes;
    case 50:  // the link's reconnect and the server switch
      return body.empty() ||
             (static_cast<uint8_t>(body[0]) != 66 && static_cast<uint8_t>(body[0]) != 67);
    default:
      return true;
  }
}

std::string TSoak::RandomBytes(size_t n) {
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(FRandom() & 0xFF);
  return s;
}

// Mostly short bodies, some long, a few past a long frame.
size_t TSoak::RandomLength() {
  const uint64_t r = FRandom() % 100;
  if (r < 60) return FRandom() % 17;
  if (r < 95) return FRandom() % 257;
  return FRandom() % 3000;
}

TSoakMessage TSoak::Next() {
  for (;;) {
    TSoakMessage m;
    if (FFamily < FFamilies.size()) {
      const uint8_t sub = static_cast<uint8_t>(FSweepStep / kSweepBodies);
      m = {FFamilies[FFamily], std::string(1, static_cast<char>(sub)) +
                                   RandomBytes(kSweepTails[FSweepStep % kSweepBodies])};
      if (++FSweepStep == 256 * kSweepBodies) {
        FSweepStep = 0;
        ++FFamily;
      }
    } else if (FRealAt < FReal.size()) {
      const TSoakMessage& real = FReal[FRealAt];
      m = {real.first, real.second.substr(0, FCut)};
      if (++FCut >= real.second.size()) {
        FCut = 0;
        ++FRealAt;
      }
    } else {
      const auto code = static_cast<uint8_t>(FRandom() & 0xFF);
      m = {code, RandomBytes(RandomLength())};
    }
    if (Allowed(m.first, m.second)) return m;
  }
}

std::vector<TSoakMessage> TSoak::NextBurst() {
  std::vector<TSoakMessage> burst;
  const uint64_t want = std::min<uint64_t>(FTotal - FSent, kBurstMin + FRandom() % (kBurstMin + 1));
  burst.reserve(want);
  size_t bytes = 0;
  while (burst.size() < want && bytes < kBurstBytesMax) {
    burst.push_back(Next());
    bytes += burst.back().second.size() + 8;
  }
  FSent += burst.size();
  return burst;
}

size_t PeerUnreadBytes(int fd) {
  sockaddr_in own{}, peer{};
  socklen_t ownLen = sizeof own, peerLen = sizeof peer;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&own), &ownLen) != 0 ||
      ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLen) != 0)
    return 0;
  // The client's end: its local port is our peer's, its remote port ours.
  char local[16], remote[16];
  std::snprintf(local, sizeof local, ":%04X", ntohs(peer.sin_port));
  std::snprintf(remote, sizeof remote, ":%04X", ntohs(own.sin_port));
  std::ifstream in("/proc/net/tcp");
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string slot, from, to, state, queues;
    fields >> slot >> from >> to >> state >> queues;
    if (from.size() < 5 || to.size() < 5) continue;
    if (from.compare(from.size() - 5, 5, local) != 0 || to.compare(to.size() - 5, 5, remote) != 0)
      continue;
    const size_t colon = queues.find(':');
    if (colon == std::string::npos) return 0;
    return static_cast<size_t>(std::stoul(queues.substr(colon + 1), nullptr, 16));
  }
  return 0;
}

TSoakRun::TSoakRun(TestServer& server, uint64_t total, uint32_t seed, std::string startShot)
    : FServer(server), FTotal(total), FSeed(seed), FStartShot(std::move(startShot)) {
  FServer.OnSend = [this](uint8_t code, const std::string& body) {
    if (FRecorded.size() < kRecordedMax && body.size() <= kRecordedBytesMax)
      FRecorded.emplace_back(code, body);
  };
}

TSoakRun::~TSoakRun() {
  FServer.OnSend = nullptr;
}

void TSoakRun::Step() {
  if (FDone) return;
  if (!FSoak) {
    if (!FServer.AnyRoleInGame()) return;
    if (!FStartShot.empty() && !std::filesystem::exists(FStartShot)) return;
    FServer.OnSend = nullptr;
    std::printf("soak: started, seed %u, %llu messages, %zu real messages to cut\n", FSeed,
                static_cast<unsigned long long>(FTotal), FRecorded.size());
    std::fflush(stdout);
    FSoak = std::make_unique<TSoak>(FTotal, FSeed, std::move(FRecorded));
  }
  if (FServer.OutputPending()) return;
  if (!FSoak->Done()) {
    FServer.SendBurst(FSoak->NextBurst());
    return;
  }
  // The scene as it was before the storm, for the idle frames after it.
  FServer.EndBattle();
  FServer.SendSceneChange(kTownMap, kTownEntry.X, kTownEntry.Y, 4);
  FServer.SendPopulation(FServer.CurrentRoleId(), kTownEntry);
  FDone = true;
  std::printf("soak: done, %llu messages sent\n", static_cast<unsigned long long>(FSoak->Sent()));
  std::fflush(stdout);
}

}  // namespace testserver
