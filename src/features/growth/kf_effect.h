#pragma once
// A martial-art effect as the effect-data archives hold it, loaded into a
// handle with its pictures resolved, and the cache of decoded effect
// pictures. Playing and drawing a handle is kf_playback.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/pictures/qel_mem8bit.h"
#include "net/net_utils.h"

class Tqel_MrgFile;

// One picture placed on a page (75 bytes in the record).
struct EffectPiece {
  int16_t X = 0, Y = 0;  // centre offset from the anchor
  uint8_t Visible = 0;
  std::string Name;  // at most 50 bytes: a picture number or a marker
  uint16_t PictureIndex = 0;
  uint8_t Spare = 0;
  int32_t Rect[4] = {};  // left, top, right, bottom in the picture
};

// A page mark (77 bytes in the record), kept as read.
struct EffectMark {
  uint16_t A = 0, B = 0;
  uint8_t C = 0;
  std::string Text;  // at most 60 bytes
  uint16_t D = 0;
  uint8_t E = 0;
  int32_t F = 0, G = 0;
};

struct TPageData {
  std::vector<EffectPiece> Pieces;
  std::vector<EffectMark> Marks;
  uint8_t PieceCount = 0, MarkCount = 0, ResolvedCount = 0;
};

// One distinct picture of an effect.
struct EffectPicture {
  int32_t Number = 0;  // 0: found in no archive, never drawn
  Tqel_MrgFile* Archive = nullptr;
  int32_t Entry = 0;
  int32_t CacheSlot = 0;
  int32_t Width = 0;
};

constexpr size_t kEffectPieceBytes = 75;
constexpr size_t kEffectMarkBytes = 77;
constexpr int kEffectNameBytes = 50;
constexpr int kEffectSoundBytes = 60;
// The page counter never passes this page; longer effects end their cycle
// here.
constexpr int32_t kLastPlayablePage = 79;
// The byte budget of the decoded effect pictures, before the memory class
// is known.
constexpr int32_t kEffectPictureBudget = 8 << 20;
// The budget for a memory class 0..3 (8, 10, 16, 30 MiB); class 0's for
// any other.
constexpr int32_t EffectPictureBudget(int memoryClass) {
  constexpr int32_t kMiB = 1 << 20;
  switch (memoryClass) {
    case 1:
      return 10 * kMiB;
    case 2:
      return 16 * kMiB;
    case 3:
      return 30 * kMiB;
    default:
      return 8 * kMiB;
  }
}

class TLorn_KFHandle {
 public:
  TLorn_KFHandle();

  // Reads an effect record from the bytes of an archive entry and resolves
  // its pictures. A record that ends early raises std::runtime_error and
  // leaves the handle as it was.
  void LoadEffect(const std::string& bytes, const std::string& name);
  // The same from entry `entry` of an effect-data archive.
  void LoadEffect(Tqel_MrgFile& archive, int32_t entry, const std::string& name);
  void ResolvePictures();
  int32_t FindCachedPicture(int32_t listIndex, int32_t number);
  void ClearPictureCache();

  uint8_t FHeader[3] = {};
  std::array<std::pair<int32_t, int32_t>, 100> FPictureNumbers{};  // (list index, number)
  std::vector<EffectPicture> FPictures;
  uint8_t FLastPage = 0;
  std::vector<TPageData> FPages;
  int16_t FFrameTime = -1;
  uint8_t FMotion = 0;
  std::string FSound1, FSound2;
  int16_t FSound1Page = -1, FSound2Page = -1;
  uint8_t FHoldPage = 0;
  std::vector<int32_t> FPathX, FPathY;
  TlornTime FPageTimer, FSoundTimer;
  int32_t FPageDelay = 15;
  int32_t FCacheCursor = 0;
  int32_t FAnchorX = 0, FAnchorY = 0, FOffsetX = 0, FOffsetY = 0, FTotalX = 0, FTotalY = 0;
  int32_t FStepCount = 0, FPathPhase = 0;
  float FDistance = 0;
  int32_t FRoundedDistance = 0;
  uint8_t FPathNeeded = 1;
  int32_t FPathPos = 0;
  uint8_t FAlwaysLoad = 0, FFirstSoundPlayed = 0, FHolding = 1, FSoundThisPage = 0;
  int32_t FLightFrames = 0;
  int32_t FPage = 0;
  // The target delta the path is built toward (the mirrored kinds turn it).
  int32_t FDX = 0, FDY = 0;

  // Drawing (kf_playback.cpp).
  bool Draw(int32_t x, int32_t y, int32_t tx, int32_t ty, bool keyed);
  void StepPath();
  void SplitPath();
  bool DrawPage(int32_t px, int32_t py, bool keyed);
  bool AdvancePage();
  void ResetPlayback();

 private:
  void BuildPath(int32_t x, int32_t y, int32_t tx, int32_t ty, bool keyed);
  // Draws the pieces of the current page at one point; false when a piece
  // lay off screen.
  bool DrawPieces(int32_t px, int32_t py, bool keyed);
  void PlayPageSounds(bool allOnScreen, bool keyed);
};

bool IsAlwaysLoadedEffect(const std::string& name);

// The decoded effect pictures, kept within a byte budget; the least
// recently drawn go first.
class Tqel_CachePictures {
 public:
  static constexpr int kSlots = 300;
  explicit Tqel_CachePictures(int32_t budget) : FBudget(budget) {}

  // The picture of the record, decoded on first use; null when it cannot
  // be read.
  Tqel_Mem8bit* GetPicture(EffectPicture& record);
  void SetBudget(int32_t bytes);
  void Clear();
  // Drops least recently used pictures until the bytes in use fit the
  // budget, the picture just loaded included: with a budget below one
  // picture that picture is freed right after loading and not drawn.
  void Evict();

  int32_t FBudget = 0, FInUse = 0;
  struct Slot {
    int32_t Prev = 0, Next = 0;
    std::unique_ptr<Tqel_Mem8bit> Picture;
    int32_t Size = 0;
    int32_t Number = 0;
  };
  std::array<Slot, kSlots + 1> FSlots{};  // 1..300
  int32_t FMostRecent = 0, FLeastRecent = 0;
  int32_t FLoads = 0;  // decodes so far

 private:
  void Unlink(int32_t s);
  void LinkHead(int32_t s);
  bool Load(int32_t s, EffectPicture& record);
};

// The program's one cache, made at display start; null before.
extern Tqel_CachePictures* qel_CachePictures;
