#pragma once
// Writer of the element scenes: scene entries of "dat\WSG.dat", element
// pictures of "pic\Scene2.mrg", the grounds they stand on (written into
// "Pic\SceneBG.mrg" by the ground writer) and the scene-number table
// "dat\SceneNum.dat". The sample world holds the town "3300" and its inn
// "3309".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sampledata/mrg_writer.h"

namespace sampledata {

struct SceneElementSpec {
  uint16_t interval = 0;
  std::string name;
  uint16_t frameWidth = 0, frameHeight = 0;
  uint16_t x = 0, y = 0;
  uint16_t reserved = 0;
  int16_t depthRow = 0;
  uint8_t animKind = 0, frameCount = 0;
  uint8_t maskW = 1, maskH = 1;  // the mask bytes are written as zeros
};

struct SceneAreaSpec {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint8_t n = 0;
  std::string cells;  // n x n x 4 bytes; empty gives every cell 0, 0, 0, 1
};

struct SceneSpec {
  std::string groundName;
  uint16_t width = 0, height = 0, rows = 0, cols = 0;
  std::vector<uint8_t> blocked;  // rows x cols, 1 = blocked; empty = all free
  std::array<std::vector<SceneElementSpec>, 4> layers;  // layers 2, 3, 4, 5
  std::vector<SceneAreaSpec> areas;
};

// The scene entry as stored: ground name, sizes, block bits (columns div 8
// + 1 bytes a row), layer counts, elements, a spare byte, the areas.
std::string SceneEntryBytes(const SceneSpec& scene);

struct SceneNumberRun {
  uint16_t first = 0, last = 0, scene = 0;
};
// Runs of (first map, last map, scene), 6 bytes each.
std::string SceneNumberTableBytes(const std::vector<SceneNumberRun>& runs);
// The rows of the sample table: the event-scene instances, homes, shared
// floors and the other maps that load another map's scene.
std::vector<SceneNumberRun> SampleSceneNumberRuns();

inline constexpr const char* kSampleTownScene = "3300";
inline constexpr const char* kSampleInnScene = "3309";

SceneSpec SampleTownScene();
SceneSpec SampleInnScene();
// The village land map of housing, its lots as the housing tables place
// them.
inline constexpr const char* kSampleLandScene = "21000";
SceneSpec SampleLandScene();
// The element pictures the two scenes use (palette pictures).
std::vector<MrgEntryData> SampleScenePictures();
// The JPEG grounds of the two scenes, named like the scenes.
std::vector<MrgEntryData> ElementSceneGroundEntries();

// Writes "dat\WSG.dat", "pic\Scene2.mrg" and "dat\SceneNum.dat" under root
// (ending with '/').
void WriteElementScenes(const std::string& root);

}  // namespace sampledata
