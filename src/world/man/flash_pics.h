#pragma once
// Flash pictures: looping animations the server attaches to a character for
// a time (a glow, a mark, a title picture). The table "dat\SingleFlashPic.dat"
// names for each kind a palette picture holding all frames, the frame size
// and interval, the loop start and where to draw beside the character. The
// manager reads the table once per game stage and loads each kind's frames on
// first use; a drawer plays one kind on one character, counts its lifetime
// down and tells the server when it has run out.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Tqel_Mem8bit;

// One record of the table (283 bytes on disk).
struct FlashPicRecord {
  static constexpr size_t kSize = 283;
  int32_t Id = 0;
  uint8_t Enabled = 0;
  std::string ArchivePath;  // at most 50 bytes, under the client folder
  std::string EntryName;    // at most 50 bytes
  uint8_t Kind = 0;         // 1 palette strip; 2 and 3 known without pictures
  uint16_t LoopStart = 0;
  uint16_t Interval = 0;  // ms
  uint8_t SizeFromRecord = 0;
  int32_t FrameWidth = 0, FrameHeight = 0;
  uint8_t PositionMode = 0;  // 1 offset, 2 centred plus offset
  int32_t OffsetX = 0, OffsetY = 0;
  uint8_t BattleMode = 0;
  int32_t BattleX = 0, BattleY = 0;
  uint8_t WorldMode = 0;
  int32_t WorldX = 0, WorldY = 0;
  std::string DisplayName;  // at most 128 bytes, GBK
};

// Parses a whole table file: a signed 32-bit count, then that many records.
// A negative count, a count the bytes cannot hold, or a short string longer
// than its field raises EReadError before anything is kept.
std::vector<FlashPicRecord> ParseFlashPicTable(const std::string& bytes);

// Whether a record's archive path stays inside the client folder: no
// absolute path, no drive letter, no "..".
bool IsClientRelativePath(const std::string& path);

// A loaded picture set.
struct TSingleFlashPicMem {
  const FlashPicRecord* Record = nullptr;
  std::unique_ptr<Tqel_Mem8bit> Picture;
  int32_t FrameWidth = 0, FrameHeight = 0;
  int32_t FrameCount = 0;
  uint8_t Layout = 0;  // 1 side by side, 2 stacked
  ~TSingleFlashPicMem();
};

class TFlashPicManager {
 public:
  TFlashPicManager();
  ~TFlashPicManager();

  // Reads "dat\SingleFlashPic.dat" when it exists; a damaged table is
  // logged and leaves no flash pictures.
  void LoadTable();
  void SetRecords(std::vector<FlashPicRecord> records);
  const FlashPicRecord* FindRecord(int32_t id) const;
  // The loaded set of id, loading kind 1 on first use; nil when it cannot
  // be loaded (ids outside 1..count included).
  TSingleFlashPicMem* Acquire(int32_t id);
  size_t Count() const { return FRecords.size(); }

 private:
  TSingleFlashPicMem* LoadKind1(int32_t id);
  std::vector<FlashPicRecord> FRecords;
  std::vector<std::unique_ptr<TSingleFlashPicMem>> FSets;
};

// The table of the game stage (nil outside it).
extern TFlashPicManager* qel_FlashPics;

class TSingleFlashPicDraw {
 public:
  bool Start(int32_t id, int32_t seconds);
  void Clear();
  bool IsReady() const;
  bool IsEmpty() const { return FSet == nullptr; }
  int32_t GetId() const;
  TSingleFlashPicMem* GetPicture() const { return FSet; }
  // Character and view in map pixels; draws additively into the frame
  // buffer, steps the frame and counts the lifetime down.
  void Draw(int32_t charX, int32_t charY, int32_t viewX, int32_t viewY);
  // "(1天1时)", "(永久)", "失效" (GBK).
  std::string FormatRemaining() const;

  TSingleFlashPicMem* FSet = nullptr;
  int32_t FFrame = 0;
  uint32_t FLastStep = 0;
  int32_t FLifetime = 0;  // whole seconds, 0 permanent
  int32_t FGathered = 0;  // ms towards the next second
  bool FActive = false;
};

// A character's three drawers: a start goes to the first that is not ready
// or already shows the id; nothing when all three show other ids.
using TFlashPicSlots = std::array<TSingleFlashPicDraw, 3>;
bool StartFlashPic(TFlashPicSlots& slots, int32_t id, int32_t seconds);
void StopFlashPic(TFlashPicSlots& slots, int32_t id);
