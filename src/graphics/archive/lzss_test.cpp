#include "graphics/archive/lzss.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Bytes(std::initializer_list<uint8_t> v) {
  return std::string(v.begin(), v.end());
}

// Decodes into a buffer of capacity bytes followed by a guard area, and
// checks that nothing past the capacity was touched.
std::string Decode(const std::string& in, int32_t capacity = 1 << 16) {
  std::vector<uint8_t> out(static_cast<size_t>(capacity) + 256, 0xA5);
  int32_t n = LzssDecode(static_cast<int32_t>(in.size()),
                         reinterpret_cast<const uint8_t*>(in.data()), out.data(), capacity);
  EXPECT_GE(n, 0);
  EXPECT_LE(n, capacity);
  for (size_t k = static_cast<size_t>(capacity); k < out.size(); ++k) {
    if (out[k] != 0xA5) {
      ADD_FAILURE() << "wrote past the capacity at " << k;
      break;
    }
  }
  return std::string(out.begin(), out.begin() + n);
}

// The decoder as written in the textbook: a 4096-byte ring of spaces written
// from 4078, one byte at a time, stopping when the output is full.
std::string ReferenceDecode(const std::string& text, size_t capacity) {
  const auto* in = reinterpret_cast<const uint8_t*>(text.data());
  const size_t len = text.size();
  uint8_t window[4096];
  std::memset(window, 0x20, sizeof window);
  unsigned r = 4078, flags = 0;
  size_t i = 0;
  if (len >= 8 && std::memcmp(in, "\x56\x8D\x0F\x20", 4) == 0 && std::memcmp(in + 4, "\0\0\0\0", 4))
    i = 8;
  std::string out;
  for (;;) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (i >= len) break;
      flags = in[i++] | 0xFF00;
    }
    if (flags & 1) {
      if (i >= len || out.size() == capacity) break;
      uint8_t c = in[i++];
      out.push_back(static_cast<char>(c));
      window[r] = c;
      r = (r + 1) & 4095;
    } else {
      if (i + 1 >= len) break;
      unsigned b0 = in[i], b1 = in[i + 1];
      i += 2;
      unsigned pos = b0 | ((b1 & 0xF0) << 4), n = (b1 & 0x0F) + 3;
      for (unsigned k = 0; k < n; ++k) {
        if (out.size() == capacity) return out;
        uint8_t c = window[(pos + k) & 4095];
        out.push_back(static_cast<char>(c));
        window[r] = c;
        r = (r + 1) & 4095;
      }
    }
  }
  return out;
}

TEST(LzssTest, HandWrittenBlocks) {
  const std::string abcdefgh = "abcdefgh";
  std::string eightCopies = Bytes({0xFF}) + abcdefgh + Bytes({0x00});
  for (int k = 0; k < 8; ++k) eightCopies += Bytes({0xEE, 0xF5});  // window 4078, length 8
  std::string copiesOut;
  for (int k = 0; k < 9; ++k) copiesOut += abcdefgh;

  struct Case {
    const char* what;
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"empty input", "", ""},
      {"header alone", Bytes({0x56, 0x8D, 0x0F, 0x20, 0x05, 0x00, 0x00, 0x00}), ""},
      {"first item a match on 4078", Bytes({0x00, 0xEE, 0xF0}), "   "},
      {"match on 4078 after two literals repeats them", Bytes({0x03, 'A', 'B', 0xEE, 0xF0}),
       "ABABA"},
      {"match one behind the write position", Bytes({0x01, 'x', 0xEE, 0xF2}), "xxxxxx"},
      {"longest match", Bytes({0x01, 'q', 0xEE, 0xFF}), std::string(19, 'q')},
      {"flag 0xFF and eight literals", Bytes({0xFF}) + abcdefgh, abcdefgh},
      {"flag 0x00 and eight matches", eightCopies, copiesOut},
      {"header then stream", Bytes({0x56, 0x8D, 0x0F, 0x20, 0x03, 0x00, 0x00, 0x00, 0x07}) + "abc",
       "abc"},
      // Without the magic the first byte is a flag byte.
      {"no magic", Bytes({0x07}) + "abc", "abc"},
      // The magic in fewer than 8 bytes is no header: 0x56 = match, literal.
      {"magic in a short block", Bytes({0x56, 0x8D, 0x0F, 0x20}), std::string(19, ' ')},
      // A header whose size is 0 is decoded as stream data: flag 0x56, match
      // (8D, 0F) = 18 spaces, literals 20 and 00, match (00, 00) at window
      // position 0 = the two literals and the first of them again, literal 00.
      {"header with size 0", Bytes({0x56, 0x8D, 0x0F, 0x20, 0x00, 0x00, 0x00, 0x00}),
       std::string(18, ' ') + Bytes({0x20, 0x00, 0x20, 0x00, 0x20, 0x00})},
      {"flag byte without items", Bytes({0xFF}) + abcdefgh + Bytes({0x00}), abcdefgh},
      {"match without its second byte", Bytes({0x01, 'a', 0xEE}), "a"},
      {"flag byte alone", Bytes({0xFF}), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Decode(c.in), c.out);
    EXPECT_EQ(ReferenceDecode(c.in, 1 << 16), c.out);
  }
}

TEST(LzssTest, MatchesReachTheLatestWriteOfAWrappedWindow) {
  // 4100 literals wrap the window; position 4080 was last written by output
  // byte 4098, so a match there repeats bytes 4098, 4099 and then 4098.
  std::string in, expected;
  for (int k = 0; k < 4100; ++k) {
    if (k % 8 == 0) in += Bytes({k + 8 <= 4100 ? uint8_t{0xFF} : uint8_t{0x0F}});
    char c = static_cast<char>((k * 7 + k / 251) & 0xFF);
    in.push_back(c);
    expected.push_back(c);
  }
  in += Bytes({4080 & 0xFF, (4080 >> 8) << 4});  // item 4 of the last group
  expected += expected.substr(4098, 2) + expected.substr(4098, 1);
  EXPECT_EQ(Decode(in), expected);
}

TEST(LzssTest, UnpackedSizeReadsOnlyARealHeader) {
  struct Case {
    std::string block;
    uint32_t size;
  };
  const Case cases[] = {
      {Bytes({0x56, 0x8D, 0x0F, 0x20, 0x78, 0x56, 0x34, 0x12}), 0x12345678},
      {Bytes({0x56, 0x8D, 0x0F, 0x20, 0x00, 0x00, 0x00, 0x00}), 0},
      {Bytes({0x56, 0x8D, 0x0F, 0x21, 0x10, 0x00, 0x00, 0x00}), 0},
      {Bytes({0x56, 0x8D, 0x0F, 0x20, 0x10, 0x00, 0x00}), 0},  // too short
      {"", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LzssUnpackedSize(reinterpret_cast<const uint8_t*>(c.block.data()),
                               static_cast<int32_t>(c.block.size())),
              c.size);
  EXPECT_EQ(LzssUnpackedSize(nullptr, 8), 0u);
}

TEST(LzssTest, OutputCapacityIsNeverPassed) {
  const std::string literals = Bytes({0xFF}) + "abcdefgh";
  const std::string run = Bytes({0x01, 'x', 0xEE, 0xFF});  // 19 bytes
  EXPECT_EQ(Decode(literals, 0), "");
  EXPECT_EQ(Decode(literals, 5), "abcde");
  EXPECT_EQ(Decode(literals, 8), "abcdefgh");
  EXPECT_EQ(Decode(run, 1), "x");
  EXPECT_EQ(Decode(run, 10), std::string(10, 'x'));
  EXPECT_EQ(LzssDecode(9, reinterpret_cast<const uint8_t*>(literals.data()), nullptr, 100), 0);
  EXPECT_EQ(LzssDecode(-1, reinterpret_cast<const uint8_t*>(literals.data()), nullptr, 0), 0);
}

// Random streams whose matches reach every distance, short ones often: into
// the initial spaces, across the wrap, overlapping their own output. The
// decoder must agree with the textbook one at every capacity.
std::string RandomStream(std::mt19937& rng, size_t items) {
  std::string in;
  size_t written = 0, flagPos = 0;
  const uint32_t literalShare = rng() % 100;
  for (size_t k = 0; k < items; ++k) {
    if (k % 8 == 0) {
      flagPos = in.size();
      in.push_back('\0');
    }
    if (rng() % 100 < literalShare) {
      in[flagPos] = static_cast<char>(in[flagPos] | (1 << (k % 8)));
      in.push_back(static_cast<char>(rng()));
      ++written;
      continue;
    }
    const uint32_t dist = rng() % 2 ? 1 + rng() % 20 : 1 + rng() % 4096;
    const uint32_t len = rng() % 16;
    const uint32_t pos = static_cast<uint32_t>(4078 + written - dist) & 4095;
    in.push_back(static_cast<char>(pos & 0xFF));
    in.push_back(static_cast<char>(((pos >> 4) & 0xF0) | len));
    written += len + 3;
  }
  return in;
}

TEST(LzssTest, AgreesWithTheTextbookDecoderOnRandomStreams) {
  std::mt19937 rng(1234);
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    std::string in = RandomStream(rng, rng() % (round < 200 ? 40 : 3000));
    if (round % 5 == 0 && !in.empty()) in.pop_back();  // cut inside an item
    if (round % 7 == 0) in = Bytes({0x56, 0x8D, 0x0F, 0x20, 0x01, 0x00, 0x00, 0x00}) + in;
    const size_t full = ReferenceDecode(in, SIZE_MAX).size();
    const size_t capacity = round % 3 == 0 ? full : rng() % (full + 1);
    EXPECT_EQ(Decode(in, static_cast<int32_t>(capacity)), ReferenceDecode(in, capacity));
  }
}

TEST(LzssTest, BlocksInARowDecodeAsIfAlone) {
  const std::string a = Bytes({0x03, 'A', 'B', 0xEE, 0xF4});  // window contents matter
  const std::string b = Bytes({0x00, 0xEE, 0xF3, 0xF0, 0xF2});
  const std::string aAlone = Decode(a), bAlone = Decode(b);
  EXPECT_EQ(aAlone, "ABABABABA");
  EXPECT_EQ(bAlone, std::string(11, ' '));
  EXPECT_EQ(Decode(a), aAlone);
  EXPECT_EQ(Decode(b), bAlone);
  EXPECT_EQ(Decode(a), aAlone);
}

}  // namespace
