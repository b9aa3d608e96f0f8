#pragma once
// The first-level dispatch of received messages: from message code to the
// handler an area registered (gui/client_registry.h). A code routed by
// sub-code goes on by its first body byte. Every handler gets a reader over
// the body.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/client_registry.h"

class TMessageDispatcher {
 public:
  // Filled from the program's registry.
  TMessageDispatcher();
  // Filled from the given registry (tests of one area's routes).
  explicit TMessageDispatcher(const TClientRegistry& registry);

  // Calls the handler of code; a code without one (or above 255) is dropped
  // and counted. A code routed by sub-code reads its first byte (an empty
  // body raises) and calls that byte's handler; a byte without one is
  // ignored. Exceptions of the handler pass to the caller (the tick's guard
  // drops them).
  void Dispatch(Tqel_StageCtrl& stage, int code, const std::string& body);

  // Tests and later subsystems may replace one handler.
  void SetHandler(uint8_t code, TMessageHandler handler);
  TMessageHandler Handler(uint8_t code) const { return FHandlers[code]; }
  void SetSubHandler(uint8_t code, uint8_t first, uint8_t last, TMessageHandler handler);

  // Messages dropped for want of a handler, in all and for one code.
  uint64_t DroppedCount() const { return FDroppedTotal; }
  uint64_t DroppedCount(int code) const;
  // Writes the handler errors still held back (LogHandlerError); dropped
  // codes are only counted, never logged.
  void LogDroppedCounts();

  // The tick's guard reports a handler's error here (what: the exception's
  // text); time is the frame clock's. A flood of bad bodies must not fill the
  // error log: of one code, the first error of each interval of
  // kErrorIntervalMs is written; the rest are counted and written as one line
  // with the first error after the interval (or by LogDroppedCounts).
  void LogHandlerError(int code, const std::string& what);
  static constexpr uint32_t kErrorIntervalMs = 60000;

 private:
  using TSubTable = std::array<TMessageHandler, 256>;
  std::array<TMessageHandler, 256> FHandlers{};
  std::array<std::unique_ptr<TSubTable>, 256> FSubHandlers{};
  std::array<uint64_t, 257> FDropped{};  // the last slot counts codes outside 0..255
  uint64_t FDroppedTotal = 0;
  struct TErrorSlot {
    bool Open = false;  // an interval runs, which started at Start
    uint32_t Start = 0;
    uint64_t Held = 0;  // errors counted, not written
  };
  std::array<TErrorSlot, 257> FErrors{};  // as FDropped
  void WriteHeldErrors(size_t slot, uint32_t ms);
};
