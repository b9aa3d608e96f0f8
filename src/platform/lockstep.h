#pragma once
// Test equipment for whole-program runs against the local test server: the
// stepped frame clock runs as fast as the frames are computed, and the
// server's clock follows it. After every frame the client tells the server
// where its clock stands and waits until the server has read and answered
// what the client sent, sent what fell due by that time (its timed moves,
// the cues of the screenshots taken) and acknowledged. A frame therefore
// never outruns an answer the next one needs, however busy the machine,
// and a minute of play takes what its frames take to compute.
//
// The wire, over a Unix stream socket the server listens on: the client
// sends its frame clock as 4 bytes, least significant first; the server
// answers each with one byte once its pass is done.
#include <cstdint>
#include <string>

namespace plat {

class LockstepLink {
 public:
  LockstepLink() = default;
  ~LockstepLink();
  LockstepLink(const LockstepLink&) = delete;
  LockstepLink& operator=(const LockstepLink&) = delete;

  // Connects to the server's socket at path; false (with the reason in
  // error) when there is none.
  bool Connect(const std::string& path, std::string& error);
  bool Connected() const { return fd_ >= 0; }
  // Reports the frame clock and waits for the server's acknowledgement, at
  // most timeoutMs of wall time. False when the link is closed or broke or
  // the server did not answer in time: the link is then closed and later
  // calls return false at once.
  bool Sync(uint32_t frameMs, int timeoutMs = 30000);
  void Close();

 private:
  int fd_ = -1;
};

}  // namespace plat
