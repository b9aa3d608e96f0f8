#pragma once
// The team hero battle's field in the sample data: the first hero-battle
// map's battle (battle map 1,700,100) is fought on layout "g17001b", the
// sample battle's field with the bases' structures on it as layout
// elements whose pictures the client swaps as their life falls, and the
// battle's own effect pictures (the barriers' "dotavenn" rings in
// "pic\Pavrud.mrg", the nine-picture "twelve_" strip in "pic\Twelve2.mrg").
#include <cstdint>
#include <string>
#include <vector>

#include "sampledata/element_scene_writer.h"

namespace sampledata {

inline constexpr const char* kSampleHeroLayout = "g17001b";
inline constexpr int32_t kSampleHeroBattleMap = 1700100;

// A structure of the first map: its unit kind (60328 the governor's hall,
// 60329 and 60330 the two bases' buildings), side and cell.
struct SampleHeroStructure {
  int32_t Kind;
  uint8_t Side;
  uint8_t Major, Minor;
};
std::vector<SampleHeroStructure> SampleHeroStructures();

// The layout: the hall as element (3, 0), each building as ten elements
// (five ground pieces on layer 2, five upright pieces on layer 3) at the
// places the client's structure looks name for its kind.
SceneSpec SampleHeroBattleLayout();

// Picture names and sizes: the hall "1700101" (whole), "1700102"
// (damaged), "1700103" (worst); the buildings' pieces 1..10 as "1700206" ..
// "1700215" (whole), "1700216" .. "1700225", "1700226" .. "1700235"; the
// towers of map 17340 "1734026" .. "1734031".
std::string HeroStructurePictureBytes(const std::string& name);

// Writes the structure pictures ("pic\Scene4.mrg") and the effect pictures.
void WriteHeroBattleFieldPictures(const std::string& base);

}  // namespace sampledata
