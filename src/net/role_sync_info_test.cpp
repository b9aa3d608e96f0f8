#include "net/role_sync_info.h"

#include <gtest/gtest.h>

#include "net/assistant_travel.h"
#include "net/qel_msg_sender_fixture.h"
#include "tests/support/bytes.h"

namespace {

// Bodies spelled out byte by byte (what follows category 9 and the sub-code).
struct SyncListTest : ::testing::Test {
  void SetUp() override { ClearSyncLists(); }
  void TearDown() override { ClearSyncLists(); }
  TRole_SyncInfo sync;
};

TEST_F(SyncListTest, RequestsAreTheThreeBytes) {
  std::string a, b;
  TRole_SyncInfo::BuildExchangeListRequest(a);
  TRole_SyncInfo::BuildMallCatalogueRequest(b);
  EXPECT_EQ(a, std::string("\xC1\x06\x01", 3));
  EXPECT_EQ(b, std::string("\xC1\x06\x02", 3));
}

TEST_F(SyncListTest, ExchangeListEntriesCountsAndCutBodies) {
  EXPECT_EQ(sync.ExchangeListReceived, 0);
  sync.DecodeExchangeList("");  // an empty body does nothing
  EXPECT_EQ(sync.ExchangeListReceived, 0);
  // Two entries: item 0x1234 for 100 points, item 7 for 65535.
  sync.DecodeExchangeList(std::string("\x02\x00\x34\x12\x64\x00\x07\x00\xFF\xFF", 10));
  EXPECT_EQ(sync.ExchangeListReceived, 1);
  ASSERT_EQ(ExchangeListCount(), 2);
  EXPECT_EQ(ExchangeList[0].ItemNo, 0x1234);
  EXPECT_EQ(ExchangeList[0].Points, 100);
  EXPECT_EQ(ExchangeList[1].ItemNo, 7);
  EXPECT_EQ(ExchangeList[1].Points, 65535);
  // Cut short after the count and one item: the missing values are 0.
  ExchangeList.clear();
  sync.DecodeExchangeList(std::string("\x03\x00\x05\x00", 4));
  ASSERT_EQ(ExchangeListCount(), 3);
  EXPECT_EQ(ExchangeList[0].ItemNo, 5);
  EXPECT_EQ(ExchangeList[0].Points, 0);
  EXPECT_EQ(ExchangeList[2].ItemNo, 0);
  // Count 0 empties the list and still marks it received.
  sync.Reset();
  sync.DecodeExchangeList(std::string("\x00\x00", 2));
  EXPECT_EQ(ExchangeListCount(), 0);
  EXPECT_EQ(sync.ExchangeListReceived, 1);
}

std::string Str16(const std::string& s) {
  return std::string{static_cast<char>(s.size() & 0xFF), static_cast<char>(s.size() >> 8)} + s;
}

TEST_F(SyncListTest, MallCatalogueBracketsSeriesAndItems) {
  const std::string forty(40, 'n');
  // Two brackets: "A" (40-byte name) with one series "S1" of two items; "B"
  // with no series.
  const std::string body = std::string("\x02", 1) + Str16(forty) + std::string("\x01\x00", 2) +
                           Str16("S1") +
                           std::string("\x02\x00\x0A\x00\x14\x00\x0B\x00\x1E\x00", 10) +
                           Str16("B") + std::string("\x00\x00", 2);
  sync.DecodeMallCatalogue(body);
  EXPECT_EQ(sync.MallCatalogueReceived, 1);
  ASSERT_EQ(MallBrackets.size(), 2u);
  EXPECT_EQ(MallBrackets[0].Name, std::string(30, 'n'));  // cut to 30 bytes
  ASSERT_EQ(MallBrackets[0].Series.size(), 1u);
  EXPECT_EQ(MallBrackets[0].Series[0].Name, "S1");
  ASSERT_EQ(MallBrackets[0].Series[0].Items.size(), 2u);
  EXPECT_EQ(MallBrackets[0].Series[0].Items[1].ItemNo, 11);
  EXPECT_EQ(MallBrackets[0].Series[0].Items[1].Price, 30);
  EXPECT_EQ(MallBrackets[1].Name, "B");
  EXPECT_TRUE(MallBrackets[1].Series.empty());
  // A second catalogue with one bracket shrinks the list and overwrites it.
  sync.DecodeMallCatalogue(std::string("\x01", 1) + Str16("C") + std::string("\x00\x00", 2));
  ASSERT_EQ(MallBrackets.size(), 1u);
  EXPECT_EQ(MallBrackets[0].Name, "C");
  EXPECT_TRUE(MallBrackets[0].Series.empty());
  // An empty body changes nothing.
  sync.Reset();
  sync.DecodeMallCatalogue("");
  EXPECT_EQ(sync.MallCatalogueReceived, 0);
  EXPECT_EQ(MallBrackets.size(), 1u);
}

TEST_F(SyncListTest, HugeCountsStaySmall) {
  // Ten bytes that ask for 255 brackets, 65535 series and 65535 items.
  sync.DecodeMallCatalogue(std::string("\xFF\x00\x00\xFF\xFF\x00\x00\xFF\xFF\x01", 10));
  EXPECT_EQ(sync.MallCatalogueReceived, 1);
  size_t total = 0;
  for (const auto& b : MallBrackets)
    for (const auto& s : b.Series) total += 1 + s.Items.size();
  EXPECT_LE(MallBrackets.size(), 3u);
  EXPECT_LE(total, 3u);
}

using TravelRequestTest = SenderFixture;

TEST_F(TravelRequestTest, TwentyOneBytesAndOutOfRangeScenesSendNothing) {
  qel_Commute = &link;
  SendAssistantTravel(4, 12, 100, 200);
  std::string expected("\xC1\x03\x02", 3);
  for (int i = 0; i < 4; ++i)
    expected += static_cast<char>((wire::kAssistantTravelTag >> (8 * i)) & 0xFF);
  expected += std::string("\x04\x00\x00\x00\x0C\x00\x64\x00\x00\x00\xC8\x00\x00\x00", 14);
  EXPECT_EQ(testsupport::Hex(One()), testsupport::Hex(expected));
  SendAssistantTravel(4, 65536, 100, 200);
  SendAssistantTravel(4, -1, 100, 200);
  EXPECT_TRUE(Sent().empty());
  SendAssistantTravel(0, 65535, -1, 0);
  EXPECT_EQ(One().size(), 21u);
  qel_Commute = nullptr;
}

}  // namespace
