#include "testserver/crafting_answers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "net/net_common.h"
#include "sampledata/recipe_writer.h"
#include "testserver/testserver.h"

namespace {

using namespace testserver;

std::string Compose(const wire::TWireKeySchedule& keys, uint16_t record, uint32_t serial,
                    bool goodCheck = true) {
  std::string b(1, char(27));
  b += PackInt16(record) + PackInt32(static_cast<int32_t>(serial));
  const uint8_t check = keys.CheckByte(27, uint64_t{record} + serial);
  b += static_cast<char>(goodCheck ? check : static_cast<uint8_t>(check + 1));
  b += std::string(5, '\0');
  return b;
}

TEST(CraftingAnswersTest, GrantsWhileMaterialsLastThenRefusesWithResult41) {
  wire::TWireKeySchedule keys;
  keys.Seed(0x1234u);
  TCraftingState state;
  state.Role = MakeSampleRole(10001);
  state.HasRole = true;
  const auto held = [&](uint16_t code) {
    return std::count_if(state.Role.Items.begin(), state.Role.Items.end(),
                         [&](const RoleItem& i) { return i.Code == code; });
  };
  using C = sampledata::SampleCraft;
  ASSERT_EQ(held(C::kPineWood), 6);
  for (int step = 0; step < 2; ++step) {
    const TCraftingMessages out = CraftingAnswer(Compose(keys, 1, 5 + step), keys, state);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].first, 29);
  }
  EXPECT_EQ(held(C::kPineWood), 2);
  EXPECT_EQ(held(C::kCharcoal), 2);
  EXPECT_EQ(CraftingAnswer(Compose(keys, 1, 8), keys, state)[0].first, 29);
  // The materials are gone: the server refuses.
  const TCraftingMessages refused = CraftingAnswer(Compose(keys, 1, 9), keys, state);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0], std::make_pair(uint8_t{26}, std::string(1, char(41))));
  // A wrong check byte is not answered; a record without a recipe is refused.
  EXPECT_TRUE(CraftingAnswer(Compose(keys, 1, 10, false), keys, state).empty());
  EXPECT_EQ(CraftingAnswer(Compose(keys, 999, 11), keys, state).size(), 1u);
  // A budget of grants ends even with materials left.
  TCraftingState budget;
  budget.Role = MakeSampleRole(10001);
  budget.HasRole = true;
  budget.Grants = 1;
  EXPECT_EQ(CraftingAnswer(Compose(keys, 1, 12), keys, budget)[0].first, 29);
  EXPECT_EQ(CraftingAnswer(Compose(keys, 1, 13), keys, budget)[0].first, 26);
  // The tool in use is answered with success.
  EXPECT_EQ(CraftingAnswer(std::string("\x5F\x01\x00\x02\x00\x03", 6), keys, state)[0],
            std::make_pair(uint8_t{106}, std::string("\0\0\0\0\0\x01", 6)));
}

TEST(CraftingAnswersTest, FamilyOf193IsDescribedFieldByField) {
  wire::TWireKeySchedule keys;
  keys.Seed(0x1234u);
  std::string org("\xC1\x03\x03", 3);
  org += PackInt32(static_cast<int32_t>(wire::kOrgComposeTag)) + PackInt16(7) + PackInt32(3);
  org += static_cast<char>(wire::OrgComposeCheckByte(keys, 3, 7));
  const std::string line = DescribeRequest(org, &keys);
  EXPECT_NE(line.find("org-compose"), std::string::npos) << line;
  EXPECT_TRUE(RequestChecksHold(line)) << line;
  org.back() = static_cast<char>(org.back() + 1);
  EXPECT_FALSE(RequestChecksHold(DescribeRequest(org, &keys)));
  for (const std::string& body :
       {std::string("\xC1\x04\x02", 3), std::string("\xC1\x05", 2),
        std::string("\xC1\x07\x01\x01\x00\x00\x00", 7), std::string("\xC1\x07\x02\x02\x00\x00\x00\x65", 8)})
    EXPECT_TRUE(RequestChecksHold(DescribeRequest(body, &keys))) << DescribeRequest(body, &keys);
}

}  // namespace
