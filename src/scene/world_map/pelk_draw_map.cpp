// The world map as data: creation, loading, the walk and water bitmaps and
// the queries of path finding, the scene controller and battle set-up.
#include <algorithm>
#include <cstring>
#include <exception>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "graphics/archive/lzss.h"
#include "graphics/archive/qel_file.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "platform/msgbox.h"
#include "scene/world_map/pelk_draw.h"
#include "scene/world_map/world_map_archives.h"

using namespace worldmap;

TPelk_Draw* qel_PelkDraw = nullptr;

namespace {

// The largest unpacked map entry: header, full cell grid, four full layers,
// the reserved bytes and the walk bitmap. Nothing a header claims beyond
// this is ever decoded.
constexpr int64_t kMaxMapBytes = 6 + int64_t{kCellBytes} * kMaxW * kMaxH +
                                 kLayerCount * (4 + 12 * int64_t{kMaxLayerRecords}) +
                                 kReservedBytes + kWalkBytes;
// A packed entry cannot usefully be larger than its unpacked form plus one
// flag byte per eight items; anything far beyond that is damage.
constexpr int64_t kMaxPackedBytes = kMaxMapBytes * 2 + 4096;

const WorldMapCell kEmptyCell{};

bool StartsWith(const std::string& s, const char* prefix) {
  return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// The number a map text stands for (its leading digits), -1 for none.
int32_t NumberOf(const std::string& text, size_t maxDigits = 9) {
  int32_t n = 0;
  size_t i = 0;
  for (; i < text.size() && i < maxDigits && text[i] >= '0' && text[i] <= '9'; ++i)
    n = n * 10 + (text[i] - '0');
  return i == 0 ? -1 : n;
}

bool InRange(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

std::string MapAlias(std::string t) {
  if (t == "9853" || t == "9854" || t == "9855" || t == "9856")
    t = "9120";
  else if (t == "9140" || t == "9141")
    t = "9122";
  else if (t == "6457")
    t = "1000";
  if (t == "8201") t = "9501";
  if (t == "9302") t = "9103";
  if (t == "9301") t = "9104";
  if (StartsWith(t, "95")) t = "9501";
  return t;
}

}  // namespace

// ---------------------------------------------------------------------------

void TPelk_CahPic::EnsureSized() {
  if (Pics[0].FPixels) return;
  for (Tqel_PlainPic& p : Pics) p.SetSize(kTile, kTile);
}

TPelk_Draw::TPelk_Draw()
    : FHost(std::make_unique<TWorldMapHost>()),
      FCells(ZeroedBlock<WorldMapCell>(static_cast<size_t>(kMaxW) * kMaxH)),
      FWalk(ZeroedBlock<uint8_t>(kWalkBytes)),
      FWater(ZeroedBlock<uint8_t>(kWaterBytes)),
      FLayers(ZeroedBlock<WorldMapObject>(static_cast<size_t>(kLayerCount) * kMaxLayerRecords)),
      FComs(kObjectTableSize),
      FCachePics(std::make_unique<TPelk_CahPic[]>(20 * 15)) {
  FCache.SetSize(20, 15);
  for (int32_t a = 0; a < 20; ++a)
    for (int32_t b = 0; b < 15; ++b)
      FCache.SetCell(a, b, &FCachePics[static_cast<size_t>(a) * 15 + b]);
  FCache.ResetPics(-1, -1);
  FScratch.SetSize(kTile, kTile);
  FScratch.SetTransparent(true);
  FScratch.SetKeyColor(0);
  for (CacheSlot& s : FSlots) {
    s.pic = std::make_unique<Tqel_Mem8bit>();
    s.pic->SetTransparent(true);
  }
  FSlotPicture.fill(-1);
  RandomiseAnimation();
  for (size_t i = 0; i < kObjectArchives.size(); ++i)
    FObjectArchives[i] = OpenArchiveIfPresent(kObjectArchives[i]);
  LoadObjectTable();
  LoadSpotPictures();
  if (!LoadPalettePicture(kCom5Archive, kMaskEntry, FMask))
    WriteErrorLogLine(std::string("world map: no ") + kMaskEntry);
  FMask.SetTransparent(true);
  FMask.SetKeyColor(0xFFFF);
}

TPelk_Draw::~TPelk_Draw() {
  if (qel_PelkDraw == this) qel_PelkDraw = nullptr;
}

void TPelk_Draw::RandomiseAnimation() {
  std::uniform_int_distribution<int> d(0, 7);
  for (uint8_t& v : FAnimPhase) v = static_cast<uint8_t>(d(FRandom));
  for (uint8_t& v : FAnimDelay) v = static_cast<uint8_t>(d(FRandom));
}

const WorldMapCell& TPelk_Draw::Cell(int32_t tx, int32_t ty) const {
  if (tx < 0 || ty < 0 || tx >= kMaxW || ty >= kMaxH) return kEmptyCell;
  return FCells[static_cast<size_t>(tx) * kMaxH + ty];
}

WorldMapCell& TPelk_Draw::CellRef(int32_t tx, int32_t ty) {
  static WorldMapCell sink;
  if (tx < 0 || ty < 0 || tx >= kMaxW || ty >= kMaxH) {
    sink = WorldMapCell{};
    return sink;
  }
  return FCells[static_cast<size_t>(tx) * kMaxH + ty];
}

const WorldMapObject& TPelk_Draw::Object(int32_t layer, int32_t i) const {
  return FLayers[static_cast<size_t>(layer) * kMaxLayerRecords + static_cast<size_t>(i)];
}

// ---------------------------------------------------------------------------
// Loading

struct TPelk_Draw::Staged {
  int32_t w = 0, h = 0;
  int32_t stepX = 0, stepY = 0;
  size_t cells = 0;
  size_t layer[kLayerCount] = {};
  int32_t count[kLayerCount] = {};
  size_t walk = 0;
};

bool TPelk_Draw::ReadWater(const std::string& name, uint8_t* water) const {
  for (const char* path : kWaterArchives) {
    std::unique_ptr<Tqel_MrgFile> archive = OpenArchiveIfPresent(path);
    if (!archive) continue;
    const int32_t i = archive->IndexOf(name);
    if (i < 0) continue;
    try {
      const int32_t size = archive->EntrySize(i);
      const int32_t n = std::min(size, kWaterBytes);
      if (n > 0) archive->ReadAt(i, water, n, 0);
    } catch (const std::exception& e) {
      WriteErrorLogLine(std::string(path) + " " + name + ": " + e.what());
      std::memset(water, 0, kWaterBytes);
    }
    return true;
  }
  return false;
}

void TPelk_Draw::ReadSpecialWater(uint8_t* water) {
  std::string bytes;
  if (!plat::ReadWholeFile(plat::ResolvePath(qel_SharePath + kSpecialWaterFile), bytes)) {
    WriteErrorLogLine(std::string("world map: no ") + kSpecialWaterFile);
  } else {
    // The file is the bitmap as it stands; a longer one must not spill.
    std::memcpy(water, bytes.data(), std::min<size_t>(bytes.size(), kWaterBytes));
  }
  water[8736] = 0;
  std::memset(water + 9216, 0, 4);
}

void TPelk_Draw::LoadSpecialWater() {
  ReadSpecialWater(FWater.get());
}

bool TPelk_Draw::ParseMap(const std::string& data, Staged& s) const {
  const auto* p = lebytes::Bytes(data);
  const size_t size = data.size();
  if (size < 6) return false;
  s.w = lebytes::U16(p, 0);
  s.h = lebytes::U16(p, 2);
  if (s.w > kMaxW || s.h > kMaxH) return false;
  s.stepX = p[4] - 128;
  s.stepY = p[5] - 128;
  size_t at = 6;
  s.cells = at;
  at += static_cast<size_t>(kCellBytes) * s.w * s.h;
  for (int32_t l = 0; l < kLayerCount; ++l) {
    if (at + 4 > size) return false;
    s.count[l] = lebytes::I32(p, at);
    if (s.count[l] < 0 || s.count[l] > kMaxLayerRecords) return false;
    at += 4;
    s.layer[l] = at;
    at += static_cast<size_t>(12) * s.count[l];
  }
  at += kReservedBytes;
  s.walk = at;
  return at + kWalkBytes <= size;
}

void TPelk_Draw::ResetView() {
  FViewCols = (800 - FSubX) / kTile + 2;
  FViewRows = (512 - FSubY) / kTile + 2;
  FLastTileX = FLastTileY = -1;
  FFrame = 0;
  FSubX = FSubY = -16;
  FScrollStepX = FScrollStepY = 1;
  FRepeatX = 10;
  FRepeatY = 8;
  ClearCells();
  RandomiseAnimation();
}

void TPelk_Draw::ApplyOpenings(const std::string& text) {
  if (text == "2000") {
    SetWalkBit(8501, 5572, false);
    SetWalkBit(8836, 5751, false);
  } else if (text == "1000") {
    SetWalkBit(9624, 2011, false);
    SetWalkBit(9305, 2200, false);
  }
}

bool TPelk_Draw::LoadMap(const std::string& mapText) {
  const std::string text = mapText == "9115" ? "9114" : mapText;
  auto refuse = [&](const std::string& why) {
    WriteErrorLogLine("world map " + mapText + ": " + why);
    // The scene change freed the textures before asking; the map that stays
    // needs them back.
    if (!FTexturesLoaded && FW > 0) LoadGroundTextures();
    return false;
  };

  std::vector<uint8_t> water(kWaterBytes, 0);
  ReadWater(text, water.data());
  if (text == "9857") ReadSpecialWater(water.data());

  const std::string name = MapAlias(text);
  const int32_t number = NumberOf(name);
  const bool altWater = StartsWith(name, "98") || InRange(number, 9119, 9120) ||
                        InRange(number, 9136, 9137) || InRange(number, 9220, 9223) ||
                        InRange(number, 9314, 9316);
  const int32_t road = NumberOf(name, 4);
  const bool mazeRoad = InRange(road, 9130, 9134) || road == 9306 || InRange(road, 9311, 9313);

  std::string packed;
  bool found = false;
  for (const char* path : kMapArchives) {
    std::unique_ptr<Tqel_MrgFile> archive = OpenArchiveIfPresent(path);
    if (!archive) continue;
    const int32_t i = archive->IndexOf(name);
    if (i < 0) continue;
    found = true;
    try {
      const int32_t size = archive->EntrySize(i);
      if (size > kMaxPackedBytes) return refuse("entry too large");
      packed.resize(static_cast<size_t>(std::max(size, 0)));
      if (size > 0) archive->ReadAt(i, packed.data(), size, 0);
    } catch (const std::exception& e) {
      return refuse(std::string(path) + ": " + e.what());
    }
    break;
  }
  if (!found) return refuse("no map entry " + name);
  const auto* in = lebytes::Bytes(packed);
  const uint32_t unpacked = LzssUnpackedSize(in, static_cast<int32_t>(packed.size()));
  if (unpacked == 0) return refuse("no packed-block header");
  std::string data(static_cast<size_t>(std::min<int64_t>(unpacked, kMaxMapBytes)), '\0');
  const int32_t produced =
      LzssDecode(static_cast<int32_t>(packed.size()), in, reinterpret_cast<uint8_t*>(data.data()),
                 static_cast<int32_t>(data.size()));
  if (static_cast<uint32_t>(produced) != unpacked) {
    // The packed block and its header disagree: the player is told, and
    // what was produced is used.
    WriteErrorLogLine("world map " + name + ": unpacked length differs from its header");
    plat::MessageBox("express error", "");
    data.resize(static_cast<size_t>(std::max(produced, 0)));
  }
  Staged s;
  if (!ParseMap(data, s)) return refuse("damaged map entry");

  // Everything is read and checked: the new map replaces the old one whole.
  FreeGroundTextures();
  std::memcpy(FWater.get(), water.data(), kWaterBytes);
  // A missing sheet leaves its overlay empty; the map itself still loads.
  if (!LoadPalettePicture(altWater ? kCom4Archive : kComArchive, altWater ? "Coast2" : "Coast",
                          FCoast))
    WriteErrorLogLine("world map: no coast sheet");
  if (!LoadPalettePicture(mazeRoad ? kCom5Archive : kComArchive, mazeRoad ? "MazRoad" : "Mt1",
                          FRoad))
    WriteErrorLogLine("world map: no road sheet");
  FCoast.SetTransparent(true);
  FCoast.SetKeyColor(0);
  FRoad.SetTransparent(true);
  FRoad.SetKeyColor(0);
  FAltWater = altWater;
  FMazeRoad = mazeRoad;
  // Cells beyond the old map's size were never written: clearing the old
  // map's columns leaves the whole grid empty without touching the rest.
  ClearCells();
  FW = s.w;
  FH = s.h;
  ResetView();
  FScrollStepX = s.stepX;
  FScrollStepY = s.stepY;
  const auto* p = lebytes::Bytes(data);
  for (int32_t tx = 0; tx < FW; ++tx)
    for (int32_t ty = 0; ty < FH; ++ty) {
      const uint8_t* c = p + s.cells + (static_cast<size_t>(tx) * FH + ty) * kCellBytes;
      FCells[static_cast<size_t>(tx) * kMaxH + ty] = WorldMapCell{c[0], c[1], c[2], c[3], c[4]};
    }
  for (int32_t l = 0; l < kLayerCount; ++l) {
    FLayerCount[l] = s.count[l];
    for (int32_t i = 0; i < s.count[l]; ++i) {
      const size_t at = s.layer[l] + static_cast<size_t>(i) * 12;
      FLayers[static_cast<size_t>(l) * kMaxLayerRecords + i] =
          WorldMapObject{lebytes::I32(p, at), lebytes::I32(p, at + 4), lebytes::I32(p, at + 8)};
    }
  }
  std::memcpy(FWalk.get(), p + s.walk, kWalkBytes);
  FMapName = name;
  LoadGroundTextures();
  FCache.ResetPics(FViewTileX - 1, FViewTileY - 1);
  ApplyOpenings(name);
  return true;
}

// ---------------------------------------------------------------------------
// Queries

void TPelk_Draw::ClearCells() {
  for (int32_t tx = 0; tx < FW; ++tx)
    std::fill_n(&FCells[static_cast<size_t>(tx) * kMaxH], FH, WorldMapCell{});
}

void TPelk_Draw::ClearMap() {
  FreeGroundTextures();
  ClearCells();
  FW = FH = 0;
  for (int32_t& count : FLayerCount) count = 0;
  FMapName.clear();
  ResetView();
}

bool TPelk_Draw::IsBlockedCell(int32_t sx, int32_t sy) const {
  if (sx < 0 || sy < 0 || sx >= 3 * FW || sy >= 3 * FH) return true;
  return (FWalk[static_cast<size_t>(sx / 8) * kWalkRows + sy] & (0x80 >> (sx % 8))) != 0;
}

void TPelk_Draw::SetWalkBit(int32_t x, int32_t y, bool blocked) {
  const int32_t sx = x / kSubCell, sy = y / kSubCell;
  if (sx < 0 || sy < 0 || sx >= 3 * FW || sy >= 3 * FH) return;
  uint8_t& b = FWalk[static_cast<size_t>(sx / 8) * kWalkRows + sy];
  const uint8_t bit = static_cast<uint8_t>(0x80 >> (sx % 8));
  b = blocked ? static_cast<uint8_t>(b | bit) : static_cast<uint8_t>(b & ~bit);
}

bool TPelk_Draw::WaterBit(int32_t tx, int32_t ty) const {
  // Beyond the bitmap is land: nothing there can be sailed.
  if (tx < 0 || ty < 0 || tx >= kMaxW || ty >= kMaxH) return false;
  return (FWater[static_cast<size_t>(tx / 8) * kWaterRows + ty] & (1 << (tx % 8))) != 0;
}

void TPelk_Draw::SetWaterBit(int32_t tx, int32_t ty, bool blocked) {
  if (tx < 0 || ty < 0 || tx >= kMaxW || ty >= kMaxH) return;
  uint8_t& b = FWater[static_cast<size_t>(tx / 8) * kWaterRows + ty];
  const uint8_t bit = static_cast<uint8_t>(1 << (tx % 8));
  b = blocked ? static_cast<uint8_t>(b | bit) : static_cast<uint8_t>(b & ~bit);
}

bool TPelk_Draw::IsWaterAt(int32_t x, int32_t y) const {
  const int32_t tx = x / kTile, ty = y / kTile;
  if (tx < 0 || ty < 0) return true;
  return WaterBit(tx, ty);
}

void TPelk_Draw::RelocateFromBlocked(int32_t mapNo, int32_t& x, int32_t& y) const {
  if (mapNo % 1000 != 0 || mapNo < 1000 || mapNo > 6000) return;
  const RelocationTable& t = kRelocationTables[static_cast<size_t>(mapNo / 1000 - 1)];
  for (int32_t r = 0; r < 5; ++r)
    for (int32_t c = 0; c < 6; ++c) {
      const int32_t left = 2112 * c, top = 1920 * r;
      const int32_t right = c == 5 ? 12815 : 2112 * c + 2111, bottom = 1920 * r + 1919;
      if (x >= left && x < right && y >= top && y < bottom) {
        const TilePoint pt = t[static_cast<size_t>(r)][static_cast<size_t>(c)];
        x = kTile * pt.x;
        y = kTile * pt.y;
        return;
      }
    }
}

void TPelk_Draw::ComputeBattleGround(uint16_t x, uint16_t y, uint8_t direction) {
  int32_t code = 10000;
  if (direction < 1 || direction > 4) code += 1000;
  const int32_t tx = x / kTile + (x % kTile != 0 ? 1 : 0);
  const int32_t ty = y / kTile + (y % kTile != 0 ? 1 : 0);

  struct Landmark {
    int32_t lo, hi, add;
  };
  static constexpr Landmark kLandmarks[] = {{3250, 3269, 311},
                                            {3270, 3285, 310},
                                            {3286, 3301, 314},
                                            {3302, 3309, 313},
                                            {3310, 3333, 312}};
  for (int32_t i = 0; i < FLayerCount[0]; ++i) {
    const WorldMapObject& o = Object(0, i);
    if (o.tileX < tx - 1 || o.tileX > tx + 1 || o.tileY < ty - 1 || o.tileY > ty + 1) continue;
    for (const Landmark& l : kLandmarks)
      if (o.picture >= l.lo && o.picture <= l.hi) {
        FBattleGround = static_cast<uint16_t>(code + l.add);
        return;
      }
  }

  const auto inside = [&](int32_t cx, int32_t cy) {
    return cx >= 0 && cy >= 0 && cx < FW && cy < FH;
  };
  int32_t water = 0, overlay = 0;
  int32_t classes[5] = {};
  for (int32_t cx = tx - 3; cx <= tx + 2; ++cx)
    for (int32_t cy = ty - 3; cy <= ty + 2; ++cy)
      if (inside(cx, cy) && (Cell(cx, cy).kind == 80 || Cell(cx, cy).kind == 90)) ++water;
  for (int32_t cx = tx - 4; cx <= tx + 4; ++cx)
    for (int32_t cy = ty - 6; cy <= ty + 6; ++cy)
      if (inside(cx, cy) && Cell(cx, cy).overlay1 != 0) ++overlay;
  for (int32_t cx = tx - 5; cx <= tx + 5; ++cx)
    for (int32_t cy = ty - 5; cy <= ty + 5; ++cy) {
      if (!inside(cx, cy)) continue;
      switch (Cell(cx, cy).kind) {
        case 0:
        case 4:
        case 8:
        case 24:
          ++classes[0];
          break;
        case 12:
          ++classes[1];
          break;
        case 40:
        case 44:
        case 48:
        case 52:
        case 54:
          ++classes[2];
          break;
        case 60:
        case 62:
        case 64:
          ++classes[3];
          break;
        case 30:
        case 34:
        case 38:
          ++classes[4];
          break;
        default:
          break;
      }
    }
  if (overlay != 0 && water != 0)
    code += water < overlay ? 100 : 200;
  else {
    if (overlay != 0) code += 100;
    if (water != 0) code += 200;
  }
  int32_t add = 1;
  for (int32_t c = 0; c < 5; ++c)
    if (classes[c] * 100 / 121 > 60) {
      add = c;
      break;
    }
  FBattleGround = static_cast<uint16_t>(code + add);
}
