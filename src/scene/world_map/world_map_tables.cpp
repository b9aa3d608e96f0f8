#include "scene/world_map/world_map_tables.h"

#include <cstddef>

#include "world/role/role_work_tools.h"

namespace worldmap {

const std::array<GroundKind, kTextureSlots> kGroundKinds = {{
    {0, 0, "Dirt1"},     {1, 1, "Poison"},        {2, 2, "Blood"},        {3, 3, "FireSt"},
    {10, 4, "GWater2"},  {4, 5, "Dirt2"},         {8, 21, "Dirt4"},       {12, 6, "Dirt3"},
    {20, 7, "Road1"},    {24, 14, "StonePlace1"}, {30, 15, "MudPlace1"},  {34, 13, "Desert2"},
    {35, 29, "Desert3"}, {36, 30, "Desert4"},     {37, 31, "DRoad"},      {38, 8, "Desert1"},
    {40, 9, "Leave"},    {44, 10, "Grass1"},      {48, 11, "Grass2"},     {52, 12, "Grass3"},
    {54, 26, "Grass4"},  {56, 27, "Grass5"},      {60, 22, "SnowGround"}, {62, 16, "Ice1"},
    {64, 17, "Snow1"},   {80, 18, "Water1"},      {84, 19, "Water2"},     {88, 20, "Water3"},
    {90, 23, "Water4"},  {92, 24, "Water5"},      {94, 25, "Water6"},     {96, 28, "GWater1"},
    {98, 32, "water13"}, {99, 33, "water14"},     {100, 34, "water15"},
}};

namespace {

// Priority by kind code, built once from the table.
struct KindLookup {
  std::array<int8_t, 256> priority{};
  KindLookup() {
    priority.fill(-1);
    for (std::size_t i = 0; i < kGroundKinds.size(); ++i)
      priority[kGroundKinds[i].code] = static_cast<int8_t>(i);
  }
};
const KindLookup& Lookup() {
  static const KindLookup lookup;
  return lookup;
}

}  // namespace

int32_t KindIndex(int32_t code) {
  if (code < 0 || code > 255) return -1;
  return Lookup().priority[static_cast<std::size_t>(code)];
}

int32_t KindSlot(int32_t code) {
  const int32_t i = KindIndex(code);
  return i < 0 ? -1 : kGroundKinds[static_cast<std::size_t>(i)].slot;
}

int32_t PhaseKind(int32_t code, int32_t phase) {
  static constexpr int32_t k80[3] = {80, 84, 88}, k90[3] = {90, 92, 94}, k98[3] = {98, 99, 100};
  if (phase < 0 || phase > 2) phase = 0;
  switch (code) {
    case 80:
      return k80[phase];
    case 90:
      return k90[phase];
    case 98:
      return k98[phase];
    default:
      return code;
  }
}

bool IsAnimatedWater(int32_t code) {
  return code == 80 || code == 90 || code == 98;
}

bool IsScrollingKind(int32_t code) {
  return code == 1 || code == 2 || code == 3 || code == 10;
}

const std::array<const char*, 11> kMapArchives = {
    "pic\\MapMrg15.mrg", "pic\\MapMrg14.mrg", "pic\\MapMrg13.mrg", "pic\\MapMrg12.mrg",
    "pic\\MapMrg11.mrg", "pic\\MapMrg10.mrg", "pic\\MapMrg9.mrg",  "pic\\MapMrg8.mrg",
    "pic\\MapMrg7.mrg",  "pic\\MapMrg6.mrg",  "pic\\MapMrg5.mrg"};
const std::array<const char*, 2> kWaterArchives = {"dat\\SeaBK1.mrg", "dat\\SeaBK.mrg"};
const std::array<const char*, 2> kTextureArchives = {"pic\\Pelk_J5.mrg", "pic\\Pelk_J4.mrg"};
// There is no Pelk_Com9.
const std::array<const char*, 11> kObjectArchives = {
    "pic\\Pelk_Com12.mrg", "pic\\Pelk_Com11.mrg", "pic\\Pelk_Com10.mrg", "pic\\Pelk_Com8.mrg",
    "pic\\Pelk_Com7.mrg",  "pic\\Pelk_Com6.mrg",  "pic\\Pelk_Com5.mrg",  "pic\\Pelk_Com4.mrg",
    "pic\\Pelk_Com3.mrg",  "pic\\Pelk_Com2.mrg",  "pic\\Pelk_Com.mrg"};

int32_t ObjectIndexOf(int32_t n) {
  if (n >= 0 && n <= 999) return n;
  if (n >= 1000 && n <= 1999) return n - 500;
  if (n >= 2000 && n <= 2199) return n - 1300;
  if (n >= 2200 && n <= 2399) return n - 1450;
  if (n >= 2400 && n <= 2599) return n - 1600;
  if (n >= 2600 && n <= 2999) return n - 1750;
  if (n >= 3000 && n <= 3199) return n - 2100;
  if (n >= 3200 && n <= 5839) return n - 2250;
  if (n >= 9990 && n <= 9999) return n - 6400;
  return -1;
}

const std::array<const char*, 14> kSpotPictureNames = {
    "DropStone", "farm1", "farm2", "farm3",     "farm4", "farm5", "fruit",
    "Mayn",      "My",    "Rice",  "Vigitable", "Ma",    "KTree", "KSTree"};

const std::array<const char*, 28> kToolPictureNames = {
    "44218", "44219", "44220", "44221", "55001", "55002", "55003", "55028", "55029", "55030",
    "55031", "55032", "55033", "55034", "55035", "55036", "55037", "55038", "55039", "55040",
    "55041", "55042", "55043", "55044", "55045", "55046", "55047", "55048"};

namespace {

bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

bool IsSeedItem(int32_t c) {
  return In(c, 16121, 16125) || c == 44201 || c == 44231 || In(c, 59601, 59630) ||
         In(c, 59634, 59663) || In(c, 59667, 59696);
}

// Tool slot of the codes whose picture carries their own number.
int32_t OwnToolSlot(int32_t c) {
  if (In(c, 44218, 44221)) return c - 44218;
  if (In(c, 55001, 55003)) return 4 + c - 55001;
  if (In(c, 55028, 55048)) return 7 + c - 55028;
  return -1;
}

}  // namespace

ToolPicture ToolPictureOf(uint16_t itemCode) {
  const int32_t c = itemCode;
  using S = ToolPicture::Sheet;
  if (IsSeedItem(c)) return {S::Spot, kSpotRice};
  switch (c) {
    case 44202:
      return {S::Spot, kSpotMy};
    case 44203:
      return {S::Spot, kSpotFruit};
    case 44204:
      return {S::Spot, kSpotMa};
    case 44205:
      return {S::Spot, kSpotMayn};
    case 44211:
      return {S::Spot, kSpotVegetable};
    case 44229:
      return {S::Tool, 6};  // "55003"
    default:
      break;
  }
  if (In(c, 44222, 44228)) return {S::Tool, c - 44222};
  const int32_t own = OwnToolSlot(c);
  if (own >= 0) return {S::Tool, own};
  return {S::Spot, kSpotDropStone};
}

// The items a work slot shows are the seeds, which the work marks busy.
bool IsWorkSpotToolItem(uint16_t itemCode) {
  return IsBusyWorkItem(itemCode);
}

int32_t SpotKindOfPicture(int32_t n) {
  if (In(n, 3545, 3549)) return 1;
  if (In(n, 3558, 3571)) return 2;
  if (In(n, 3555, 3557)) return 3;
  if (n == 3544) return 4;
  return -1;
}

const std::array<RelocationTable, 6> kRelocationTables = {{
    // map 1000
    {{{{{25, 21}, {55, 15}, {93, 15}, {146, 19}, {180, 22}, {235, 22}}},
      {{{16, 58}, {73, 57}, {108, 54}, {145, 51}, {167, 49}, {227, 51}}},
      {{{19, 89}, {61, 94}, {105, 95}, {139, 104}, {177, 103}, {233, 100}}},
      {{{25, 153}, {68, 143}, {102, 142}, {129, 135}, {182, 134}, {235, 123}}},
      {{{25, 171}, {74, 173}, {106, 179}, {134, 185}, {168, 185}, {230, 178}}}}},
    // map 2000
    {{{{{27, 21}, {71, 18}, {101, 32}, {127, 33}, {188, 28}, {243, 15}}},
      {{{20, 55}, {66, 57}, {95, 64}, {138, 62}, {189, 63}, {239, 64}}},
      {{{16, 81}, {69, 84}, {97, 99}, {145, 97}, {174, 99}, {233, 100}}},
      {{{4, 145}, {43, 142}, {99, 151}, {142, 143}, {176, 153}, {233, 137}}},
      {{{16, 185}, {55, 179}, {98, 183}, {139, 173}, {173, 176}, {226, 176}}}}},
    // map 3000
    {{{{{11, 20}, {68, 22}, {99, 21}, {127, 20}, {185, 23}, {224, 23}}},
      {{{20, 51}, {63, 66}, {103, 65}, {126, 65}, {185, 62}, {236, 70}}},
      {{{22, 108}, {58, 103}, {102, 108}, {143, 109}, {182, 110}, {226, 111}}},
      {{{22, 136}, {54, 136}, {99, 151}, {91, 140}, {145, 141}, {219, 142}}},
      {{{8, 177}, {70, 172}, {109, 192}, {140, 183}, {194, 193}, {228, 180}}}}},
    // map 4000
    {{{{{20, 20}, {53, 30}, {98, 24}, {150, 21}, {181, 15}, {227, 16}}},
      {{{19, 61}, {61, 76}, {107, 58}, {131, 52}, {175, 62}, {241, 55}}},
      {{{11, 100}, {48, 99}, {92, 101}, {143, 103}, {171, 110}, {220, 103}}},
      {{{20, 113}, {64, 134}, {109, 132}, {136, 133}, {200, 128}, {217, 139}}},
      {{{30, 183}, {64, 184}, {100, 176}, {136, 173}, {175, 172}, {235, 183}}}}},
    // map 5000
    {{{{{28, 18}, {63, 21}, {108, 23}, {156, 23}, {198, 26}, {242, 20}}},
      {{{21, 64}, {74, 65}, {114, 59}, {153, 57}, {198, 58}, {243, 58}}},
      {{{16, 102}, {65, 92}, {116, 104}, {160, 105}, {200, 105}, {237, 102}}},
      {{{29, 140}, {59, 149}, {106, 144}, {156, 146}, {190, 144}, {239, 132}}},
      {{{24, 176}, {70, 178}, {120, 178}, {136, 173}, {195, 181}, {233, 175}}}}},
    // map 6000
    {{{{{28, 18}, {63, 21}, {110, 23}, {152, 25}, {198, 26}, {242, 20}}},
      {{{21, 64}, {74, 65}, {114, 59}, {157, 58}, {198, 58}, {243, 61}}},
      {{{16, 102}, {59, 103}, {116, 105}, {160, 105}, {200, 99}, {237, 102}}},
      {{{29, 140}, {59, 140}, {106, 144}, {156, 146}, {185, 144}, {239, 132}}},
      {{{20, 173}, {74, 175}, {120, 178}, {136, 173}, {197, 173}, {233, 175}}}}},
}};

}  // namespace worldmap
