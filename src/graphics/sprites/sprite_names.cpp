#include "graphics/sprites/sprite_names.h"

#include <cstdio>

const std::array<const char*, 14> kGirlArchiveNames = {
    "role\\girl.mrg",   "role\\girl02.mrg", "role\\girl03.mrg", "role\\girl04.mrg",
    "role\\girl05.mrg", "role\\girl06.mrg", "role\\girl07.mrg", "role\\girl08.mrg",
    "role\\girl09.mrg", "role\\girl10.mrg", "role\\girl11.mrg", "role\\girl12.mrg",
    "role\\girl13.mrg", "role\\girl14.mrg"};

const std::array<const char*, 15> kBoyArchiveNames = {
    "role\\boy01.mrg", "role\\boy02.mrg", "role\\boy03.mrg", "role\\boy04.mrg", "role\\boy05.mrg",
    "role\\boy06.mrg", "role\\boy07.mrg", "role\\boy08.mrg", "role\\boy09.mrg", "role\\boy10.mrg",
    "role\\boy11.mrg", "role\\boy12.mrg", "role\\boy13.mrg", "role\\boy14.mrg", "role\\boy15.mrg"};

const std::array<const char*, 35> kNpcArchiveNames = {
    "role\\NPC.mrg",   "role\\NPC02.mrg", "role\\NPC03.mrg",  "role\\NPC04.mrg",
    "role\\NPC05.mrg", "role\\NPC06.mrg", "role\\npc07.mrg",  "role\\NPC08.mrg",
    "role\\npc09.mrg", "role\\npc10.mrg", "role\\npc11.mrg",  "role\\npc12.mrg",
    "role\\npc13.mrg", "pic\\npc14.mrg",  "role\\npc15.mrg",  "role\\npc16.mrg",
    "role\\npc17.mrg", "role\\npc18.mrg", "role\\npc19.mrg",  "role\\npc20.mrg",
    "role\\npc21.mrg", "role\\npc22.mrg", "role\\npc101.mrg", "role\\npc102.mrg",
    "role\\npc23.mrg", "role\\npc24.mrg", "role\\npc25.mrg",  "role\\npc26.mrg",
    "role\\npc27.mrg", "role\\npc28.mrg", "role\\npc29.mrg",  "role\\npc30.mrg",
    "role\\npc31.mrg", "role\\npc32.mrg", "role\\npc33.mrg"};

const char* const kHorseArchiveName = "role\\Horse.mrg";

// npc11, NPC08, NPC06, npc09, npc07, NPC05 .. NPC02, NPC, npc12, npc10,
// npc13, then the rest as listed.
const std::array<int32_t, 35> kCreatureSearchOrder = {
    10, 7,  5,  8,  6,  4,  3,  2,  1,  0,  11, 9,  12, 13, 14, 15, 16, 17,
    18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};

const std::array<PartPaletteFileName, 29> kPartPaletteFiles = {{
    {"role\\girl.pal", true},    {"role\\girl2.pal", false},  {"role\\girl3.pal", false},
    {"role\\girl04.pal", false}, {"role\\girl05.pal", false}, {"role\\girl06.pal", false},
    {"role\\girl07.pal", false}, {"role\\girl08.pal", false}, {"role\\boy01.pal", true},
    {"role\\boy02.pal", true},   {"role\\boy03.pal", false},  {"role\\boy04.pal", false},
    {"role\\boy05.pal", false},  {"role\\boy06.pal", false},  {"role\\boy07.pal", false},
    {"role\\boy08.pal", false},  {"role\\boy09.pal", false},  {"role\\boy10.pal", false},
    {"role\\boy11.pal", false},  {"role\\boy12.pal", false},  {"role\\boy13.pal", false},
    {"role\\boy14.pal", false},  {"role\\boy15.pal", false},  {"role\\girl09.pal", false},
    {"role\\girl10.pal", false}, {"role\\girl11.pal", false}, {"role\\girl12.pal", false},
    {"role\\girl13.pal", false}, {"role\\girl14.pal", false},
}};

namespace {

struct FigureNames {
  int32_t figure;
  const char* body;
  const char* shadow;
  const char* entryPrefix;
  const char* palettePrefix;
};

constexpr FigureNames kFigures[] = {
    {1, "role\\m10000.cp", "role\\b10s.cp", "role\\m1", "M1"},
    {2, "role\\m20000.cp", "role\\b20s.cp", "role\\m2", "M2"},
    {3, "role\\m30000.cp", "role\\b30s.cp", "role\\m3", "M3"},
    {4, "role\\m40000.cp", "role\\b40s.cp", "role\\m4", "M4"},
    {5, "role\\m50000.cp", "role\\b50s.cp", "role\\m5", "M5"},
    {6, "role\\m60000.cp", "role\\b60s.cp", "role\\m6", "M6"},
    {7, "role\\m70000.cp", "role\\b70s.cp", "role\\m7", "M7"},
    {8, "role\\m80000.cp", "role\\b80s.cp", "role\\m8", "M8"},
    {9, "role\\m90000.cp", "role\\b90s.cp", "role\\m9", "M9"},
    {20, "role\\b10000.cp", "role\\b100s.cp", "role\\B1", "B1"},
    {21, "role\\b20000.cp", "role\\b100s.cp", "role\\B2", "B2"},
    {22, "role\\b30000.cp", "role\\b100s.cp", "role\\B3", "B3"},
    {23, "role\\b40000.cp", "role\\b100s.cp", "role\\B4", "B4"},
    {24, "role\\b50000.cp", "role\\b100s.cp", "role\\B5", "B5"},
    {25, "role\\b60000.cp", "role\\b100s.cp", "role\\B6", "B6"},
    {128, "role\\g10000.cp", "role\\g10s.cp", "role\\g1", "G1"},
    {129, "role\\g20000.cp", "role\\g20s.cp", "role\\g2", "G2"},
    {130, "role\\g30000.cp", "role\\g30s.cp", "role\\g3", "G3"},
    {131, "role\\g40000.cp", "role\\g40s.cp", "role\\g4", "G4"},
    {132, "role\\g50000.cp", "role\\g50s.cp", "role\\g5", "G5"},
    {133, "role\\g60000.cp", "role\\g60s.cp", "role\\g6", "G6"},
    {134, "role\\g70000.cp", "role\\g70s.cp", "role\\g7", "G7"},
    {135, "role\\g80000.cp", "role\\g80s.cp", "role\\g8", "G8"},
    {146, "role\\f10000.cp", "role\\b100s.cp", "role\\F1", "F1"},
    {147, "role\\f20000.cp", "role\\b100s.cp", "role\\F2", "F2"},
    {148, "role\\f30000.cp", "role\\b100s.cp", "role\\F3", "F3"},
    {149, "role\\f40000.cp", "role\\b100s.cp", "role\\F4", "F4"},
    {150, "role\\f50000.cp", "role\\b100s.cp", "role\\F5", "F5"},
    {151, "role\\f70000.cp", "role\\b100s.cp", "role\\F7", "F7"},
};

const FigureNames* Find(int32_t figure) {
  for (const FigureNames& f : kFigures)
    if (f.figure == figure) return &f;
  return nullptr;
}

const char* const kCreatureActionSuffixes[] = {"w", "s", "a", "", "w-s", "s-s"};

}  // namespace

FigureArchiveSlot FigureArchiveOf(int32_t figure) {
  if (figure >= 1 && figure <= 9) return {FigureGender::Male, figure - 1};
  if (figure >= 20 && figure <= 25) return {FigureGender::Male, figure - 20 + 9};
  if (figure >= 128 && figure <= 135) return {FigureGender::Female, figure - 128};
  if (figure >= 146 && figure <= 151) return {FigureGender::Female, figure - 146 + 8};
  return {};
}

std::string BodyEntryName(int32_t figure, int32_t action, int32_t shadow) {
  const FigureNames* f = Find(figure);
  if (!f) return {};
  return std::string(shadow == 1 ? f->shadow : f->body) + std::to_string(action);
}

std::string PartEntryName(int32_t figure, const std::string& partCode, int32_t action) {
  const FigureNames* f = Find(figure);
  if (!f) return {};
  return f->entryPrefix + partCode + ".cp" + std::to_string(action);
}

std::string PartPaletteName(int32_t figure, const std::string& partCode) {
  const FigureNames* f = Find(figure);
  if (!f) return {};
  return f->palettePrefix + partCode;
}

std::string PadSpriteNumber(int32_t number) {
  std::string text = std::to_string(number);
  if (number < 10) return "000" + text;
  if (number < 100) return "00" + text;
  if (number < 1000) return "0" + text;
  return text;
}

std::string CreatureEntryName(int32_t sprite, int32_t action) {
  if (action < 1 || action > 6) return {};
  return "role\\" + PadSpriteNumber(sprite) + kCreatureActionSuffixes[action - 1] + ".cp";
}

std::string TranslatePartCode(const std::string& code) {
  if (code.size() < 2) return code;
  const char a = code[0], b = code[1];
  if (a == 'M' && (b == 'A' || b == 'B' || b == 'C')) return "MA0100";
  if (a == 'P' && (b == 'A' || b == 'B' || b == 'C' || b == 'D')) return "PA0100";
  if (a == 'W' && b >= 'A' && b <= 'F') return std::string("W") + b + "0100";
  return code;
}
