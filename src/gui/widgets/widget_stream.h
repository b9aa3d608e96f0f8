#pragma once
// The byte stream the widget records are written to and read from: a
// growing buffer with a read position. A read past the end raises the stream
// read error and leaves the position where it was.
#include <cstdint>
#include <string>

class Tqel_WidgetStream {
 public:
  Tqel_WidgetStream() = default;
  explicit Tqel_WidgetStream(std::string bytes) : bytes_(std::move(bytes)) {}

  void WriteBytes(const std::string& bytes) { bytes_ += bytes; }
  void WriteI32(int32_t v);
  void WriteU16(uint16_t v);
  void WriteU8(uint8_t v) { bytes_.push_back(static_cast<char>(v)); }

  std::string ReadBytes(size_t n);
  int32_t ReadI32();
  uint16_t ReadU16();
  uint8_t ReadU8();

  const std::string& Bytes() const { return bytes_; }
  size_t Position() const { return pos_; }
  size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  std::string bytes_;
  size_t pos_ = 0;
};
