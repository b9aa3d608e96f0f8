#include "testserver/hq_layouts.h"

#include <gtest/gtest.h>

namespace testserver {
namespace {

TEST(HQLayoutsTest, TheGroundsLayoutEditingStorageAndCabinetAreAnswered) {
  THQLayouts hq;
  EXPECT_TRUE(hq.LayoutBody(1000).empty());
  const std::string layout = hq.LayoutBody(kSampleHQMap);
  ASSERT_FALSE(layout.empty());
  EXPECT_EQ(layout[0], 8);
  EXPECT_EQ((layout.size() - 1) % 3, 0u);
  EXPECT_FALSE(THQLayouts::IsLayoutRequest(std::string("\x93\x03", 2)));
  // Begin editing: 180/5 mode 1 with 3-byte stock records.
  THQMessages m = hq.Answer(kSampleHQMap, std::string("\x93\x04\x86\x25", 4));
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].second.substr(0, 2), std::string("\x05\x01", 2));
  EXPECT_EQ((m[0].second.size() - 2) % 3, 0u);
  // An upload of one wall is kept and sent back; a cut record is refused.
  m = hq.Answer(kSampleHQMap, std::string("\x93\x05\x86\x25\x62\x78\x64", 7));
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].second, std::string("\x06\x01", 2));
  EXPECT_EQ(m[1].second, std::string("\x08\x62\x78\x64", 4));
  m = hq.Answer(kSampleHQMap, std::string("\x93\x05\x86\x25\x62\x78", 6));
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].second, std::string("\x06\x02", 2));
  EXPECT_EQ(hq.Objects(kSampleHQMap).size(), 1u);
  // Storage and cabinet.
  m = hq.Answer(kSampleHQMap, std::string("\x93\x06\x00\x00", 4));
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].second[0], 7);
  EXPECT_EQ((m[0].second.size() - 7) % 5, 0u);
  m = hq.Answer(kSampleHQMap, std::string("\x93\x09\x00", 3));
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].second, std::string("\x09\x00\x00", 3));
  EXPECT_EQ(m[1].second.size(), 9u);
}

}  // namespace
}  // namespace testserver
