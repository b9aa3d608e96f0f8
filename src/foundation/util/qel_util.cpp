#include "foundation/util/qel_util.h"

#include <cstdio>
#include <cstring>

#include "platform/errors.h"

namespace {

void Need(const std::string& s, size_t bytes) {
  if (s.size() < bytes) throw ERangeError();
}

uint64_t ReadLE(const std::string& s, size_t offset, size_t bytes) {
  uint64_t v = 0;
  for (size_t i = 0; i < bytes; ++i) v |= uint64_t{static_cast<uint8_t>(s[offset + i])} << (8 * i);
  return v;
}

std::string WriteLE(uint64_t v, size_t bytes) {
  std::string out(bytes, '\0');
  for (size_t i = 0; i < bytes; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

}  // namespace

std::string BytesToStr(const void* source, int32_t count) {
  if (count <= 0 || !source) return std::string();
  return std::string(static_cast<const char*>(source), static_cast<size_t>(count));
}

std::string PackDouble(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return WriteLE(bits, 8);
}

double UnpackDouble(const std::string& s) {
  Need(s, 8);
  const uint64_t bits = ReadLE(s, 0, 8);
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

std::string PackInt64(int64_t value) {
  return WriteLE(static_cast<uint64_t>(value), 8);
}

int64_t UnpackInt64(const std::string& s) {
  Need(s, 8);
  return static_cast<int64_t>(ReadLE(s, 0, 8));
}

uint16_t UnpackWordAt(const std::string& s, int32_t position) {
  if (position < 1 || static_cast<int64_t>(position) + 1 > static_cast<int64_t>(s.size()))
    throw ERangeError();
  return static_cast<uint16_t>(ReadLE(s, static_cast<size_t>(position - 1), 2));
}

int32_t UnpackInt32At(const std::string& s, int32_t position) {
  if (position < 1 || static_cast<int64_t>(position) + 3 > static_cast<int64_t>(s.size()))
    throw ERangeError();
  return static_cast<int32_t>(ReadLE(s, static_cast<size_t>(position - 1), 4));
}

uint16_t UnpackInt16(const std::string& s) {
  return UnpackWordAt(s, 1);
}

int16_t RawToInt16(const std::string& s) {
  Need(s, 2);
  return static_cast<int16_t>(ReadLE(s, 0, 2));
}

int32_t UnpackInt32(const std::string& s) {
  Need(s, 4);
  return static_cast<int32_t>(static_cast<uint32_t>(ReadLE(s, 0, 4)));
}

void TakeBytes(std::string& s, void* buffer, int32_t count) {
  if (count <= 0) return;
  if (s.size() < static_cast<size_t>(count)) {
    char msg[96];
    std::snprintf(msg, sizeof msg, "command string size too small: %d %d", count,
                  static_cast<int>(s.size()));
    throw EQelError(msg);
  }
  std::memcpy(buffer, s.data(), static_cast<size_t>(count));
  s.erase(0, static_cast<size_t>(count));
}

std::string PackFlagged32(int64_t value) {
  if (value < INT32_MIN || value > int64_t{UINT32_MAX}) throw ERangeError();
  const uint8_t flag = value < 0 ? 0 : 1;
  return std::string(1, static_cast<char>(flag)) + WriteLE(static_cast<uint32_t>(value), 4);
}

int64_t UnpackFlagged32(const std::string& s) {
  Need(s, 5);
  const uint32_t raw = static_cast<uint32_t>(ReadLE(s, 1, 4));
  if (s[0] == 0) return static_cast<int32_t>(raw);
  return raw;
}

bool ByteIsOne(uint8_t b) {
  return b == 1;
}

bool FirstByteIsOne(const std::string& s) {
  Need(s, 1);
  return s[0] == 1;
}

void SetBitField(std::span<uint8_t> buffer, uint16_t mask, uint32_t bit, uint8_t value) {
  const size_t at = bit / 8;
  if (at >= buffer.size()) throw ERangeError();
  const unsigned k = bit % 8;
  const bool hasSecond = at + 1 < buffer.size();
  uint16_t w = static_cast<uint16_t>(buffer[at] | (hasSecond ? buffer[at + 1] << 8 : 0));
  const uint16_t m = static_cast<uint16_t>(mask << k);
  w = static_cast<uint16_t>((w & ~m) | ((value << k) & m));
  buffer[at] = static_cast<uint8_t>(w & 0xFF);
  if (hasSecond) buffer[at + 1] = static_cast<uint8_t>(w >> 8);
}

int32_t PlayerIdFromItemFields(uint16_t value, uint8_t grade) {
  return (grade / 2) * 65536 + value;
}

std::pair<int32_t, int32_t> LineStepPoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                          int32_t dx, int32_t dy, int32_t n) {
  auto fit = [](int64_t v) {
    if (v < INT32_MIN || v > INT32_MAX) throw ERangeError();
    return v;
  };
  const int64_t adx = dx < 0 ? -int64_t{dx} : dx, ady = dy < 0 ? -int64_t{dy} : dy;
  if (adx < ady) {
    const int64_t extent = fit(int64_t{y2} - y1);
    if (extent == 0) throw ERangeError();
    const int64_t step = fit(int64_t{n} * dy);
    const int64_t y = fit(y1 + step);
    const int64_t x = fit(x1 + fit(step * fit(int64_t{x2} - x1)) / extent);
    return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
  }
  const int64_t extent = fit(int64_t{x2} - x1);
  if (extent == 0) throw ERangeError();
  const int64_t step = fit(int64_t{n} * dx);
  const int64_t x = fit(x1 + step);
  const int64_t y = fit(y1 + fit(step * fit(int64_t{y2} - y1)) / extent);
  return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

std::pair<uint32_t, uint32_t> IndexToCell(uint32_t columns, uint32_t slot) {
  if (columns == 0 || slot == 0) throw ERangeError();
  return {(slot - 1) % columns, (slot - 1) / columns};
}
