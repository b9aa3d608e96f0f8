#pragma once
// The character sprite composer: player figures (body, shadow and up to
// three equipment parts), creatures and NPCs, and the special body forms,
// drawn from the role archives and recoloured with dyes. One instance lives
// for the whole run (qel_MainRole); it keeps three byte-budgeted caches of
// unpacked sprite directions and expands their frames with its expander
// every time they are drawn.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/util/lazy_tables.h"
#include "graphics/sprites/dravmem8bit.h"
#include "graphics/sprites/sprite_cache.h"
#include "graphics/sprites/sprite_rules.h"
#include "graphics/sprites/sprite_types.h"
#include "platform/surface.h"

class Tqel_MrgFile;

// Slots in use of each cache (of 420, 400 and 550).
constexpr int32_t BodySlotCount = 400;
constexpr int32_t PartSlotCount = 300;
constexpr int32_t CreatureSlotCount = 300;
constexpr int32_t kBodySlotCapacity = 420;
constexpr int32_t kPartSlotCapacity = 400;
constexpr int32_t kCreatureSlotCapacity = 550;

constexpr int32_t kBoyArchiveCount = 15;
constexpr int32_t kGirlArchiveCount = 14;
constexpr int32_t kNpcArchiveCount = 35;

class Tmainrole {
 public:
  // Builds the dye tables, the expander (700x700), the free caches, the part
  // palettes, the item looks and opens the 65 role archives. A missing
  // "role\girl.pal", "role\boy01.pal" or "role\boy02.pal" is shown in a
  // message box and raises EInOutError.
  Tmainrole();
  ~Tmainrole();
  Tmainrole(const Tmainrole&) = delete;
  Tmainrole& operator=(const Tmainrole&) = delete;

  // Fills ItemLooks from the item table; a missing "dat\item3.dat" is shown
  // in a message box and leaves the table empty.
  void LoadItemLooks();
  // Sets the three byte budgets from the memory class (0..3) the shell
  // computed from the installed memory.
  void SetBudgetsForMemoryClass(int32_t memoryClass);

  // Replaces a special figure code (11..18, 138..145, 250) by the creature
  // sprite that draws it; any other value stays.
  static void FormToSprite(int32_t& figure);

  // Finds or loads one direction of a figure's body (shadow 0) or shadow
  // (shadow 1) for an action; slot -1 when there is no such entry or it is
  // refused.
  void GetBodySprite(int32_t figure, int32_t action, int32_t direction, int32_t shadow,
                     int32_t& slot);
  // Finds or loads the equipment part an item shows on a figure; variant is
  // the part's palette variant (0..5) whenever the item has a part code.
  void GetPartSprite(int32_t figure, int32_t action, int32_t direction, uint16_t itemCode,
                     int32_t& slot, int32_t& variant);
  // The part code (up to 4 characters, empty for none) and palette variant
  // of an item on a figure. variant is -1 when the code's digits are not a
  // variant 0..5.
  void GetPartCode(uint16_t itemCode, int32_t figure, std::string& partCode,
                   int32_t& variant) const;
  void FindPartPalette(int32_t slot, const std::string& name);
  // Finds or loads one direction of a creature entry; action 1..6,
  // direction 0..7, sprite not 0; slot -1 otherwise or when no creature
  // archive has the entry.
  void GetCreatureSprite(int32_t sprite, int32_t action, int32_t direction, int32_t& slot);

  void FreeBodySlot(int32_t i);
  void FreePartSlot(int32_t i);
  void FreeCreatureSlot(int32_t i);
  void TrimBodySlots();
  void TrimPartSlots();
  void TrimCreatureSlots();

  // The archive of a figure's bodies, shadows and parts for an action (the
  // mounted figures' in "role\Horse.mrg"); null for no figure.
  Tqel_MrgFile* FigureArchive(int32_t figure, int32_t action) const;

  // One frame of a creature sprite with its anchor at (x, y), at full or
  // three-quarter size, into a frame picture. The frame counter is reduced to
  // the sprite's frame limit; a missing action falls back to actions 1 and 2.
  // owner is what the hit test reports when the mouse lies on a drawn pixel.
  // A frame the loaded entry does not hold draws nothing.
  void DrawCreatureFrame(int32_t x, int32_t y, const void* owner, int32_t sprite, int32_t action,
                         int32_t direction, int32_t frame, Tqel_PlainPic& target, int32_t dye,
                         int32_t checker);
  void DrawCreatureFrameSmall(int32_t x, int32_t y, const void* owner, int32_t sprite,
                              int32_t action, int32_t direction, int32_t frame,
                              Tqel_PlainPic& target, int32_t dye, int32_t checker);

  // A creature, NPC, mount or effect figure with what lies under it (ground
  // shadow, fixed shadow 66002..66004 for shadowKind 1..3, its own shadow
  // entry or a second sprite) and then the figure itself (drawBody 1).
  // Actions other than 1..3 draw nothing. shadowDrop moves the ground shadow
  // down.
  void DrawNpc(int32_t x, int32_t y, const void* owner, int32_t sprite, int32_t action,
               int32_t direction, int32_t frame, Tqel_PlainPic& target, int32_t dye,
               int32_t checker, uint8_t drawBody, uint8_t drawUnder, uint8_t shadowKind,
               uint8_t shadowDrop);
  void DrawNpcSmall(int32_t x, int32_t y, const void* owner, int32_t sprite, int32_t action,
                    int32_t direction, int32_t frame, Tqel_PlainPic& target, int32_t dye,
                    int32_t checker, uint8_t drawBody, uint8_t drawUnder, uint8_t shadowKind,
                    uint8_t shadowDrop);
  // The three-quarter draw 4 px higher, its frame taken modulo 8, actions
  // 1..3 only (escort carts).
  void DrawNpcRaised(int32_t x, int32_t y, const void* owner, int32_t sprite, int32_t action,
                     int32_t direction, int32_t frame, Tqel_PlainPic& target, int32_t dye);
  // The three-quarter draw always half transparent (escort carts and
  // figures shown see-through on the map).
  void DrawNpcSmallTranslucent(int32_t x, int32_t y, const void* owner, int32_t sprite,
                               int32_t action, int32_t direction, int32_t frame,
                               Tqel_PlainPic& target, int32_t dye, int32_t checker,
                               uint8_t drawBody, uint8_t drawUnder);

  // A player figure with its feet at (x, y): shadow, body and up to three
  // equipment parts (item codes; parts[0] 0 becomes 65535, the default look,
  // and 65534 becomes 0, no part, in the caller's array). The special body
  // forms are drawn as creatures.
  void DrawRole(int32_t x, int32_t y, const void* owner, int32_t figure, int32_t action,
                int32_t direction, int32_t frame, std::array<uint16_t, 3>& parts,
                Tqel_PlainPic& target, int32_t dye, uint8_t skipBody, uint8_t drawShadow,
                uint8_t drawParts, uint8_t reserved, uint8_t shadowKind, uint8_t shadowDrop);
  void DrawRoleSmall(int32_t x, int32_t y, const void* owner, int32_t figure, int32_t action,
                     int32_t direction, int32_t frame, std::array<uint16_t, 3>& parts,
                     Tqel_PlainPic& target, int32_t dye, uint8_t skipBody, uint8_t drawShadow,
                     uint8_t drawParts, uint8_t reserved, uint8_t shadowKind, uint8_t shadowDrop);

  // Portraits on a window surface (the display's back surface), full size,
  // without shadow or hit test, clipped to clipRect (right == left clips
  // nothing). Colour 0 of a frame leaves the window's pixels.
  void DrawRoleOnSurface(int32_t x, int32_t y, const void* owner, int32_t figure, int32_t action,
                         int32_t direction, int32_t frame, std::array<uint16_t, 3>& parts,
                         plat::Surface& surface, const plat::TRect& clipRect, int32_t dye,
                         uint8_t skipBody);
  void DrawNpcOnSurface(int32_t x, int32_t y, const void* owner, int32_t sprite, int32_t action,
                        int32_t direction, int32_t frame, plat::Surface& surface,
                        const plat::TRect& clipRect, int32_t dye);

  // The slot tables are made on the first sprite asked for: the login
  // stages draw none.
  LazyArray<BodySpriteSlot, kBodySlotCapacity> BodySlots;
  LazyArray<PartSpriteSlot, kPartSlotCapacity> PartSlots;
  LazyArray<CreatureSpriteSlot, kCreatureSlotCapacity> CreatureSlots;
  int32_t BodyCursor = 0;
  int32_t PartCursor = 0;
  int32_t CreatureCursor = 0;
  // Which slot holds which entry; the caches keep them in step, so slots
  // are filled and freed only through the composer's own operations.
  SpriteSlotIndex BodyIndex;
  SpriteSlotIndex PartIndex;
  SpriteSlotIndex CreatureIndex;
  std::array<SpriteFrameRecord, kMaxSpriteFrameRecords> FrameTable{};
  // Zeroed pages: only the records the palette files fill are written.
  ZeroedArray<PartPaletteRecord, kMaxPartPaletteRecords> PartPalettes;
  Tdravmem8bit Expander;
  // A null archive is one that could not be opened (it finds nothing).
  std::array<std::unique_ptr<Tqel_MrgFile>, kBoyArchiveCount> BoyArchives;
  std::array<std::unique_ptr<Tqel_MrgFile>, kGirlArchiveCount> GirlArchives;
  std::array<std::unique_ptr<Tqel_MrgFile>, kNpcArchiveCount> NpcArchives;
  std::unique_ptr<Tqel_MrgFile> HorseArchive;
  int32_t CreatureBytes = 0, CreatureBudget = 0;
  int32_t BodyBytes = 0, BodyBudget = 0;
  int32_t PartBytes = 0, PartBudget = 0;
  int32_t PartPaletteCount = 0;
  // Zeroed pages: only the entries of the items the table holds are written.
  ZeroedArray<ItemLookEntry, 65536> ItemLooks;

 private:
  void LoadPartPalettes();
  void OpenArchives();

  // Which entry a creature lookup found: the action asked for, or the
  // fall-back to action 1 or to action 2.
  enum class CreatureFound { None, Asked, Action1, Action2 };
  CreatureFound FindCreatureFrames(int32_t sprite, int32_t action, int32_t direction,
                                   int32_t& slot);
  void DrawNpcSized(SpriteSize size, int32_t x, int32_t y, const void* owner, int32_t sprite,
                    int32_t action, int32_t direction, int32_t frame, Tqel_PlainPic& target,
                    int32_t dye, int32_t checker, uint8_t drawBody, uint8_t drawUnder,
                    uint8_t shadowKind, uint8_t shadowDrop);
  void DrawUnderFull(int32_t x, int32_t& y, int32_t y0, const void* owner, int32_t sprite,
                     int32_t action, int32_t direction, int32_t frame, Tqel_PlainPic& target,
                     int32_t dye, int32_t checker, uint8_t shadowKind, uint8_t shadowDrop);
  void DrawUnderSmall(int32_t x, int32_t& y, int32_t y0, const void* owner, int32_t sprite,
                      int32_t action, int32_t direction, int32_t frame, Tqel_PlainPic& target,
                      int32_t dye, uint8_t shadowKind, uint8_t shadowDrop);
  void DrawRoleSized(SpriteSize size, int32_t x, int32_t y, const void* owner, int32_t figure,
                     int32_t action, int32_t direction, int32_t frame,
                     std::array<uint16_t, 3>& parts, Tqel_PlainPic& target, int32_t dye,
                     uint8_t skipBody, uint8_t drawShadow, uint8_t drawParts, uint8_t shadowKind,
                     uint8_t shadowDrop);
  // Expands one frame of a body or part slot at the anchor plus its offsets
  // (three quarters of them at three-quarter size) and draws it keyed.
  template <class Slot>
  void DrawFigureLayer(SpriteSize size, const Slot& slot, const uint16_t* palette, int32_t x,
                       int32_t y, int32_t frame, int32_t checker, int32_t dye, const void* owner,
                       Tqel_PlainPic& target);
  // Hands draw(slot, palette) the body and the three equipment parts of a
  // player figure in the figure's layer order, so that the frame picture and
  // the window surface stack a figure alike; skipBody leaves the body out,
  // drawParts false the parts.
  template <class Draw>
  void ForEachFigureLayer(int32_t figure, int32_t action, int32_t direction,
                          const std::array<uint16_t, 3>& parts, bool skipBody, bool drawParts,
                          Draw&& draw);
  // The OffsetY that the fixed shadows of a player figure are placed by.
  int32_t FigureShadowReference(int32_t figure, int32_t action, int32_t direction, int32_t frame);
};

// The one composer, made by the shell when the display is first initialised
// and never freed; null before.
extern Tmainrole* qel_MainRole;

// Fills order (four layer numbers: 0 the body, 1..3 the equipment parts)
// with the order a figure's layers are drawn in; a direction of 8 or more
// leaves it as it was.
void GetLayerOrder(int32_t figure, int32_t direction, uint16_t (&order)[4]);

template <class Draw>
void Tmainrole::ForEachFigureLayer(int32_t figure, int32_t action, int32_t direction,
                                   const std::array<uint16_t, 3>& parts, bool skipBody,
                                   bool drawParts, Draw&& draw) {
  uint16_t order[4] = {0, 1, 2, 3};
  GetLayerOrder(figure, direction, order);
  for (uint16_t layer : order) {
    int32_t slot = -1;
    if (layer == 0) {
      if (skipBody) continue;
      GetBodySprite(figure, action, direction, 0, slot);
      if (slot >= 0) draw(BodySlots[slot], BodySlots[slot].Palette.data());
    } else if (layer <= 3 && drawParts) {
      int32_t variant = 0;
      GetPartSprite(figure, action, direction, parts[layer - 1], slot, variant);
      if (slot < 0) continue;
      const PartSpriteSlot& part = PartSlots[slot];
      draw(part, PartPalettes[part.PaletteRecord].Palettes[variant].data());
    }
  }
}
