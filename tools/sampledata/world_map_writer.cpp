#include "sampledata/world_map_writer.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "sampledata/lzss_encoder.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/world_map_art.h"
#include "sampledata/world_map_objects.h"

namespace sampledata {

namespace {

constexpr int32_t kWmWalkRows = 1441, kWmWalkBytes = 241 * 1441;
constexpr int32_t kWmWaterBytes = 38400;

}  // namespace

WorldMapData::WorldMapData(int32_t width, int32_t height)
    : w(width),
      h(height),
      cells(static_cast<size_t>(width) * height * 5, 0),
      walk(kWmWalkBytes, 0),
      water(kWmWaterBytes, 0) {}

void WorldMapData::SetBlocked(int32_t sx, int32_t sy, bool blocked) {
  if (sx < 0 || sy < 0 || sx >= 3 * w || sy >= 3 * h) return;
  uint8_t& b = walk[static_cast<size_t>(sx / 8) * kWmWalkRows + sy];
  const uint8_t bit = static_cast<uint8_t>(0x80 >> (sx % 8));
  b = blocked ? static_cast<uint8_t>(b | bit) : static_cast<uint8_t>(b & ~bit);
}

void WorldMapData::SetWater(int32_t tx, int32_t ty, bool on) {
  if (tx < 0 || ty < 0 || tx >= 640 || ty >= 480) return;
  uint8_t& b = water[static_cast<size_t>(tx / 8) * 480 + ty];
  const uint8_t bit = static_cast<uint8_t>(1 << (tx % 8));
  b = on ? static_cast<uint8_t>(b | bit) : static_cast<uint8_t>(b & ~bit);
}

std::string WorldMapEntryBytes(const WorldMapData& m) {
  std::string out;
  lebytes::PutU16(out, static_cast<uint16_t>(m.w));
  lebytes::PutU16(out, static_cast<uint16_t>(m.h));
  lebytes::PutU8(out, static_cast<uint8_t>(m.stepX + 128));
  lebytes::PutU8(out, static_cast<uint8_t>(m.stepY + 128));
  out.append(reinterpret_cast<const char*>(m.cells.data()), m.cells.size());
  for (const auto& layer : m.layers) {
    lebytes::PutI32(out, static_cast<int32_t>(layer.size()));
    for (const WorldMapRecord& r : layer) {
      lebytes::PutI32(out, r.picture);
      lebytes::PutI32(out, r.tileX);
      lebytes::PutI32(out, r.tileY);
    }
  }
  out.append(8, '\0');
  out.append(reinterpret_cast<const char*>(m.walk.data()), m.walk.size());
  return out;
}

std::string PackedWorldMapEntry(const WorldMapData& map) {
  return LzssEncode(WorldMapEntryBytes(map), LzssHeader::kWith);
}

std::string ObjectPictureRecordBytes(const ObjectPictureDef& d) {
  std::string out;
  std::string name = d.file.substr(0, 99);
  lebytes::PutU8(out, static_cast<uint8_t>(name.size()));
  out += name;
  out.resize(100, '\0');
  lebytes::PutI32(out, d.number);
  lebytes::PutU16(out, static_cast<uint16_t>(d.width));
  lebytes::PutU16(out, static_cast<uint16_t>(d.height));
  lebytes::PutU16(out, static_cast<uint16_t>(d.anchorX));
  lebytes::PutU16(out, static_cast<uint16_t>(d.anchorY));
  lebytes::PutU16(out, 255);  // reserved byte, then an ignored byte
  lebytes::PutU16(out, d.frames);
  lebytes::PutU16(out, static_cast<uint8_t>(d.delay));
  lebytes::PutU8(out, 0);
  lebytes::PutI32(out, 0);
  lebytes::PutU8(out, 0);
  // The per-sub-cell and per-tile bytes, which the client skips.
  const size_t tiles = static_cast<size_t>(d.height / 48) * (d.width / 48);
  out.append(9 * tiles + tiles, '\0');
  return out;
}

void ObjectTableFiles(const std::vector<ObjectPictureDef>& defs, std::string& positions,
                      std::string& records) {
  positions.clear();
  records.clear();
  for (const ObjectPictureDef& d : defs) {
    lebytes::PutI32(positions, d.number);
    lebytes::PutI32(positions, static_cast<int32_t>(records.size()));
    records += ObjectPictureRecordBytes(d);
  }
}

namespace {

using namespace wmart;

int32_t WmRoadRow(int32_t x) {
  return 30 + static_cast<int32_t>(std::lround(4 * std::sin(x / 9.0)));
}

bool WmInLake(int32_t x, int32_t y) {
  const double dx = (x - 56) / 11.0, dy = (y - 44) / 7.0;
  return dx * dx + dy * dy < 1 + 0.25 * (WmRand01(x / 2, y / 2, 5) - 0.5);
}

}  // namespace

int32_t SampleWorldRoadRow(int32_t tileX) {
  return WmRoadRow(tileX);
}

WorldMapData SampleWorldMap() {
  WorldMapData m(80, 60);
  m.stepX = 1;
  m.stepY = 0;
  enum : uint8_t {
    kDirt = 4,
    kRoad = 20,
    kCobbles = 24,
    kGrass1 = 44,
    kGrass2 = 48,
    kGrass3 = 52,
    kWater = 80
  };
  std::vector<uint8_t> busy(static_cast<size_t>(m.w) * m.h, 0);  // no trees here
  auto at = [&](int32_t x, int32_t y) -> uint8_t& {
    return busy[static_cast<size_t>(y) * m.w + x];
  };

  for (int32_t x = 0; x < m.w; ++x)
    for (int32_t y = 0; y < m.h; ++y) {
      uint8_t* c = m.Cell(x, y);
      const double n = WmFractal(x * 6.0, y * 6.0, 480, 384, 17);
      c[0] = n > 0.6 ? kGrass2 : (n < 0.38 ? kGrass3 : kGrass1);
      if (WmFractal(x * 6.0, y * 6.0, 480, 384, 18) < 0.3) c[0] = kDirt;
      c[1] = static_cast<uint8_t>(WmHash(x, y, 19) % 4);
    }
  // The road from west to east, a branch north to the mountains, and the
  // paved square where they meet.
  for (int32_t x = 0; x < m.w; ++x)
    for (int32_t y = WmRoadRow(x) - 1; y <= WmRoadRow(x) + 1; ++y) {
      m.Cell(x, y)[0] = kRoad;
      at(x, y) = 1;
    }
  for (int32_t y = 10; y < WmRoadRow(24); ++y)
    for (int32_t x = 24; x <= 25; ++x) {
      m.Cell(x, y)[0] = kRoad;
      at(x, y) = 1;
    }
  for (int32_t x = 20; x <= 29; ++x)
    for (int32_t y = 22; y <= 27; ++y) {
      m.Cell(x, y)[0] = kCobbles;
      at(x, y) = 1;
    }
  // The lake, its water bitmap, its walk bits and its coasts.
  for (int32_t x = 0; x < m.w; ++x)
    for (int32_t y = 0; y < m.h; ++y)
      if (WmInLake(x, y)) {
        m.Cell(x, y)[0] = kWater;
        m.SetWater(x, y);
        at(x, y) = 1;
        for (int32_t k = 0; k < 9; ++k) m.SetBlocked(3 * x + k % 3, 3 * y + k / 3);
      }
  auto land = [&](int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < m.w && y < m.h && m.Cell(x, y)[0] != kWater;
  };
  for (int32_t x = 0; x < m.w; ++x)
    for (int32_t y = 0; y < m.h; ++y) {
      if (m.Cell(x, y)[0] != kWater) continue;
      const bool n = land(x, y - 1), s = land(x, y + 1), w = land(x - 1, y), e = land(x + 1, y);
      Shore shore;
      if (n && w)
        shore = Shore::NandW;
      else if (n && e)
        shore = Shore::NandE;
      else if (s && w)
        shore = Shore::SandW;
      else if (s && e)
        shore = Shore::SandE;
      else if (n)
        shore = Shore::N;
      else if (s)
        shore = Shore::S;
      else if (w)
        shore = Shore::W;
      else if (e)
        shore = Shore::E;
      else if (land(x - 1, y - 1))
        shore = Shore::NW;
      else if (land(x + 1, y - 1))
        shore = Shore::NE;
      else if (land(x - 1, y + 1))
        shore = Shore::SW;
      else if (land(x + 1, y + 1))
        shore = Shore::SE;
      else
        continue;
      m.Cell(x, y)[4] = CoastValue(shore);
    }
  // The ridge in the north: a back row and an overlapping front row of
  // peaks on rocky ground, none of it walkable.
  for (int32_t x = 3; x <= 43; ++x)
    for (int32_t y = 0; y <= 8; ++y) {
      if (y >= 1) m.Cell(x, y)[0] = kDirt;
      at(x, y) = 1;
      for (int32_t k = 0; k < 9; ++k) m.SetBlocked(3 * x + k % 3, 3 * y + k / 3);
    }
  for (int32_t x = 5; x <= 39; x += 2) m.Cell(x, 1)[3] = static_cast<uint8_t>(4 + (x / 2) % 3);
  for (int32_t x = 4; x <= 40; x += 2) m.Cell(x, 3)[3] = static_cast<uint8_t>(4 + (x / 2 + 1) % 3);

  auto& l0 = m.layers[0];
  auto& l1 = m.layers[1];
  auto& l2 = m.layers[2];
  auto& l3 = m.layers[3];
  auto stand = [&](int32_t pic, int32_t x, int32_t y) {
    l1.push_back({pic, x, y});
    for (int32_t dx = -1; dx <= 1; ++dx)
      for (int32_t dy = -1; dy <= 1; ++dy)
        if (x + dx >= 0 && y + dy >= 0 && x + dx < m.w && y + dy < m.h) at(x + dx, y + dy) = 1;
    m.SetBlocked(3 * x + 1, 3 * y + 2);
  };
  // The hut by the square, the flag in it and the gate over the branch road.
  stand(kPicHut, 31, 22);
  for (int32_t k = 0; k < 9; ++k) m.SetBlocked(3 * 30 + k, 3 * 22 - 1 + k % 3);
  l1.push_back({kPicFlag, 24, 24});
  l1.push_back({kPicPost, 23, 16});
  l1.push_back({kPicPost, 26, 16});
  l2.push_back({kPicBeam, 24, 16});
  // Work-spot trees in an orchard east of the square, work stones at the
  // foot of the ridge.
  for (int32_t i = 0; i < 8; ++i) stand(kPicWorkTree, 62 + 3 * (i % 4), 25 + 3 * (i / 4));
  for (int32_t i = 0; i < 6; ++i) stand(kPicWorkStone, 8 + 5 * i, 10 + (i % 2));
  // Woods in the north-east and south-west, scattered trees elsewhere.
  for (int32_t y = 1; y < m.h; ++y)
    for (int32_t x = 0; x < m.w; ++x) {
      if (at(x, y)) continue;
      const bool wood = (x > 46 && y < 22) || (x < 18 && y > 38);
      const double chance = wood ? 0.34 : 0.035;
      if (WmRand01(x, y, 23) > chance) continue;
      const uint32_t kind = WmHash(x, y, 24) % 5;
      stand(kind < 2 ? kPicPine : (kind < 4 ? kPicOak : kPicBush), x, y);
    }
  // WmFlowers, stones and tufts on the grass.
  for (int32_t y = 0; y < m.h; ++y)
    for (int32_t x = 0; x < m.w; ++x) {
      const uint8_t k = m.Cell(x, y)[0];
      if (k == kWater || k == kRoad || k == kCobbles || y < 9) continue;
      const double r = WmRand01(x, y, 29);
      if (r < 0.03)
        l0.push_back({kPicFlowers, x, y});
      else if (r < 0.045)
        l0.push_back({kPicRock, x, y});
      else if (r < 0.08)
        l0.push_back({kPicTuft, x, y});
    }
  // WmBirds over the lake.
  l3.push_back({kPicBirds, 50, 38});
  l3.push_back({kPicBirds, 52, 37});
  l3.push_back({kPicBirds, 55, 39});
  return m;
}

void WriteWorldMapFiles(const std::string& root) {
  // The folders may already exist under another spelling ("Dat").
  std::filesystem::create_directories(plat::ResolvePath(root + "pic"));
  std::filesystem::create_directories(plat::ResolvePath(root + "dat"));
  const WorldMapData map = SampleWorldMap();
  // Map 2000, the coaches' stop, is the same land under another number.
  const std::string water(reinterpret_cast<const char*>(map.water.data()), map.water.size());
  WriteMrg(root + "pic/MapMrg5.mrg",
           {{"3000", PackedWorldMapEntry(map)}, {"2000", PackedWorldMapEntry(map)}});
  WriteMrg(root + "dat/SeaBK.mrg", {{"3000", water}, {"2000", water}});

  // Textures: most in the newer archive, one in the older, the default apart.
  std::vector<MrgEntryData> j5, j4;
  for (const char* name :
       {"Grass1", "Grass2", "Grass3", "Road1", "StonePlace1", "Water1", "Water2", "Water3"})
    j5.push_back({name, GroundTextureJpeg(name)});
  // The sea maps draw their water under names of their own.
  for (int i = 0; i < 3; ++i)
    j5.push_back({"water" + std::to_string(7 + i), GroundTextureJpeg("Water" + std::to_string(1 + i))});
  j4.push_back({"Dirt2", GroundTextureJpeg("Dirt2")});
  WriteMrg(root + "pic/Pelk_J5.mrg", std::move(j5));
  WriteMrg(root + "pic/Pelk_J4.mrg", std::move(j4));
  WriteMrg(root + "pic/Pelk_J.mrg", {{"Dirt1", GroundTextureJpeg("Dirt1")}});

  WriteMrg(root + "pic/Pelk_Com5.mrg", {{"Mask3", TransitionMaskEntry()}});
  std::vector<MrgEntryData> com = SampleObjectPictureEntries();
  for (MrgEntryData& e : SpotPictureEntries()) com.push_back(std::move(e));
  com.push_back({"Coast", CoastSheetEntry()});
  com.push_back({"Mt1", MountainSheetEntry()});
  WriteMrg(root + "pic/Pelk_Com.mrg", std::move(com));
  WriteMrg(root + "pic/workpic2.mrg", ToolPictureEntries());

  std::string positions, records;
  ObjectTableFiles(SampleObjectPictures(), positions, records);
  if (!plat::WriteWholeFile(plat::ResolvePath(root + "pic/Comt2.Pos"), positions) ||
      !plat::WriteWholeFile(plat::ResolvePath(root + "pic/S02.pak"), records))
    throw std::runtime_error("cannot write the object picture table");
}

}  // namespace sampledata
