// The ship table writer against the byte offsets of the two layouts, and
// the client's readers taking the sample files back whole.
#include <gtest/gtest.h>

#include "features/sea/ship_tables.h"
#include "platform/codepage.h"
#include "sampledata/ship_tables_writer.h"

namespace {

using namespace sampledata;

TEST(ShipTablesWriter, PartRecordOffsets) {
  const std::string r = EncodeShipPart({91, "弹药舱", 80, -2, 9, 30});
  ASSERT_EQ(r.size(), 54u);
  EXPECT_EQ(static_cast<uint8_t>(r[0]), 91);
  EXPECT_EQ(static_cast<uint8_t>(r[1]), 6);  // three GBK characters
  EXPECT_EQ(r.substr(2, 6), plat::Utf8ToGbk("弹药舱"));
  EXPECT_EQ(static_cast<uint8_t>(r[22]), 80);
  EXPECT_EQ(static_cast<int8_t>(r[50]), -2);
  EXPECT_EQ(static_cast<uint8_t>(r[51]), 9);
  EXPECT_EQ(static_cast<uint8_t>(r[52]), 30);
  const std::string file = EncodeShipItemFile(SampleShipParts());
  EXPECT_EQ(file.size(), 4 + 54 * SampleShipParts().size());
  EXPECT_EQ(ParseShipItems(file).size(), SampleShipParts().size());
}

TEST(ShipTablesWriter, ServerShipOffsets) {
  const std::string r = EncodeServerShip({100000012, "海鲨号", 1900, 4600});
  ASSERT_EQ(r.size(), 31u);
  EXPECT_EQ(r.substr(0, 4), std::string("\x0C\xE1\xF5\x05", 4));
  EXPECT_EQ(static_cast<uint8_t>(r[4]), 6);
  EXPECT_EQ(r.substr(27, 4), std::string("\x6C\x07\xF8\x11", 4));
  const auto ships = ParseServerShips(EncodeServerShipFile(SampleServerShips()));
  ASSERT_EQ(ships.size(), 2u);
  EXPECT_EQ(plat::GbkToUtf8(ships[1].Name), "黑鲸号");
  EXPECT_EQ(ships[1].HomeY, 5200);
}

}  // namespace
