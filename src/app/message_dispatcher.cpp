#include "app/message_dispatcher.h"

#include <cstdio>

#include "foundation/files/program_logs.h"
#include "foundation/util/frame_clock.h"
#include "net/net_common.h"

namespace {
// A listed code whose handler is not built yet.
void Ignore(Tqel_StageCtrl&, int, TNetMsgReader&) {}
}  // namespace

TMessageDispatcher::TMessageDispatcher() : TMessageDispatcher(ClientRegistry()) {}

TMessageDispatcher::TMessageDispatcher(const TClientRegistry& registry) {
  for (const TMessageRoute& r : registry.Routes())
    FHandlers[r.Code] = r.Handler ? r.Handler : &Ignore;
  for (const TSubRoute& r : registry.SubRoutes()) SetSubHandler(r.Code, r.First, r.Last, r.Handler);
}

void TMessageDispatcher::SetHandler(uint8_t code, TMessageHandler handler) {
  FHandlers[code] = handler;
  FSubHandlers[code].reset();
}

void TMessageDispatcher::SetSubHandler(uint8_t code, uint8_t first, uint8_t last,
                                       TMessageHandler handler) {
  FHandlers[code] = nullptr;
  if (!FSubHandlers[code]) FSubHandlers[code] = std::make_unique<TSubTable>();
  for (int b = first; b <= last; ++b) (*FSubHandlers[code])[static_cast<size_t>(b)] = handler;
}

void TMessageDispatcher::Dispatch(Tqel_StageCtrl& stage, int code, const std::string& body) {
  const bool inRange = code >= 0 && code <= 255;
  TNetMsgReader reader(body);
  if (inRange && FSubHandlers[static_cast<size_t>(code)]) {
    const uint8_t sub = reader.ReadByte();
    TMessageHandler handler = (*FSubHandlers[static_cast<size_t>(code)])[sub];
    if (!handler) return;
    TNetMsgReader whole(body);
    handler(stage, code, whole);
    return;
  }
  TMessageHandler handler = inRange ? FHandlers[static_cast<size_t>(code)] : nullptr;
  if (!handler) {
    // A code without a row is ignored silently; only counted.
    ++FDropped[inRange ? static_cast<size_t>(code) : 256];
    ++FDroppedTotal;
    return;
  }
  handler(stage, code, reader);
}

uint64_t TMessageDispatcher::DroppedCount(int code) const {
  return FDropped[(code >= 0 && code <= 255) ? static_cast<size_t>(code) : 256];
}

void TMessageDispatcher::LogHandlerError(int code, const std::string& what) {
  const uint32_t now = qel_NowTime;
  const size_t slot = (code >= 0 && code <= 255) ? static_cast<size_t>(code) : 256;
  TErrorSlot& e = FErrors[slot];
  if (e.Open && now - e.Start < kErrorIntervalMs) {
    ++e.Held;
    return;
  }
  if (e.Held > 0) WriteHeldErrors(slot, now - e.Start);
  e.Open = true;
  e.Start = now;
  WriteErrorLogLine("message " + std::to_string(code) + ": " + what);
}

void TMessageDispatcher::WriteHeldErrors(size_t slot, uint32_t ms) {
  char line[128];
  std::snprintf(line, sizeof line, "message %s: %llu more errors in %u s",
                slot == 256 ? "codes above 255" : std::to_string(slot).c_str(),
                static_cast<unsigned long long>(FErrors[slot].Held), ms / 1000);
  WriteErrorLogLine(line);
  FErrors[slot].Held = 0;
}

void TMessageDispatcher::LogDroppedCounts() {
  for (size_t i = 0; i < FErrors.size(); ++i)
    if (FErrors[i].Held > 0) WriteHeldErrors(i, qel_NowTime - FErrors[i].Start);
}
