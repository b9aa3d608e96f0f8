// The composer built on a small data folder: part palettes, item looks, the
// body, part and creature caches, and entries that must be refused.
#include "graphics/sprites/mainrole.h"
#include "graphics/sprites/item_looks_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

#include <filesystem>

#include "foundation/files/resource_paths.h"
#include "graphics/sprites/sprite_names.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "sampledata/item_files.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/sprite_writers.h"
#include "tests/support/temp_dir.h"
#include "foundation/tables/item_table.h"

namespace {

using sampledata::SpriteFrameSpec;
using sampledata::SpritePalette;

// An entry of 8 x perDirection frames; frame j is w x h pixels of index
// 1 + j % 255 and the palette maps index i to colour 0x100 + i + tag.
std::string Entry(int perDirection, int w = 3, int h = 2, uint16_t tag = 0) {
  SpritePalette pal{};
  for (int i = 1; i < 256; ++i) pal[i] = static_cast<uint16_t>(0x100 + i + tag);
  std::vector<SpriteFrameSpec> frames;
  for (int j = 0; j < 8 * perDirection; ++j) {
    SpriteFrameSpec f;
    f.OffsetX = static_cast<int16_t>(-j);
    f.Width = static_cast<uint16_t>(w);
    f.Height = static_cast<uint16_t>(h);
    f.Pixels.assign(static_cast<size_t>(w * h), static_cast<char>(1 + j % 255));
    frames.push_back(f);
  }
  return sampledata::EncodeSpriteCpEntry(pal, frames);
}

std::string PaletteRecord(const std::string& name, uint16_t base) {
  std::array<SpritePalette, 6> p{};
  for (int v = 0; v < 6; ++v)
    for (int i = 0; i < 256; ++i) p[v][i] = static_cast<uint16_t>(base + 256 * v + i);
  return sampledata::EncodePartPaletteRecord(name, p);
}

class MainroleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qel_SharePath;
    qel_SharePath = dir_.str();
    for (const char* sub : {"role", "pic", "dat"}) std::filesystem::create_directories(dir_ / sub);
    Write("role/girl.pal", PaletteRecord("g1ma01", 0x1000));
    Write("role/boy01.pal", PaletteRecord("m1ma01", 0x2000) + PaletteRecord("M1WA01", 0x3000));
    Write("role/boy02.pal", "");
    Items({});
  }
  void TearDown() override { qel_SharePath = saved_; }

  void Write(const std::string& rel, const std::string& bytes) {
    ASSERT_TRUE(plat::WriteWholeFile(dir_ / rel, bytes));
  }
  // Item3.dat with the items given as (code, female look, male look), the
  // looks written straight into bytes 186 and 460 of each record.
  void Items(const std::vector<std::tuple<uint16_t, std::string, std::string>>& items) {
    const std::string file = testsupport::ItemFileWithLooks(items);
    Write("dat/item3.dat", file);
    LoadItemTableFromData(&file, nullptr, nullptr);
    BuildItemCodeIndex();
  }
  std::unique_ptr<Tmainrole> Make(int memoryClass = 3) {
    auto m = std::make_unique<Tmainrole>();
    m->SetBudgetsForMemoryClass(memoryClass);
    return m;
  }

  testsupport::TempDir dir_;
  std::string saved_;
};

TEST_F(MainroleTest, PartPalettesTakeWholeRecordsOnly) {
  // Two records and a partial third in girl.pal: girl2.pal's record lands
  // where the partial one began.
  Write("role/girl.pal", PaletteRecord("g1ma01", 0x1000) + PaletteRecord("g1mb02", 0x1100) +
                             std::string(100, '\x55'));
  Write("role/girl2.pal", PaletteRecord("G2PA01", 0x4000));
  auto m = Make();
  EXPECT_EQ(m->PartPaletteCount, 5);
  EXPECT_EQ(m->PartPalettes[0].Name.Text(), "G1MA01");
  EXPECT_EQ(m->PartPalettes[1].Name.Text(), "G1MB02");
  EXPECT_EQ(m->PartPalettes[2].Name.Text(), "G2PA01");
  EXPECT_EQ(m->PartPalettes[3].Name.Text(), "M1MA01");
  EXPECT_EQ(m->PartPalettes[4].Name.Text(), "M1WA01");
  EXPECT_EQ(m->PartPalettes[5].Name.Text(), "");
  EXPECT_EQ(m->PartPalettes[2].Palettes[0][0], 0x4000);
  EXPECT_EQ(m->PartPalettes[2].Palettes[5][255], 0x4000 + 256 * 5 + 255);
}

TEST_F(MainroleTest, UnfilledTablesReadAsEmptyRecordsAndSlotsWaitForTheFirstSprite) {
  Write("role/girl.pal", PaletteRecord("g1ma01", 0x1000));
  auto m = Make();
  // The tables that start as zero bytes must read as their records' empty
  // state: a default that is not zero would be lost.
  const PartPaletteRecord emptyPalette{};
  const ItemLookEntry emptyLook{};
  const auto sameText = [](const auto& a, const auto& b) {
    return a.Len == b.Len && std::memcmp(a.Chars, b.Chars, sizeof a.Chars) == 0;
  };
  const PartPaletteRecord& unfilled = m->PartPalettes[kMaxPartPaletteRecords - 1];
  EXPECT_TRUE(sameText(unfilled.Name, emptyPalette.Name));
  EXPECT_TRUE(unfilled.Palettes == emptyPalette.Palettes);
  EXPECT_TRUE(sameText(m->ItemLooks[12345].FemaleCode, emptyLook.FemaleCode));
  EXPECT_TRUE(sameText(m->ItemLooks[12345].MaleCode, emptyLook.MaleCode));
  EXPECT_TRUE(m->PartPalettes[m->PartPaletteCount].Name.Empty());
  EXPECT_FALSE(m->BodySlots.Made() || m->PartSlots.Made() || m->CreatureSlots.Made());
  EXPECT_FALSE(m->BodySlots[kBodySlotCapacity - 1].Used());
  EXPECT_TRUE(m->BodySlots.Made());
}

TEST_F(MainroleTest, MandatoryPaletteFilesMustExist) {
  for (const char* name : {"role/girl.pal", "role/boy01.pal", "role/boy02.pal"}) {
    const std::string path = dir_ / name;
    std::string bytes;
    ASSERT_TRUE(plat::ReadWholeFile(path, bytes));
    std::filesystem::remove(path);
    EXPECT_THROW(Tmainrole(), EInOutError) << name;
    Write(name, bytes);
  }
  // The optional ones may be missing; a name longer than 6 is cut.
  Write("role/boy03.pal", PaletteRecord("m3ma01", 0));
  auto m = Make();
  EXPECT_EQ(m->PartPaletteCount, 4);
}

TEST_F(MainroleTest, ItemLooks) {
  Items({{100, "ma0102", "mb0203"},
         {200, "", "wa0105"},
         {100, "pa0100", "pb0101"},
         {300, "toolong", ""}});
  auto m = Make();
  // A later record with the same code wins; codes are upper-cased.
  EXPECT_EQ(m->ItemLooks[100].FemaleCode.Text(), "PA0100");
  EXPECT_EQ(m->ItemLooks[100].MaleCode.Text(), "PB0101");
  EXPECT_EQ(m->ItemLooks[200].FemaleCode.Text(), "");
  EXPECT_EQ(m->ItemLooks[300].FemaleCode.Text(), "TOOLON");
  EXPECT_EQ(m->ItemLooks[65535].FemaleCode.Text(), "MA0101");
  EXPECT_EQ(m->ItemLooks[65535].MaleCode.Text(), "MA0101");
  EXPECT_EQ(m->ItemLooks[0].MaleCode.Text(), "");

  std::filesystem::remove(dir_ / "dat/item3.dat");
  auto empty = Make();
  EXPECT_EQ(empty->ItemLooks[100].MaleCode.Text(), "");
  EXPECT_EQ(empty->ItemLooks[65535].MaleCode.Text(), "");
}

TEST_F(MainroleTest, PartCodesAndVariants) {
  Items({{1, "", "MB0203"},
         {2, "", "MA0103"},
         {3, "PB0102", ""},
         {4, "MA0109", "MA01"},
         {5, "WC0204", "WA0101"}});
  auto m = Make();
  struct Case {
    uint16_t item;
    int32_t figure;
    std::string code;
    int32_t variant;
  };
  const Case cases[] = {
      {1, 5, "MA01", 0},     // generic look for figure 5
      {1, 1, "MB02", 3},     // figure 1 keeps it
      {1, 128, "MB02", 3},   // female without her own code takes the male one
      {1, 146, "MB02", 3},   // ... untranslated, even on a generic figure
      {2, 22, "MA01", 0},    // generic: MA0103 -> MA0100
      {3, 131, "PA01", 0},   // PB -> PA0100
      {3, 3, "PB01", 2},     // male without a code takes the female one
      {5, 150, "WC01", 0},   // W + letter -> W?0100
      {4, 128, "MA01", -1},  // variant 9: no palette
      {4, 1, "MA01", -1},    // no digits
      {2, 200, "", 0},       // not a figure
      {999, 1, "", 0},       // no look
  };
  for (const Case& c : cases) {
    std::string code;
    int32_t variant = 7;
    m->GetPartCode(c.item, c.figure, code, variant);
    EXPECT_EQ(code, c.code) << c.item << " on " << c.figure;
    EXPECT_EQ(variant, c.variant) << c.item << " on " << c.figure;
  }
}

TEST_F(MainroleTest, BodiesShadowsAndParts) {
  Items({{500, "MA0102", "MA0104"}, {600, "", "MB0100"}, {700, "", "MA0108"}});
  sampledata::WriteMrg(dir_ / "role/boy01.mrg", {{"role\\m10000.cp2", Entry(2)},
                                                 {"role\\b10s.cp2", Entry(1, 2, 2, 7)},
                                                 {"role\\m1MA01.cp3", Entry(1, 4, 4)}});
  sampledata::WriteMrg(dir_ / "role/boy04.mrg", {{"role\\m4MB01.cp3", Entry(1)}});
  sampledata::WriteMrg(dir_ / "role/Horse.mrg", {{"role\\m10000.cp8", Entry(1)}});
  auto m = Make();

  // N = 16: direction 3 holds frames 6 and 7.
  int32_t slot = -2;
  m->GetBodySprite(1, 2, 3, 0, slot);
  ASSERT_EQ(slot, 0);
  const BodySpriteSlot& body = m->BodySlots[0];
  EXPECT_EQ(body.FrameCount, 2);
  EXPECT_EQ(body.Frames[0].OffsetX, -6);
  EXPECT_EQ(body.Frames[1].OffsetX, -7);
  EXPECT_EQ(body.FramePixels[0][0], 7);
  EXPECT_EQ(body.FramePixels[1][5], 8);
  EXPECT_EQ(body.Palette[7], 0x107);
  EXPECT_EQ(body.ByteSize, 12);
  EXPECT_EQ(m->BodyBytes, 12);
  const uint8_t* pixels = body.Pixels.get();

  int32_t again = -2;
  m->GetBodySprite(1, 2, 3, 0, again);
  EXPECT_EQ(again, 0);
  EXPECT_EQ(m->BodySlots[0].Pixels.get(), pixels);  // found, not reloaded
  EXPECT_EQ(m->BodyBytes, 12);

  m->GetBodySprite(1, 2, 3, 1, slot);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(m->BodySlots[1].Palette[1], 0x108);
  m->GetBodySprite(1, 2, 9, 0, slot);  // no such direction
  EXPECT_EQ(slot, -1);
  m->GetBodySprite(1, 5, 0, 0, slot);  // no such entry
  EXPECT_EQ(slot, -1);
  m->GetBodySprite(10, 2, 0, 0, slot);  // no such figure
  EXPECT_EQ(slot, -1);
  m->GetBodySprite(1, 8, 0, 0, slot);  // mounted: from the horse archive
  EXPECT_EQ(slot, 2);

  int32_t variant = -1;
  m->GetPartSprite(1, 3, 0, 500, slot, variant);
  ASSERT_EQ(slot, 0);
  EXPECT_EQ(variant, 4);
  EXPECT_EQ(m->PartSlots[0].PartCode.Text(), "MA01");
  EXPECT_EQ(m->PartSlots[0].PaletteRecord, 1);  // "M1MA01" after girl.pal's record
  EXPECT_EQ(m->PartBytes, 16);
  m->GetPartSprite(1, 2, 0, 500, slot, variant);  // code known, entry missing
  EXPECT_EQ(slot, -1);
  EXPECT_EQ(variant, 4);
  m->GetPartSprite(1, 3, 0, 700, slot, variant);  // variant 8: refused
  EXPECT_EQ(slot, -1);
  // Figure 4's MB parts: action 2 loads the action-3 entry.
  m->GetPartSprite(4, 2, 1, 600, slot, variant);
  ASSERT_EQ(slot, 1);
  EXPECT_EQ(m->PartSlots[1].Action, 3);
  m->GetPartSprite(4, 3, 1, 600, slot, variant);
  EXPECT_EQ(slot, -1);
}

TEST_F(MainroleTest, CreaturesAreSearchedInTheListedOrder) {
  sampledata::WriteMrg(dir_ / "role/NPC.mrg",
                       {{"role\\0007w-s.cp", Entry(1, 3, 2, 1)}, {"role\\12345.cp", Entry(3)}});
  sampledata::WriteMrg(dir_ / "role/npc11.mrg", {{"role\\0007W-S.cp", Entry(1, 3, 2, 2)}});
  sampledata::WriteMrg(dir_ / "pic/npc14.mrg", {{"role\\10598a.cp", Entry(20)}});
  auto m = Make();
  int32_t slot = -2;
  m->GetCreatureSprite(7, 5, 2, slot);
  ASSERT_EQ(slot, 0);
  EXPECT_EQ(m->CreatureSlots[0].Palette[1], 0x103);  // npc11's, not NPC's
  m->GetCreatureSprite(12345, 4, 7, slot);
  ASSERT_EQ(slot, 1);
  EXPECT_EQ(m->CreatureSlots[1].FrameCount, 3);
  m->GetCreatureSprite(12345, 4, 6, slot);  // another direction, another slot
  EXPECT_EQ(slot, 2);
  m->GetCreatureSprite(7, 5, 2, slot);
  EXPECT_EQ(slot, 0);
  m->GetCreatureSprite(10598, 3, 0, slot);  // 20 frames a direction fit
  EXPECT_EQ(slot, 3);
  for (int action : {0, 7, -1}) {
    m->GetCreatureSprite(7, action, 2, slot);
    EXPECT_EQ(slot, -1) << action;
  }
  m->GetCreatureSprite(0, 4, 0, slot);
  EXPECT_EQ(slot, -1);
}

TEST_F(MainroleTest, FullBodyCacheWrapsToSlotZero) {
  std::vector<sampledata::MrgEntryData> entries;
  for (int action = 1; action <= 26; ++action) {
    entries.push_back({BodyEntryName(6, action, 0), Entry(1, 1, 1)});
    entries.push_back({BodyEntryName(6, action, 1), Entry(1, 1, 1)});
  }
  sampledata::WriteMrg(dir_ / "role/boy06.mrg", entries);
  auto m = Make();
  int32_t slot = -1;
  for (int action = 1; action <= 25; ++action)
    for (int shadow = 0; shadow <= 1; ++shadow)
      for (int d = 0; d < 8; ++d) {
        m->GetBodySprite(6, action, d, shadow, slot);
        if (slot < 0) ADD_FAILURE() << action << " " << shadow << " " << d;
      }
  ASSERT_EQ(slot, BodySlotCount - 1);
  EXPECT_EQ(m->BodyBytes, BodySlotCount);
  m->GetBodySprite(6, 26, 0, 0, slot);
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(m->BodySlots[0].Action, 26);
  EXPECT_EQ(m->BodyBytes, BodySlotCount);
  m->GetBodySprite(6, 1, 0, 0, slot);  // its old key is gone: reloaded into slot 1
  EXPECT_EQ(slot, 1);
}

TEST_F(MainroleTest, WithoutBudgetsEveryLoadStaysAlone) {
  sampledata::WriteMrg(dir_ / "role/NPC.mrg", {{"role\\0012w.cp", Entry(1)}});
  auto m = std::make_unique<Tmainrole>();  // budgets 0 until the shell sets them
  int32_t slot = -1;
  for (int d = 0; d < 8; ++d) {
    m->GetCreatureSprite(12, 1, d, slot);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(m->CreatureSlots[0].Direction, d);
    EXPECT_FALSE(m->CreatureSlots[1].Used());
    EXPECT_EQ(m->CreatureBytes, 6);
  }
}

TEST_F(MainroleTest, BadEntriesAreRefused) {
  const std::string good = Entry(1, 3, 2);
  auto put32 = [](std::string e, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) e[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return e;
  };
  auto put16 = [](std::string e, size_t at, uint16_t v) {
    e[at] = static_cast<char>(v & 0xFF);
    e[at + 1] = static_cast<char>(v >> 8);
    return e;
  };
  const size_t rec = 516;  // frame record j at 516 + 12j
  const std::vector<std::pair<const char*, std::string>> bad = {
      {"short header", good.substr(0, 300)},
      {"fewer than 8 frames", put32(good, 0, 7)},
      {"more than 201 frames", put32(Entry(1), 0, 202)},
      {"21 frames a direction", Entry(21, 1, 1)},
      {"records past the end", put32(good, 0, 64)},
      {"frame too wide", put16(good, rec + 12 * 3 + 4, 701)},
      {"frame too high", put16(good, rec + 12 * 3 + 6, 701)},
      {"packed data runs backwards", put32(good, rec + 12 * 3 + 8, 0)},
      {"packed data past the end", put32(good, rec + 12 * 3 + 8, 100000)},
      {"negative start", put32(good, rec + 12 * 2 + 8, 0xFFFFFFF0u)},
  };
  std::vector<sampledata::MrgEntryData> entries;
  for (size_t i = 0; i < bad.size(); ++i)
    entries.push_back({"role\\" + std::to_string(1000 + i) + "w.cp", bad[i].second});
  // Frame 3 declared 2x1 although its block unpacks to 3x2: cut to 2 bytes.
  entries.push_back(
      {"role\\2000w.cp", put16(put16(good, rec + 12 * 3 + 4, 2), rec + 12 * 3 + 6, 1)});
  sampledata::WriteMrg(dir_ / "role/NPC.mrg", entries);
  auto m = Make();
  for (size_t i = 0; i < bad.size(); ++i) {
    int32_t slot = -2;
    m->GetCreatureSprite(static_cast<int32_t>(1000 + i), 1, 3, slot);
    EXPECT_EQ(slot, -1) << bad[i].first;
  }
  EXPECT_EQ(m->CreatureBytes, 0);
  int32_t slot = -1;
  m->GetCreatureSprite(2000, 1, 3, slot);
  ASSERT_EQ(slot, 0);
  EXPECT_EQ(m->CreatureSlots[0].ByteSize, 2);
  EXPECT_EQ(m->CreatureSlots[0].FramePixels[0][1], 4);
}

TEST(SpriteComposer, FormsAndLayerOrder) {
  struct Form {
    int32_t figure, sprite;
  };
  for (Form f : {Form{11, 10598}, Form{13, 10602}, Form{138, 10600}, Form{145, 10613},
                 Form{250, 10571}, Form{1, 1}, Form{19, 19}}) {
    int32_t v = f.figure;
    Tmainrole::FormToSprite(v);
    EXPECT_EQ(v, f.sprite);
  }
  uint16_t order[4] = {9, 9, 9, 9};
  GetLayerOrder(129, 5, order);
  EXPECT_EQ(std::vector<uint16_t>(order, order + 4), (std::vector<uint16_t>{0, 2, 1, 3}));
  GetLayerOrder(20, 5, order);
  EXPECT_EQ(std::vector<uint16_t>(order, order + 4), (std::vector<uint16_t>{0, 1, 2, 3}));
  uint16_t kept[4] = {7, 6, 5, 4};
  GetLayerOrder(3, 8, kept);
  EXPECT_EQ(std::vector<uint16_t>(kept, kept + 4), (std::vector<uint16_t>{7, 6, 5, 4}));
}

}  // namespace
