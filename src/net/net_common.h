#pragma once
// The message field codec: little-endian bodies of requests and messages.
// TNetCommon_Read is the lenient reader that a few callers rely on (a short
// body reads as zeros and empty strings); TNetMsgReader is the checked reader
// of the message handlers, which raises a range error at the first field that
// is not all there, so a short body ends only its own handler.
#include <cstddef>
#include <cstdint>
#include <string>

std::string PackInt16(int32_t value);
std::string PackInt32(int32_t value);
// 4 bytes: 32-bit value; 2 bytes: unsigned 16-bit; 1 byte: the byte; else 0.
int64_t UnpackLittleEndian(const std::string& s);
int64_t UnpackLittleEndian64(const std::string& s);

class TNetCommon_Write {
 public:
  void Clear() { FData.clear(); }
  bool WriteByte(int32_t b);
  bool WriteInt8(int32_t b) { return WriteByte(b); }
  bool WriteWord(int32_t w);
  bool WriteInt32(int32_t v);
  bool WriteUInt32(uint32_t v) { return WriteInt32(static_cast<int32_t>(v)); }
  // False for the empty string (its two zero bytes are still appended);
  // a string over 65535 bytes raises ERangeError before appending.
  bool WriteString(const std::string& s);
  // Appends bytes as they stand (raw text, caller-built payloads).
  void WriteRaw(const std::string& s) { FData += s; }
  std::string GetData() const { return FData; }
  const std::string& Data() const { return FData; }

 private:
  std::string FData;
};

class TNetCommon_Read {
 public:
  // pos counts from 1.
  void SetData(const std::string& data, int32_t pos);
  bool AtEnd() const { return static_cast<int64_t>(FData.size()) < FPos; }
  int32_t Pos() const { return FPos; }
  uint8_t ReadByte() { return static_cast<uint8_t>(ReadFixed(1)); }
  uint16_t ReadWord() { return static_cast<uint16_t>(ReadFixed(2)); }
  int32_t ReadInt32() { return static_cast<int32_t>(ReadFixed(4)); }
  uint32_t ReadUInt32() { return static_cast<uint32_t>(ReadFixed(4)); }
  int64_t ReadInt64() { return ReadFixed(8); }
  void ReadString(std::string& s);
  std::string ReadString() {
    std::string s;
    ReadString(s);
    return s;
  }
  bool ReadBuffer(void* dest, int32_t count);
  void ReadRest(std::string& s);

 private:
  int64_t ReadFixed(int width);
  std::string FData;
  int32_t FPos = 1;
};

// The checked reader. Every read that does not find its whole field raises
// ERangeError and leaves the cursor where it was.
class TNetMsgReader {
 public:
  TNetMsgReader() = default;
  explicit TNetMsgReader(const std::string& data, size_t pos = 0) : FData(&data), FPos(pos) {}
  void SetData(const std::string& data, size_t pos = 0) {
    FData = &data;
    FPos = pos;
  }
  size_t Pos() const { return FPos; }
  size_t Remaining() const { return FData ? FData->size() - FPos : 0; }
  bool AtEnd() const { return Remaining() == 0; }
  uint8_t ReadByte() { return static_cast<uint8_t>(Fixed(1)); }
  uint16_t ReadWord() { return static_cast<uint16_t>(Fixed(2)); }
  int16_t ReadInt16() { return static_cast<int16_t>(Fixed(2)); }
  uint32_t ReadUInt32() { return static_cast<uint32_t>(Fixed(4)); }
  int32_t ReadInt32() { return static_cast<int32_t>(Fixed(4)); }
  int64_t ReadInt64() { return static_cast<int64_t>(Fixed(8)); }
  std::string ReadBytes(size_t n);
  std::string ReadString();   // u16 length, then the bytes
  std::string ReadString8();  // u8 length, then the bytes
  std::string ReadRest();
  void Skip(size_t n) { ReadBytes(n); }

 private:
  uint64_t Fixed(size_t width);
  const std::string* FData = nullptr;
  size_t FPos = 0;
};

// The shared instances for builders and handlers; every user begins with
// SetData or Clear.
extern TNetCommon_Read NetReader;
extern TNetCommon_Write NetWriter;
