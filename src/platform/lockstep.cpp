#include "platform/lockstep.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

LockstepLink::~LockstepLink() {
  Close();
}

void LockstepLink::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool LockstepLink::Connect(const std::string& path, std::string& error) {
  Close();
  sockaddr_un sa{};
  sa.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof sa.sun_path) {
    error = "the socket path is empty or longer than " + std::to_string(sizeof sa.sun_path - 1) +
            " bytes";
    return false;
  }
  std::memcpy(sa.sun_path, path.data(), path.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  if (::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
    error = std::strerror(errno);
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

bool LockstepLink::Sync(uint32_t frameMs, int timeoutMs) {
  if (fd_ < 0) return false;
  const unsigned char out[4] = {static_cast<unsigned char>(frameMs),
                                static_cast<unsigned char>(frameMs >> 8),
                                static_cast<unsigned char>(frameMs >> 16),
                                static_cast<unsigned char>(frameMs >> 24)};
  size_t sent = 0;
  while (sent < sizeof out) {
    const ssize_t n = ::send(fd_, out + sent, sizeof out - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Close();
      return false;
    }
    sent += static_cast<size_t>(n);
  }
  while (true) {
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, timeoutMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    unsigned char ack = 0;
    const ssize_t n = ::recv(fd_, &ack, 1, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n == 1) return true;
    break;
  }
  Close();
  return false;
}

}  // namespace plat
