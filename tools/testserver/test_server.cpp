#include "testserver/testserver.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "testserver/role_data.h"
#include "testserver/server_wire.h"

namespace testserver {

bool ParseScenario(const std::string& name, Scenario& out) {
  if (name == "login-ok") {
    out = Scenario::LoginOk;
    return true;
  }
  if (name == "login-refused") {
    out = Scenario::LoginRefused;
    return true;
  }
  if (name == "login-role") {
    out = Scenario::LoginWithRole;
    return true;
  }
  if (name == "accounts") {
    out = Scenario::Accounts;
    return true;
  }
  if (name == "server-switch") {
    out = Scenario::ServerSwitch;
    return true;
  }
  return false;
}

TestServer::TestServer(Scenario scenario)
    : TakenNames{plat::Utf8ToGbk("张三")}, FScenario(scenario), FAccounts(DefaultAccounts()) {}

TestServer::~TestServer() {
  Stop();
}

bool TestServer::Start(uint16_t port) {
  FListen = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (FListen < 0) return false;
  int one = 1;
  ::setsockopt(FListen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(port);
  sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // loopback only
  if (::bind(FListen, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 ||
      ::listen(FListen, 4) != 0) {
    Stop();
    return false;
  }
  socklen_t len = sizeof sa;
  ::getsockname(FListen, reinterpret_cast<sockaddr*>(&sa), &len);
  FPort = ntohs(sa.sin_port);
  return true;
}

void TestServer::Stop() {
  DisconnectClient();
  if (FListen >= 0) ::close(FListen);
  FListen = -1;
}

void TestServer::DisconnectClient() {
  if (FClient >= 0) ::close(FClient);
  FClient = -1;
  FIn.clear();
  FOut.clear();
}

void TestServer::Poll(int timeoutMs) {
  pollfd fds[2];
  int n = 0;
  if (FListen >= 0) fds[n++] = {FListen, POLLIN, 0};
  if (FClient >= 0)
    fds[n++] = {FClient, static_cast<short>(POLLIN | (FOut.empty() ? 0 : POLLOUT)), 0};
  if (n == 0 || ::poll(fds, static_cast<nfds_t>(n), timeoutMs) < 0) return;
  Accept();
  ReadClient();
  Flush();
}

void TestServer::Accept() {
  if (FListen < 0) return;
  const int c = ::accept4(FListen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (c < 0) return;
  // One client at a time: a new connection replaces the old one, and every
  // connection starts unkeyed.
  DisconnectClient();
  // Answers often go out as a large message and a small one right behind
  // it; without this the small one waits for the client's delayed
  // acknowledgement, which a test stepping frames without sleeping never
  // gives time for.
  int one = 1;
  ::setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  FClient = c;
  FKeys.Reset();
  FHavePrevious = false;
  FLoggedIn = false;
  FSession = Session{};
}

void TestServer::ReadClient() {
  if (FClient < 0) return;
  char buf[16384];
  while (true) {
    const ssize_t n = ::recv(FClient, buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0) {
      FIn.append(buf, static_cast<size_t>(n));
      continue;
    }
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
      DisconnectClient();
      return;
    }
    break;
  }
  while (FIn.size() >= 2) {
    const size_t k = static_cast<uint8_t>(FIn[0]) + 256u * static_cast<uint8_t>(FIn[1]);
    if (FIn.size() < 2 + k) break;
    const std::string block = FIn.substr(2, k);
    FIn.erase(0, 2 + k);
    HandleBlock(block);
    if (FClient < 0) return;
  }
}

void TestServer::HandleBlock(const std::string& block) {
  // Blocks built before the client took a new seed still carry the old keys.
  std::optional<ClientMessage> m = DecodeClientBlock(block, FKeys);
  const wire::TWireKeySchedule* keys = &FKeys;
  if (!m && FHavePrevious) {
    m = DecodeClientBlock(block, FPreviousKeys);
    keys = &FPreviousKeys;
  }
  LoggedRequest r;
  if (!m) {
    r.code = -1;
    r.fields = "undecodable block of " + std::to_string(block.size()) + " bytes";
  } else {
    r.code = m->code;
    r.sub = m->body.size() > 1 ? static_cast<uint8_t>(m->body[1]) : -1;
    r.body = m->body;
    r.fields = DescribeRequest(m->body, keys);
    // GM commands are the server's to allow, whatever the client checked.
    if (IsGmRequest(m->body) && !SessionIsGm()) r.fields += " (refused: not a GM account)";
  }
  FRequests.push_back(r);
  if (OnRequest) OnRequest(r);
  if (m) Answer(r);
}

bool IsGmRequest(const std::string& body) {
  if (body.empty()) return false;
  const uint8_t code = static_cast<uint8_t>(body[0]);
  return code == 115 || code == 149 || (code == 150 && body.size() > 1 && body[1] == 3);
}

bool TestServer::SessionIsGm() const {
  const int i = FSession.AccountIndex;
  return i >= 0 && static_cast<size_t>(i) < FAccounts.size() && FAccounts[i].Gm;
}

void TestServer::Answer(const LoggedRequest& r) {
  if (FScenario == Scenario::Accounts || FScenario == Scenario::ServerSwitch) {
    AnswerAccountRoad(r);
    return;
  }
  if (r.code == 1 && r.sub == 0) {
    if (FScenario == Scenario::LoginRefused) {
      // A refusal keeps the client in its handshake phase.
      FOut += EncodeServerBlock(1, std::string{char(0), char(8)}, FKeys);
      return;
    }
    // Success: the new key seed, the "no role yet" marker, then the rest:
    // an unused text, seven base attributes, the role id, a spare byte and
    // the server kind.
    const std::string marker = "%&wen!elor*2";
    std::string body(1, char(1));
    body += PackInt32(static_cast<int32_t>(LoginSeed));
    body += static_cast<char>(marker.size());
    body += marker;
    body += char(0);
    body += std::string{char(5), char(5), char(5), char(5), char(5), char(5), char(5)};
    body += PackInt32(static_cast<int32_t>(RoleId));
    body += char(0);
    body += char(1);
    FOut += EncodeHandshakeBlock(1, body, FKeys);
    FPreviousKeys = FKeys;
    FHavePrevious = true;
    FKeys.Seed(LoginSeed);
    FLoggedIn = true;
    FRoleDataSent = false;
    return;
  }
  // The role data goes out once the client speaks under the new keys, so it
  // is never decoded with the keys of the handshake.
  if (FScenario == Scenario::LoginWithRole && FLoggedIn && !FRoleDataSent) {
    FRoleDataSent = true;
    SendRoleData();
    return;
  }
  // The keep-alive (170) needs no answer; it only keeps the connection up.
}

void TestServer::SendToClient(uint8_t code, const std::string& body) {
  FOut += EncodeServerBlock(code, body, FKeys);
  if (code == 153 && body.size() >= 5 && body[0] == 4) {
    FPreviousKeys = FKeys;
    FHavePrevious = true;
    FKeys.Seed(body.substr(1, 4));
  }
  Flush();
}

void TestServer::SendRoleData() {
  SendToClient(30, BuildEnterWorldBody(MakeSampleRole(static_cast<int32_t>(RoleId))));
}

void TestServer::SendRaw(const std::string& bytes) {
  FOut += bytes;
  Flush();
}

void TestServer::Flush() {
  while (FClient >= 0 && !FOut.empty()) {
    const ssize_t n = ::send(FClient, FOut.data(), FOut.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      FOut.erase(0, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) DisconnectClient();
    break;
  }
}

}  // namespace testserver
