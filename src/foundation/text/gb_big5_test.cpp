#include "foundation/text/gb_big5.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/codepage.h"

namespace {

std::string P(uint16_t code) {
  return CodeToPair(code);
}

// The tables are program-wide and start-up patches them: each test starts
// from the tables as built and leaves them so.
class GBBig5 : public ::testing::Test {
 protected:
  void SetUp() override { ResetGBBig5Tables(); }
  void TearDown() override { ResetGBBig5Tables(); }
};

TEST_F(GBBig5, SingleCharactersBothWays) {
  struct Case {
    uint16_t from, to;
  };
  const Case gbToBig5[] = {
      {0xB0A1, 0xB0DA}, {0xD5E2, 0xB36F}, {0xB0AE, 0xB752}, {0xBAF3, 0xABE1}, {0xB8C9, 0xA47A},
      {0xC0EF, 0xA8BD}, {0xA1A4, 0xA145}, {0xA1AA, 0xA156}, {0xA9A5, 0xF9F9}, {0xA4A1, 0xC6E7},
      {0xD8E9, 0x8BC7}, {0xD8D6, 0xC87D}, {0xF6D3, 0x916D}, {0xD7FA, 0x9657}, {0xD7FE, 0x965B},
      {0xF7FE, 0x2020}, {0xA1A1, 0x2020}, {0xA1AD, 0x2020}, {0xA2C5, 0x2020}, {0xA2D8, 0x2020},
  };
  for (const Case& c : gbToBig5)
    EXPECT_EQ(GBToBig5(P(c.from), true), P(c.to)) << std::hex << c.from;
  const Case big5ToGB[] = {
      {0xB36F, 0xD5E2}, {0xA440, 0xD2BB}, {0xC073, 0xC1FA}, {0xA14B, 0xA9A9}, {0xA145, 0xA1A4},
      {0xDEB4, 0xAB60}, {0xE2FC, 0xB574}, {0xF9D7, 0xD0E2}, {0xF9F9, 0xA854}, {0xA1C5, 0x2020},
      {0xA3C0, 0x2020}, {0xFA40, 0x2020}, {0xFEFE, 0x2020},
  };
  for (const Case& c : big5ToGB) EXPECT_EQ(Big5ToGB(P(c.from)), P(c.to)) << std::hex << c.from;
}

TEST_F(GBBig5, TableFactsAtStartUp) {
  EXPECT_EQ(GBToBig5Table[5758], 0xB943);  // formula slot of 0xDE 0xB9, never read
  EXPECT_EQ(GBToBig5Table[kGBOverrideSlot], kNoCounterpart);
  for (int slot = 8836; slot < 13000; ++slot) EXPECT_EQ(GBToBig5Table[slot], 0x2020) << slot;
  // The ETEN extension row and the user rows of Big5 have no GB counterpart.
  for (int slot = Big5Index(P(0xC6A1)); slot <= Big5Index(P(0xC8FE)); ++slot)
    EXPECT_EQ(Big5ToGBTable[slot], 0x2020) << slot;
  // Every Big5 symbol but one has a GB symbol, the same or the nearest one:
  // a symbol without one would be drawn as two spaces.
  std::vector<uint16_t> blankSymbols;
  for (int slot = Big5Index(P(0xA140)); slot <= Big5Index(P(0xA3BF)); ++slot)
    if (Big5ToGBTable[slot] == 0x2020) blankSymbols.push_back(static_cast<uint16_t>(slot));
  EXPECT_EQ(blankSymbols, std::vector<uint16_t>{static_cast<uint16_t>(Big5Index(P(0xA1C5)))});
}

TEST_F(GBBig5, AsciiTextAndItemLinksPassUnchanged) {
  const std::string ascii = "Hello, world! ~{}@";
  EXPECT_EQ(GBToBig5(ascii, true), ascii);
  EXPECT_EQ(Big5ToGB(ascii), ascii);
  // An item reference holds bytes that would otherwise convert.
  const std::string link = std::string("\0\xB0\xA1\xD5\xE2\xA4", 6);
  const std::string text = P(0xD5E2) + link + "x";
  EXPECT_EQ(GBToBig5(text, true), P(0xB36F) + link + "x");
  EXPECT_EQ(Big5ToGB(P(0xB36F) + link + "x"), P(0xD5E2) + link + "x");
  // A 0 byte among the last five copies the rest.
  const std::string tail = std::string("a\0\xB0\xA1", 4);
  EXPECT_EQ(GBToBig5(tail, true), tail);
  EXPECT_EQ(Big5ToGB(tail), tail);
}

TEST_F(GBBig5, PairsThatDoNotConvert) {
  // A lone lead byte at the end stays.
  EXPECT_EQ(GBToBig5("a\xB0", true), "a\xB0");
  // GBK-only trail byte below 0xA1: copied unchanged.
  EXPECT_EQ(GBToBig5("\x81\x40", true), "\x81\x40");
  EXPECT_EQ(GBToBig5("\xB0\x40", true), "\xB0\x40");
  // A lead byte 0x81..0xA0 goes alone; the next byte is looked at afresh.
  EXPECT_EQ(GBToBig5(std::string("\x90") + P(0xD5E2), true), std::string("\x90") + P(0xB36F));
  // In Big5 a byte 0x40..0x7E after a lead byte is its trail byte.
  EXPECT_EQ(Big5ToGB(P(0xA440) + "A"), P(0xD2BB) + "A");
  EXPECT_EQ(Big5ToGB("\xFF\x40"), "\xFF\x40");  // slot outside the table
  EXPECT_EQ(GBToBig5(P(0xD5E2), false), P(0xD5E2));
  EXPECT_EQ(GBToBig5("", true), "");
  EXPECT_EQ(Big5ToGB(""), "");
}

TEST_F(GBBig5, OverrideSlotAndSetters) {
  EXPECT_EQ(GBIndex(P(0xDEB9)), 13000);
  EXPECT_EQ(GBToBig5(P(0xDEB9), true), "  ");
  EXPECT_TRUE(SetGBToBig5Entry(13000, 0xC2C8));
  EXPECT_EQ(GBToBig5(P(0xDEB9), true), P(0xC2C8));

  EXPECT_FALSE(SetGBToBig5Entry(13000, 0x10000));
  EXPECT_EQ(GBToBig5Table[13000], 0xC2C8);
  EXPECT_FALSE(SetGBToBig5Entry(13001, 1));
  EXPECT_FALSE(SetGBToBig5Entry(-1, 1));

  EXPECT_TRUE(SetBig5ToGBEntry(14757, 0x12345));
  EXPECT_EQ(Big5ToGBTable[14757], 0x2020);
  EXPECT_TRUE(SetBig5ToGBEntry(14757, 0xB0A1));
  EXPECT_EQ(Big5ToGBTable[14757], 0xB0A1);
  EXPECT_FALSE(SetBig5ToGBEntry(14758, 1));
  EXPECT_FALSE(SetBig5ToGBEntry(-1, 1));
}

TEST_F(GBBig5, PairTests) {
  EXPECT_TRUE(IsBig5Char("\xA1\x40"));
  for (const char* s : {"\xA1\x7F", "\xA1\xA0", "\xA1\xFF", "\xA0\xA1", "\xA1"})
    EXPECT_FALSE(IsBig5Char(s)) << s;
  EXPECT_TRUE(IsGBChar("\xA1\xA1"));
  EXPECT_TRUE(IsGBChar("\xF7\xFE"));
  EXPECT_FALSE(IsGBChar("\xF8\xA1"));
  EXPECT_FALSE(IsGBChar("\xB0\xFF"));
  EXPECT_EQ(GBIndex("\xA1\xA1"), 0);
  EXPECT_EQ(GBIndex("a"), -1);
  EXPECT_EQ(Big5Index("\xA1\x40"), 0);
  EXPECT_EQ(Big5Index("\xA1\xA1"), 63);
  EXPECT_EQ(Big5Index("\xFE\xFE"), 14757);
  EXPECT_EQ(Big5Index("\xA1\x80"), -1);
  EXPECT_EQ(CodeToPair(0xB36F), "\xB3\x6F");
}

TEST_F(GBBig5, HexToInt) {
  EXPECT_EQ(HexToInt("A3A1"), 0xA3A1);
  EXPECT_EQ(HexToInt("a3a1"), 0);
  EXPECT_EQ(HexToInt("12G4"), 0);
  EXPECT_EQ(HexToInt(""), 0);
  EXPECT_EQ(HexToInt("FFFFFFFFFFFF"), INT32_MAX);  // refused by both setters' range
  EXPECT_FALSE(SetGBToBig5Entry(1, HexToInt("FFFFFFFFFFFF")));
}

TEST_F(GBBig5, RenderersGetABig5CodeForEveryGB2312Character) {
  // Every GB2312 character reaches a Big5 code or the blank, never itself
  // by accident, and the result is always two bytes.
  int roundTrips = 0;
  for (int lead = 0xB0; lead <= 0xF7; ++lead)
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      const std::string gb = P(static_cast<uint16_t>(lead * 256 + trail));
      const std::string big5 = GBToBig5(gb, true);
      ASSERT_EQ(big5.size(), 2u);
      if (Big5ToGB(big5) == gb) ++roundTrips;
    }
  EXPECT_GT(roundTrips, 6400);
}

TEST_F(GBBig5, ReadableText) {
  const std::string simplified = plat::Utf8ToGbk("这是后来的爱");
  EXPECT_EQ(plat::ConvertEncoding(GBToBig5(simplified, true), "BIG5", "UTF-8"), "這是後來的愛");
  EXPECT_EQ(Big5ToGB(plat::ConvertEncoding("這是後來的愛", "UTF-8", "BIG5")), simplified);
}

}  // namespace

// The renderers convert text pair by pair without strings: every pair, the
// override pair and a patched slot included, converts as the two-byte text.
TEST_F(GBBig5, PairConversionIsTheTwoByteTextsConversion) {
  const uint32_t before = GBBig5TablesVersion();
  ASSERT_TRUE(SetGBToBig5Entry(7, 0xA1A2));
  EXPECT_NE(GBBig5TablesVersion(), before);
  for (int lead = 0; lead < 256; ++lead)
    for (int trail = 0; trail < 256; ++trail) {
      const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      const std::string big5 = GBToBig5(pair, true);
      ASSERT_EQ(big5.size(), 2u);
      ASSERT_EQ(
          GBPairToBig5(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail)),
          static_cast<uint16_t>(static_cast<uint8_t>(big5[0]) << 8 | static_cast<uint8_t>(big5[1])))
          << lead << " " << trail;
    }
}
