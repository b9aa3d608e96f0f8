#pragma once
// Reader of the .mrg archives that hold the client's pictures, sounds,
// sprites, maps and many data tables.
//
// File layout (little-endian, signed 32-bit integers, no alignment):
//   0            N, the number of entries
//   4            L, the length of the name text
//   8            N index records of 13 bytes: size, offset (from the start of
//                the data area), cursor (absolute file position), 1 spare byte
//   8 + 13N      the name text: N names, each ended by CR LF
//   8 + 13N + L  the data area
//
// The archive stays open for the object's lifetime; each entry keeps its own
// read cursor so that readers may walk through several entries in turn.
#include <cstdint>
#include <string>
#include <vector>

// One index record as it is kept in memory (the spare byte is never read).
struct MrgIndexRecord {
  int32_t size = 0;
  int32_t offset = 0;  // from FDataStart
  int32_t cursor = 0;  // absolute file position of the entry's next ReadNext
  // The entry's bytes lie inside the file (checked once at opening).
  bool inFile = false;
};

// Size of one index record in the file.
constexpr int32_t kMrgIndexRecordSize = 13;

// The order archive names are stored and looked up in: case-insensitive,
// negative / 0 / positive like strcmp. See qel_file.cpp for the exact rule.
int MrgCompareNames(const std::string& a, const std::string& b);

class Tqel_MrgFile {
 public:
  // Opens the archive at path; path is taken relative to qel_SharePath unless
  // it already contains it. A missing archive is created empty (8 zero bytes);
  // that and an archive cut short are written to the error log, by the name
  // the file has on disk.
  // Raises EReadError for a damaged archive, EFOpenError when the file cannot
  // be opened, EInOutError when a missing file cannot be created and
  // EStringListError when a name occurs twice.
  explicit Tqel_MrgFile(const std::string& path);
  ~Tqel_MrgFile();
  Tqel_MrgFile(const Tqel_MrgFile&) = delete;
  Tqel_MrgFile& operator=(const Tqel_MrgFile&) = delete;

  // Index of the entry named name (without regard to case), -1 when absent.
  int32_t IndexOf(const std::string& name) const;
  // The entry's size in bytes; -1 for an index out of range. An entry whose
  // offset or size reaches outside the file raises EReadError, so that no
  // caller makes a buffer from a size the file cannot hold.
  int32_t EntrySize(int32_t i) const;
  // Whether i names an entry whose bytes lie inside the file.
  bool EntryInFile(int32_t i) const { return InRange(i) && FIndex[i].inFile; }
  // The entry's cursor relative to its first byte; -1 for an index out of range.
  int32_t EntryPos(int32_t i) const;
  // Moves the entry's cursor to offset bytes into the entry.
  void SeekEntry(int32_t i, int32_t offset);

  // The reads return the number of bytes read (always the count asked for)
  // and leave the entry's cursor just after what they read. They are not
  // limited to the entry: bytes after its end come from the rest of the file.
  // A read that would pass the end of the file raises EReadError and leaves
  // the cursor unchanged. An index out of range reads nothing and returns 0.
  int32_t ReadAt(int32_t i, void* buffer, int32_t count, int32_t offset);
  int32_t ReadNext(int32_t i, void* buffer, int32_t count);
  // Reads the whole entry; buffer must hold EntrySize(i) bytes.
  int32_t ReadEntry(int32_t i, void* buffer);

  const std::string& FileName() const { return FFileName; }
  // The file as it lies on disk (the name the log and the player are given).
  const std::string& DiskPath() const { return FDiskPath; }
  // The file that path names on disk, completed as the constructor does.
  static std::string DiskPathOf(const std::string& path);
  // Entries whose bytes reach past the end of the file (a cut archive).
  int32_t EntriesOutside() const { return FEntriesOutside; }

  int32_t FCount = 0;       // N; other modules read it directly
  int32_t FNameLength = 0;  // L
  int32_t FDataStart = 8;   // 8 + 13N + L

 private:
  bool InRange(int32_t i) const { return i >= 0 && i < FCount; }
  void ReadIndexAndNames(int64_t fileSize);
  // Reads count bytes at the absolute position pos, then stores the position
  // after the read as entry i's cursor.
  int32_t ReadFrom(int32_t i, int64_t pos, void* buffer, int32_t count);

  std::string FFileName;
  std::string FDiskPath;
  int32_t FEntriesOutside = 0;
  int FHandle = -1;
  int64_t FFileSize = 0;
  std::vector<MrgIndexRecord> FIndex;
  // The names in lookup order (folded for comparison) with the index of the
  // entry each one names.
  std::vector<std::string> FSortedNames;
  std::vector<int32_t> FSortedIndex;
  // IndexOf's hash table over FSortedNames: open addressing, a power of two
  // of slots at least twice the names, each the place in FSortedNames plus
  // one (0 an empty slot). A lookup folds and hashes the asked name in one
  // pass without making a string: scenes and windows look up names by the
  // thousand a second.
  std::vector<uint32_t> FNameSlots;
};
