#pragma once
// Drives the client's link and the in-process test server in turn, standing
// in for the stage controller's frame: no sleeping, a bounded number of
// rounds.
#include <cstdint>

#include "net/qel_commute.h"
#include "testserver/testserver.h"

namespace testsupport {

struct LinkDriver {
  testserver::TestServer& server;
  Tqel_Commute& link;
  uint32_t now = 10000;
  // One frame of both sides.
  void Frame() {
    server.Poll(0);
    link.PollSockets();
    link.PumpSendQueue();
    link.FlushSendBuffer();
    server.Poll(0);
    now += 20;
  }
  template <typename Pred>
  bool RunUntil(Pred done, int rounds = 2000) {
    for (int i = 0; i < rounds; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
};

}  // namespace testsupport
