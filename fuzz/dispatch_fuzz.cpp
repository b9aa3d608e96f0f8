// Received messages of any code and body through the stage controller's
// tick: the first-level dispatch must take every one of them (a throwing
// handler is dropped by the tick's guard) and leave the queue empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "net/qel_commute.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = [] {
    const auto p = std::filesystem::temp_directory_path() / "qel_dispatch_fuzz";
    std::filesystem::create_directories(p);
    return p.string() + "/";
  }();
  qel_SharePath = folder;
  qel_VevivPath = folder;
  Tqel_StageCtrl stage;
  // Input: repeated (code, length, body bytes), the last body cut short by
  // the end of the input.
  size_t i = 0;
  while (i + 2 <= size) {
    const int code = data[i];
    const size_t len = data[i + 1];
    i += 2;
    const size_t n = len < size - i ? len : size - i;
    qel_Commute->FRecvCodes.push_back(code);
    qel_Commute->FRecvBodies.push_back(std::string(reinterpret_cast<const char*>(data + i), n));
    i += n;
  }
  stage.Tick();
  if (qel_Commute->ReceivedCount() != 0) std::abort();
  return 0;
}
