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

#include "graphics/sprites/dravmem8bit.h"
#include "graphics/sprites/sprite_types.h"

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

  std::array<BodySpriteSlot, kBodySlotCapacity> BodySlots;
  std::array<PartSpriteSlot, kPartSlotCapacity> PartSlots;
  std::array<CreatureSpriteSlot, kCreatureSlotCapacity> CreatureSlots;
  int32_t BodyCursor = 0;
  int32_t PartCursor = 0;
  int32_t CreatureCursor = 0;
  std::array<SpriteFrameRecord, kMaxSpriteFrameRecords> FrameTable{};
  std::array<PartPaletteRecord, kMaxPartPaletteRecords> PartPalettes;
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
  std::array<ItemLookEntry, 65536> ItemLooks;

 private:
  void LoadPartPalettes();
  void OpenArchives();
};

// The one composer, made by the shell when the display is first initialised
// and never freed; null before.
extern Tmainrole* qel_MainRole;

// Fills order (four layer numbers: 0 the body, 1..3 the equipment parts)
// with the order a figure's layers are drawn in; a direction of 8 or more
// leaves it as it was.
void GetLayerOrder(int32_t figure, int32_t direction, uint16_t (&order)[4]);
