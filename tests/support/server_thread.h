#pragma once
// The test server on a thread of its own while the client program runs in
// its own process.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "testserver/testserver.h"

namespace testsupport {

class ServerThread {
 public:
  explicit ServerThread(testserver::TestServer& server) : server_(server) {
    thread_ = std::thread([this] {
      while (!stop_) server_.Poll(5);
    });
  }
  ~ServerThread() { Join(); }
  ServerThread(const ServerThread&) = delete;
  ServerThread& operator=(const ServerThread&) = delete;
  void Join() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

 private:
  testserver::TestServer& server_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The requests of one code (and sub-code, when not -1), in arrival order.
inline std::vector<std::string> Bodies(const std::vector<testserver::LoggedRequest>& log, int code,
                                       int sub = -1) {
  std::vector<std::string> out;
  for (const auto& r : log)
    if (r.code == code && (sub == -1 || r.sub == sub)) out.push_back(r.body);
  return out;
}

}  // namespace testsupport
