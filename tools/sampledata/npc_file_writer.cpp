#include "sampledata/npc_file_writer.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "foundation/file_keys.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "sampledata/battle_writer.h"
#include "sampledata/record_bytes.h"
#include "sampledata/town_npcs_writer.h"

namespace sampledata {
std::string EncodeNpcRecord(const SampleNpc& npc) {
  using namespace filekeys;
  std::string b(237, '\0');
  Put16(b, 0, npc.Id ^ kNpcId);
  std::size_t len = npc.Name.size() < 20 ? npc.Name.size() : 20;
  b[2] = static_cast<char>(len);
  // Text position k (1..20) is stored at position 21 - k.
  for (std::size_t k = 0; k < len; ++k) b[3 + 19 - k] = npc.Name[k];
  Put16(b, 23, npc.PortraitNo);
  Put16(b, 25, npc.FigureCode ^ kNpcFigureCode);
  Put16(b, 27, kNpcValue27);
  Put32(b, 29, static_cast<uint32_t>(npc.Value29) ^ kNpcValue29);
  Put16(b, 33, kNpcValue33);
  Put16(b, 35, kNpcValue35);
  Put32(b, 37, static_cast<uint32_t>(npc.Value37) ^ kNpcValue37);
  Put16(b, 41, kNpcValue41);
  Put32(b, 43, kNpcValue43);
  for (int i = 0; i < 7; ++i) b[47 + i] = static_cast<char>(kNpcBytes47[i]);
  b[54] = static_cast<char>(npc.Value54);
  Put32(b, 65, kNpcValue65);
  Put32(b, 69, kNpcValue69);
  Put32(b, 73, npc.Value73 ^ kNpcValue73);
  b[81] = static_cast<char>(npc.WeaponKind);
  b[82] = static_cast<char>(npc.SectCode ^ kNpcSectCode);
  for (int i = 0; i < 15; ++i)
    Put16(b, 93 + 2 * i,
          static_cast<uint16_t>(static_cast<uint16_t>(npc.BasicSkill) ^ kNpcValues93));
  const uint16_t arts[3][2] = {{npc.FirstArtId, npc.FirstArtLevel},
                               {npc.SecondArtId, npc.SecondArtLevel},
                               {npc.ThirdArtId, npc.ThirdArtLevel}};
  for (int i = 0; i < 15; ++i) {
    const uint16_t id = i < 3 ? arts[i][0] : 0, level = i < 3 ? arts[i][1] : 0;
    Put16(b, 123 + 4 * i, static_cast<uint16_t>(id ^ kNpcArtId));
    Put16(b, 125 + 4 * i, static_cast<uint16_t>(level ^ kNpcArtLevel));
  }
  for (int i = 0; i < 10; ++i) Put16(b, 187 + 5 * i, kNpcEntryLow);
  return b;
}

std::string EncodeNpcFile(const std::vector<SampleNpc>& npcs) {
  std::string header(237, '\0');  // the header record is stored as is
  std::string out = header;
  for (const auto& npc : npcs) out += EncodeNpcRecord(npc);
  return out;
}

void WriteNpcFiles(const std::string& root) {
  auto gbk = [](const char* s) { return plat::Utf8ToGbk(s); };
  std::vector<SampleNpc> base = {
      {100, gbk("店小二"), 12, 10001, 500, 300, 23, 100, 0, 0, 0},
      {101, gbk("铁匠"), 13, 10002, 600, 300, 23, 100, 0, 0, 0},
      {200, gbk("少林武僧"), 0, 10010, 3000, 1500, 45, 20000, 10, 1050, 150, 25, 2, 1051, 120, 1052,
       90},
      {300, gbk("野狼"), 0, 10100, 800, 200, kSampleWolfSize, 50, 0, 0, 0},
      // The event battle's boss, in the monk's figure.
      {58066, gbk("川岛次郎"), 0, 10010, 3000, 1500, 45, 20000, 0, 0, 0},
  };
  for (SampleNpc& npc : SampleTownNpcRecords()) base.push_back(std::move(npc));
  for (SampleNpc& npc : SampleWcgHallNpcRecords()) base.push_back(std::move(npc));
  // The fort's structures (battle_writer.h): the gate, the towers, the
  // banner and the walls, each with the structures' life.
  const std::pair<uint16_t, const char*> structures[] = {
      {50021, "城门"}, {50022, "箭塔"}, {50023, "军旗"}, {50024, "城墙"}};
  for (const auto& [id, name] : structures)
    base.push_back({id, gbk(name), 0, 0, kSampleFortStructureLife, kSampleFortStructureLife, 0, 0,
                    0, 0, 0});
  // The client looks ids up by halving once the table is long: the file
  // holds its records in the order of their ids.
  std::sort(base.begin(), base.end(),
            [](const SampleNpc& a, const SampleNpc& b) { return a.Id < b.Id; });
  // File 4 names carry one prefix byte that the loader drops.
  std::vector<SampleNpc> additions = {
      {50, "#" + gbk("说书人"), 14, 10003, 400, 200, 23, 100, 0, 0, 0},
      // The arhat fights with a staff (weapon kind 3): basic skills of 30
      // and arts averaging 185 give him the widest reach of the NPCs.
      {200, "#" + gbk("少林罗汉"), 0, 10011, 4000, 2000, 56, 30000, 10, 1050, 200, 30, 3, 1051, 180,
       1052, 175},
      {400, "#" + gbk("山贼"), 0, 10101, 1200, 400, kSampleBanditSize, 800, 0, 0, 0},
  };
  plat::CreateDir(root + "/Dat");
  plat::WriteWholeFile(root + "/Dat/Npc3.Dat", EncodeNpcFile(base));
  plat::WriteWholeFile(root + "/Dat/Npc4.Dat", EncodeNpcFile(additions));
}

}  // namespace sampledata
