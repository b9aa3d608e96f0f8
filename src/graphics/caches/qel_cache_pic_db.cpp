#include "graphics/caches/qel_cache_pic_db.h"

#include <climits>
#include <cstring>

#include "foundation/files/program_logs.h"
#include "platform/le_bytes.h"
#include "graphics/archive/qel_file.h"
#include "graphics/archive/jpeg_entry.h"
#include "foundation/files/resource_paths.h"
#include "foundation/text/common_ini.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "graphics/caches/ui_pic_opacity.h"
#include "platform/errors.h"

Tqel_CachePicDB* qel_CachePicDB = nullptr;
plat::Surface* qel_CursorIcon = nullptr;
int32_t qel_UiPicPoolPixels = 1000000;
uint8_t qel_JpegBuffer[kJpegBufferBytes];

namespace {

// Archives 2 to 15, under qel_SharePath; archive 1 comes from the creator.
const char* const kArchiveNames[kUiPicArchiveCount] = {nullptr,
                                                       "pic\\menu2.mrg",
                                                       "pic\\menu3.mrg",
                                                       "pic\\menu4.mrg",
                                                       "pic\\menu5.mrg",
                                                       "pic\\menu6.mrg",
                                                       "pic\\menu7.mrg",
                                                       "pic\\menu8.mrg",
                                                       "pic\\menu9.mrg",
                                                       "pic\\menu10.mrg",
                                                       "pic\\rtmenu1.mrg",
                                                       "pic\\rtmenu2.mrg",
                                                       "pic\\KComMrg.mrg",
                                                       "pic\\KComMrg4.mrg",
                                                       "pic\\smap.mrg"};

// Name lookups search menu7 before menu6, so a name both hold is menu7's.
const int kSearchOrder[kUiPicArchiveCount] = {0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14};

constexpr int32_t kUiPicHeaderBytes = 12;

// A damaged archive must not take the whole interface with it: it is logged
// and owns an empty range, as a missing one does.
std::unique_ptr<Tqel_MrgFile> OpenArchive(const std::string& path) {
  try {
    return std::make_unique<Tqel_MrgFile>(path);
  } catch (const std::exception& e) {
    WriteErrorLogLine("UI picture archive " + Tqel_MrgFile::DiskPathOf(path) + ": " + e.what());
    return nullptr;
  }
}

int32_t CountOf(const std::unique_ptr<Tqel_MrgFile>& archive) {
  return archive ? archive->FCount : 0;
}

}  // namespace

Tqel_CachePicDB::Tqel_CachePicDB(const std::string& menuPath) {
  for (int k = 0; k < kUiPicArchiveCount; ++k) {
    const std::string path = k == 0 ? menuPath : qel_SharePath + kArchiveNames[k];
    FArchives[k] = OpenArchive(path);
    if (!FArchives[k] || FArchives[k]->FCount == 0 || FArchives[k]->EntriesOutside() > 0)
      FUnusableArchives.push_back(Tqel_MrgFile::DiskPathOf(path));
  }
  FGuideArchives[0] = OpenArchive(qel_SharePath + "pic\\newinfo.mrg");
  FGuideArchives[1] = OpenArchive(qel_SharePath.find("share") != std::string::npos
                                      ? qel_SharePath + "pic\\newinfo2.mrg"
                                      : qel_SharePath + "newinfo2.mrg");

  const int32_t poolPixels = qel_UiPicPoolPixels > 0 ? qel_UiPicPoolPixels : 0;
  // Pixels are only read where a picture was loaded, so the pool is not
  // cleared: its pages are not touched before pictures fill them.
  FPool = std::make_unique_for_overwrite<uint16_t[]>(static_cast<size_t>(poolPixels) + 4);
  FPoolBytes = int64_t{2} * poolPixels;

  // The number space is as large as the archives make it: there is no fixed
  // limit for them to overflow.
  int64_t end = 0;
  for (int k = 0; k < kUiPicArchiveCount; ++k) {
    FBase[k] = static_cast<int32_t>(end);
    end += CountOf(FArchives[k]);
    if (end > INT32_MAX / 2) end = INT32_MAX / 2;  // not reachable with real files
  }
  FEnd = static_cast<int32_t>(end);
  FPics.assign(static_cast<size_t>(FEnd), UiPicRecord{});
  FSlots.resize(static_cast<size_t>(FEnd));

  FGuideIndex = -1;
  FDecoder = std::make_unique<TIJL_JpgToBmp>();
  FPaletteWork = std::make_unique<Tqel_Mem8bit>();
  BuildPortraitTable();
}

Tqel_CachePicDB::~Tqel_CachePicDB() {
  ForgetUiPicOpacity(this);
}

int Tqel_CachePicDB::ArchiveOf(int32_t pic) const {
  if (pic < 0 || pic >= FEnd) return -1;
  for (int k = kUiPicArchiveCount - 1; k >= 0; --k)
    if (pic >= FBase[k] && pic < FBase[k] + CountOf(FArchives[k])) return k;
  return -1;
}

int32_t Tqel_CachePicDB::IndexOfPic(const std::string& name) const {
  if (name.empty()) return -1;
  for (int k : kSearchOrder) {
    if (!FArchives[k]) continue;
    const int32_t i = FArchives[k]->IndexOf(name);
    if (i >= 0) return FBase[k] + i;
  }
  return -1;
}

int32_t Tqel_CachePicDB::LookUpInMenus(const std::string& name) const {
  for (int k = 0; k < 2; ++k) {
    if (!FArchives[k]) continue;
    const int32_t i = FArchives[k]->IndexOf(name);
    if (i >= 0) return FBase[k] + i;
  }
  return -1;
}

void Tqel_CachePicDB::BuildPortraitTable() {
  static const char* const kPrefix[2] = {"hbd", "hgd"};
  static const char* const kSetCode[4] = {"00", "10", "20", "30"};
  static const char* const kSet4Names[2][4] = {{"hbd40", "hgd4001", "hbd50", "hbd5001"},
                                               {"hgd6", "hgd6001", "hgd7", "hgd7001"}};
  static const char* const kSet4Prefix[2] = {"Nhb0", "Nhg0"};
  for (int s = 0; s < 2; ++s) {
    for (int p = 0; p < 4; ++p)
      for (int f = 1; f <= 16; ++f) {
        std::string name = std::string(kPrefix[s]) + kSetCode[p];
        if (f <= 5) name += static_cast<char>('0' + f);
        FPortraits[s][p][f - 1] = LookUpInMenus(name);
      }
    for (int f = 1; f <= 16; ++f) {
      const std::string name =
          f <= 4 ? std::string(kSet4Names[s][f - 1]) : kSet4Prefix[s] + std::to_string(f);
      FPortraits[s][4][f - 1] = IndexOfPic(name);
    }
  }
}

int32_t Tqel_CachePicDB::PortraitPic(int32_t sex, int32_t portraitSet, int32_t face) const {
  if (sex < 0 || sex > 1 || portraitSet < 0 || portraitSet > 4 || face < 1 || face > 16) return -1;
  return FPortraits[sex][portraitSet][face - 1];
}

const uint16_t* Tqel_CachePicDB::SlotPixels(int32_t slot) const {
  const UiPicRecord& rec = FPics[static_cast<size_t>(FSlots[static_cast<size_t>(slot)].Pic)];
  return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(FPool.get()) +
                                           rec.PixelData);
}

const UiPicRecord* Tqel_CachePicDB::LoadedRecord(int32_t pic, int32_t x, int32_t y) const {
  if (pic < 0 || pic >= FEnd) return nullptr;
  const UiPicRecord& rec = FPics[static_cast<size_t>(pic)];
  if (rec.PixelData < 0) return nullptr;
  const UiPicSlot& slot = FSlots[static_cast<size_t>(rec.Slot)];
  if (x < 0 || y < 0 || x >= slot.Width || y >= slot.Height) return nullptr;
  return &rec;
}

uint16_t Tqel_CachePicDB::PixelAt(int32_t pic, int32_t x, int32_t y) const {
  const UiPicRecord* rec = LoadedRecord(pic, x, y);
  if (!rec) return 0;
  const int32_t width = FSlots[static_cast<size_t>(rec->Slot)].Width;
  return SlotPixels(rec->Slot)[static_cast<size_t>(y) * width + x];
}

bool Tqel_CachePicDB::IsOpaqueAt(int32_t pic, int32_t x, int32_t y) const {
  return PixelAt(pic, x, y) != 0;
}

int32_t Tqel_CachePicDB::Touch(int32_t pic) {
  if (pic < 0 || pic >= FEnd) return -1;
  UiPicRecord& rec = FPics[static_cast<size_t>(pic)];
  if (rec.PixelData == kUiPicRefused) return -1;
  if (rec.PixelData == kUiPicNotLoaded) {
    // A picture that found no room keeps its size; it waits for the ageing.
    if (FNoRoomBytes > 0 && rec.ByteSize >= FNoRoomBytes) return -1;
    try {
      if (!LoadPic(pic)) return -1;
    } catch (const std::exception& e) {
      rec.PixelData = kUiPicRefused;
      const int k = ArchiveOf(pic);
      if (k < 0 || !FArchiveFaultLogged[k]) {
        if (k >= 0) FArchiveFaultLogged[k] = true;
        const std::string where = k >= 0 && FArchives[k]
                                      ? "UI picture archive " + FArchives[k]->DiskPath() +
                                            ", entry " + std::to_string(pic - FBase[k]) +
                                            " (picture " + std::to_string(pic) + ")"
                                      : "UI picture " + std::to_string(pic);
        WriteErrorLogLine(where + ": " + e.what() +
                          (k >= 0 ? " (later faults of this archive are not logged)" : ""));
      }
      return -1;
    }
    return FLoadedCount - 1;
  }
  UiPicSlot& slot = FSlots[static_cast<size_t>(rec.Slot)];
  if (slot.Use > 0) {
    if (slot.Use < INT32_MAX) ++slot.Use;
  } else {
    slot.Use = 2;
  }
  return rec.Slot;
}

bool Tqel_CachePicDB::LoadPic(int32_t pic) {
  const int k = ArchiveOf(pic);
  if (k < 0) return false;
  Tqel_MrgFile& archive = *FArchives[k];
  const int32_t entry = pic - FBase[k];
  int32_t width = 0, height = 0;
  int64_t bytes = 0;
  const bool palette = k >= kUiPicFirstPaletteArchive && k <= kUiPicLastPaletteArchive;
  if (palette) {
    archive.SeekEntry(entry, 0);
    FPaletteWork->LoadFromMrg(archive, entry);
    width = FPaletteWork->FWidth;
    height = FPaletteWork->FHeight;
    bytes = int64_t{2} * width * height;
  } else {
    uint8_t header[kUiPicHeaderBytes];
    archive.ReadAt(entry, header, 4, 0);
    archive.ReadNext(entry, header + 4, 4);
    archive.ReadNext(entry, header + 8, 4);
    width = lebytes::I32(header, 0);
    height = lebytes::I32(header, 4);
    const int32_t byteSize = lebytes::I32(header, 8);
    // The stored size must cover the pixels the header claims, and the entry
    // must hold them: a short block would otherwise pull in bytes of the
    // next entry or run past the file.
    if (width < 0 || height < 0 || width > kMaxPictureSide || height > kMaxPictureSide)
      throw ERangeError("picture size out of range");
    bytes = int64_t{2} * width * height;
    if (byteSize < bytes || kUiPicHeaderBytes + bytes > archive.EntrySize(entry))
      throw EReadError();
  }
  // A picture larger than the whole pool can never be drawn.
  if (bytes > FPoolBytes) throw ERangeError("picture larger than the UI picture pool");
  const int64_t at = AllocPixels(bytes);
  if (at < 0) {  // no room even after a compaction: not drawn now
    FPics[static_cast<size_t>(pic)].ByteSize = static_cast<int32_t>(bytes);
    if (FNoRoomBytes == 0 || bytes < FNoRoomBytes) FNoRoomBytes = bytes;
    return false;
  }
  uint8_t* pixels = reinterpret_cast<uint8_t*>(FPool.get()) + at;
  if (palette)
    std::memcpy(pixels, FPaletteWork->FPixels, static_cast<size_t>(bytes));
  else
    archive.ReadNext(entry, pixels, static_cast<int32_t>(bytes));

  UiPicSlot& slot = FSlots[static_cast<size_t>(FLoadedCount)];
  slot.Surface.reset();
  slot.Pic = pic;
  slot.Width = width;
  slot.Height = height;
  slot.Use = 2;
  slot.Runs.Encode(reinterpret_cast<const uint16_t*>(pixels), width, height, width * 2, 0);
  UiPicRecord& rec = FPics[static_cast<size_t>(pic)];
  rec.PixelData = at;
  rec.ByteSize = static_cast<int32_t>(bytes);
  rec.Slot = FLoadedCount;
  ++FLoadedCount;
  FPoolUsed += bytes;
  return true;
}

int64_t Tqel_CachePicDB::AllocPixels(int64_t bytes) {
  if (bytes > FPoolBytes - FPoolUsed) Compact();
  if (bytes > FPoolBytes - FPoolUsed) return -1;
  return FPoolUsed;
}

void Tqel_CachePicDB::Compact() {
  uint8_t* pool = reinterpret_cast<uint8_t*>(FPool.get());
  int64_t used = 0;
  int32_t kept = 0;
  for (int32_t i = 0; i < FLoadedCount; ++i) {
    UiPicSlot& slot = FSlots[static_cast<size_t>(i)];
    UiPicRecord& rec = FPics[static_cast<size_t>(slot.Pic)];
    if (slot.Use == -1) {
      if (slot.Surface) {
        FSurfaceBytes -= slot.Width * slot.Height * 2;
        slot.Surface.reset();
      }
      rec = UiPicRecord{};
      continue;
    }
    if (rec.PixelData != used) {
      std::memmove(pool + used, pool + rec.PixelData, static_cast<size_t>(rec.ByteSize));
      rec.PixelData = used;
    }
    if (kept != i) {
      FSlots[static_cast<size_t>(kept)] = std::move(slot);
      rec.Slot = kept;
    }
    used += rec.ByteSize;
    ++kept;
  }
  for (int32_t i = kept; i < FLoadedCount; ++i) FSlots[static_cast<size_t>(i)] = UiPicSlot{};
  FPoolUsed = used;
  FLoadedCount = kept;
}

void Tqel_CachePicDB::AgeUseCounts() {
  FNoRoomBytes = 0;
  for (int32_t i = 0; i < FLoadedCount; ++i) {
    UiPicSlot& slot = FSlots[static_cast<size_t>(i)];
    if (slot.Use > -1) --slot.Use;
  }
  if (FGuideIndex != -1 && FGuideUse > -1) --FGuideUse;
  if (FGuideSurface && FGuideUse == -1) {
    FGuideSurface.reset();
    FSurfaceBytes -= kGuideSurfaceBytes;
  }
}

int32_t Tqel_CachePicDB::IndexOfGuidePic(const std::string& name) const {
  if (name.empty()) return -1;
  if (FGuideArchives[0]) {
    const int32_t i = FGuideArchives[0]->IndexOf(name);
    if (i >= 0) return i;
  }
  if (FGuideArchives[1]) {
    const int32_t i = FGuideArchives[1]->IndexOf(name);
    if (i >= 0) return CountOf(FGuideArchives[0]) + i;
  }
  return -1;
}

int32_t ScriptPicIndex(const std::string& traditional, const std::string& simplified) {
  return UiPicIndex(IsSimplifiedChinese(false) ? simplified : traditional);
}
