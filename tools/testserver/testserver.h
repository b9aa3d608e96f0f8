#pragma once
// A local game server for tests and the demo. It listens on 127.0.0.1 only,
// speaks the client's wire (handshake, framing, scrambling, code
// permutation), logs every request it gets and answers with scripted
// replies. It is single-threaded and driven by Poll, so tests run it
// in-process beside the client's link and step both in turn.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/wire_constants.h"

namespace testserver {

enum class Scenario {
  LoginOk,        // the login succeeds; the account has no role yet
  LoginRefused,   // the login is refused with error code 8
  LoginWithRole,  // the login succeeds; the first request after it is
                  // answered with the sample role's data (message 30)
};
// "login-ok", "login-refused" or "login-role"; false for an unknown name.
bool ParseScenario(const std::string& name, Scenario& out);

struct LoggedRequest {
  int code = 0;
  int sub = -1;        // the second byte, -1 when the body has none
  std::string body;    // the whole body, code byte included
  std::string fields;  // the decoded fields, readable (secrets only by length)
};

class TestServer {
 public:
  explicit TestServer(Scenario scenario = Scenario::LoginOk);
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  // Listens on 127.0.0.1:port (0 picks a free port). False on failure.
  bool Start(uint16_t port = 0);
  uint16_t Port() const { return FPort; }
  void Stop();
  // Accepts, reads, answers and writes; waits up to timeoutMs for activity
  // (tests pass 0).
  void Poll(int timeoutMs = 0);
  bool ClientConnected() const { return FClient >= 0; }
  void DisconnectClient();

  // Sends a message to the client in the ordinary short or long frame.
  void SendToClient(uint8_t code, const std::string& body);
  // Sends raw bytes as they stand (tests of malformed input).
  void SendRaw(const std::string& bytes);
  // Sends the sample role's enter-world message (30) for RoleId.
  void SendRoleData();

  const std::vector<LoggedRequest>& Requests() const { return FRequests; }
  // Called for each request as it is logged (the program prints them).
  std::function<void(const LoggedRequest&)> OnRequest;

  // The key seed that the login reply hands out.
  uint32_t LoginSeed = 0x5EED1234u;
  // The own role id that the login reply carries.
  uint32_t RoleId = 10001;

 private:
  void Accept();
  void ReadClient();
  void HandleBlock(const std::string& block);
  void Answer(const LoggedRequest& r);
  void Flush();
  Scenario FScenario;
  int FListen = -1;
  int FClient = -1;
  uint16_t FPort = 0;
  std::string FIn, FOut;
  wire::TWireKeySchedule FKeys, FPreviousKeys;
  bool FHavePrevious = false;
  bool FLoggedIn = false;
  bool FRoleDataSent = false;
  std::vector<LoggedRequest> FRequests;
};

// Readable fields of a request body (the login request field by field).
std::string DescribeRequest(const std::string& body);

}  // namespace testserver
