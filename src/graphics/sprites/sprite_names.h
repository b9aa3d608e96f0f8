#pragma once
// The names of the composer's files and entries: figure codes and their
// archives, the body, shadow, part and creature entry names, the part
// palette names, the creature archives' search order and the look-code
// mapping of the figures that share generic looks.
#include <array>
#include <cstdint>
#include <string>

// Which archive list a figure's bodies come from, and its place in it (0-based).
enum class FigureGender { None, Male, Female };
struct FigureArchiveSlot {
  FigureGender gender = FigureGender::None;
  int32_t index = -1;
};
FigureArchiveSlot FigureArchiveOf(int32_t figure);

// "role\m10000.cp" + action for a body, "role\b10s.cp" + action for a
// shadow; empty for a value that is no figure.
std::string BodyEntryName(int32_t figure, int32_t action, int32_t shadow);
// "role\m1" + part code + ".cp" + action; empty for no figure.
std::string PartEntryName(int32_t figure, const std::string& partCode, int32_t action);
// The figure's palette prefix + part code ("M1MA01"); empty for no figure.
std::string PartPaletteName(int32_t figure, const std::string& partCode);

// The sprite number with at least four digits (12 -> "0012").
std::string PadSpriteNumber(int32_t number);
// "role\" + padded sprite + action suffix + ".cp"; empty for an action
// outside 1..6, which has no suffix.
std::string CreatureEntryName(int32_t sprite, int32_t action);

// Generic looks: MA/MB/MC -> "MA0100", PA..PD -> "PA0100", W + A..F ->
// "W?0100"; other codes stay.
std::string TranslatePartCode(const std::string& code);

// The archive files, relative to the resource folder.
extern const std::array<const char*, 14> kGirlArchiveNames;
extern const std::array<const char*, 15> kBoyArchiveNames;
extern const std::array<const char*, 35> kNpcArchiveNames;
extern const char* const kHorseArchiveName;
// NpcArchives indexes in the order creature entries are searched.
extern const std::array<int32_t, 35> kCreatureSearchOrder;
// The part palette files in reading order, and which must exist.
struct PartPaletteFileName {
  const char* name;
  bool mandatory;
};
extern const std::array<PartPaletteFileName, 29> kPartPaletteFiles;
