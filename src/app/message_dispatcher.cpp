#include "app/message_dispatcher.h"

#include <cstdio>

#include "foundation/files/program_logs.h"
#include "app/stage_ctrl.h"
#include "platform/errors.h"

namespace {
void NoHandler(Tqel_StageCtrl&, int, const std::string&) {}
}  // namespace

TMessageDispatcher::TMessageDispatcher() {
  for (const TMessageRoute& r : FirstLevelRoutes()) FHandlers[r.Code] = r.Handler;
  // The ranges of code 151 have no handlers of their own yet.
  FSub151.fill(&NoHandler);
}

void TMessageDispatcher::Dispatch(Tqel_StageCtrl& stage, int code, const std::string& body) {
  TMessageHandler handler = (code >= 0 && code <= 255) ? FHandlers[code] : nullptr;
  if (!handler) {
    const size_t slot = (code >= 0 && code <= 255) ? static_cast<size_t>(code) : 256;
    if (FDropped[slot]++ == 0) {
      char line[64];
      std::snprintf(line, sizeof line, "message code %d has no handler: dropped", code);
      WriteLogLine(line);
    }
    ++FDroppedTotal;
    return;
  }
  handler(stage, code, body);
}

uint64_t TMessageDispatcher::DroppedCount(int code) const {
  return FDropped[(code >= 0 && code <= 255) ? static_cast<size_t>(code) : 256];
}

void TMessageDispatcher::LogDroppedCounts() const {
  for (size_t i = 0; i < FDropped.size(); ++i) {
    if (FDropped[i] == 0) continue;
    char line[96];
    if (i == 256)
      std::snprintf(line, sizeof line, "messages of codes above 255 dropped: %llu",
                    static_cast<unsigned long long>(FDropped[i]));
    else
      std::snprintf(line, sizeof line, "messages of code %zu dropped: %llu", i,
                    static_cast<unsigned long long>(FDropped[i]));
    WriteLogLine(line);
  }
}

void RouteMessage151(Tqel_StageCtrl& stage, int code, const std::string& body) {
  if (body.empty()) throw ERangeError();
  const uint8_t b = static_cast<uint8_t>(body[0]);
  TMessageDispatcher& d = stage.Dispatcher();
  if (b >= 1 && b <= 10)
    d.FSub151[0](stage, code, body);
  else if (b >= 11 && b <= 30)
    d.FSub151[1](stage, code, body);
  else if (b >= 31 && b <= 50)
    d.FSub151[2](stage, code, body);
}
