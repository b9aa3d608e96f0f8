#include "net/net_common.h"

#include <cstring>

#include "platform/errors.h"

TNetCommon_Read NetReader;
TNetCommon_Write NetWriter;

std::string PackInt16(int32_t value) {
  std::string s(2, '\0');
  s[0] = static_cast<char>(value & 0xFF);
  s[1] = static_cast<char>((value >> 8) & 0xFF);
  return s;
}

std::string PackInt32(int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

static uint64_t LittleEndian(const std::string& s) {
  uint64_t v = 0;
  for (size_t i = s.size(); i-- > 0;) v = (v << 8) | static_cast<uint8_t>(s[i]);
  return v;
}

int64_t UnpackLittleEndian(const std::string& s) {
  switch (s.size()) {
    case 4:
      return static_cast<int32_t>(static_cast<uint32_t>(LittleEndian(s)));
    case 2:
    case 1:
      return static_cast<int64_t>(LittleEndian(s));
    default:
      return 0;
  }
}

int64_t UnpackLittleEndian64(const std::string& s) {
  return s.size() == 8 ? static_cast<int64_t>(LittleEndian(s)) : 0;
}

bool TNetCommon_Write::WriteByte(int32_t b) {
  FData += static_cast<char>(b & 0xFF);
  return true;
}

bool TNetCommon_Write::WriteWord(int32_t w) {
  FData += PackInt16(w);
  return true;
}

bool TNetCommon_Write::WriteInt32(int32_t v) {
  FData += PackInt32(v);
  return true;
}

bool TNetCommon_Write::WriteString(const std::string& s) {
  if (s.size() > 65535) throw ERangeError();
  FData += PackInt16(static_cast<int32_t>(s.size()));
  if (s.empty()) return false;
  FData += s;
  return true;
}

void TNetCommon_Read::SetData(const std::string& data, int32_t pos) {
  FData = data;
  FPos = pos;
}

int64_t TNetCommon_Read::ReadFixed(int width) {
  if (AtEnd() || static_cast<int64_t>(FData.size()) < width) return 0;
  // A cursor before the first byte reads from the first byte, as a 1-based
  // copy would clamp it.
  const int64_t start = FPos < 1 ? 0 : FPos - 1;
  const std::string part = FData.substr(static_cast<size_t>(start), static_cast<size_t>(width));
  FPos += width;
  return width == 8 ? UnpackLittleEndian64(part) : UnpackLittleEndian(part);
}

void TNetCommon_Read::ReadString(std::string& s) {
  s.clear();
  if (AtEnd()) return;
  const uint16_t n = ReadWord();
  if (n == 0 || n > FData.size()) return;
  if (!AtEnd() && FPos >= 1) s = FData.substr(static_cast<size_t>(FPos - 1), n);
  FPos += n;
}

bool TNetCommon_Read::ReadBuffer(void* dest, int32_t count) {
  std::string s;
  ReadString(s);
  if (s.empty()) return false;
  if (count <= 0 || count > 1024) return false;
  char scratch[1024];
  std::memset(scratch, 0, sizeof scratch);
  if (s.size() <= sizeof scratch) std::memcpy(scratch, s.data(), s.size());
  std::memcpy(dest, scratch, static_cast<size_t>(count));
  return true;
}

void TNetCommon_Read::ReadRest(std::string& s) {
  s.clear();
  if (AtEnd() || FPos < 1) return;
  s = FData.substr(static_cast<size_t>(FPos - 1));
  FPos += static_cast<int32_t>(s.size());
}

uint64_t TNetMsgReader::Fixed(size_t width) {
  if (Remaining() < width) throw ERangeError();
  uint64_t v = 0;
  for (size_t i = width; i-- > 0;) v = (v << 8) | static_cast<uint8_t>((*FData)[FPos + i]);
  FPos += width;
  return v;
}

std::string TNetMsgReader::ReadBytes(size_t n) {
  if (Remaining() < n) throw ERangeError();
  std::string s = FData->substr(FPos, n);
  FPos += n;
  return s;
}

std::string TNetMsgReader::ReadString() {
  const size_t save = FPos;
  const size_t n = ReadWord();
  if (Remaining() < n) {
    FPos = save;
    throw ERangeError();
  }
  return ReadBytes(n);
}

std::string TNetMsgReader::ReadString8() {
  const size_t save = FPos;
  const size_t n = ReadByte();
  if (Remaining() < n) {
    FPos = save;
    throw ERangeError();
  }
  return ReadBytes(n);
}

std::string TNetMsgReader::ReadRest() {
  return ReadBytes(Remaining());
}
