#include "net/net_common.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/errors.h"
#include "tests/support/bytes.h"

namespace {
using testsupport::B;
}  // namespace

TEST(NetCodec, PackAndUnpack) {
  EXPECT_EQ(PackInt16(0x1234), B({0x34, 0x12}));
  EXPECT_EQ(PackInt32(-1), B({0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(UnpackLittleEndian(B({0x78, 0x56, 0x34, 0x12})), 0x12345678);
  EXPECT_EQ(UnpackLittleEndian(B({0xFF, 0xFF})), 65535);
  EXPECT_EQ(UnpackLittleEndian(B({7})), 7);
  for (size_t n : {0, 3, 5, 8}) EXPECT_EQ(UnpackLittleEndian(std::string(n, '\x01')), 0) << n;
  EXPECT_EQ(UnpackLittleEndian64(B({1, 0, 0, 0, 0, 0, 0, 0x80})),
            static_cast<int64_t>(0x8000000000000001ULL));
  EXPECT_EQ(UnpackLittleEndian64(B({1, 2, 3, 4})), 0);
}

TEST(NetCodec, WriterLayouts) {
  TNetCommon_Write w;
  w.Clear();
  EXPECT_TRUE(w.WriteByte(0x1FF));
  EXPECT_TRUE(w.WriteWord(0x12345));
  EXPECT_TRUE(w.WriteInt32(-2));
  EXPECT_FALSE(w.WriteString(""));
  EXPECT_TRUE(w.WriteString("abc"));
  EXPECT_EQ(w.GetData(), B({0xFF, 0x45, 0x23, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 3, 0, 'a', 'b', 'c'}));
  const std::string before = w.GetData();
  EXPECT_THROW(w.WriteString(std::string(65536, 'x')), ERangeError);
  EXPECT_EQ(w.GetData(), before);
}

// The end-of-buffer rules of the lenient reader, case by case.
TEST(NetCodec, LenientReaderShortBodies) {
  TNetCommon_Read r;
  r.SetData("", 1);
  EXPECT_EQ(r.ReadByte(), 0);
  EXPECT_EQ(r.ReadWord(), 0);
  EXPECT_EQ(r.ReadInt32(), 0);
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_EQ(r.Pos(), 1);

  r.SetData(B({1, 2, 3}), 1);
  EXPECT_EQ(r.ReadWord(), 0x0201);
  EXPECT_EQ(r.Pos(), 3);
  EXPECT_EQ(r.ReadWord(), 3);
  EXPECT_EQ(r.Pos(), 5);
  EXPECT_TRUE(r.AtEnd());

  // A buffer shorter than the field as a whole reads 0 and keeps the cursor.
  r.SetData(B({1, 2, 3}), 1);
  EXPECT_EQ(r.ReadInt32(), 0);
  EXPECT_EQ(r.Pos(), 1);

  r.SetData(B({1, 2, 3, 4, 5, 6}), 4);  // 3 bytes left of a 32-bit field
  EXPECT_EQ(r.ReadInt32(), 0);
  r.SetData(B({1, 2, 3, 4, 5, 6}), 5);  // 2 bytes left
  EXPECT_EQ(r.ReadInt32(), 0x0605);
  r.SetData(B({1, 2, 3, 4}), 1);
  EXPECT_EQ(r.ReadInt64(), 0);

  r.SetData(B({0, 0, 0x41}), 1);
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_EQ(r.Pos(), 3);
  EXPECT_EQ(r.ReadByte(), 0x41);

  r.SetData(B({5, 0, 0x41, 0x42}), 1);
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_EQ(r.Pos(), 3);

  r.SetData(B({3, 0, 0x41, 0x42}), 1);
  EXPECT_EQ(r.ReadString(), "AB");
  EXPECT_EQ(r.Pos(), 6);

  r.SetData(B({9, 1, 2, 3}), 2);
  std::string rest;
  r.ReadRest(rest);
  EXPECT_EQ(rest, B({1, 2, 3}));
  EXPECT_TRUE(r.AtEnd());
}

TEST(NetCodec, ReadBuffer) {
  TNetCommon_Read r;
  char dest[8];
  for (int count : {0, 1025}) {
    r.SetData(B({2, 0, 'h', 'i', 7}), 1);
    std::memset(dest, 'z', sizeof dest);
    EXPECT_FALSE(r.ReadBuffer(dest, count));
    EXPECT_EQ(dest[0], 'z');
    EXPECT_EQ(r.ReadByte(), 7);  // the string was consumed
  }
  r.SetData(B({2, 0, 'h', 'i'}), 1);
  EXPECT_TRUE(r.ReadBuffer(dest, 4));
  EXPECT_EQ(std::string(dest, 4), B({'h', 'i', 0, 0}));
}

TEST(NetCodec, CheckedReaderRaisesAtFirstMissingField) {
  const std::string body = B({7, 0x34, 0x12, 3, 0, 'a', 'b', 'c', 1, 'x', 9});
  TNetMsgReader r(body);
  EXPECT_EQ(r.ReadByte(), 7);
  EXPECT_EQ(r.ReadWord(), 0x1234);
  EXPECT_EQ(r.ReadString(), "abc");
  EXPECT_EQ(r.ReadString8(), "x");
  EXPECT_THROW(r.ReadWord(), ERangeError);
  EXPECT_EQ(r.Pos(), 10u);  // a failed read does not move
  EXPECT_EQ(r.ReadByte(), 9);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_THROW(r.ReadByte(), ERangeError);

  const std::string shortString = B({5, 0, 'a'});
  TNetMsgReader s(shortString);
  EXPECT_THROW(s.ReadString(), ERangeError);
  EXPECT_EQ(s.Pos(), 0u);
  EXPECT_THROW(s.ReadInt64(), ERangeError);
  EXPECT_EQ(s.ReadRest(), shortString);
}
