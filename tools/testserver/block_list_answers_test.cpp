// The test server's block list through its requests: asked for, a name
// added and removed, and the refusals.
#include "testserver/block_list_answers.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;
using testserver::BlockListAnswer;

TEST(BlockListAnswers, TheListIsAskedChangedAndRefusedAsTheServerWould) {
  testserver::TBlockListState state;
  const std::string seeded = plat::Utf8ToGbk("黑风");
  const auto ask = [&] { return BlockListAnswer(Bytes().u8(163).u8(3).s, state); };
  auto list = ask();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].first, 190);
  EXPECT_EQ(list[0].second, Bytes().u8(4).str8(seeded).s);
  const auto change = [&](uint8_t sub, const std::string& name) {
    auto a = BlockListAnswer(Bytes().u8(163).u8(sub).raw(name).s, state);
    return a.size() == 1 ? a[0].second : std::string();
  };
  EXPECT_EQ(change(4, "carl"), Bytes().u8(5).u8(1).u8(1).s);
  EXPECT_EQ(change(4, "carl"), Bytes().u8(5).u8(1).u8(0).s) << "already listed";
  EXPECT_EQ(change(4, "nobody"), Bytes().u8(5).u8(1).u8(0).s);
  EXPECT_EQ(change(5, seeded), Bytes().u8(5).u8(2).u8(1).s);
  EXPECT_EQ(change(5, seeded), Bytes().u8(5).u8(2).u8(0).s) << "no longer listed";
  EXPECT_EQ(ask()[0].second, Bytes().u8(4).str8("carl").s);
  for (int i = 0; i < 40; ++i) change(4, "n" + std::to_string(i));
  EXPECT_EQ(state.Names.size(), testserver::kBlockListLimit);
  EXPECT_FALSE(testserver::IsBlockListRequest(Bytes().u8(163).s));
  EXPECT_FALSE(testserver::IsBlockListRequest(Bytes().u8(163).u8(6).s));
}

}  // namespace
