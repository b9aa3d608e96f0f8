#include "sampledata/lzss_encoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "graphics/archive/lzss.h"

namespace {

std::string Unpack(const std::string& packed, size_t capacity) {
  std::vector<uint8_t> out(capacity + 1);
  int32_t n = LzssDecode(static_cast<int32_t>(packed.size()),
                         reinterpret_cast<const uint8_t*>(packed.data()), out.data(),
                         static_cast<int32_t>(out.size()));
  return std::string(out.begin(), out.begin() + n);
}

// Equal, or where the first difference is (the blocks are too long to print).
::testing::AssertionResult SameBytes(const std::string& a, const std::string& b) {
  if (a == b) return ::testing::AssertionSuccess();
  size_t k = 0;
  while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
  return ::testing::AssertionFailure()
         << "sizes " << a.size() << " and " << b.size() << ", first difference at " << k;
}

TEST(LzssEncoderTest, HeaderHoldsTheMagicAndTheSize) {
  const std::string packed = sampledata::LzssEncode(std::string(300, 'z'));
  ASSERT_GE(packed.size(), 8u);
  EXPECT_EQ(packed.substr(0, 8), std::string("\x56\x8D\x0F\x20\x2C\x01\x00\x00", 8));
  EXPECT_EQ(LzssUnpackedSize(reinterpret_cast<const uint8_t*>(packed.data()),
                             static_cast<int32_t>(packed.size())),
            300u);
}

TEST(LzssEncoderTest, RoundTrips) {
  std::mt19937 rng(99);
  std::string random(20000, '\0');
  for (char& c : random) c = static_cast<char>(rng());
  std::string periodic;
  for (int k = 0; k < 5000; ++k) periodic.push_back("ab\x01xyz\x7F"[k % (2 + k / 1000)]);
  struct Case {
    const char* what;
    std::string data;
  };
  const Case cases[] = {
      {"empty", ""},
      {"one byte", "Q"},
      {"spaces, found in the initial window", std::string(5000, ' ')},
      {"a long run", std::string(10000, '\0')},
      {"short periods", periodic},
      {"random bytes", random},
      {"picture-like", sampledata::SamplePictureBytes(300000, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (sampledata::LzssHeader h :
         {sampledata::LzssHeader::kWith, sampledata::LzssHeader::kWithout}) {
      const std::string packed = sampledata::LzssEncode(c.data, h);
      EXPECT_TRUE(SameBytes(Unpack(packed, c.data.size()), c.data));
    }
  }
}

TEST(LzssEncoderTest, FindsMatchesInPictures) {
  const std::string data = sampledata::SamplePictureBytes(200000, 3);
  const std::string packed = sampledata::LzssEncode(data);
  EXPECT_LT(packed.size(), data.size() / 2);
  // Nothing to find in random bytes: one flag byte per eight literals.
  std::mt19937 rng(5);
  std::string random(8000, '\0');
  for (char& c : random) c = static_cast<char>(rng());
  EXPECT_LE(sampledata::LzssEncode(random, sampledata::LzssHeader::kWithout).size(), 9000u + 50u);
}

}  // namespace
