// The composer's three caches: find or load one direction of a body, shadow,
// equipment part or creature entry, and keep each cache within its budget.
#include <algorithm>
#include <cctype>

#include "graphics/archive/qel_file.h"
#include "graphics/sprites/mainrole.h"
#include "graphics/sprites/sprite_cache.h"
#include "graphics/sprites/sprite_entry.h"
#include "graphics/sprites/sprite_names.h"

namespace {

bool IsFemaleFigure(int32_t figure) {
  return (figure >= 128 && figure <= 135) || (figure >= 146 && figure <= 151);
}
bool IsMaleFigure(int32_t figure) {
  return (figure >= 1 && figure <= 9) || (figure >= 20 && figure <= 25);
}
// Figures that show the generic form of a look.
bool TakesGenericLooks(int32_t figure) {
  return figure == 5 || figure == 131 || (figure >= 20 && figure <= 25) ||
         (figure >= 146 && figure <= 151);
}

// Characters 5 and 6 of a look code as a palette variant 0..5; -1 when they
// are missing, not decimal or name a palette a record does not hold.
int32_t VariantOf(const std::string& code) {
  if (code.size() < 5) return -1;
  int32_t value = 0;
  for (size_t i = 4; i < code.size() && i < 6; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(code[i]))) return -1;
    value = value * 10 + (code[i] - '0');
  }
  return value <= 5 ? value : -1;
}

SpriteSlotKey KeyOfBody(const BodySpriteSlot& s) {
  return MakeSpriteSlotKey(s.Figure, s.Action, s.Direction, s.Shadow);
}
SpriteSlotKey KeyOfPart(const PartSpriteSlot& s) {
  const size_t length = std::min<size_t>(s.PartCode.Len, 4);
  return MakeSpriteSlotKey(s.Figure, s.Action, s.Direction, static_cast<uint8_t>(length),
                           PackPartCode(s.PartCode.Chars, length));
}
SpriteSlotKey KeyOfCreature(const CreatureSpriteSlot& s) {
  return MakeSpriteSlotKey(s.Sprite, s.Action, s.Direction);
}

}  // namespace

void Tmainrole::GetBodySprite(int32_t figure, int32_t action, int32_t direction, int32_t shadow,
                              int32_t& slot) {
  slot = -1;
  Tqel_MrgFile* archive = FigureArchive(figure, action);
  if (!archive || action < 0 || action > 255 || direction < 0 || direction >= kSpriteDirections ||
      (shadow != 0 && shadow != 1))
    return;
  int32_t firstFree = -1;
  const int32_t found =
      BodyIndex.Find(MakeSpriteSlotKey(figure, action, direction, static_cast<uint8_t>(shadow)),
                     BodySlotCount, firstFree);
  if (found >= 0) {
    slot = found;
    return;
  }
  BodyCursor = NextSpriteCursor(firstFree, BodyCursor, BodySlotCount);
  const int32_t index = archive->IndexOf(BodyEntryName(figure, action, shadow));
  if (index < 0) return;
  SpriteDirectionData data;
  if (!ReadSpriteDirection(*archive, index, direction, kMaxPlayerFramesPerDirection, FrameTable,
                           data))
    return;
  FreeBodySlot(BodyCursor);
  BodySpriteSlot& s = BodySlots[BodyCursor];
  s.Figure = static_cast<uint8_t>(figure);
  s.Action = static_cast<uint8_t>(action);
  s.Direction = static_cast<uint8_t>(direction);
  s.Shadow = static_cast<uint8_t>(shadow);
  s.Palette = data.Palette;
  StoreSpriteDirection(data, s);
  BodyIndex.Put(KeyOfBody(s), BodyCursor);
  BodyBytes += s.ByteSize;
  if (BodyBudget < BodyBytes) TrimBodySlots();
  slot = BodyCursor;
}

void Tmainrole::GetPartCode(uint16_t itemCode, int32_t figure, std::string& partCode,
                            int32_t& variant) const {
  partCode.clear();
  variant = 0;
  const ItemLookEntry& look = ItemLooks[itemCode];
  std::string code;
  std::string other;
  if (IsMaleFigure(figure)) {
    code = look.MaleCode.Text();
    other = look.FemaleCode.Text();
  } else if (IsFemaleFigure(figure)) {
    code = look.FemaleCode.Text();
    other = look.MaleCode.Text();
  } else {
    return;
  }
  if (!code.empty() && TakesGenericLooks(figure)) code = TranslatePartCode(code);
  if (code.empty()) code = other;
  if (code.empty()) return;
  partCode = code.substr(0, 4);
  variant = VariantOf(code);
}

void Tmainrole::FindPartPalette(int32_t slot, const std::string& name) {
  if (slot < 0 || slot >= kPartSlotCapacity) return;
  int32_t record = 0;
  for (int32_t i = 0; i < PartPaletteCount; ++i)
    if (PartPalettes[i].Name.Text() == name) {
      record = i;
      break;
    }
  PartSlots[slot].PaletteRecord = record;
}

void Tmainrole::GetPartSprite(int32_t figure, int32_t action, int32_t direction, uint16_t itemCode,
                              int32_t& slot, int32_t& variant) {
  slot = -1;
  std::string code;
  int32_t codeVariant = 0;
  GetPartCode(itemCode, figure, code, codeVariant);
  if (code.empty()) return;
  if (codeVariant < 0) {
    variant = 0;
    return;
  }
  variant = codeVariant;
  // This figure's "MB" parts have the second and third actions' pictures
  // under each other's numbers.
  if (figure == 4 && code.find("MB") != std::string::npos) {
    if (action == 2)
      action = 3;
    else if (action == 3)
      action = 2;
  }
  Tqel_MrgFile* archive = FigureArchive(figure, action);
  if (!archive || action < 0 || action > 255 || direction < 0 || direction >= kSpriteDirections)
    return;
  int32_t firstFree = -1;
  const int32_t found =
      PartIndex.Find(MakeSpriteSlotKey(figure, action, direction, static_cast<uint8_t>(code.size()),
                                       PackPartCode(code.data(), code.size())),
                     PartSlotCount, firstFree);
  if (found >= 0) {
    slot = found;
    return;
  }
  PartCursor = NextSpriteCursor(firstFree, PartCursor, PartSlotCount);
  const int32_t index = archive->IndexOf(PartEntryName(figure, code, action));
  if (index < 0) return;
  SpriteDirectionData data;
  if (!ReadSpriteDirection(*archive, index, direction, kMaxPlayerFramesPerDirection, FrameTable,
                           data))
    return;
  FreePartSlot(PartCursor);
  PartSpriteSlot& s = PartSlots[PartCursor];
  s.Figure = static_cast<uint8_t>(figure);
  s.Action = static_cast<uint8_t>(action);
  s.Direction = static_cast<uint8_t>(direction);
  s.PartCode.Assign(code);
  StoreSpriteDirection(data, s);
  PartIndex.Put(KeyOfPart(s), PartCursor);
  PartBytes += s.ByteSize;
  FindPartPalette(PartCursor, PartPaletteName(figure, code));
  if (PartBudget < PartBytes) TrimPartSlots();
  slot = PartCursor;
}

void Tmainrole::GetCreatureSprite(int32_t sprite, int32_t action, int32_t direction,
                                  int32_t& slot) {
  slot = -1;
  // Actions 1..6 have entry names; the name itself is made only when the
  // sprite has to be read (every drawn creature asks here every frame).
  if (sprite == 0 || action < 1 || action > 6 || direction < 0 || direction >= kSpriteDirections)
    return;
  int32_t firstFree = -1;
  const int32_t found = CreatureIndex.Find(MakeSpriteSlotKey(sprite, action, direction),
                                           CreatureSlotCount, firstFree);
  if (found >= 0) {
    slot = found;
    return;
  }
  const std::string name = CreatureEntryName(sprite, action);
  CreatureCursor = NextSpriteCursor(firstFree, CreatureCursor, CreatureSlotCount);
  Tqel_MrgFile* archive = nullptr;
  int32_t index = -1;
  for (int32_t a : kCreatureSearchOrder) {
    if (!NpcArchives[a]) continue;
    index = NpcArchives[a]->IndexOf(name);
    if (index >= 0) {
      archive = NpcArchives[a].get();
      break;
    }
  }
  if (!archive) return;
  SpriteDirectionData data;
  if (!ReadSpriteDirection(*archive, index, direction, kMaxCreatureFramesPerDirection, FrameTable,
                           data))
    return;
  FreeCreatureSlot(CreatureCursor);
  CreatureSpriteSlot& s = CreatureSlots[CreatureCursor];
  s.Sprite = sprite;
  s.Action = static_cast<uint8_t>(action);
  s.Direction = static_cast<uint8_t>(direction);
  s.Palette = data.Palette;
  StoreSpriteDirection(data, s);
  CreatureIndex.Put(KeyOfCreature(s), CreatureCursor);
  CreatureBytes += s.ByteSize;
  if (CreatureBudget < CreatureBytes) TrimCreatureSlots();
  slot = CreatureCursor;
}

void Tmainrole::FreeBodySlot(int32_t i) {
  if (i < 0 || i >= kBodySlotCapacity) return;
  if (BodySlots[i].Used()) BodyIndex.Remove(KeyOfBody(BodySlots[i]));
  FreeSpriteSlot(BodySlots[i], BodyBytes);
}
void Tmainrole::FreePartSlot(int32_t i) {
  if (i < 0 || i >= kPartSlotCapacity) return;
  if (PartSlots[i].Used()) PartIndex.Remove(KeyOfPart(PartSlots[i]));
  FreeSpriteSlot(PartSlots[i], PartBytes);
}
void Tmainrole::FreeCreatureSlot(int32_t i) {
  if (i < 0 || i >= kCreatureSlotCapacity) return;
  if (CreatureSlots[i].Used()) CreatureIndex.Remove(KeyOfCreature(CreatureSlots[i]));
  FreeSpriteSlot(CreatureSlots[i], CreatureBytes);
}

// Trimming frees and moves slots: the indexes are made again from what is left.
void Tmainrole::TrimBodySlots() {
  TrimSpriteSlots(BodySlots.data(), BodySlotCount, BodyCursor, BodyBytes, BodyBudget);
  BodyIndex.Rebuild(BodySlots.data(), BodySlotCount, KeyOfBody);
}
void Tmainrole::TrimPartSlots() {
  TrimSpriteSlots(PartSlots.data(), PartSlotCount, PartCursor, PartBytes, PartBudget);
  PartIndex.Rebuild(PartSlots.data(), PartSlotCount, KeyOfPart);
}
void Tmainrole::TrimCreatureSlots() {
  TrimSpriteSlots(CreatureSlots.data(), CreatureSlotCount, CreatureCursor, CreatureBytes,
                  CreatureBudget);
  CreatureIndex.Rebuild(CreatureSlots.data(), CreatureSlotCount, KeyOfCreature);
}
