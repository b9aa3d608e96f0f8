#include "app/name_chars.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string S(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// The escape table, band by band: the first and last byte of each band and
// its symbol.
struct BandRow {
  int from, to;
  char symbol;
};

const BandRow kLeadTable[] = {
    {0, 159, '$'},   {160, 165, '!'}, {166, 170, '#'}, {171, 175, '$'},  {176, 180, '%'},
    {181, 185, '&'}, {186, 190, '('}, {191, 195, ')'}, {196, 200, '\\'}, {201, 205, '+'},
    {206, 210, '<'}, {211, 215, '='}, {216, 220, '>'}, {221, 225, '?'},  {226, 230, '/'},
    {231, 235, '['}, {236, 240, ']'}, {241, 245, '{'}, {246, 255, '}'},
};

const BandRow kTrailTable[] = {
    {0, 15, '!'},    {16, 30, '#'},   {31, 45, '$'},    {46, 60, '%'},   {61, 75, '&'},
    {76, 90, '('},   {91, 105, ')'},  {106, 120, '\\'}, {121, 135, '+'}, {136, 150, '<'},
    {151, 165, '='}, {166, 180, '>'}, {181, 195, '?'},  {196, 210, '/'}, {211, 225, '['},
    {226, 240, ']'}, {241, 255, '{'},
};

}  // namespace

TEST(EscapeDoubleByteChar, LeadBandsAtTheirBoundaries) {
  for (const BandRow& r : kLeadTable) {
    for (int b : {r.from, r.to}) {
      const TEscapedChar e = EscapeDoubleByteChar(static_cast<uint8_t>(b), 0x40);
      EXPECT_EQ(e.First, r.symbol) << "lead " << b;
      EXPECT_EQ(e.Second, '&') << "lead " << b;  // trail 64 lies in 61..75
    }
  }
}

TEST(EscapeDoubleByteChar, TrailBandsAtTheirBoundaries) {
  for (const BandRow& r : kTrailTable) {
    for (int b : {r.from, r.to}) {
      const TEscapedChar e = EscapeDoubleByteChar(0xA4, static_cast<uint8_t>(b));
      EXPECT_EQ(e.Second, r.symbol) << "trail " << b;
      EXPECT_EQ(e.First, '!') << "trail " << b;
    }
  }
}

TEST(EscapeDoubleByteChar, EveryByteFallsInExactlyItsBand) {
  for (int b = 0; b < 256; ++b) {
    char lead = 0, trail = 0;
    for (const BandRow& r : kLeadTable)
      if (b >= r.from && b <= r.to) lead = r.symbol;
    for (const BandRow& r : kTrailTable)
      if (b >= r.from && b <= r.to) trail = r.symbol;
    const TEscapedChar e = EscapeDoubleByteChar(static_cast<uint8_t>(b), static_cast<uint8_t>(b));
    EXPECT_EQ(e.First, lead) << b;
    EXPECT_EQ(e.Second, trail) << b;
  }
}

TEST(EscapeDoubleByteChar, SingleBytesOfNamesUseTheTrailColumn) {
  // A 0 byte and a space in a name become the trail symbols "!" and "$".
  EXPECT_EQ(EscapeDoubleByteChar(0, 0).Second, '!');
  EXPECT_EQ(EscapeDoubleByteChar(0, ' ').Second, '$');
}

TEST(StripBlankChars, RemovesEachOfTheEightDoubleByteBlanks) {
  const std::string a = S({0xA4, 0x40}), b = S({0xA4, 0x41});
  const int blanks[8][2] = {{0xA0, 0xFF}, {0xA1, 0x40}, {0xA3, 0xBC}, {0xC7, 0x3F},
                            {0xF9, 0xFF}, {0xFA, 0x40}, {0xFC, 0xBC}, {0xFF, 0xFF}};
  for (const auto& k : blanks) {
    const std::string blank = S({k[0], k[1]});
    EXPECT_EQ(StripBlankChars(a + blank + b), a + b) << std::hex << k[0] << " " << k[1];
    EXPECT_EQ(StripBlankChars(blank + a + blank + blank), a) << std::hex << k[0];
    EXPECT_EQ(StripBlankChars(blank), "") << std::hex << k[0];
  }
}

TEST(StripBlankChars, KeepsDoubleByteCharactersNextToTheBlanks) {
  // Same lead or same trail as a blank, but not a blank.
  for (const std::string& kept :
       {S({0xA1, 0x41}), S({0xA0, 0xFE}), S({0xC7, 0x40}), S({0xFF, 0xFE}), S({0xFA, 0x41})})
    EXPECT_EQ(StripBlankChars(kept), kept);
  // The trail byte of a pair is never taken for a space or a NUL.
  EXPECT_EQ(StripBlankChars(S({0xA4, 0x20, 'x'})), S({0xA4, 0x20, 'x'}));
  EXPECT_EQ(StripBlankChars(S({0xA4, 0x00, 'x'})), S({0xA4, 0x00, 'x'}));
}

TEST(StripBlankChars, RemovesSpacesAndNulBytesAndTrims) {
  EXPECT_EQ(StripBlankChars(""), "");
  EXPECT_EQ(StripBlankChars("   "), "");
  EXPECT_EQ(StripBlankChars(" a b "), "ab");
  EXPECT_EQ(StripBlankChars(std::string("a\0b\0", 4)), "ab");
  // A name in a blank-filled 16-byte field.
  EXPECT_EQ(StripBlankChars(S({0xA4, 0x40, 0xA4, 0x41}) + std::string(12, ' ')),
            S({0xA4, 0x40, 0xA4, 0x41}));
  // Other control bytes stay inside the text but are trimmed at its ends.
  EXPECT_EQ(StripBlankChars("\ta\tb\t"), "a\tb");
}

TEST(StripBlankChars, FinalBytes) {
  // The final single byte is examined and copied too (implementer's choice).
  EXPECT_EQ(StripBlankChars("ab"), "ab");
  EXPECT_EQ(StripBlankChars("a"), "a");
  EXPECT_EQ(StripBlankChars("a "), "a");
  // A double-byte character ending the text is copied whole.
  EXPECT_EQ(StripBlankChars(S({'a', 0xA4, 0x40})), S({'a', 0xA4, 0x40}));
  // A lone lead byte at the end is half a character and is dropped.
  EXPECT_EQ(StripBlankChars(S({'a', 'b', 0xA4})), "ab");
  EXPECT_EQ(StripBlankChars(S({0xA4})), "");
}
