#pragma once
// The soak: once the client's scene is ready, a stream of bad server
// messages, the same for the same seed: every sub-code of each message
// family the client routes by sub-code (with no body, a short one and a
// long one), the real messages the server sent before the soak cut at every
// length, then random codes with random bodies. They go out in bursts of a
// few thousand in one write, each once the client has taken the last.
// Messages that end or move the session by design (the login reply, the
// forced end, the password and deletion results, the server switch and the
// link's reconnect, a whole entry message) are left out: the soak looks for
// faults, not for the game ending as it should.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

using TSoakMessage = std::pair<uint8_t, std::string>;

class TSoak {
 public:
  // total messages from the seed; real: the messages to cut.
  TSoak(uint64_t total, uint32_t seed, std::vector<TSoakMessage> real);

  // The next burst (empty once total are sent).
  std::vector<TSoakMessage> NextBurst();
  uint64_t Sent() const { return FSent; }
  uint64_t Total() const { return FTotal; }
  bool Done() const { return FSent >= FTotal; }

  // False for a message the soak leaves out (above).
  static bool Allowed(uint8_t code, const std::string& body);
  // The family codes swept: those the client routes by sub-code.
  static std::vector<uint8_t> FamilyCodes();

 private:
  TSoakMessage Next();
  std::string RandomBytes(size_t n);
  // A burst's bytes stop growing past this: the client drops a link whose
  // one read brings more than 1 MiB.
  static constexpr size_t kBurstBytesMax = 384 * 1024;
  size_t RandomLength();

  uint64_t FTotal;
  uint64_t FSent = 0;
  std::mt19937_64 FRandom;
  std::vector<TSoakMessage> FReal;
  std::vector<uint8_t> FFamilies;
  // Where the sweep and the cuts stand.
  size_t FFamily = 0, FSweepStep = 0, FRealAt = 0, FCut = 0;
};

class TestServer;

// Bytes the client has not read yet of what was sent on the connection fd:
// the receive queue of its end of the loopback link (/proc/net/tcp). A
// burst that found the last one still unread would pile up past the
// client's receive limit, which drops the link by design.
size_t PeerUnreadBytes(int fd);

// The soak on a running server: it keeps the messages the server sends
// until the soak starts (the ones to cut), starts once a role is in the
// game and, when a file is named, once that file exists (the client's
// screenshot after its idle frames), sends a burst each time the client
// has taken the last, and at the end ends any battle and puts the role
// back at the town's entry. It prints a line when it starts and when it is
// done.
class TSoakRun {
 public:
  TSoakRun(TestServer& server, uint64_t total, uint32_t seed, std::string startShot);
  ~TSoakRun();
  TSoakRun(const TSoakRun&) = delete;
  TSoakRun& operator=(const TSoakRun&) = delete;
  void Step();
  bool Done() const { return FDone; }

 private:
  TestServer& FServer;
  uint64_t FTotal;
  uint32_t FSeed;
  std::string FStartShot;
  std::vector<TSoakMessage> FRecorded;
  std::unique_ptr<TSoak> FSoak;
  bool FDone = false;
};

}  // namespace testserver
