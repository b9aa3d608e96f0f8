#include "foundation/tables/item_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/files/resource_paths.h"
#include "platform/codepage.h"
#include "sampledata/item_files.h"
#include "tests/support/temp_dir.h"
#include "foundation/file_keys.h"

namespace {

using sampledata::ItemSpec;

ItemSpec Named(const std::string& name, uint16_t code, uint8_t kind = 18) {
  ItemSpec s;
  s.Name = name;
  s.Code = code;
  s.Kind = kind;
  return s;
}

std::string File(const std::vector<ItemSpec>& items, bool placeholder) {
  return sampledata::EncodeItemFile(items, placeholder);
}

uint8_t At(const std::string& s, size_t i) {
  return static_cast<uint8_t>(s[i]);
}

// The writer against the record layout: plain fields at their offsets, and
// the scrambling (reversed name bytes and description region, masked fields).
TEST(ItemFileWriter, PlacesFieldsAtTheRecordOffsets) {
  ItemSpec s = Named("ab", 0x1234, 7);
  s.Price = 0x01020304;
  s.WornSlot = 6;
  s.Weight = 9;
  s.PictureNo = 0x0506;
  s.StandardGrade = 100;
  s.ReqSex = 2;
  s.Description = "xyz";
  s.MapPicture = "g1101";
  s.SectNumber = 0x0A0B0C0D;
  s.ItemClass = 3;
  std::string plain = sampledata::EncodeItemRecord(s, false);
  ASSERT_EQ(plain.size(), 566u);
  EXPECT_EQ(At(plain, 0), 2);
  EXPECT_EQ(plain.substr(1, 2), "ab");
  EXPECT_EQ(At(plain, 130), 0x34);
  EXPECT_EQ(At(plain, 131), 0x12);
  EXPECT_EQ(At(plain, 133), 7);
  EXPECT_EQ(At(plain, 162), 6);
  EXPECT_EQ(At(plain, 165), 2);
  EXPECT_EQ(At(plain, 173), 100);
  EXPECT_EQ(At(plain, 179), 0x04);
  EXPECT_EQ(At(plain, 182), 0x01);
  EXPECT_EQ(At(plain, 183), 9);
  EXPECT_EQ(At(plain, 184), 0x06);
  EXPECT_EQ(At(plain, 193), 3);
  EXPECT_EQ(plain.substr(194, 3), "xyz");
  EXPECT_EQ(At(plain, 450), 5);
  EXPECT_EQ(plain.substr(451, 5), "g1101");
  EXPECT_EQ(At(plain, 456), 0x0D);
  EXPECT_EQ(At(plain, 467), 3);

  std::string scr = sampledata::EncodeItemRecord(s, true);
  EXPECT_EQ(At(scr, 0), 2);  // the length byte stays in front
  EXPECT_EQ(scr[20], 'a');
  EXPECT_EQ(scr[19], 'b');
  EXPECT_EQ(At(scr, 447), 3);  // description length byte, now at the end
  EXPECT_EQ(scr[446], 'x');
  EXPECT_EQ(At(scr, 130), 0x34 ^ (filekeys::kItemCodeMask & 0xFF));
  EXPECT_EQ(At(scr, 131), 0x12 ^ (filekeys::kItemCodeMask >> 8));
  EXPECT_EQ(At(scr, 183), 9 ^ filekeys::kItemWeightMask);
  EXPECT_EQ(At(scr, 165), 2);  // not a scrambled field
}

// The parser against a record built byte by byte, independent of the writer.
TEST(ItemRecordParse, ReadsEveryFieldFromItsOffset) {
  uint8_t r[566] = {};
  r[0] = 3;
  r[1] = 'a';
  r[2] = 'b';
  r[3] = 'c';
  r[130] = 0x39;
  r[131] = 0x30;  // 12345
  r[132] = 2;
  r[133] = 34;
  r[134] = 40;
  r[142] = 52;
  r[146] = 25;
  r[158] = 0xE9;
  r[159] = 0x03;  // 1001
  r[160] = 10;
  r[162] = 6;
  r[163] = 77;
  r[165] = 1;
  r[166] = 0x4B;
  r[167] = 0x1F;  // 8011
  r[170] = 5;
  r[172] = 200;
  r[173] = 150;
  r[174] = 0xEA;
  r[175] = 0x03;
  r[176] = 9;
  r[179] = 0xFF;
  r[180] = 0xFF;
  r[181] = 0xFF;
  r[182] = 0xFF;  // -1
  r[183] = 4;
  r[184] = 0x46;
  r[185] = 0x9C;  // 40006
  r[193] = 2;
  r[194] = 'h';
  r[195] = 'i';
  r[450] = 5;
  r[451] = 'g';
  r[452] = 'd';
  r[453] = '0';
  r[454] = '7';
  r[455] = '1';
  r[456] = 7;
  r[467] = 6;
  r[468] = 0x10;
  r[472] = 1;
  r[488] = 9;
  r[490] = 0x34;
  r[491] = 0x12;
  r[565] = 0xEE;
  ItemRecord it = ParseItemRecord(r);
  EXPECT_EQ(it.Name.Text(), "abc");
  EXPECT_EQ(it.Code, 12345);
  EXPECT_EQ(it.GradeMark, 2);
  EXPECT_EQ(it.Kind, 34);
  EXPECT_EQ(it.EffectCode1, 40);
  EXPECT_EQ(it.EffectCode2, 52);
  EXPECT_EQ(it.EffectValue2, 25);
  EXPECT_EQ(it.ReqKongfuId, 1001);
  EXPECT_EQ(it.ReqKongfuLevel, 10);
  EXPECT_EQ(it.WornSlot, 6);
  EXPECT_EQ(it.BattleValue, 77);
  EXPECT_EQ(it.ReqSex, 1);
  EXPECT_EQ(it.ReqCode, 8011);
  EXPECT_EQ(it.ReqValue, 5);
  EXPECT_EQ(it.Byte172, 200);
  EXPECT_EQ(it.StandardGrade, 150);
  EXPECT_EQ(it.LinkedKongfuId, 1002);
  EXPECT_EQ(it.DropClass, 9);
  EXPECT_EQ(it.Price, -1);
  EXPECT_EQ(it.Weight, 4);
  EXPECT_EQ(it.PictureNo, 40006);
  EXPECT_EQ(it.Description.Text(), "hi");
  EXPECT_EQ(it.MapPicture.Text(), "gd071");
  EXPECT_EQ(it.SectNumber, 7);
  EXPECT_EQ(it.ItemClass, 6);
  EXPECT_EQ(it.ClassParam, 16);
  EXPECT_EQ(it.SpeakerData[0], 1);
  EXPECT_EQ(it.SpeakerData[8], 9);
  EXPECT_EQ(it.SpeakerValue, 0x1234);
  EXPECT_EQ(it.Reserved492[73], 0xEE);
}

TEST(ItemRecordParse, ClampsAnOversizedLengthByte) {
  uint8_t r[566] = {};
  r[0] = 200;  // claims more than the 20 name bytes
  for (int i = 1; i <= 20; ++i) r[i] = 'n';
  EXPECT_EQ(ParseItemRecord(r).Name.Text(), std::string(20, 'n'));
}

class ItemTableTest : public ::testing::Test {
 protected:
  // A full table left behind would leave no free index to tests that add
  // their own records after the highest one in use.
  void TearDown() override {
    qel_ItemTable.Clear();
    qel_ItemCount = 0;
    std::fill(qel_ItemCodeIndex.begin(), qel_ItemCodeIndex.end(), 0);
  }
  void Load(const std::string* a, const std::string* b, const std::string* suit = nullptr) {
    LoadItemTableFromData(a, b, suit);
    BuildItemCodeIndex();
  }
};

TEST_F(ItemTableTest, CountsRecordsOfBothFilesAndAppendsTheBuiltIns) {
  std::string a = File({Named("A1", 1001), Named("A2", 1002)}, true);   // n = 3
  std::string b = File({Named("B1", 2001), Named("B2", 2002)}, false);  // m = 2
  Load(&a, &b);
  EXPECT_EQ(qel_ItemCount, 3 + 2 + 2);
  EXPECT_EQ(qel_ItemTable[1].Name.Text(), "A1");
  EXPECT_EQ(qel_ItemTable[3].Name.Text(), "B1");  // second file follows directly
  EXPECT_EQ(qel_ItemTable[4].Code, 2002);
  EXPECT_EQ(qel_ItemTable[5].Code, 48036);
  EXPECT_EQ(qel_ItemTable[5].Name.Text(), plat::Utf8ToGbk("江湖追杀令"));
  EXPECT_EQ(qel_ItemTable[5].DropClass, 10);
  EXPECT_EQ(qel_ItemTable[5].MapPicture.Text(), "gd071");
  EXPECT_EQ(qel_ItemTable[6].Code, 23052);
  EXPECT_EQ(qel_ItemTable[6].WornSlot, 8);
  EXPECT_EQ(qel_ItemTable[6].Byte172, 200);
  EXPECT_EQ(qel_ItemTable[7].Code, 63057);
  EXPECT_EQ(qel_ItemTable[7].Price, 0);
  EXPECT_TRUE(qel_ItemTable[7].MapPicture.Empty());
  EXPECT_EQ(GetItemIndex(23052), 6);
  EXPECT_EQ(qel_ItemTable[0].Code, 0);  // the placeholder, stored as is
}

TEST_F(ItemTableTest, LaterNamedRecordWinsTheCodeAndNamelessOneDoesNot) {
  std::string a = File({Named("old", 500), Named("keep", 600)}, true);
  std::string b = File({Named("new", 500), Named("", 600), Named("old", 700)}, false);
  Load(&a, &b);
  uint16_t index = 99;
  EXPECT_EQ(GetItemRecord(500, index).Name.Text(), "new");
  EXPECT_EQ(index, 3);
  EXPECT_EQ(GetItemRecord(600, index).Name.Text(), "keep");
  EXPECT_EQ(FindItemIndexByName("old"), 5);  // the higher of the two
  EXPECT_EQ(FindItemIndexByName("none"), 0);
  EXPECT_EQ(GetItemIndex(4321), 0);
  EXPECT_EQ(&GetItemRecord(4321, index), &qel_ItemTable[0]);
  EXPECT_EQ(index, 0);
}

TEST_F(ItemTableTest, ForcesDropClassOfItem58276) {
  ItemSpec s = Named("scroll", 58276);
  s.DropClass = 1;
  std::string a = File({s}, true);
  Load(&a, nullptr);
  EXPECT_EQ(qel_ItemTable[GetItemIndex(58276)].DropClass, 4);
}

TEST_F(ItemTableTest, NoItemFilesGiveOnlyTheBuiltInsFromIndexOne) {
  Load(nullptr, nullptr);
  EXPECT_EQ(qel_ItemCount, 3);
  EXPECT_EQ(qel_ItemTable[1].Code, 48036);
  EXPECT_EQ(qel_ItemTable[0].Code, 0);
  EXPECT_EQ(GetItemIndex(63057), 3);
}

TEST_F(ItemTableTest, KeepsWholeRecordsOfAFileWithTrailingBytes) {
  std::string a = File({Named("A1", 1001), Named("A2", 1002)}, true) + "tail";
  Load(&a, nullptr);
  EXPECT_EQ(qel_ItemCount, 2 + 3);
  EXPECT_EQ(GetItemIndex(1002), 2);
}

TEST_F(ItemTableTest, StopsAtTheTableCapacity) {
  std::vector<ItemSpec> many;
  for (int i = 0; i < 20000; ++i) many.push_back(Named("x", static_cast<uint16_t>(i + 1)));
  std::string a = File(many, true);   // 20001 records
  std::string b = File(many, false);  // 20000 more: only 9997 fit
  Load(&a, &b);
  EXPECT_EQ(qel_ItemCount, 30000);
  EXPECT_EQ(qel_ItemTable[29997].Code, 9997);
  EXPECT_EQ(qel_ItemTable[30000].Code, 63057);
}

// The table is taken afresh for each load: nothing of a larger earlier load
// stays behind a smaller one.
TEST_F(ItemTableTest, ALoadLeavesNoRecordOfAnEarlierLargerLoad) {
  std::vector<ItemSpec> many;
  for (int i = 0; i < 20000; ++i) many.push_back(Named("x", static_cast<uint16_t>(i + 1)));
  std::string big = File(many, true);
  Load(&big, nullptr);
  ASSERT_EQ(qel_ItemTable[20000].Code, 20000);
  std::string small = File({Named("A1", 1001)}, true);
  Load(&small, nullptr);
  EXPECT_EQ(qel_ItemCount, 1 + 3);
  for (size_t i : {size_t{5}, size_t{20000}, size_t{kItemTableSize - 1}}) {
    EXPECT_EQ(qel_ItemTable[i].Code, 0) << i;
    EXPECT_TRUE(qel_ItemTable[i].Name.Empty()) << i;
  }
  EXPECT_EQ(GetItemIndex(5000), 0);
  EXPECT_EQ(qel_ItemTable.size(), static_cast<size_t>(kItemTableSize));
}

TEST_F(ItemTableTest, SuitStonesStopAtTheFirstZeroCode) {
  std::string suit = sampledata::EncodeSuitStoneFile({{34481, 2, 1, {10, 20}},
                                                      {34501, 0, 0, {}},
                                                      {34521, 0, 0, {}},
                                                      {22097, 0, 0, {}},
                                                      {0, 0, 0, {}},
                                                      {11001, 0, 0, {}}});
  Load(nullptr, nullptr, &suit);
  EXPECT_EQ(qel_SuitStoneCount, 4);
  EXPECT_EQ(IndexOfSuitStone(34501), 2);
  EXPECT_EQ(IndexOfSuitStone(11001), -1);
  // The bytes after the code, as stored: slot, kind, levels, amounts.
  EXPECT_EQ(qel_SuitStones[0].Data[0], 2);
  EXPECT_EQ(qel_SuitStones[0].Data[2], 2);
  EXPECT_EQ(qel_SuitStones[0].Data[7], 20);
  EXPECT_EQ(IndexOfEnhanceRecipe(34481), -1);
}

TEST_F(ItemTableTest, LoadsTheSampleFilesFromTheShareFolder) {
  testsupport::TempDir dir;
  sampledata::WriteItemFiles(dir.str());
  std::string saved = qel_SharePath;
  qel_SharePath = dir.str();
  LoadItemTable();
  BuildItemCodeIndex();
  qel_SharePath = saved;
  const size_t n = sampledata::SampleItems3().size() + 1, m = sampledata::SampleItems4().size();
  EXPECT_EQ(qel_ItemCount, n + m + 2);
  uint16_t index;
  EXPECT_EQ(GetItemRecord(11001, index).Name.Text(), plat::Utf8ToGbk("精钢宝刀"));
  EXPECT_GT(index, n - 1);  // the second file's edition
  EXPECT_EQ(GetItemRecord(31001, index).EffectCode2, 52);
  EXPECT_EQ(qel_SuitStoneCount, 4);
  EXPECT_EQ(FindItemIndexByName(plat::Utf8ToGbk("馒头")), GetItemIndex(31001));
}

TEST(ItemRules, SpecialClassInlayLevelAndRank) {
  struct {
    uint16_t code;
    int special, level, kind, rank;
  } cases[] = {
      {11178, 1, 0, 0, 0},  {26099, 1, 0, 0, 0},  {18126, 2, 0, 0, 0},  {11180, 3, 0, 0, 0},
      {18124, 3, 0, 0, 0},  {11185, -1, 0, 0, 0}, {61853, 4, 0, 0, 0},  {44121, 5, 0, 0, 0},
      {22097, 6, 0, 0, 3},  {25086, 6, 0, 0, 1},  {26103, 6, 0, 0, 2},  {27176, 6, 0, 0, 4},
      {34361, -1, 8, 3, 0}, {34463, -1, 8, 3, 0}, {34364, -1, 0, 0, 0}, {34488, -1, 1, 1, 0},
      {34489, -1, 0, 0, 0}, {34648, -1, 3, 1, 0}, {34661, -1, 4, 2, 0}, {34828, -1, 6, 2, 0},
      {34888, -1, 7, 3, 0}, {1, -1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    int kind = -5;
    EXPECT_EQ(GetItemSpecialClass(c.code), c.special);
    EXPECT_EQ(GetInlayStoneLevel(c.code, kind), c.level);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(GetSpecialItemRank(c.code), c.rank);
  }
  int level = 7;
  EXPECT_FALSE(GetItemEnhancement(11001, level));
  EXPECT_EQ(level, 0);
  EXPECT_FALSE(IsItemEnhanced(11001));
}

}  // namespace

TEST(ItemTableExchange, ProductsStandAtByte492AndTheirCountsAt522) {
  ItemSpec s;
  s.Code = 40100;
  s.ClassParam = 4;
  s.Products = {{31001, 2}, {0x1234, 9}};
  const std::string plain = sampledata::EncodeItemRecord(s, false);
  EXPECT_EQ(At(plain, 468), 4);
  EXPECT_EQ(At(plain, 492), 0x19);  // 31001 = 0x7919
  EXPECT_EQ(At(plain, 493), 0x79);
  EXPECT_EQ(At(plain, 494), 0x34);
  EXPECT_EQ(At(plain, 495), 0x12);
  EXPECT_EQ(At(plain, 522), 2);
  EXPECT_EQ(At(plain, 523), 9);
  const ItemRecord r = ParseItemRecord(reinterpret_cast<const uint8_t*>(plain.data()));
  EXPECT_EQ(r.ClassParam, 4);
  EXPECT_EQ(ExchangeProductCode(r, 0), 31001);
  EXPECT_EQ(ExchangeProductCount(r, 0), 2);
  EXPECT_EQ(ExchangeProductCode(r, 1), 0x1234);
  EXPECT_EQ(ExchangeProductCount(r, 1), 9);
  EXPECT_EQ(ExchangeProductCode(r, 2), 0);
  EXPECT_EQ(ExchangeProductCode(r, 15), 0) << "past the fifteen";
  EXPECT_EQ(ExchangeProductCount(r, -1), 0);
}
