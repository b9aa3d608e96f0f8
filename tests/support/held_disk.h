#pragma once
// The disk held still for the files the program saves on its writer thread
// (plat::WriteWholeFileSoon): each file's sync waits until Release, or ten
// seconds, so that a save made on the caller's thread shows as a slow test
// rather than a hang. At the end the disk is let go and every save done.
#include <unistd.h>

#include <chrono>
#include <future>
#include <mutex>

#include "platform/fs.h"

namespace testsupport {

class HeldDisk {
 public:
  HeldDisk() {
    plat::SetFileSyncForTest([this](int fd) {
      {
        std::lock_guard lock(mutex_);
        if (syncs_++ == 0) entered_.set_value();
      }
      released_.wait_for(std::chrono::seconds(10));
      return ::fsync(fd);
    });
  }
  ~HeldDisk() {
    Release();
    plat::FlushFileWrites();
    plat::SetFileSyncForTest(nullptr);
  }
  HeldDisk(const HeldDisk&) = delete;
  HeldDisk& operator=(const HeldDisk&) = delete;

  // True once the writer thread is inside its first sync.
  bool Entered() {
    return enteredSeen_.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  }
  void Release() {
    if (!releasedOnce_) release_.set_value();
    releasedOnce_ = true;
  }

 private:
  std::mutex mutex_;
  int syncs_ = 0;
  std::promise<void> entered_, release_;
  std::future<void> enteredSeen_ = entered_.get_future();
  std::shared_future<void> released_ = release_.get_future().share();
  bool releasedOnce_ = false;
};

}  // namespace testsupport
