#include "graphics/caches/qel_dxsur_item_db.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>

#include "foundation/files/program_logs.h"
#include "platform/le_bytes.h"
#include "graphics/archive/jpeg_entry.h"
#include "graphics/archive/qel_file.h"
#include "foundation/files/resource_paths.h"
#include "graphics/caches/item_pic_slots.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/surface_copy.h"

using plat::TRect;

Tqel_DXSurItemDB* qel_ItemPicDB = nullptr;
int32_t qel_ItemIconSlots = 100;
int32_t qel_ItemMapSlots = 40;

namespace {

constexpr TRect kIconRect{0, 0, kItemIconSize, kItemIconSize};

std::string PictureName(const char* prefix, uint16_t number) {
  char text[8];
  std::snprintf(text, sizeof text, "%.5u", static_cast<unsigned>(number));
  return prefix + std::string(text);
}

void Clear(Tqel_PlainPic& picture) {
  if (picture.FPixels)
    std::memset(picture.FPixels, 0,
                static_cast<size_t>(picture.FWidth) * static_cast<size_t>(picture.FHeight) * 2);
}

void MakeSquare(Tqel_PlainPic& picture, int32_t size) {
  picture.SetSize(size, size);
  picture.SetTransparent(true);
  picture.SetKeyColor(0);
}

// Whether a picture of size pixels placed at (x, y) can touch a target of
// width x height; places far off it are dropped before any arithmetic on
// them.
bool Touches(int32_t x, int32_t y, int32_t size, int32_t width, int32_t height) {
  return x > -size && y > -size && x < width && y < height;
}

}  // namespace

// ---- creation -----------------------------------------------------------------

Tqel_DXSurItemDB::Tqel_DXSurItemDB(bool atlasOn, ItemPictureLookup names)
    : FAtlasOn(atlasOn),
      FIconSlotCount(std::clamp(qel_ItemIconSlots, 1, kMaxItemIconSlots)),
      FMapSlotCount(std::clamp(qel_ItemMapSlots, 1, kMaxItemMapSlots)),
      FIcons(std::make_unique<ItemIconSlot[]>(static_cast<size_t>(FIconSlotCount))),
      FMapPics(std::make_unique<ItemMapSlot[]>(static_cast<size_t>(FMapSlotCount))),
      FPicture(std::make_unique<Tqel_PlainPic>(kItemPictureSize, kItemPictureSize)),
      FNames(names),
      FDecoder(std::make_unique<TIJL_JpgToBmp>()) {
  FPictureSurface = std::make_unique<plat::Surface>(kItemPictureSize, kItemPictureSize);
  if (FAtlasOn) {
    const int32_t rows = (FIconSlotCount + kItemAtlasColumns - 1) / kItemAtlasColumns;
    FAtlas =
        std::make_unique<plat::Surface>(kItemAtlasColumns * kItemIconSize, rows * kItemIconSize);
    FAtlas->SetColorKey(0);
  }
  for (int32_t s = 0; s < FIconSlotCount; ++s) MakeSquare(FIcons[s].Picture, kItemIconSize);
  for (int32_t s = 0; s < FMapSlotCount; ++s) {
    MakeSquare(FMapPics[s].Picture, kItemIconSize);
    MakeSquare(FMapPics[s].Small, kItemSmallSize);
  }
}

Tqel_DXSurItemDB::~Tqel_DXSurItemDB() = default;

void Tqel_DXSurItemDB::OpenArchives(const std::string& itemArchivePath) {
  const auto open = [&](size_t at, const std::string& path) {
    try {
      FArchives[at] = std::make_unique<Tqel_MrgFile>(path);
    } catch (const std::exception& e) {
      // A damaged archive costs the pictures it holds, not the game.
      WriteErrorLogLine(Tqel_MrgFile::DiskPathOf(path) + ": " + e.what());
    }
  };
  open(0, itemArchivePath);
  open(1, qel_SharePath + "pic\\add.mrg");
  for (size_t n = 2; n < kItemArchiveCount; ++n)
    open(n, qel_SharePath + "pic\\add" + std::to_string(n) + ".mrg");
}

// ---- lookups ------------------------------------------------------------------

ItemPictureNames Tqel_DXSurItemDB::NamesOf(uint16_t code) const {
  return FNames ? FNames(code) : ItemPictureNames{};
}

int32_t Tqel_DXSurItemDB::FindIconSlot(uint16_t code) const {
  for (int32_t s = 0; s < FIconSlotCount; ++s)
    if (FIcons[s].Code == 0 || FIcons[s].Code == code) return s;
  return -1;
}

int32_t Tqel_DXSurItemDB::FindMapSlot(uint16_t code) const {
  for (int32_t s = 0; s < FMapSlotCount; ++s)
    if (FMapPics[s].Code == 0 || FMapPics[s].Code == code) return s;
  return -1;
}

int32_t Tqel_DXSurItemDB::FindEntry(const std::string& name, int32_t& archive) const {
  for (int32_t a = kItemArchiveCount - 1; a >= 0; --a) {
    const Tqel_MrgFile* file = FArchives[static_cast<size_t>(a)].get();
    if (!file) continue;
    const int32_t index = file->IndexOf(name);
    if (index >= 0) {
      archive = a;
      return index;
    }
  }
  archive = -1;
  return -1;
}

// ---- slots --------------------------------------------------------------------

int32_t Tqel_DXSurItemDB::IconSlotFor(uint16_t code) {
  // Code 0 is an empty place in a window, drawn every frame: it has no
  // picture, and giving it a slot would reload it each time or push a real
  // icon out of a full ring.
  if (code == 0) return -1;
  int32_t slot = FindIconSlot(code);
  if (slot >= 0 && FIcons[slot].Code == code) return slot;
  if (slot < 0) {
    FIconCursor = FIconCursor + 1 >= FIconSlotCount ? 0 : FIconCursor + 1;
    slot = FIconCursor;
  } else {
    FIconCursor = slot;
  }
  FIcons[slot].Code = code;
  LoadIcon(slot, code);
  if (FAtlasOn) CopyIconToAtlas(slot);
  return slot;
}

int32_t Tqel_DXSurItemDB::MapSlotFor(uint16_t code) {
  if (code == 0) return -1;
  int32_t slot = FindMapSlot(code);
  if (slot >= 0 && FMapPics[slot].Code == code) return slot;
  if (slot < 0) {
    FMapCursor = FMapCursor + 1 >= FMapSlotCount ? 0 : FMapCursor + 1;
    slot = FMapCursor;
  } else {
    FMapCursor = slot;
  }
  FMapPics[slot].Code = code;
  FMapPics[slot].ShadowKind = 0;
  LoadMapPicture(slot, code);
  return slot;
}

bool Tqel_DXSurItemDB::LoadSquare(const std::string& name, Tqel_PlainPic& picture) {
  int32_t archive = -1;
  const int32_t index = name.empty() ? -1 : FindEntry(name, archive);
  if (index >= 0) {
    Tqel_MrgFile& file = *FArchives[static_cast<size_t>(archive)];
    try {
      // Only a 36 x 36 picture fits the slot; the size is read first so that
      // another size is never allocated.
      uint8_t header[8];
      if (file.EntrySize(index) >= 8 && file.ReadAt(index, header, 8, 0) == 8 &&
          lebytes::I32(header, 0) == kItemIconSize && lebytes::I32(header, 4) == kItemIconSize) {
        picture.LoadFromMrg(file, index);
        ++FEntryReads;
        if (picture.FWidth == kItemIconSize && picture.FHeight == kItemIconSize) return true;
      }
    } catch (const std::exception& e) {
      WriteErrorLogLine("item picture " + name + ": " + e.what());
    }
  }
  // Missing or unusable: the slot shows nothing rather than the picture of
  // the item it held before.
  if (picture.FWidth != kItemIconSize || picture.FHeight != kItemIconSize || !picture.FAllocated)
    MakeSquare(picture, kItemIconSize);
  Clear(picture);
  return false;
}

void Tqel_DXSurItemDB::LoadIcon(int32_t slot, uint16_t code) {
  LoadSquare(PictureName("bm", NamesOf(code).PictureNo), FIcons[slot].Picture);
}

void Tqel_DXSurItemDB::LoadMapPicture(int32_t slot, uint16_t code) {
  ItemMapSlot& s = FMapPics[slot];
  if (!LoadSquare(NamesOf(code).MapPicture, s.Picture)) {
    Clear(s.Small);
    return;
  }
  // Three pixels of every four: source rows and columns 3, 7, ... 35 go.
  for (int32_t r = 0; r < kItemSmallSize; ++r)
    for (int32_t c = 0; c < kItemSmallSize; ++c)
      s.Small.FPixels[r * kItemSmallSize + c] = s.Picture.Pixel(c + c / 3, r + r / 3);
}

TRect Tqel_DXSurItemDB::AtlasCell(int32_t slot) const {
  const int32_t left = slot % kItemAtlasColumns * kItemIconSize;
  const int32_t top = slot / kItemAtlasColumns * kItemIconSize;
  return TRect{left, top, left + kItemIconSize, top + kItemIconSize};
}

void Tqel_DXSurItemDB::CopyIconToAtlas(int32_t slot) {
  const TRect cell = AtlasCell(slot);
  const Tqel_PlainPic& icon = FIcons[slot].Picture;
  LockedSurface atlas(*FAtlas);
  CopyPart(icon.FPixels, icon.FPitch, icon.FWidth, icon.FHeight, atlas.Bits(), atlas.Pitch(),
           FAtlas->Width(), FAtlas->Height(), cell.Left, cell.Top, kIconRect, PicKeying::Opaque,
           DisplayFormat());
}

// ---- icons --------------------------------------------------------------------

void Tqel_DXSurItemDB::DrawItemIcon(plat::Surface& target, int32_t x, int32_t y, uint16_t code,
                                    bool transparent) {
  const int32_t slot = IconSlotFor(code);
  if (slot < 0 || !Touches(x, y, kItemIconSize, target.Width(), target.Height())) return;
  LockedSurface to(target);
  if (FAtlasOn) {
    // The atlas already holds the display's format: a plain keyed or opaque
    // copy of the cell.
    LockedSurface from(*FAtlas);
    CopyPart(from.Bits(), from.Pitch(), FAtlas->Width(), FAtlas->Height(), to.Bits(), to.Pitch(),
             target.Width(), target.Height(), x, y, AtlasCell(slot),
             transparent ? PicKeying::Transparent : PicKeying::Opaque, PixelFormat::Rgb565);
    return;
  }
  const Tqel_PlainPic& icon = FIcons[slot].Picture;
  CopyPart(icon.FPixels, icon.FPitch, icon.FWidth, icon.FHeight, to.Bits(), to.Pitch(),
           target.Width(), target.Height(), x, y, kIconRect, PicKeying::Transparent,
           DisplayFormat());
}

void Tqel_DXSurItemDB::SetCursorIcon(uint16_t code) {
  if (!qel_CursorIcon) return;
  plat::Surface& cursor = *qel_CursorIcon;
  const int32_t slot = IconSlotFor(code);
  if (slot < 0) {
    cursor.FillRect(kIconRect, 0);
    return;
  }
  if (FAtlasOn) {
    cursor.Draw(0, 0, *FAtlas, AtlasCell(slot), plat::KeyUse::Ignore);
    return;
  }
  const Tqel_PlainPic& icon = FIcons[slot].Picture;
  LockedSurface to(cursor);
  CopyPart(icon.FPixels, icon.FPitch, icon.FWidth, icon.FHeight, to.Bits(), to.Pitch(),
           cursor.Width(), cursor.Height(), 0, 0, kIconRect, PicKeying::Opaque, DisplayFormat());
}

void Tqel_DXSurItemDB::DrawCursorIcon(plat::Surface& target, int32_t x, int32_t y) {
  if (!qel_CursorIcon || !Touches(x, y, kItemIconSize, target.Width(), target.Height())) return;
  target.Draw(x, y, *qel_CursorIcon, kIconRect, plat::KeyUse::UseSourceKey);
}

// ---- the big picture ------------------------------------------------------------

bool Tqel_DXSurItemDB::DecodeBigPicture(uint16_t code, Tqel_PlainPic& target) {
  int32_t archive = -1;
  const int32_t index = FindEntry(PictureName("jg", NamesOf(code).PictureNo), archive);
  if (index < 0) return false;
  try {
    FDecoder->LoadFromMrg(index, *FArchives[static_cast<size_t>(archive)]);
  } catch (const std::exception& e) {
    WriteErrorLogLine("item picture jg of " + std::to_string(code) + ": " + e.what());
    FDecoder->LoadFromBytes(std::string());
  }
  ++FEntryReads;
  ++FPictureDecodes;
  // A picture the decoder cannot read comes out black.
  FDecoder->DecodeRectToPic(target, TRect{0, 0, kItemPictureSize, kItemPictureSize});
  return true;
}

void Tqel_DXSurItemDB::DrawItemPicture(plat::Surface& target, int32_t x, int32_t y, uint16_t code) {
  if (code == 0) return;
  if (code != FPictureCode) {
    // An item without a picture shows a blank one, never the previous
    // item's picture under its code.
    if (!DecodeBigPicture(code, *FPicture)) Clear(*FPicture);
    LockedSurface to(*FPictureSurface);
    CopyPart(FPicture->FPixels, FPicture->FPitch, FPicture->FWidth, FPicture->FHeight, to.Bits(),
             to.Pitch(), kItemPictureSize, kItemPictureSize, 0, 0,
             TRect{0, 0, kItemPictureSize, kItemPictureSize}, PicKeying::Opaque, DisplayFormat());
    FPictureCode = code;
  }
  if (!Touches(x, y, kItemPictureSize, target.Width(), target.Height())) return;
  target.Draw(x, y, *FPictureSurface, plat::KeyUse::Ignore);
}

void Tqel_DXSurItemDB::LoadItemPicture(uint16_t code, Tqel_PlainPic& picture) {
  if (code != 0) DecodeBigPicture(code, picture);
}

void Tqel_DXSurItemDB::DrawPlainPicRect(plat::Surface& target, int32_t x, int32_t y,
                                        const Tqel_PlainPic& source, const TRect& srcRect) {
  if (!source.FPixels) return;
  LockedSurface to(target);
  CopyPart(source.FPixels, source.FPitch, source.FWidth, source.FHeight, to.Bits(), to.Pitch(),
           target.Width(), target.Height(), x, y, srcRect, PicKeying::Transparent, DisplayFormat());
}

// ---- map pictures ---------------------------------------------------------------

namespace {

// Draws picture keyed into the frame buffer at (x, y) and tells whether the
// mouse point misses it.
bool DrawAndTest(const Tqel_PlainPic& picture, int32_t mouseX, int32_t mouseY, int32_t x,
                 int32_t y) {
  if (Touches(x, y, picture.FWidth, kFrameWidth, kFrameHeight))
    qel_FrameBuffer.Draw(x, y, picture, Keying::On);
  const int64_t px = int64_t{mouseX} - x, py = int64_t{mouseY} - y;
  if (px < 0 || py < 0 || px >= picture.FWidth || py >= picture.FHeight) return true;
  return picture.IsKeyColorAt(static_cast<int32_t>(px), static_cast<int32_t>(py), 0);
}

}  // namespace

bool Tqel_DXSurItemDB::DrawMapItem(int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                                   uint16_t code) {
  const int32_t slot = MapSlotFor(code);
  if (slot < 0) return true;
  return DrawAndTest(FMapPics[slot].Picture, mouseX, mouseY, x, y);
}

bool Tqel_DXSurItemDB::DrawSmallMapItem(int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                                        uint16_t code) {
  const int32_t slot = MapSlotFor(code);
  if (slot < 0) return true;
  return DrawAndTest(FMapPics[slot].Small, mouseX, mouseY, x, y);
}

void Tqel_DXSurItemDB::DrawMapItemCentred(int32_t x, int32_t y, uint16_t code) {
  const int32_t slot = MapSlotFor(code);
  const int64_t left = int64_t{x} - kItemIconSize / 2, top = int64_t{y} - kItemIconSize / 2;
  if (slot < 0 || left <= -kItemIconSize || top <= -kItemIconSize || left >= kFrameWidth ||
      top >= kFrameHeight)
    return;
  qel_FrameBuffer.Draw(static_cast<int32_t>(left), static_cast<int32_t>(top),
                       FMapPics[slot].Picture, Keying::On);
}

void Tqel_DXSurItemDB::DrawMapItemShadow(int32_t x, int32_t y, uint16_t code, uint8_t size) {
  if (code == 0 || (size != 1 && size != 2)) return;
  const int32_t slot = FindMapSlot(code);
  if (slot < 0 || FMapPics[slot].Code != code) return;
  ItemMapSlot& s = FMapPics[slot];
  if (s.ShadowKind != size) {
    if (!s.Shadow) s.Shadow = std::make_unique<Tqel_PlainPic>();
    const Tqel_PlainPic& from = size == 1 ? s.Picture : s.Small;
    if (s.Shadow->FWidth != from.FWidth || s.Shadow->FHeight != from.FHeight)
      MakeSquare(*s.Shadow, from.FWidth);
    if (s.Shadow->MakeCheckerShadow(from, *s.Shadow)) s.ShadowKind = size;
  }
  if (s.ShadowKind == size && Touches(x, y, s.Shadow->FWidth, kFrameWidth, kFrameHeight))
    qel_FrameBuffer.Draw(x, y, *s.Shadow, Keying::On);
}

// ---- the shell's side ---------------------------------------------------------

namespace {
std::unique_ptr<Tqel_DXSurItemDB> g_itemPicDB;
}  // namespace

void CreateItemPicDB(int32_t videoMemoryClass, ItemPictureLookup names) {
  FreeItemPicDB();
  qel_ItemMapSlots = videoMemoryClass >= 2 ? 80 : 40;
  qel_ItemIconSlots = videoMemoryClass >= 2 ? 200 : 100;
  g_itemPicDB = std::make_unique<Tqel_DXSurItemDB>(videoMemoryClass >= 1, names);
  g_itemPicDB->OpenArchives(qel_SharePath + "pic\\items.mrg");
  qel_ItemPicDB = g_itemPicDB.get();
}

void FreeItemPicDB() {
  if (qel_ItemPicDB == g_itemPicDB.get()) qel_ItemPicDB = nullptr;
  g_itemPicDB.reset();
}
