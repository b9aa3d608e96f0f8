#pragma once
// The server's end of the lockstep (platform/lockstep.h): a Unix socket
// that clients running on the stepped clock report their frame clock to.
// The server's clock then moves by what the first of them reports, not by
// the wall clock, and each report is acknowledged once the server's pass
// after it is done (its requests read and answered, its timed moves and
// screenshot cues sent), so the client's next frame finds every answer.
#include <poll.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

class TLockstepHost {
 public:
  TLockstepHost() = default;
  ~TLockstepHost();
  TLockstepHost(const TLockstepHost&) = delete;
  TLockstepHost& operator=(const TLockstepHost&) = delete;

  // Listens at path (a file left there by an earlier run goes first);
  // false when it cannot.
  bool Listen(const std::string& path);
  bool Listening() const { return FListen >= 0; }
  // The sockets to wait on beside the game's.
  void AddPollFds(std::vector<pollfd>& fds) const;
  // Accepts new clients and reads their reports; never waits.
  void Read();
  // How far the clients' clocks have moved since the first report, in ms:
  // by the reports of the longest connected client, so that a second
  // client (the GM's) neither doubles the pace nor turns the clock back.
  uint64_t AdvancedMs() const { return FAdvanced; }
  // True when a report waits for its acknowledgement.
  bool Pending() const;
  // Acknowledges every report read so far; with InStep, a client whose
  // clock has moved further since its first report than another's by more
  // than kInStepSlackMs only once that one has caught up.
  void Ack();
  size_t Clients() const { return FClients.size(); }
  // Keeps the connected clients' clocks in step: two clients of one test
  // play their roads side by side, each as fast as the slower computes its
  // frames, so that one never waits out the other's start or a loaded
  // machine's lag on its own clock.
  bool InStep = false;
  static constexpr uint64_t kInStepSlackMs = 100;

 private:
  struct Client {
    int Fd = -1;
    std::string In;
    bool HaveLast = false;
    uint32_t Last = 0;
    uint64_t Moved = 0;  // since its first report
    int Unanswered = 0;
  };
  void Drop(Client& c);
  int FListen = -1;
  std::string FPath;
  std::vector<Client> FClients;
  uint64_t FAdvanced = 0;
};

}  // namespace testserver
