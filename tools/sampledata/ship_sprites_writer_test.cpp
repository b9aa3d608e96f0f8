// The ship sprites share their archive with the sea headquarters' sprites:
// once the whole sea area is written, the client's sprite reader still
// finds every ship, damaged ship and wreck in every action, with every
// frame a boat plays, beside the headquarters' facilities (a writer that
// replaced the archive whole left the boats at sea without their hulls).
#include "sampledata/ship_sprites_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "foundation/files/resource_paths.h"
#include "graphics/archive/qel_file.h"
#include "graphics/sprites/sprite_entry.h"
#include "graphics/sprites/sprite_names.h"
#include "sampledata/area_writers.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(ShipSpritesWriter, TheShipsStayInTheirArchiveBesideTheSeaHeadquarters) {
  testsupport::TempDir dir;
  const std::string saved = qel_SharePath;
  qel_SharePath = dir.str();
  std::filesystem::create_directories(dir.path() / "role");
  sampledata::WriteSeaArea(dir.str());
  {
    Tqel_MrgFile archive("role\\npc26.mrg");
    // A boat plays frames 0..3; at rest the composer halves them. Every
    // frame a boat asks for is there, or the ship blinks out of sight.
    constexpr int32_t kFramesPlayed[5] = {0, 4, 2, 1, 1};
    std::array<SpriteFrameRecord, kMaxSpriteFrameRecords> table{};
    for (int sprite : sampledata::SampleShipSprites())
      for (int action = 1; action <= 4; ++action) {
        const int32_t index = archive.IndexOf(CreatureEntryName(sprite, action));
        ASSERT_GE(index, 0) << sprite << " " << action;
        for (int32_t d = 0; d < 8; ++d) {
          SpriteDirectionData data;
          ASSERT_TRUE(ReadSpriteDirection(archive, index, d, kMaxCreatureFramesPerDirection, table, data));
          EXPECT_GE(data.FrameCount, kFramesPlayed[action]) << sprite << " " << action << " " << d;
        }
      }
    // A fort of the headquarters, written after the ships.
    EXPECT_GE(archive.IndexOf(CreatureEntryName(41193, 1)), 0);
  }
  qel_SharePath = saved;
}

}  // namespace
