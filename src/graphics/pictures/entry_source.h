#pragma once
// What the picture loaders read: one archive entry, through the entry's own
// cursor, as the archive reader offers it. The archive gives one
// implementation; tests and tools read entries from memory through the other.
#include <cstdint>
#include <string>

#include "graphics/archive/qel_file.h"

class TEntrySource {
 public:
  virtual ~TEntrySource() = default;
  // The entry's size in bytes, -1 when there is no such entry.
  virtual int64_t Size() const = 0;
  // The cursor, counted from the entry's first byte.
  virtual int64_t Position() const = 0;
  // Reads count bytes starting offset bytes into the entry; the cursor ends
  // behind them. Raises "Stream read error" when the bytes are not there.
  virtual void ReadAt(void* buffer, int32_t count, int32_t offset) = 0;
  // Reads count bytes at the cursor and advances it.
  virtual void ReadNext(void* buffer, int32_t count) = 0;
  // Bytes left between the cursor and the entry's end (never negative).
  int64_t Remaining() const {
    const int64_t left = Size() - Position();
    return left > 0 ? left : 0;
  }
};

// An entry held in memory; reads past its end raise "Stream read error".
class TMemoryEntrySource : public TEntrySource {
 public:
  explicit TMemoryEntrySource(std::string bytes) : bytes_(std::move(bytes)) {}
  int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }
  int64_t Position() const override { return pos_; }
  void ReadAt(void* buffer, int32_t count, int32_t offset) override;
  void ReadNext(void* buffer, int32_t count) override;

 private:
  std::string bytes_;
  int64_t pos_ = 0;
};

// An entry of an open archive, read with the entry's own cursor.
class TMrgEntrySource : public TEntrySource {
 public:
  TMrgEntrySource(Tqel_MrgFile& archive, int32_t index) : archive_(archive), index_(index) {}
  int64_t Size() const override { return archive_.EntrySize(index_); }
  int64_t Position() const override { return archive_.EntryPos(index_); }
  void ReadAt(void* buffer, int32_t count, int32_t offset) override {
    archive_.ReadAt(index_, buffer, count, offset);
  }
  void ReadNext(void* buffer, int32_t count) override { archive_.ReadNext(index_, buffer, count); }

 private:
  Tqel_MrgFile& archive_;
  int32_t index_;
};

// Little-endian int32 from a 4-byte read.
int32_t ReadInt32(TEntrySource& source);
