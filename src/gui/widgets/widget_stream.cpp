#include "gui/widgets/widget_stream.h"

#include "platform/errors.h"

void Tqel_WidgetStream::WriteI32(int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

void Tqel_WidgetStream::WriteU16(uint16_t v) {
  bytes_.push_back(static_cast<char>(v & 0xFF));
  bytes_.push_back(static_cast<char>(v >> 8));
}

std::string Tqel_WidgetStream::ReadBytes(size_t n) {
  if (n > Remaining()) throw EReadError();
  std::string out = bytes_.substr(pos_, n);
  pos_ += n;
  return out;
}

int32_t Tqel_WidgetStream::ReadI32() {
  const std::string b = ReadBytes(4);
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(b[i])) << (8 * i);
  return static_cast<int32_t>(u);
}

uint16_t Tqel_WidgetStream::ReadU16() {
  const std::string b = ReadBytes(2);
  return static_cast<uint16_t>(static_cast<uint8_t>(b[0]) | (static_cast<uint8_t>(b[1]) << 8));
}

uint8_t Tqel_WidgetStream::ReadU8() {
  return static_cast<uint8_t>(ReadBytes(1)[0]);
}
