#include "sampledata/element_scene_writer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "sampledata/home_furniture_writer.h"
#include "sampledata/hq_pictures_writer.h"
#include "sampledata/record_bytes.h"

namespace sampledata {
namespace {

void PutShortString(std::string& out, const std::string& text) {
  AppendShort(out, 50, text);
}

}  // namespace

std::string SceneEntryBytes(const SceneSpec& s) {
  std::string out;
  PutShortString(out, s.groundName);
  lebytes::PutU16(out, s.width);
  lebytes::PutU16(out, s.height);
  lebytes::PutU16(out, s.rows);
  lebytes::PutU16(out, s.cols);
  const size_t rowBytes = s.cols / 8 + 1;
  for (size_t r = 0; r < s.rows; ++r) {
    std::string row(rowBytes, '\0');
    for (size_t c = 0; c < s.cols; ++c)
      if (!s.blocked.empty() && s.blocked[r * s.cols + c])
        row[c / 8] = static_cast<char>(row[c / 8] | (1 << (c % 8)));
    out += row;
  }
  for (const auto& layer : s.layers) lebytes::PutU16(out, static_cast<uint16_t>(layer.size()));
  for (const auto& layer : s.layers)
    for (const SceneElementSpec& e : layer) {
      lebytes::PutU16(out, e.interval);
      PutShortString(out, e.name);
      lebytes::PutU16(out, e.frameWidth);
      lebytes::PutU16(out, e.frameHeight);
      lebytes::PutU16(out, e.x);
      lebytes::PutU16(out, e.y);
      lebytes::PutU16(out, e.reserved);
      lebytes::PutU16(out, static_cast<uint16_t>(e.depthRow));
      lebytes::PutU8(out, e.animKind);
      lebytes::PutU8(out, e.frameCount);
      lebytes::PutU8(out, e.maskW);
      lebytes::PutU8(out, e.maskH);
      out.append(static_cast<size_t>(e.maskW) * e.maskH, '\0');
    }
  lebytes::PutU8(out, 0);  // spare
  lebytes::PutU8(out, static_cast<uint8_t>(s.areas.size()));
  for (const SceneAreaSpec& a : s.areas) {
    lebytes::PutU16(out, static_cast<uint16_t>(a.x1));
    lebytes::PutU16(out, static_cast<uint16_t>(a.y1));
    lebytes::PutU16(out, static_cast<uint16_t>(a.x2));
    lebytes::PutU16(out, static_cast<uint16_t>(a.y2));
    lebytes::PutU8(out, a.n);
    const size_t cells = static_cast<size_t>(a.n) * a.n;
    if (a.cells.empty()) {
      for (size_t i = 0; i < cells; ++i) out += std::string("\0\0\0\1", 4);
    } else {
      if (a.cells.size() != cells * 4) throw std::invalid_argument("battle area cells");
      out += a.cells;
    }
  }
  return out;
}

std::string SceneNumberTableBytes(const std::vector<SceneNumberRun>& runs) {
  std::string out;
  for (const SceneNumberRun& r : runs) {
    lebytes::PutU16(out, r.first);
    lebytes::PutU16(out, r.last);
    lebytes::PutU16(out, r.scene);
  }
  return out;
}

std::vector<SceneNumberRun> SampleSceneNumberRuns() {
  std::vector<SceneNumberRun> runs = {
      // Instances of the seven event scenes, twenty maps each.
      {17176, 17195, 17152},
      {17196, 17215, 17153},
      {17216, 17235, 17154},
      {17236, 17255, 17155},
      {17256, 17275, 17156},
      {17276, 17295, 17157},
      {17296, 17315, 17158},
      // Homes and their copies.
      {21001, 21009, 21000},
      {10648, 10648, 21000},
      {22001, 22006, 22000},
      // Maps that share scene 1.
      {1722, 1737, 1},
      {135, 136, 1},
      {1756, 1757, 1},
      {15048, 15048, 1},
      // Floors sharing the scenes of their towers.
      {14101, 14105, 1101},
      {14106, 14108, 1102},
      {14109, 14110, 1103},
      {14111, 14112, 1104},
      {14113, 14114, 1105},
      // Copies of one hall and one garden.
      {15319, 15320, 15028},
      {15433, 15433, 15028},
      {15451, 15471, 15028},
      {15354, 15354, 10209},
      {101, 101, 15},
      // A sect's home grounds (sect 15's) use the inn, so the test server can
      // send the role there.
      {1713, 1713, 3309},
      // The wish-lantern map stands on the town's ground.
      {2808, 2808, 3300},
      // The first hero-battle map stands on the town's ground too.
      {17001, 17001, 3300},
      // And the first battle-mode ground, with the hero shop's keeper.
      {17011, 17011, 3300},
      // The cross-server battle's hall as well.
      {15044, 15044, 3300},
      // And map 66, where leaving a ship on the sea map 9804 puts the
      // player.
      {66, 66, 3300},
  };
  // Floors 14115..14134 two by two onto 1107..1116, then one map each.
  for (uint16_t i = 0; i < 10; ++i)
    runs.push_back({static_cast<uint16_t>(14115 + 2 * i), static_cast<uint16_t>(14116 + 2 * i),
                    static_cast<uint16_t>(1107 + i)});
  runs.push_back({14135, 14135, 1117});
  runs.push_back({14136, 14136, 1176});
  runs.push_back({14137, 14137, 1177});
  // The headquarters grounds 9607..9613 stand on 9606's scene.
  runs.push_back({9607, 9613, 9606});
  return runs;
}

void WriteElementScenes(const std::string& root) {
  plat::CreateDir(root + "dat");
  plat::CreateDir(root + "pic");
  std::vector<MrgEntryData> scenes = {{kSampleTownScene, SceneEntryBytes(SampleTownScene())},
                                      {kSampleInnScene, SceneEntryBytes(SampleInnScene())},
                                      {kSampleLandScene, SceneEntryBytes(SampleLandScene())}};
  // The house floors.
  for (const auto& [name, scene] : HouseFloorScenes()) scenes.push_back({name, SceneEntryBytes(scene)});
  // The headquarters grounds.
  for (const auto& [name, scene] : HQScenes()) scenes.push_back({name, SceneEntryBytes(scene)});
  WriteMrg(root + "dat/WSG.dat", scenes);
  WriteMrg(root + "pic/Scene2.mrg", SampleScenePictures());
  if (!plat::WriteWholeFile(root + "dat/SceneNum.dat",
                            SceneNumberTableBytes(SampleSceneNumberRuns())))
    throw std::runtime_error("cannot write the scene-number table");
}

}  // namespace sampledata
