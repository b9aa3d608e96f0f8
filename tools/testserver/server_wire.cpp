#include "testserver/server_wire.h"

#include "foundation/tables/wire_tables.h"
#include "net/wire_scramble.h"

namespace testserver {

namespace {
uint8_t InverseCode(uint8_t wireCode) {
  for (size_t i = 0; i < WireCodePermutation.size(); ++i)
    if (WireCodePermutation[i] == wireCode) return static_cast<uint8_t>(i + 1);
  return 0;
}
}  // namespace

std::optional<ClientMessage> DecodeClientBlock(const std::string& block,
                                               const wire::TWireKeySchedule& keys) {
  std::string f = block;
  wire::DescrambleString(f, keys.Variant());
  const size_t index =
      static_cast<size_t>(keys.HeaderRow() * kWireHeaderColumns + keys.HeaderColumn());
  const std::string& a = WireHeaderTableA[index];
  const std::string& b = WireHeaderTableB[index];
  const size_t h = a.size();
  size_t start;
  if (f.compare(0, h, a) == 0 && f.size() >= h + 1) {
    if (static_cast<uint8_t>(f[h]) != f.size()) return std::nullopt;
    start = h + 1;
  } else if (f.compare(0, h, b) == 0 && f.size() >= h + 2) {
    const size_t L = static_cast<uint8_t>(f[h]) + 256u * static_cast<uint8_t>(f[h + 1]);
    if (L != f.size()) return std::nullopt;
    start = h + 2;
  } else {
    return std::nullopt;
  }
  ClientMessage m;
  m.body = f.substr(start);
  if (!m.body.empty() && m.body[0] != 0)
    m.body[0] = static_cast<char>(InverseCode(static_cast<uint8_t>(m.body[0])));
  m.code = m.body.empty() ? -1 : static_cast<uint8_t>(m.body[0]);
  return m;
}

std::string WrapFrame(std::string frame, const wire::TWireKeySchedule& keys) {
  wire::ScrambleString(frame, keys.Variant());
  std::string block;
  block += static_cast<char>(frame.size() & 0xFF);
  block += static_cast<char>((frame.size() >> 8) & 0xFF);
  return block + frame;
}

std::string EncodeServerBlock(uint8_t code, const std::string& body,
                              const wire::TWireKeySchedule& keys) {
  std::string f;
  if (body.size() + 4 <= 255) {
    f = {static_cast<char>(wire::kShortMarker0), static_cast<char>(wire::kShortMarker1),
         static_cast<char>(body.size() + 4), static_cast<char>(code)};
  } else {
    const size_t L = body.size() + 5;
    f = {static_cast<char>(wire::kLongMarker0), static_cast<char>(wire::kLongMarker1),
         static_cast<char>(L & 0xFF), static_cast<char>((L >> 8) & 0xFF), static_cast<char>(code)};
  }
  return WrapFrame(f + body, keys);
}

std::string EncodeHandshakeBlock(uint8_t code, const std::string& body,
                                 const wire::TWireKeySchedule& keys) {
  const uint16_t seed = wire::FindHandshakeSeed(code, 0x1234);
  const size_t L = body.size() + 6;
  std::string f = {static_cast<char>(wire::kLongMarker0), static_cast<char>(wire::kLongMarker1),
                   static_cast<char>(L & 0xFF),           static_cast<char>((L >> 8) & 0xFF),
                   static_cast<char>(seed & 0xFF),        static_cast<char>(seed >> 8)};
  return WrapFrame(f + body, keys);
}

}  // namespace testserver
