#include "foundation/util/qel_util.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "net/net_common.h"
#include "platform/errors.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::B;

TEST(QelUtil, Unpackers) {
  EXPECT_EQ(UnpackInt16(B({0x34, 0x12})), 0x1234);
  EXPECT_EQ(UnpackInt16(B({0xFF, 0xFF})), 65535);
  EXPECT_EQ(UnpackInt32(B({0xFE, 0xFF, 0xFF, 0xFF})), -2);
  EXPECT_EQ(UnpackWordAt(B({1, 2, 3}), 2), 0x0302);
  EXPECT_EQ(RawToInt16(B({0xFE, 0xFF})), -2);
  EXPECT_EQ(UnpackInt64(B({1, 0, 0, 0, 0, 0, 0, 0x80})), INT64_MIN + 1);
  EXPECT_EQ(UnpackDouble(PackDouble(-2.5)), -2.5);
  EXPECT_EQ(PackInt64(0x0102030405060708), B({8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(PackDouble(1.0), B({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_TRUE(FirstByteIsOne(B({1, 0})));
  EXPECT_FALSE(FirstByteIsOne(B({2})));
  EXPECT_TRUE(ByteIsOne(1));
  EXPECT_FALSE(ByteIsOne(0));
}

TEST(QelUtil, ReadsPastTheEndRaise) {
  const std::string three = B({1, 2, 3});
  EXPECT_THROW(UnpackInt32(three), ERangeError);
  EXPECT_THROW(UnpackWordAt(three, 3), ERangeError);  // second byte outside
  EXPECT_THROW(UnpackWordAt(three, 0), ERangeError);
  EXPECT_THROW(UnpackInt16(B({1})), ERangeError);
  EXPECT_THROW(RawToInt16(B({1})), ERangeError);
  EXPECT_THROW(UnpackInt64(three), ERangeError);
  EXPECT_THROW(UnpackDouble(three), ERangeError);
  EXPECT_THROW(UnpackFlagged32(B({1, 2, 3, 4})), ERangeError);
  EXPECT_THROW(FirstByteIsOne(""), ERangeError);
}

// The request fields and message fields the windows take apart by
// position: bytes past those read are ignored, a field past the end (or
// before position 1) raises.
TEST(QelUtil, FieldConvertersReadAndWriteLowestByteFirst) {
  EXPECT_EQ(UnpackInt16(B({1, 2})), 513);
  EXPECT_EQ(UnpackInt32(B({0xFF, 0xFF, 0xFF, 0xFF})), -1);
  EXPECT_EQ(UnpackInt32(B({0, 0, 0, 0x80})), INT32_MIN);
  EXPECT_EQ(UnpackInt32(B({1, 0, 0, 0, 5})), 1);
  EXPECT_EQ(UnpackInt32At(B({9, 1, 0, 0, 0}), 2), 1);
  EXPECT_EQ(UnpackInt32At(B({9, 1, 0, 0, 0}), 1), 265);
  EXPECT_THROW(UnpackInt32At(B({9, 1, 0, 0, 0}), 3), ERangeError);
  EXPECT_THROW(UnpackInt32At(B({9, 1, 0, 0, 0}), 0), ERangeError);
  EXPECT_EQ(PackInt16(0), B({0, 0}));
  EXPECT_EQ(PackInt16(0xFFFF), B({0xFF, 0xFF}));
  EXPECT_EQ(PackInt32(-2), B({0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST(QelUtil, BytesToStrAndTakeBytes) {
  const char src[] = "abc";
  EXPECT_EQ(BytesToStr(src, 0), "");
  EXPECT_EQ(BytesToStr(src, -5), "");
  EXPECT_EQ(BytesToStr(src, 2), "ab");

  std::string s = "hello";
  char buf[8] = {};
  TakeBytes(s, buf, 0);
  EXPECT_EQ(s, "hello");
  TakeBytes(s, buf, 2);
  EXPECT_EQ(std::string(buf, 2), "he");
  EXPECT_EQ(s, "llo");
  try {
    TakeBytes(s, buf, 4);
    FAIL();
  } catch (const EQelError& e) {
    EXPECT_STREQ(e.what(), "command string size too small: 4 3");
  }
  EXPECT_EQ(s, "llo");
  TakeBytes(s, buf, 3);
  EXPECT_EQ(s, "");
}

TEST(QelUtil, Flagged32) {
  struct Case {
    int64_t value;
    std::string bytes;
  };
  const Case cases[] = {{0, B({1, 0, 0, 0, 0})},
                        {-1, B({0, 0xFF, 0xFF, 0xFF, 0xFF})},
                        {4294967295, B({1, 0xFF, 0xFF, 0xFF, 0xFF})},
                        {INT32_MIN, B({0, 0, 0, 0, 0x80})}};
  for (const Case& c : cases) {
    EXPECT_EQ(PackFlagged32(c.value), c.bytes) << c.value;
    EXPECT_EQ(UnpackFlagged32(c.bytes), c.value) << c.value;
  }
  EXPECT_EQ(UnpackFlagged32(B({7, 0xFF, 0xFF, 0xFF, 0xFF})), 4294967295);
  EXPECT_THROW(PackFlagged32(4294967296), ERangeError);
  EXPECT_THROW(PackFlagged32(int64_t{INT32_MIN} - 1), ERangeError);
}

TEST(QelUtil, SetBitFieldStaysInsideItsBuffer) {
  std::array<uint8_t, 4> buf = {0xFF, 0xFF, 0xFF, 0xFF};
  SetBitField(buf, 1, 9, 0);  // bit 1 of the second byte
  EXPECT_EQ(buf, (std::array<uint8_t, 4>{0xFF, 0xFD, 0xFF, 0xFF}));
  std::array<uint8_t, 4> b2 = {0, 0, 0, 0};
  SetBitField(b2, 0x3, 7, 0xFF);  // spans bytes 0 and 1
  EXPECT_EQ(b2, (std::array<uint8_t, 4>{0x80, 0x01, 0, 0}));

  // The last byte: the word's second half would lie past the end.
  std::array<uint8_t, 6> guarded = {0, 0, 0, 0, 0xAA, 0xAA};
  SetBitField(std::span<uint8_t>(guarded.data(), 4), 0x3, 31, 0xFF);
  EXPECT_EQ(guarded, (std::array<uint8_t, 6>{0, 0, 0, 0x80, 0xAA, 0xAA}));
  EXPECT_THROW(SetBitField(std::span<uint8_t>(guarded.data(), 4), 1, 32, 0), ERangeError);
}

TEST(QelUtil, PlayerIdAndGridAndLineSteps) {
  EXPECT_EQ(PlayerIdFromItemFields(5, 3), 65541);
  EXPECT_EQ(PlayerIdFromItemFields(5, 2), 65541);
  EXPECT_EQ(PlayerIdFromItemFields(0xFFFF, 0xFF), 8388607);
  EXPECT_EQ(IndexToCell(5, 1), std::make_pair(0u, 0u));
  EXPECT_EQ(IndexToCell(5, 5), std::make_pair(4u, 0u));
  EXPECT_EQ(IndexToCell(5, 6), std::make_pair(0u, 1u));
  EXPECT_THROW(IndexToCell(0, 1), ERangeError);
  // x leads (ties too): (0,0)->(60,30), step 6.
  EXPECT_EQ(LineStepPoint(0, 0, 60, 30, 6, 0, 2), std::make_pair(12, 6));
  // y leads, toward smaller y; division truncates toward zero.
  EXPECT_EQ(LineStepPoint(0, 0, 7, -60, 0, -6, 1), std::make_pair(0, -6));
  EXPECT_EQ(LineStepPoint(0, 0, 10, 60, 0, 6, 5), std::make_pair(5, 30));
  EXPECT_THROW(LineStepPoint(0, 0, 0, 10, 6, 0, 1), ERangeError);  // no x extent
  EXPECT_THROW(LineStepPoint(0, 0, 10, 0, INT32_MAX, 0, 2), ERangeError);
}

}  // namespace
