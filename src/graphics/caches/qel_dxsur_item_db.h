#pragma once
// The pictures of items: the 36 x 36 icon drawn in inventories, shops and
// shortcut slots and carried by the mouse during a drag, the 120 x 120
// picture of description windows, and the map picture of items lying on the
// ground (36 x 36, or 27 x 27 on world maps, with a dithered shadow). Icons
// and map pictures live in two small rings of fixed slots; the big picture
// keeps only the last one decoded. All pictures come from the item archives
// "pic\items.mrg", "pic\add.mrg" and "pic\add2.mrg" to "pic\add10.mrg", the
// highest number winning.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/surface.h"

class Tqel_MrgFile;
class Tqel_PlainPic;
class TIJL_JpgToBmp;
// The slots (graphics/caches/item_pic_slots.h).
struct ItemIconSlot;
struct ItemMapSlot;

// What the item table tells about an item's pictures: the picture number
// naming its icon ("bm" + five digits) and big picture ("jg" + five digits),
// and the name of its map picture.
struct ItemPictureNames {
  uint16_t PictureNo = 0;
  std::string MapPicture;
};
// Installed by the item table's owner; without it every item has picture 0
// and no map picture.
using ItemPictureLookup = ItemPictureNames (*)(uint16_t code);

constexpr int32_t kItemIconSize = 36;
constexpr int32_t kItemSmallSize = 27;
constexpr int32_t kItemPictureSize = 120;
constexpr int32_t kMaxItemIconSlots = 200;
constexpr int32_t kMaxItemMapSlots = 80;
// Icons per row of the atlas surface.
constexpr int32_t kItemAtlasColumns = 20;
constexpr int32_t kItemArchiveCount = 11;  // the item archive, add, add2..add10

// Slot counts, set by the shell before the cache is made.
extern int32_t qel_ItemIconSlots;
extern int32_t qel_ItemMapSlots;

class Tqel_DXSurItemDB {
 public:
  // Makes the pictures, the surfaces and the atlas when atlasOn, with
  // qel_ItemIconSlots icon and qel_ItemMapSlots map slots (at most 200 and
  // 80).
  explicit Tqel_DXSurItemDB(bool atlasOn, ItemPictureLookup names = nullptr);
  ~Tqel_DXSurItemDB();
  Tqel_DXSurItemDB(const Tqel_DXSurItemDB&) = delete;
  Tqel_DXSurItemDB& operator=(const Tqel_DXSurItemDB&) = delete;

  // Opens the item archive at the given path, then "pic\add.mrg" and add2 to
  // add10 under qel_SharePath. An archive that cannot be read is left out.
  void OpenArchives(const std::string& itemArchivePath);

  // The item's icon at (x, y) of target (the back surface). Keyed when
  // transparent; without the atlas always keyed.
  void DrawItemIcon(plat::Surface& target, int32_t x, int32_t y, uint16_t code, bool transparent);
  // Copies the item's icon to the top-left corner of qel_CursorIcon, the
  // picture that travels with the mouse.
  void SetCursorIcon(uint16_t code);
  // The travelling icon, keyed, with its top-left corner at window point
  // (x, y) of target, the back surface about to be presented.
  void DrawCursorIcon(plat::Surface& target, int32_t x, int32_t y);
  // The 120 x 120 picture at (x, y) of target, opaque.
  void DrawItemPicture(plat::Surface& target, int32_t x, int32_t y, uint16_t code);
  // Decodes the item's 120 x 120 picture into a caller's picture; nothing
  // when the item has none. Touches no cache state.
  void LoadItemPicture(uint16_t code, Tqel_PlainPic& picture);
  // The srcRect part of a caller's picture, keyed, at (x, y) of target.
  void DrawPlainPicRect(plat::Surface& target, int32_t x, int32_t y, const Tqel_PlainPic& source,
                        const plat::TRect& srcRect);
  // The map picture keyed into qel_FrameBuffer at (x, y). True when the
  // mouse point misses the item: outside the picture or on a key pixel.
  bool DrawMapItem(int32_t mouseX, int32_t mouseY, int32_t x, int32_t y, uint16_t code);
  // The same with the 27 x 27 picture of world maps.
  bool DrawSmallMapItem(int32_t mouseX, int32_t mouseY, int32_t x, int32_t y, uint16_t code);
  // The map picture centred on (x, y), no hit test.
  void DrawMapItemCentred(int32_t x, int32_t y, uint16_t code);
  // The dithered shadow of a map picture already in a slot: size 1 of the
  // 36 x 36 picture, 2 of the 27 x 27 one.
  void DrawMapItemShadow(int32_t x, int32_t y, uint16_t code, uint8_t size);

  // The slot holding the item, or the first free one; -1 when neither.
  int32_t FindIconSlot(uint16_t code) const;
  int32_t FindMapSlot(uint16_t code) const;
  // The entry index of name and which archive holds it (2..10 for add2 to
  // add10, 1 for add, 0 for the item archive); -1 when none does.
  int32_t FindEntry(const std::string& name, int32_t& archive) const;

  bool FAtlasOn = false;
  int32_t FIconCursor = -1;
  int32_t FMapCursor = -1;
  uint16_t FPictureCode = 0;
  int32_t FIconSlotCount = 0;
  int32_t FMapSlotCount = 0;
  std::unique_ptr<ItemIconSlot[]> FIcons;   // FIconSlotCount slots
  std::unique_ptr<ItemMapSlot[]> FMapPics;  // FMapSlotCount slots
  std::unique_ptr<Tqel_PlainPic> FPicture;
  // Entries read from the archives, and big pictures decoded, since
  // creation: what the caches spare.
  int64_t FEntryReads = 0;
  int64_t FPictureDecodes = 0;

 private:
  ItemPictureNames NamesOf(uint16_t code) const;
  // The slot that shows the item after this call, loading it when needed;
  // -1 for item code 0, which has no picture.
  int32_t IconSlotFor(uint16_t code);
  int32_t MapSlotFor(uint16_t code);
  void LoadIcon(int32_t slot, uint16_t code);
  void LoadMapPicture(int32_t slot, uint16_t code);
  void CopyIconToAtlas(int32_t slot);
  // Reads a 36 x 36 picture entry into picture; false (and the picture
  // cleared to transparent) when no archive holds a usable one.
  bool LoadSquare(const std::string& name, Tqel_PlainPic& picture);
  bool DecodeBigPicture(uint16_t code, Tqel_PlainPic& target);
  plat::TRect AtlasCell(int32_t slot) const;

  ItemPictureLookup FNames = nullptr;
  // Index 0 the item archive, 1 add, 2..10 add2..add10.
  std::array<std::unique_ptr<Tqel_MrgFile>, kItemArchiveCount> FArchives;
  std::unique_ptr<TIJL_JpgToBmp> FDecoder;
  std::unique_ptr<plat::Surface> FPictureSurface;
  std::unique_ptr<plat::Surface> FAtlas;
};

// The one item picture cache; null outside the game stage.
extern Tqel_DXSurItemDB* qel_ItemPicDB;

// The shell's side: slot counts and atlas by video-memory class (0: 40 map
// and 100 icon slots, no atlas; 1: the same with the atlas; 2: 80 and 200
// with the atlas), the cache made, its archives opened from qel_SharePath +
// "pic\items.mrg", and kept in qel_ItemPicDB. A cache already made is
// replaced.
void CreateItemPicDB(int32_t videoMemoryClass, ItemPictureLookup names);
// Frees the cache; qel_ItemPicDB becomes null.
void FreeItemPicDB();
