// The two ship tables read from files laid out by their byte offsets: a
// count that claims more records than the file holds, name lengths past
// their fields, a short tail, more than 500 server ships, and the two
// lookups of a duplicated part code.
#include <gtest/gtest.h>

#include <string>

#include "features/sea/ship_tables.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

// A 54-byte part record by its offsets.
std::string PartRecord(uint8_t code, const std::string& name, int8_t power, uint8_t load,
                       uint8_t nameLength = 0xFF) {
  std::string r(54, '\0');
  r[0] = static_cast<char>(code);
  r[1] = static_cast<char>(nameLength == 0xFF ? name.size() : nameLength);
  r.replace(2, name.size(), name);
  r[22] = 40;                                  // durability
  r[24] = static_cast<char>(0x39);             // material 1: item 12345
  r[25] = static_cast<char>(0x30);
  r[26] = 3;                                   // its count
  r[44] = 7;                                   // skill 1
  r[45] = 9;                                   // its level
  r[50] = static_cast<char>(power);
  r[51] = 4;                                   // cell kind
  r[52] = static_cast<char>(load);
  return r;
}

std::string ServerShip(uint32_t id, const std::string& name, uint16_t x, uint16_t y,
                       uint8_t nameLength = 0xFF) {
  std::string r(31, '\0');
  Bytes head;
  head.u32(id);
  r.replace(0, 4, head.s);
  r[4] = static_cast<char>(nameLength == 0xFF ? name.size() : nameLength);
  r.replace(5, name.size(), name);
  Bytes tail;
  tail.u16(x).u16(y);
  r.replace(27, 4, tail.s);
  return r;
}

TEST(ShipTables, PartRecordFieldsAtTheirOffsets) {
  const std::string file = Bytes().u32(1).raw(PartRecord(21, "gun", -5, 12)).s;
  const auto t = ParseShipItems(file);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Code, 21);
  EXPECT_EQ(t[0].Name, "gun");
  EXPECT_EQ(t[0].Durability, 40);
  EXPECT_EQ(t[0].MaterialCode[0], 12345);
  EXPECT_EQ(t[0].MaterialCount[0], 3);
  EXPECT_EQ(t[0].Skill[0], 7);
  EXPECT_EQ(t[0].SkillLevel[0], 9);
  EXPECT_EQ(t[0].Power, -5);
  EXPECT_EQ(t[0].CellKind, 4);
  EXPECT_EQ(t[0].Load, 12);
}

TEST(ShipTables, CountBoundedByTheFileAndNamesByTheirFields) {
  // The count claims 1000 records; two are there, the second one cut short.
  const std::string file =
      Bytes().u32(1000).raw(PartRecord(10, "mast", 3, 0)).raw(PartRecord(11, std::string(20, 'n'), 0, 0, 200)).s;
  EXPECT_EQ(ParseShipItems(file).size(), 2u);
  EXPECT_EQ(ParseShipItems(file.substr(0, file.size() - 1)).size(), 1u);
  EXPECT_EQ(ParseShipItems(file)[1].Name, std::string(20, 'n'));
  EXPECT_TRUE(ParseShipItems("\x05\x00").empty());
  EXPECT_TRUE(ParseShipItems(std::string()).empty());
}

TEST(ShipTables, DuplicatedCodeFirstForNamesLastForTheManager) {
  const std::string file =
      Bytes().u32(3).raw(PartRecord(12, "old", 1, 0)).raw(PartRecord(30, "food", 0, 9)).raw(PartRecord(12, "new", 2, 0)).s;
  const auto t = ParseShipItems(file);
  EXPECT_EQ(FirstShipItemIndex(t, 12), 0);
  EXPECT_EQ(LastShipItemIndex(t, 12), 2);
  EXPECT_EQ(LastShipItemIndex(t, 99), -1);
  EXPECT_EQ(FirstShipItemIndex({}, 12), -1);
}

TEST(ShipTables, ServerShipsToTheEndOfTheFileAtMostFiveHundred) {
  std::string file;
  for (uint32_t i = 0; i < 3; ++i) file += ServerShip(100000001 + 10 * i, "ship", 1000 + i, 2000);
  file += std::string(10, '\x7F');
  auto t = ParseServerShips(file);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].Id, 100000011);
  EXPECT_EQ(t[1].Name, "ship");
  EXPECT_EQ(t[1].HomeX, 1001);
  EXPECT_EQ(t[1].HomeY, 2000);
  std::string many;
  for (uint32_t i = 0; i < 501; ++i) many += ServerShip(i, "", 0, 0);
  EXPECT_EQ(ParseServerShips(many).size(), 500u);
  // A name length past its 22 bytes keeps the 22.
  EXPECT_EQ(ParseServerShips(ServerShip(5, std::string(22, 'x'), 1, 1, 250))[0].Name.size(), 22u);
}

TEST(ShipTables, KindNames) {
  EXPECT_EQ(plat::GbkToUtf8(ShipKindName(1)), "小艇");
  EXPECT_EQ(plat::GbkToUtf8(ShipKindName(5)), "樓船");
  EXPECT_EQ(plat::GbkToUtf8(ShipKindName(6)), "铁甲大战船");
  EXPECT_EQ(plat::GbkToUtf8(ShipKindName(8)), "爆炸船");
  EXPECT_TRUE(ShipKindName(0).empty());
  EXPECT_TRUE(ShipKindName(9).empty());
}

}  // namespace
