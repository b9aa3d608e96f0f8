#include "graphics/pictures/entry_source.h"

#include <cstring>

#include "platform/errors.h"

void TMemoryEntrySource::ReadAt(void* buffer, int32_t count, int32_t offset) {
  pos_ = offset;
  ReadNext(buffer, count);
}

void TMemoryEntrySource::ReadNext(void* buffer, int32_t count) {
  if (count < 0 || pos_ < 0 || pos_ + count > Size()) throw EReadError();
  if (count > 0) std::memcpy(buffer, bytes_.data() + pos_, static_cast<size_t>(count));
  pos_ += count;
}

int32_t ReadInt32(TEntrySource& source) {
  uint8_t b[4];
  source.ReadNext(b, 4);
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                              (static_cast<uint32_t>(b[2]) << 16) |
                              (static_cast<uint32_t>(b[3]) << 24));
}
