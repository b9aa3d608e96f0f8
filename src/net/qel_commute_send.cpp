// Outgoing side of the link: queues, rate limit, framing and scrambling.
#include <exception>

#include "foundation/files/program_logs.h"
#include "foundation/tables/wire_tables.h"
#include "net/link_services.h"
#include "net/qel_commute.h"
#include "net/wire_scramble.h"
#include "platform/errors.h"

size_t Tqel_Commute::Send(const std::string& body) {
  if (body.empty()) throw ERangeError();
  const uint8_t c = static_cast<uint8_t>(body[0]);
  if (c == 2 || c == 3 || c == 4)
    FPriorityQueue.push_back(body);
  else
    FNormalQueue.push_back(body);
  return body.size();
}

void Tqel_Commute::FrameMessage(std::string& message) const {
  if (!message.empty() && static_cast<uint8_t>(message[0]) != 0) {
    const uint8_t c = static_cast<uint8_t>(message[0]);
    message[0] = static_cast<char>(WireCodePermutation[c - 1] & 0xFF);
  }
  const int row = FKeys.HeaderRow(), col = FKeys.HeaderColumn();
  if (row < 0 || row >= kWireHeaderRows || col < 0 || col >= kWireHeaderColumns)
    throw ERangeError();
  const size_t index = static_cast<size_t>(row * kWireHeaderColumns + col);
  const size_t h = WireHeaderTableA[index].size();
  const size_t n = message.size();
  // The short form's length is one byte: a frame that would not fit in it
  // takes the long form rather than wrapping the byte.
  if (n <= 250 && h + 1 + n <= 255) {
    std::string f = WireHeaderTableA[index];
    f += static_cast<char>(h + 1 + n);
    f += message;
    message = std::move(f);
  } else {
    const size_t L = h + 2 + n;
    if (L > 65535) throw ERangeError();
    std::string f = WireHeaderTableB[index];
    f += static_cast<char>(L & 0xFF);
    f += static_cast<char>((L >> 8) & 0xFF);
    f += message;
    message = std::move(f);
  }
}

void Tqel_Commute::ScrambleBlock(std::string& frame) const {
  const size_t m = frame.size();
  if (m > 65535) throw ERangeError();
  wire::ScrambleString(frame, FKeys.Variant());
  std::string block;
  block.reserve(m + 2);
  block += static_cast<char>(m & 0xFF);
  block += static_cast<char>((m >> 8) & 0xFF);
  block += frame;
  frame = std::move(block);
}

std::string Tqel_Commute::BuildBlock(std::string body) const {
  FrameMessage(body);
  ScrambleBlock(body);
  return body;
}

bool Tqel_Commute::TakeBlock(std::deque<std::string>& queue) {
  // The request leaves the queue before it is framed: one that cannot be
  // framed (too long for the wire) is dropped and logged, and the next one
  // goes out whole behind it.
  std::string body = std::move(queue.front());
  queue.pop_front();
  const uint8_t code = body.empty() ? 0 : static_cast<uint8_t>(body[0]);
  const size_t size = body.size();
  try {
    FSendBuffer += BuildBlock(std::move(body));
    return true;
  } catch (const std::exception& e) {
    WriteErrorLogLine("server link: request " + std::to_string(code) + " of " +
                      std::to_string(size) + " bytes cannot be framed (" + e.what() + "), dropped");
    return false;
  }
}

bool Tqel_Commute::OfferSendBuffer() {
  const int n = ActiveSocket().Send(FSendBuffer);
  if (n < 0) return false;
  if (static_cast<size_t>(n) >= FSendBuffer.size())
    FSendBuffer.clear();
  else
    FSendBuffer.erase(0, static_cast<size_t>(n));
  return true;
}

void Tqel_Commute::PumpSendQueue() {
  TLinkServices& svc = LinkServices();
  if (!FPriorityQueue.empty()) {
    TakeBlock(FPriorityQueue);
    if (!FSendBuffer.empty() && FConnected && !OfferSendBuffer()) return;
  }
  if (FNormalQueue.empty()) return;
  if (svc.BattleRunning() || svc.AboardBoat()) {
    while (!FNormalQueue.empty()) TakeBlock(FNormalQueue);
    if (FConnected) OfferSendBuffer();
    return;
  }
  const std::string& head = FNormalQueue.front();
  const uint8_t c = static_cast<uint8_t>(head[0]);
  const uint8_t s = head.size() > 1 ? static_cast<uint8_t>(head[1]) : 0;
  int32_t cost = FNormalCost;
  if (c > 200)
    cost = FHighCodeCost;
  else if (c == 7 || c == 26 || c == 36 || c == 46 || c == 47 || c == 114 || (c == 21 && s == 55))
    cost = 0;
  const uint32_t now = svc.NowTime();
  const int64_t elapsed = static_cast<int64_t>(static_cast<uint32_t>(now - FLastSendTime));
  if (int64_t{FSendClock} + cost > elapsed + 1000) return;
  int64_t clock = int64_t{FSendClock} - elapsed;
  if (clock < 0) clock = 0;
  FSendClock = static_cast<int32_t>(clock + cost);
  FLastSendTime = now;
  TakeBlock(FNormalQueue);
  if (FConnected) OfferSendBuffer();
}

void Tqel_Commute::TakeAllQueued() {
  while (!FPriorityQueue.empty()) TakeBlock(FPriorityQueue);
  while (!FNormalQueue.empty()) TakeBlock(FNormalQueue);
}

void Tqel_Commute::FlushSendBuffer() {
  if (FSendBuffer.empty()) return;
  const int n = ActiveSocket().Send(FSendBuffer);
  if (n <= 0) return;
  if (static_cast<size_t>(n) >= FSendBuffer.size())
    FSendBuffer.clear();
  else
    FSendBuffer.erase(0, static_cast<size_t>(n));
}
