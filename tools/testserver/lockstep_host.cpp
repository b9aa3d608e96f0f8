#include "testserver/lockstep_host.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace testserver {

TLockstepHost::~TLockstepHost() {
  for (Client& c : FClients) Drop(c);
  if (FListen >= 0) {
    ::close(FListen);
    ::unlink(FPath.c_str());
  }
}

bool TLockstepHost::Listen(const std::string& path) {
  sockaddr_un sa{};
  sa.sun_family = AF_UNIX;
  if (FListen >= 0 || path.empty() || path.size() >= sizeof sa.sun_path) return false;
  std::memcpy(sa.sun_path, path.data(), path.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  ::unlink(path.c_str());
  if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(fd, 4) != 0) {
    ::close(fd);
    return false;
  }
  FListen = fd;
  FPath = path;
  return true;
}

void TLockstepHost::AddPollFds(std::vector<pollfd>& fds) const {
  if (FListen >= 0) fds.push_back({FListen, POLLIN, 0});
  for (const Client& c : FClients)
    if (c.Fd >= 0) fds.push_back({c.Fd, POLLIN, 0});
}

void TLockstepHost::Drop(Client& c) {
  if (c.Fd >= 0) ::close(c.Fd);
  c.Fd = -1;
}

void TLockstepHost::Read() {
  if (FListen < 0) return;
  while (true) {
    const int fd = ::accept4(FListen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) break;
    Client c;
    c.Fd = fd;
    FClients.push_back(std::move(c));
  }
  for (size_t i = 0; i < FClients.size(); ++i) {
    Client& c = FClients[i];
    char buf[256];
    while (c.Fd >= 0) {
      const ssize_t n = ::recv(c.Fd, buf, sizeof buf, MSG_DONTWAIT);
      if (n > 0) {
        c.In.append(buf, static_cast<size_t>(n));
        continue;
      }
      if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) Drop(c);
      break;
    }
    // Only the longest connected client moves the clock.
    const bool drives = std::none_of(FClients.begin(), FClients.begin() + static_cast<long>(i),
                                     [](const Client& e) { return e.Fd >= 0; });
    while (c.In.size() >= 4) {
      const auto byte = [&c](size_t k) { return static_cast<uint32_t>(static_cast<uint8_t>(c.In[k])); };
      const uint32_t ms = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
      c.In.erase(0, 4);
      // Unsigned difference: correct across the 2^32 wrap of the client's clock.
      if (c.HaveLast) c.Moved += ms - c.Last;
      if (drives && c.HaveLast) FAdvanced += ms - c.Last;
      c.HaveLast = true;
      c.Last = ms;
      ++c.Unanswered;
    }
  }
  std::erase_if(FClients, [](const Client& c) { return c.Fd < 0; });
}

bool TLockstepHost::Pending() const {
  return std::any_of(FClients.begin(), FClients.end(),
                     [](const Client& c) { return c.Fd >= 0 && c.Unanswered > 0; });
}

void TLockstepHost::Ack() {
  uint64_t slowest = UINT64_MAX;
  if (InStep)
    for (const Client& c : FClients)
      if (c.Fd >= 0 && c.HaveLast) slowest = std::min(slowest, c.Moved);
  for (Client& c : FClients) {
    if (InStep && c.HaveLast && c.Moved > slowest + kInStepSlackMs) continue;
    while (c.Fd >= 0 && c.Unanswered > 0) {
      const char ack = 1;
      const ssize_t n = ::send(c.Fd, &ack, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n == 1) {
        --c.Unanswered;
        continue;
      }
      if (n < 0 && (errno == EINTR)) continue;
      // A client that does not read its acknowledgements is not waiting
      // for them; one that closed is gone.
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) c.Unanswered = 0;
      else Drop(c);
    }
  }
  std::erase_if(FClients, [](const Client& c) { return c.Fd < 0; });
}

}  // namespace testserver
