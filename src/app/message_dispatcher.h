#pragma once
// The first-level dispatch of received messages: one table from message code
// to handler. Most codes go to a handler taking the stage controller and the
// body; code 151 is routed further by its first body byte; the battle codes
// are forwarded with their code. Adding a handler is one line in the table
// (first_level_table.cpp).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Tqel_StageCtrl;

// Every first-level handler has this shape; the code is passed so that one
// function can serve a range (the battle forward).
using TMessageHandler = void (*)(Tqel_StageCtrl& stage, int code, const std::string& body);

struct TMessageRoute {
  uint8_t Code;
  TMessageHandler Handler;
  const char* Name;  // the handler's name, for logs and tests
};

// The table of every code with a handler, in code order.
const std::vector<TMessageRoute>& FirstLevelRoutes();

// The three ranges of code 151's first body byte.
enum class TSub151 : uint8_t { ShortMessage = 0, WordCard = 1, Lotto = 2 };

class TMessageDispatcher {
 public:
  // Filled from FirstLevelRoutes.
  TMessageDispatcher();

  // Calls the handler of code; a code without one (or above 255) is dropped
  // and counted. Exceptions of the handler pass to the caller (the tick's
  // guard drops them).
  void Dispatch(Tqel_StageCtrl& stage, int code, const std::string& body);

  // Tests and later subsystems may replace one handler.
  void SetHandler(uint8_t code, TMessageHandler handler) { FHandlers[code] = handler; }
  TMessageHandler Handler(uint8_t code) const { return FHandlers[code]; }
  void SetSub151Handler(TSub151 which, TMessageHandler handler) {
    FSub151[static_cast<size_t>(which)] = handler;
  }

  // Messages dropped for want of a handler, in all and for one code.
  uint64_t DroppedCount() const { return FDroppedTotal; }
  uint64_t DroppedCount(int code) const;
  // Writes one log line per code that was dropped, with its count.
  void LogDroppedCounts() const;

 private:
  friend void RouteMessage151(Tqel_StageCtrl&, int, const std::string&);
  std::array<TMessageHandler, 256> FHandlers{};
  std::array<TMessageHandler, 3> FSub151{};
  std::array<uint64_t, 257> FDropped{};  // the last slot counts codes outside 0..255
  uint64_t FDroppedTotal = 0;
};

// Code 151: first byte 1..10 short-message results, 11..30 word cards,
// 31..50 the number lottery; other values are dropped. An empty body raises
// ERangeError.
void RouteMessage151(Tqel_StageCtrl& stage, int code, const std::string& body);
