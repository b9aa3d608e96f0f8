// The local test server: qel_testserver --port N [--scenario login-ok|login-refused|login-role]
// Listens on 127.0.0.1 only and runs until it is killed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "testserver/testserver.h"

int main(int argc, char** argv) {
  int port = 17001;
  testserver::Scenario scenario = testserver::Scenario::LoginOk;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
      port = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--scenario") == 0 && i + 1 < argc) {
      if (!testserver::ParseScenario(argv[++i], scenario)) {
        std::fprintf(stderr, "unknown scenario %s\n", argv[i]);
        return 2;
      }
    }
  }
  if (port < 0 || port > 65535) {
    std::fprintf(stderr, "bad port %d\n", port);
    return 2;
  }
  testserver::TestServer server(scenario);
  server.OnRequest = [](const testserver::LoggedRequest& r) {
    std::printf("request %d sub %d: %s\n", r.code, r.sub, r.fields.c_str());
    std::fflush(stdout);
  };
  if (!server.Start(static_cast<uint16_t>(port))) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("listening on 127.0.0.1:%u\n", server.Port());
  std::fflush(stdout);
  for (;;) server.Poll(50);
}
