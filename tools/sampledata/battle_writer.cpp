#include "sampledata/battle_writer.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "battle/battle_files.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "sampledata/art_tables_writer.h"
#include "sampledata/hero_battle_field_writer.h"
#include "sampledata/kf_effects_writer.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"

namespace sampledata {

std::string RandomTableBytes() {
  std::string out(65536, '\0');
  uint32_t seed = 0x13572468u;
  for (char& c : out) {
    seed = seed * 134775813u + 1u;
    c = static_cast<char>(seed >> 24);
  }
  return out;
}

std::string BattleAreaEntryBytes(const std::string& layout, uint8_t area) {
  std::string out(12, '\0');
  const size_t n = std::min<size_t>(layout.size(), 10);
  out[0] = static_cast<char>(n);
  out.replace(1, n, layout.substr(0, n));
  out[11] = static_cast<char>(area);
  return out;
}

// The field's cell centres: x = W/2 - 48 + 48 (minor - major), y = -H/2 +
// 16 + 16 (major + minor); the cells kept lie wholly inside the field.
namespace {

// Whether a cell of an n x n area lies in the diamond of the field given by
// the bounds of minor - major (d) and minor + major (s).
bool InDiamond(int major, int minor, int n, int dMax, int sMin, int sMax) {
  if (major < 0 || minor < 0 || major >= n || minor >= n) return false;
  const int d = minor - major, s = minor + major;
  return d >= -dMax && d <= dMax && s >= sMin && s <= sMax;
}

}  // namespace

bool SampleAreaCellIn(int major, int minor) {
  return InDiamond(major, minor, kSampleAreaCells, 8, 26, 60);
}

int SampleAreaStartSide(int major, int minor) {
  // The middle stretch of each side, so that the units start in view: the
  // own side four columns in from the left edge, right of the chat log that
  // the battle keeps over the left of the screen, and the other side on the
  // right edge.
  const int s = minor + major;
  if (!SampleAreaCellIn(major, minor) || s < 36 || s > 50) return 0;
  if (minor - major == -4) return 1;
  if (minor - major == 8) return 2;
  return 0;
}

bool SampleAreaRock(int major, int minor) {
  return SampleAreaCellIn(major, minor) && major == 20 && (minor == 20 || minor == 24);
}

namespace {

// A battle layout over the town's ground with one area of n x n cells whose
// field is w x h pixels from (x1, y1); cell(m, n, bytes) gives each cell's
// InArea, Deploy, StartMark and Terrain.
template <typename CellBytes>
SceneSpec LayoutOverTheTown(int16_t x1, int16_t y1, int32_t w, int32_t h, int n,
                            CellBytes cell) {
  const SceneSpec town = SampleTownScene();
  SceneSpec s;
  s.groundName = town.groundName;
  s.width = town.width;
  s.height = town.height;
  s.rows = static_cast<uint16_t>(s.height / 20);
  s.cols = static_cast<uint16_t>(s.width / 20);
  SceneAreaSpec area;
  area.x1 = x1;
  area.y1 = y1;
  area.x2 = static_cast<int16_t>(x1 + w - 100);
  area.y2 = static_cast<int16_t>(y1 + h - 100);
  area.n = static_cast<uint8_t>(n);
  for (int m = 0; m < n; ++m)
    for (int c = 0; c < n; ++c) {
      const int side = cell.StartSide(m, c);
      area.cells += static_cast<char>(cell.In(m, c) ? 1 : 0);
      area.cells += static_cast<char>(side);
      area.cells += static_cast<char>(side != 0 ? 1 : 0);
      area.cells += static_cast<char>(cell.Terrain(m, c));
    }
  s.areas.push_back(area);
  return s;
}

}  // namespace

SceneSpec SampleBattleLayout() {
  // A few rocks in the middle.
  struct {
    bool In(int m, int n) const { return SampleAreaCellIn(m, n); }
    int StartSide(int m, int n) const { return SampleAreaStartSide(m, n); }
    int Terrain(int m, int n) const { return SampleAreaRock(m, n) ? 99 : 1; }
  } cells;
  return LayoutOverTheTown(kSampleAreaX1, kSampleAreaY1, kSampleFieldW, kSampleFieldH,
                           kSampleAreaCells, cells);
}

namespace {

// An element's name is read as a number whose last three digits are its
// kind.
std::string FortElementName(int kind) {
  return std::to_string(kSampleFortMap / 1000 * 1000 + kind);
}

}  // namespace

std::vector<SampleFortElement> SampleFortElements() {
  return {{101, 44, 44, 96, 80, 2, 3, 50024}, {102, 44, 49, 96, 80, 2, 3, 50024},
          {103, 45, 54, 96, 80, 2, 3, 50024}, {104, 54, 44, 64, 80, 1, 3, 50024},
          {105, 54, 48, 64, 80, 1, 3, 50024}, {106, 54, 52, 96, 80, 2, 2, 50024},
          {107, 50, 46, 120, 96, 3, 2, 50021}, {201, 37, 31, 40, 64, 1, 1, 50023},
          {203, 38, 44, 48, 96, 1, 1, 50022}, {205, 46, 38, 48, 96, 1, 1, 50022}};
}

bool SampleFortStructureCell(int major, int minor) {
  for (const SampleFortElement& e : SampleFortElements())
    if (major > e.Major - e.SpanMajor && major <= e.Major && minor > e.Minor - e.SpanMinor &&
        minor <= e.Minor)
      return true;
  return false;
}

bool SampleFortCellIn(int major, int minor) {
  return InDiamond(major, minor, kSampleFortAreaCells, 10, 38, 110);
}

int SampleFortStartSide(int major, int minor) {
  if (!SampleFortCellIn(major, minor)) return 0;
  const int d = minor - major, s = minor + major;
  if (s >= 64 && s <= 68 && d >= -2 && d <= 2) return 1;
  if (s >= 74 && s <= 78 && d >= 8) return 2;
  return 0;
}

SceneSpec SampleFortLayout() {
  // The siege's field with the fort's structures on it.
  SceneSpec s = SampleSiegeLayout();
  for (const SampleFortElement& e : SampleFortElements()) {
    // The anchor point the client takes for the element's cell: the
    // element's position plus an offset that depends on its kind.
    const int w = e.Width, h = e.Height;
    const int dx = e.Kind == 201 ? w / 2 : e.Kind == 107 ? w / 2 - 10 : (w - 12) / 2;
    const int dy = e.Kind == 201 ? h - 23 : e.Kind == 205 ? h - 35 : e.Kind == 107 ? h - 43 : h - 15;
    const int cx = kSampleFortFieldW / 2 - 48 + 48 * (e.Minor - e.Major);
    const int cy = -kSampleFortFieldH / 2 + 16 + 16 * (e.Major + e.Minor);
    SceneElementSpec el;
    el.name = FortElementName(e.Kind);
    el.frameWidth = e.Width;
    el.frameHeight = e.Height;
    // The field's pixel (0, 0) lies 50 pixels up and left of the area.
    el.x = static_cast<uint16_t>(cx - dx + kSampleFortAreaX1 - 50);
    el.y = static_cast<uint16_t>(cy - dy + kSampleFortAreaY1 - 50);
    el.frameCount = 1;
    s.layers[1].push_back(el);
  }
  return s;
}

SceneSpec SampleSiegeLayout() {
  // The fort's field and cells.
  struct {
    bool In(int m, int n) const { return SampleFortCellIn(m, n); }
    int StartSide(int m, int n) const { return SampleFortStartSide(m, n); }
    int Terrain(int, int) const { return 1; }
  } cells;
  return LayoutOverTheTown(kSampleFortAreaX1, kSampleFortAreaY1, kSampleFortFieldW,
                           kSampleFortFieldH, kSampleFortAreaCells, cells);
}

namespace {

// A structure's picture: a block in the structure's colour with a dark rim.
std::string FortPictureBytes(const SampleFortElement& e) {
  const int32_t w = e.Width, h = e.Height;
  const uint16_t body = e.Kind == 107   ? 0x8A22   // the gate: brown
                        : e.Kind == 201 ? 0xF800   // the banner: red
                        : e.Kind >= 200 ? 0x6B4D   // the towers: dark grey
                                        : 0xAD55;  // the walls: grey
  const std::vector<uint16_t> palette = {0x0000, body, 0x2104};
  std::vector<uint8_t> indices(static_cast<size_t>(w * h), 1);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) indices[static_cast<size_t>(y * w + x)] = 2;
  return Mem8bitEntryBytes(w, h, w, h, palette, PackIndexRows(indices, w, h));
}

}  // namespace

std::string SampleBehaviourBytes() {
  std::string out;
  for (int unit = 0; unit < 4; ++unit)
    for (int b = 0; b < 32; ++b) out += static_cast<char>(unit * 32 + b);
  return out;
}

std::string EffectPictureBytes(int frames) {
  const int32_t w = 32 * frames, h = 32;
  const std::vector<uint16_t> palette = {0x0000, 0xFFE0, 0xFD20};
  std::vector<uint8_t> indices(static_cast<size_t>(w * h), 0);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const int32_t fx = x % 32, f = x / 32;
      const int32_t dx = fx - 16, dy = y - 16, r = 6 + 3 * f;
      if (dx * dx + dy * dy <= r * r) indices[static_cast<size_t>(y * w + x)] = (f % 2) ? 2 : 1;
    }
  return Mem8bitEntryBytes(w, h, 32, 32, palette, PackIndexRows(indices, w, h));
}

std::string ButtonLayoutBytes(const std::vector<std::pair<int32_t, int32_t>>& records) {
  std::string out;
  for (const auto& [x, y] : records)
    for (const int32_t v : {x, y})
      for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
  return out;
}

std::vector<std::pair<int32_t, int32_t>> SampleButtonDefaults() {
  std::vector<std::pair<int32_t, int32_t>> r(35, {0, 0});
  // Three columns at the right of the field, clear of the mail bird's
  // frame at the bottom right: the second ends with its narrow captions,
  // the third stops above the frame, and its last buttons (27..29) stand
  // in a short column of their own left of the first.
  const int columns[4][8] = {{1, 2, 3, 4, 5, 6, 7, 8},
                             {9, 10, 11, 12, 16, 13, 14, 15},
                             {17, 18, 19, 20, 21, 0, 0, 0},
                             {27, 28, 29, 0, 0, 0, 0, 0}};
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 8; ++k)
      if (columns[c][k] != 0)
        r[static_cast<size_t>(columns[c][k])] = {kSampleButtonColumns[c],
                                                 kSampleButtonTop + kSampleButtonRow * k};
  for (int k = 0; k < 4; ++k) r[static_cast<size_t>(22 + k)] = {20 + 100 * k, 380};
  r[26] = {15, 440};
  // The special-weapon moves and the peace button in one row along the
  // top left, far enough apart that their captions do not touch, above
  // the kill list and clear of the bird.
  for (int k = 0; k < 5; ++k)
    r[static_cast<size_t>(30 + k)] = {kSampleTopRowLeft + kSampleTopRowStep * k, kSampleTopRowY};
  return r;
}

std::string ArtNameTableBytes(const std::vector<std::pair<int32_t, std::string>>& names) {
  std::string out;
  out.push_back(static_cast<char>(names.size() & 0xFF));
  out.push_back(static_cast<char>((names.size() >> 8) & 0xFF));
  for (const auto& [id, name] : names) {
    std::string rec(35, '\0');
    for (int i = 0; i < 4; ++i)
      rec[static_cast<size_t>(i)] =
          static_cast<char>((static_cast<uint32_t>(id) >> (8 * i)) & 0xFF);
    const std::string gbk = plat::Utf8ToGbk(name);
    const size_t n = std::min<size_t>(gbk.size(), 30);
    rec[4] = static_cast<char>(n);
    rec.replace(5, n, gbk.substr(0, n));
    out += rec;
  }
  return out;
}

std::string HqCellFileBytes(const std::vector<SampleHqPiece>& pieces) {
  std::string out(kHqCellFileBytes, '\0');
  const size_t n = std::min(pieces.size(), kHqCellFileBytes / 4);
  for (size_t i = 0; i < n; ++i) {
    out[i * 4] = static_cast<char>(pieces[i].Kind);
    out[i * 4 + 1] = static_cast<char>(pieces[i].X);
    out[i * 4 + 2] = static_cast<char>(pieces[i].Y);
  }
  return out;
}

std::vector<SampleHqPiece> SampleBombPieces() {
  // A row of bombs across the middle of the ground, a barrel at each end.
  std::vector<SampleHqPiece> v = {{2, 20, 30}, {2, 40, 30}};
  for (uint8_t x = 22; x <= 38; x += 4) v.push_back({1, x, 30});
  return v;
}

std::vector<SampleHqPiece> SampleRacePieces() {
  // Hurdles of two kinds down the race's lane.
  std::vector<SampleHqPiece> v;
  for (uint8_t y = 10; y <= 50; y += 10)
    v.push_back({static_cast<uint8_t>(y % 20 == 0 ? 3 : 4), 30, y});
  return v;
}

std::string BattleBackEntryBytes(const std::string& first, const std::string& second,
                                 uint8_t sideFlag) {
  const auto record = [](const std::string& name) {
    std::string r(kBattleBackRecordSize, '\0');
    r.replace(0, std::min<size_t>(name.size(), 16), name.substr(0, 16));
    return r;
  };
  std::string out = record(first) + record(second);
  out[16] = static_cast<char>(sideFlag);
  return out;
}

std::string BattleSetRulesBytes(const std::vector<SampleAreaRules>& areas) {
  std::string out;
  for (const SampleAreaRules& a : areas) {
    lebytes::PutU8(out, a.Area);
    lebytes::PutU8(out, a.Mode);
    for (const auto* list : {&a.List1, &a.List2}) {
      lebytes::PutU8(out, static_cast<uint8_t>(list->size()));
      for (const SampleRuleEntry& e : *list) {
        lebytes::PutU8(out, e.Type);
        lebytes::PutI32(out, e.A);
        lebytes::PutI32(out, e.B);
      }
    }
  }
  return out;
}

std::vector<SampleAreaRules> SampleTownBattleRules() {
  SampleAreaRules timed;
  timed.Area = static_cast<uint8_t>(kSampleTimedBattleMap % 100);
  timed.List2.push_back(
      {static_cast<uint8_t>(TBattleRuleType::TimeLimit), kSampleBattleTimeLimit, 0});
  return {timed};
}

void WriteBattleData(const std::string& root) {
  for (const char* dir : {"FightDat", "rol", "dat", "pic"}) plat::CreateDir(root + dir);
  if (!plat::WriteWholeFile(root + "FightDat/RandomTab.Dat", RandomTableBytes()))
    throw std::runtime_error("cannot write the battle random table");
  WriteMrg(root + "rol/Sce.mrg",
           {{std::to_string(kSampleBattleMap), BattleAreaEntryBytes(kSampleBattleLayout, 0)},
            {std::to_string(kSampleTimedBattleMap), BattleAreaEntryBytes(kSampleBattleLayout, 0)},
            {std::to_string(kSampleFortMap), BattleAreaEntryBytes(kSampleFortLayout, 0)},
            {std::to_string(kSampleSiegeMap), BattleAreaEntryBytes(kSampleSiegeLayout, 0)},
            // The first hero-battle map's battle, on its own layout.
            {std::to_string(kSampleHeroBattleMap), BattleAreaEntryBytes(kSampleHeroLayout, 0)}});
  if (!plat::WriteWholeFile(root + "FightDat/Bat" + std::to_string(kSampleBattleMap / 100) + ".dat",
                            BattleSetRulesBytes(SampleTownBattleRules())))
    throw std::runtime_error("cannot write the town's battle set");
  WriteMrg(root + "rol/Beh.mrg",
           {{BattleSetEntryName(BattleSetFileName(kSampleBattleMap)), SampleBehaviourBytes()},
            {BattleSetEntryName(BattleSetFileName(kSampleFortMap)), SampleBehaviourBytes()},
            {BattleSetEntryName(BattleSetFileName(kSampleSiegeMap)), SampleBehaviourBytes()},
            {BattleSetEntryName(BattleSetFileName(kSampleHeroBattleMap)), SampleBehaviourBytes()}});
  WriteMrg(root + "dat/WSG11.dat", {{kSampleBattleLayout, SceneEntryBytes(SampleBattleLayout())},
                                    {kSampleHeroLayout, SceneEntryBytes(SampleHeroBattleLayout())},
                                    {kSampleFortLayout, SceneEntryBytes(SampleFortLayout())},
                                    {kSampleSiegeLayout, SceneEntryBytes(SampleSiegeLayout())}});
  std::vector<MrgEntryData> fort;
  for (const SampleFortElement& e : SampleFortElements())
    fort.push_back({FortElementName(e.Kind), FortPictureBytes(e)});
  WriteMrg(root + "pic/Scene3.mrg", fort);
  // "399" is the strip of the combination light (80-pixel frames).
  WriteMrg(root + "pic/KongFu7.mrg",
           {{"014", EffectPictureBytes(3)}, {"399", EffectStripBytes(80, 8, 0x07FF)}});
  // The headquarters races' cell files and the battle backgrounds.
  if (!plat::WriteWholeFile(root + "dat/Bomb1.dat", HqCellFileBytes(SampleBombPieces())) ||
      !plat::WriteWholeFile(root + "dat/NpcRace1.dat", HqCellFileBytes(SampleRacePieces())))
    throw std::runtime_error("cannot write the headquarters cell files");
  WriteMrg(root + "rol/Merk.mrg",
           {{std::to_string(kSampleBattleMap),
             BattleBackEntryBytes(kSampleBattleLayout, kSampleBattleLayout, 0)},
            {std::to_string(kSampleSideBattleMap),
             BattleBackEntryBytes(kSampleBattleLayout, kSampleBattleLayout, 1)},
            {std::to_string(kSampleFortMap),
             BattleBackEntryBytes(kSampleFortLayout, kSampleFortLayout, 0)},
            {std::to_string(kSampleSiegeMap),
             BattleBackEntryBytes(kSampleSiegeLayout, kSampleSiegeLayout, 0)},
            // The roadside encounter's opponent (the first encounter's fight).
            {"14015", BattleBackEntryBytes(kSampleBattleLayout, kSampleBattleLayout, 0)},
            // The first hero-battle map's battle.
            {std::to_string(kSampleHeroBattleMap),
             BattleBackEntryBytes(kSampleHeroLayout, kSampleHeroLayout, 0)}});
  // The shared layout names no role (record 0 holds 0), so every role takes
  // the defaults of BtDefine.dat and writes its own file.
  std::vector<std::pair<int32_t, int32_t>> shared(1, {0, 0});
  if (!plat::WriteWholeFile(root + "FightDat/Button.dat", ButtonLayoutBytes(shared)) ||
      !plat::WriteWholeFile(root + "FightDat/BtDefine.dat",
                            ButtonLayoutBytes(SampleButtonDefaults())))
    throw std::runtime_error("cannot write the battle button layouts");
  // The known arts' attribute rows.
  if (!plat::WriteWholeFile(root + "dat/KFName.dat", ArtNameTableBytes(SampleBattleArtNames())) ||
      !plat::WriteWholeFile(root + "dat/KFAtr.dat", ArtAttributeTableBytes(SampleArtRows())))
    throw std::runtime_error("cannot write the art tables");
}

std::vector<std::pair<int32_t, std::string>> SampleBattleArtNames() {
  // The sample role's equipped arts and the arts it knows.
  std::vector<std::pair<int32_t, std::string>> names = {
      {1000, "基本刀法"}, {1005, "混元功"}, {1006, "点穴手"}, {1007, "草上飞"},
      {1008, "五毒散"},   {1009, "回春术"}, {1010, "八卦阵"}, {1014, "飞蝗石"}};
  for (auto& known : SampleArtNames()) names.push_back(std::move(known));
  // The normal attacks of every weapon class and of the bare hand: their
  // name shows over the unit whose blow plays, as an art's does, so that
  // the player sees who strikes.
  for (int32_t attack : kSampleNormalAttacks) names.emplace_back(attack, "一般攻击");
  return names;
}

std::vector<ItemSpec> SampleBattleItems() {
  std::vector<ItemSpec> v;
  ItemSpec medicine =
      SampleItemSpec("疗伤药", kSampleBattleMedicine, 18, 120, 1, 200, "战斗中疗伤的药", "g3201");
  medicine.Effects[0] = 22;
  medicine.Effects[1] = 2000;
  v.push_back(medicine);
  ItemSpec dart =
      SampleItemSpec("飞镖", kSampleHiddenWeapon, 6, 60, 1, 200, "掷向敌人的暗器", "g1601");
  dart.BattleValue = kSampleHiddenWeaponArea;
  v.push_back(dart);
  v.push_back(SampleItemSpec("护卫令", 48005, 38, 500, 1, 200, "召唤贴身护卫", "g4800"));
  v.push_back(SampleItemSpec("遁地符", 48007, 38, 500, 1, 200, "离开战斗", "g4800"));
  v.push_back(SampleItemSpec("蛊雷", 58027, 30, 800, 1, 200, "放在地上的蛊虫", "g5802"));
  return v;
}

}  // namespace sampledata
