#include "net/client_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

TClientSocket::~TClientSocket() {
  if (FFd >= 0) ::close(FFd);
}

void TClientSocket::Open(const std::string& address, uint16_t port) {
  if (FFd >= 0) Close();
  FPendingDisconnect = false;
  FPeerClosed = false;
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(port);
  if (inet_pton(AF_INET, address.c_str(), &sa.sin_addr) != 1) {
    FPendingError = EINVAL;
    FPendingErrorKind = TSocketErrorKind::Connect;
    return;
  }
  FFd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (FFd < 0) {
    FPendingError = errno;
    FPendingErrorKind = TSocketErrorKind::Connect;
    return;
  }
  int one = 1;
  ::setsockopt(FFd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  if (::connect(FFd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 && errno != EINPROGRESS) {
    const int e = errno;
    ::close(FFd);
    FFd = -1;
    FPendingError = e;
    FPendingErrorKind = TSocketErrorKind::Connect;
    return;
  }
  FState = State::Opening;
}

void TClientSocket::Close() {
  if (FFd >= 0) ::close(FFd);
  FFd = -1;
  if (FState == State::Connected) FPendingDisconnect = true;
  FState = State::Closed;
}

void TClientSocket::Fail(int code, TSocketErrorKind kind) {
  int c = code;
  if (OnError) OnError(c, kind);
  const bool wasConnected = FState == State::Connected;
  if (FFd >= 0) ::close(FFd);
  FFd = -1;
  FState = State::Closed;
  if (wasConnected && OnDisconnect) OnDisconnect();
}

void TClientSocket::Poll() {
  if (FPendingError != 0) {
    const int e = FPendingError;
    FPendingError = 0;
    Fail(e, FPendingErrorKind);
    return;
  }
  if (FPendingDisconnect) {
    FPendingDisconnect = false;
    if (OnDisconnect) OnDisconnect();
  }
  if (FFd < 0) return;
  pollfd p{FFd, static_cast<short>(FState == State::Opening ? POLLOUT : POLLIN), 0};
  if (::poll(&p, 1, 0) <= 0) return;
  if (FState == State::Opening) {
    int err = 0;
    socklen_t len = sizeof err;
    ::getsockopt(FFd, SOL_SOCKET, SO_ERROR, &err, &len);
    if (err != 0 || (p.revents & (POLLERR | POLLHUP))) {
      Fail(err ? err : ECONNREFUSED, TSocketErrorKind::Connect);
      return;
    }
    FState = State::Connected;
    if (OnConnect) OnConnect();
    return;  // data that came with the connection is read at the next poll
  }
  if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
    char probe;
    const ssize_t n = ::recv(FFd, &probe, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n > 0) {
      if (OnRead) OnRead();
      // The handler reads everything; a peer that closed right behind its
      // data is seen at the next poll.
      return;
    }
    if (n == 0) {
      ::close(FFd);
      FFd = -1;
      FState = State::Closed;
      if (OnDisconnect) OnDisconnect();
      return;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
      Fail(errno, TSocketErrorKind::Receive);
  }
}

int TClientSocket::Send(const uint8_t* data, size_t size) {
  if (FState != State::Connected || FFd < 0) return 0;
  if (size == 0) return 0;
  const ssize_t n = ::send(FFd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
  if (n >= 0) return static_cast<int>(n);
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return -1;
  // Reported through the error event at the next poll, as the platform would.
  FPendingError = errno;
  FPendingErrorKind = TSocketErrorKind::Send;
  return 0;
}

std::string TClientSocket::ReceiveAll() {
  std::string out;
  if (FFd < 0) return out;
  char buf[16384];
  while (true) {
    const ssize_t n = ::recv(FFd, buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0) {
      out.append(buf, static_cast<size_t>(n));
      if (out.size() >= (1u << 20)) break;  // the rest at the next poll
      continue;
    }
    break;  // 0 (closed) and errors are seen by the next poll
  }
  return out;
}

std::string TClientSocket::RemoteAddress() const {
  if (FState != State::Connected) return {};
  sockaddr_in sa{};
  socklen_t len = sizeof sa;
  if (::getpeername(FFd, reinterpret_cast<sockaddr*>(&sa), &len) != 0) return {};
  char buf[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &sa.sin_addr, buf, sizeof buf);
  return buf;
}
