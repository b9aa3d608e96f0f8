#pragma once
// Writer of the NPC table files "Dat\Npc3.Dat" and "Dat\Npc4.Dat": whole
// 237-byte records, the first a header, the scrambled fields stored with the
// client's constants and the name's 20 text bytes stored back to front.
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

// The size bytes of the battle's wolf and bandit (the tens the body's
// shape): the wolf has an ordinary body, found on its cell alone; the
// bandit's reaches two cells back from where it stands.
inline constexpr uint8_t kSampleWolfSize = 12;
inline constexpr uint8_t kSampleBanditSize = 34;

struct SampleNpc {
  uint16_t Id = 0;
  std::string Name;  // GBK, at most 20 bytes
  uint16_t PortraitNo = 0;
  uint16_t FigureCode = 0;
  int32_t Value29 = 0;
  int32_t Value37 = 0;
  uint8_t Value54 = 0;
  uint32_t Value73 = 0;
  uint8_t SectCode = 0;
  uint16_t FirstArtId = 0;
  uint16_t FirstArtLevel = 0;
  // What the battle AI reads besides: each of the 15 basic skills, the
  // weapon kind (byte 81) and arts 1 and 2 with their levels.
  int16_t BasicSkill = 0;
  uint8_t WeaponKind = 0;
  uint16_t SecondArtId = 0, SecondArtLevel = 0;
  uint16_t ThirdArtId = 0, ThirdArtLevel = 0;
};

// One stored record of exactly 237 bytes.
std::string EncodeNpcRecord(const SampleNpc& npc);
// A whole file: a header record, then the NPCs in the order given.
std::string EncodeNpcFile(const std::vector<SampleNpc>& npcs);
// Writes "Dat\Npc3.Dat" and "Dat\Npc4.Dat" under root (a few town NPCs and
// monsters; file 4 replaces one and adds two; its names carry a prefix byte).
void WriteNpcFiles(const std::string& root);

}  // namespace sampledata
