#pragma once
// The UI picture cache: every window, button and icon of the interface is
// drawn through it by picture number. Fifteen picture archives form one
// number space; a picture's pixels are read from its archive on its first
// draw into one shared pool, and each loaded picture keeps a use count that
// draws raise and every frame lowers. Pictures whose count has run out are
// dropped only when the pool runs full, in one compaction pass.
//
// The draws go onto display surfaces (the back surface for windows), where a
// picture drawn often may get a surface of its own within a byte budget, or
// into memory pictures. The full-screen guide pages are drawn from here too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/caches/surface_copy.h"
#include "graphics/pictures/keyed_runs.h"
#include "platform/surface.h"

class Tqel_MrgFile;
class Tqel_PlainPic;
class Tqel_Mem8bit;
class TIJL_JpgToBmp;

// Pixels of the pool, set by the shell by memory class before the cache is
// made (1,000,000, 2,000,000 or 4,000,000).
extern int32_t qel_UiPicPoolPixels;

// The archives of the number space, in numbering order.
constexpr int kUiPicArchiveCount = 15;
// Archives whose entries are palette pictures rather than raw RGB565.
constexpr int kUiPicFirstPaletteArchive = 12;
constexpr int kUiPicLastPaletteArchive = 13;

// Bytes a guide-page surface counts against the budget: 800 x 600 x 2.
constexpr int32_t kGuideSurfaceBytes = 960000;

// One per picture number.
struct UiPicRecord {
  // Offset of the pixels in the pool in bytes, or one of the marks below.
  int64_t PixelData = -1;
  int32_t ByteSize = 0;
  int32_t Slot = -1;
};
constexpr int64_t kUiPicNotLoaded = -1;
// An entry that could not be read (damaged header or data): it is reported
// once and then drawn as nothing, instead of being read and refused anew on
// every frame.
constexpr int64_t kUiPicRefused = -2;

// One per loaded picture.
struct UiPicSlot {
  std::unique_ptr<plat::Surface> Surface;  // its own display surface, if any
  int32_t Pic = -1;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Use = 0;  // never below -1
  // The picture's pixels as runs of key-0 and drawn pixels, encoded when it
  // is loaded: the keyed draws copy from them.
  TKeyedRuns Runs;
};

class Tqel_CachePicDB {
 public:
  // Opens the archives (the first from menuPath, the others under
  // qel_SharePath), numbers them, allocates the pool and builds the portrait
  // table. An archive that is missing or cannot be read owns an empty range.
  explicit Tqel_CachePicDB(const std::string& menuPath);
  ~Tqel_CachePicDB();
  Tqel_CachePicDB(const Tqel_CachePicDB&) = delete;
  Tqel_CachePicDB& operator=(const Tqel_CachePicDB&) = delete;

  // Lookups; none of them raises.
  int32_t IndexOfPic(const std::string& name) const;
  int32_t PortraitPic(int32_t sex, int32_t portraitSet, int32_t face) const;
  bool IsOpaqueAt(int32_t pic, int32_t x, int32_t y) const;
  uint16_t PixelAt(int32_t pic, int32_t x, int32_t y) const;
  int32_t IndexOfGuidePic(const std::string& name) const;

  // Makes sure the picture is loaded, counts one use and returns its slot;
  // -1 (nothing to draw) for a number outside 0 .. End - 1, an entry that
  // cannot be read, or a picture the pool has no room for.
  int32_t Touch(int32_t pic);
  // Once per drawn frame, after the windows are painted.
  void AgeUseCounts();

  // Draws onto display surfaces.
  void DrawPic(int32_t pic, plat::Surface& surface, int32_t x, int32_t y, PicKeying transparent);
  void DrawPicRect(int32_t pic, plat::Surface& surface, int32_t x, int32_t y,
                   const plat::TRect& srcRect, PicKeying transparent);
  void StretchPic(int32_t pic, plat::Surface& surface, const plat::TRect& destRect,
                  const plat::TRect& srcRect, PicKeying transparent);
  // Draws into memory pictures (always RGB565, never a surface of its own).
  void DrawToPic(int32_t pic, Tqel_PlainPic& target, int32_t x, int32_t y, PicKeying transparent);
  void DrawRectToPic(int32_t pic, Tqel_PlainPic& target, int32_t x, int32_t y,
                     const plat::TRect& srcRect, PicKeying transparent);
  // The part (0, 0, 36, 36) into the cursor icon surface, opaque.
  void DrawPicToCursor(int32_t pic);
  // A full-screen guide page at (0, 0), opaque.
  void DrawGuidePic(int32_t guidePic, plat::Surface& surface);
  void ReleaseIdleSurfaces();

  // The processor copies of a loaded slot into locked 16-bit memory of
  // width x height pixels with pitch bytes per row.
  void CopyToLocked565(int32_t slot, uint16_t* bits, int32_t pitch, int32_t width, int32_t height,
                       int32_t x, int32_t y, PicKeying transparent) const;
  void CopyToLocked555(int32_t slot, uint16_t* bits, int32_t pitch, int32_t width, int32_t height,
                       int32_t x, int32_t y, PicKeying transparent) const;
  void CopyRectToLocked565(int32_t slot, uint16_t* bits, int32_t pitch, int32_t width,
                           int32_t height, int32_t x, int32_t y, const plat::TRect& srcRect,
                           PicKeying transparent) const;
  void CopyRectToLocked555(int32_t slot, uint16_t* bits, int32_t pitch, int32_t width,
                           int32_t height, int32_t x, int32_t y, const plat::TRect& srcRect,
                           PicKeying transparent) const;
  void StretchToLocked565(int32_t slot, uint16_t* bits, int32_t pitch, int32_t width,
                          int32_t height, const plat::TRect& destRect, const plat::TRect& srcRect,
                          PicKeying transparent) const;
  void StretchToLocked555(int32_t slot, uint16_t* bits, int32_t pitch, int32_t width,
                          int32_t height, const plat::TRect& destRect, const plat::TRect& srcRect,
                          PicKeying transparent) const;

  // The picture archives of the number space that are missing, empty, cut
  // short or unreadable, as they lie on disk: without them the windows
  // lack their pictures, so the start-up tells the player.
  const std::vector<std::string>& UnusableArchives() const { return FUnusableArchives; }

  int32_t End() const { return FEnd; }
  int32_t Base(int archive) const { return FBase[archive]; }
  // The pixels of a loaded slot (row pitch Width x 2 bytes).
  const uint16_t* SlotPixels(int32_t slot) const;

  int32_t FPortraits[2][5][16] = {};
  bool FLockCopy = false;
  int32_t FSurfaceBytes = 0;
  int32_t FSurfaceBudget = 0;
  std::unique_ptr<TIJL_JpgToBmp> FDecoder;
  std::unique_ptr<Tqel_MrgFile> FArchives[kUiPicArchiveCount];  // null: empty
  // A damaged archive is named in the error log once, at its first picture
  // that fails; its other pictures are refused without a line each.
  bool FArchiveFaultLogged[kUiPicArchiveCount] = {};
  int32_t FBase[kUiPicArchiveCount] = {};
  int32_t FEnd = 0;
  std::unique_ptr<Tqel_MrgFile> FGuideArchives[2];
  std::unique_ptr<Tqel_Mem8bit> FPaletteWork;
  int64_t FPoolUsed = 0;
  std::unique_ptr<uint16_t[]> FPool;
  int64_t FPoolBytes = 0;  // 2 x qel_UiPicPoolPixels as it was at creation
  // The smallest load that found no room even after a compaction, since the
  // frame's ageing (0: none). Until the next ageing no picture can expire,
  // so a load at least this large cannot fit either and is not read again:
  // with more pictures on screen than the pool holds, a picture drawn many
  // times a frame would otherwise read its archive on every draw.
  int64_t FNoRoomBytes = 0;
  int32_t FLoadedCount = 0;
  std::unique_ptr<Tqel_PlainPic> FGuidePic;  // 800x600, made with the first page
  std::unique_ptr<plat::Surface> FGuideSurface;
  int32_t FGuideIndex = -1;
  int32_t FGuideUse = -1;
  std::vector<UiPicRecord> FPics;  // End entries
  std::vector<UiPicSlot> FSlots;   // End entries

 private:
  std::vector<std::string> FUnusableArchives;
  // Which archive's range holds pic; -1 for none.
  int ArchiveOf(int32_t pic) const;
  bool LoadPic(int32_t pic);
  // Pool offset for bytes more bytes, compacting when needed; -1 when even
  // a compaction leaves no room.
  int64_t AllocPixels(int64_t bytes);
  void Compact();
  void BuildPortraitTable();
  int32_t LookUpInMenus(const std::string& name) const;
  const UiPicRecord* LoadedRecord(int32_t pic, int32_t x, int32_t y) const;
  // The picture's own surface, made when the budget or the release policy
  // allows it; false means: copy by the processor this time.
  bool EnsureSurface(int32_t slot);
};

// The one UI picture cache; null before the display surfaces are made.
extern Tqel_CachePicDB* qel_CachePicDB;
// The number of a UI picture by name: -1 without the cache, for an empty
// name or for a picture it lacks, so a window made before the cache draws
// nothing there. Every window asks for its pictures through this.
inline int32_t UiPicIndex(const std::string& name) {
  return qel_CachePicDB && !name.empty() ? qel_CachePicDB->IndexOfPic(name) : -1;
}
// The picture drawn in the player's script: captions on pictures come in a
// traditional and a simplified version.
int32_t ScriptPicIndex(const std::string& traditional, const std::string& simplified);
// The 72x36 cursor icon surface (colour key 0) made with the display
// surfaces; null when there is none.
extern plat::Surface* qel_CursorIcon;
// The 24-bit buffer the guide pages and the item pictures are decoded into:
// 800 x 600 x 3 bytes for the whole run.
constexpr size_t kJpegBufferBytes = 800 * 600 * 3;
extern uint8_t qel_JpegBuffer[kJpegBufferBytes];
