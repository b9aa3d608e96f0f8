// The sample Q-pet's answers: the arrival's messages, and each status
// window request with the status and care result it brings back.
#include "testserver/pet_answers.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testserver::PetAnswer;
using testserver::TPetState;
using testsupport::Bytes;

TEST(PetAnswers, TheArrivalBringsThePetAndItsFood) {
  TPetState pet;
  const auto out = testserver::PetArrivalMessages(pet);
  EXPECT_TRUE(pet.Present);
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[0].first, 183);
  EXPECT_EQ(out[0].second.substr(0, 5), Bytes().u8(22).u8(1).u8(0).u16(52006).s);
  EXPECT_EQ(out[1].second, Bytes().u8(14).u8(1).s);
  for (size_t i = 2; i < out.size(); ++i) {
    EXPECT_EQ(out[i].first, 119);
    EXPECT_EQ(out[i].second.size(), 6u);
  }
  // The status body: sub, tameness, growth, nine bytes, kind, seven skills, name.
  const std::string status = testserver::PetStatusBody(pet);
  EXPECT_EQ(status.size(), 1 + 1 + 4 + 9 + 2 + 28 + pet.Name.size());
}

TEST(PetAnswers, EachRequestIsAnsweredWithItsResult) {
  const struct {
    std::string request;
    std::vector<int> subs;  // 183 sub-codes of the answer, in order
  } cases[] = {
      {Bytes().u8(151).u8(25).s, {24}},
      {Bytes().u8(151).u8(13).u16(54006).s, {24, 17}},
      {Bytes().u8(151).u8(14).s, {24, 17}},
      {Bytes().u8(151).u8(15).u16(54009).s, {24, 17}},
      {Bytes().u8(151).u8(16).s, {24, 20}},
      {Bytes().u8(151).u8(17).s, {24, 21}},
      {Bytes().u8(151).u8(8).raw("Momo").s, {11}},
      {Bytes().u8(151).u8(12).u8(1).s, {15}},
      {Bytes().u8(151).u8(13).s, {}},  // cut short
      {Bytes().u8(151).u8(35).s, {}},  // not the window's
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.request));
    TPetState pet;
    testserver::PetArrivalMessages(pet);
    const auto out = PetAnswer(c.request, pet);
    ASSERT_EQ(out.size(), c.subs.size());
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].first, 183);
      EXPECT_EQ(static_cast<uint8_t>(out[i].second[0]), c.subs[i]);
    }
  }
  // Feeding fills the pet up, and the status says so.
  TPetState pet;
  testserver::PetArrivalMessages(pet);
  const uint8_t before = pet.Satiety;
  PetAnswer(Bytes().u8(151).u8(13).u16(54006).s, pet);
  EXPECT_EQ(pet.Satiety, before + 30);
  // A renamed pet answers with its name in the 10-byte field.
  const auto renamed = PetAnswer(Bytes().u8(151).u8(8).raw("Momo").s, pet);
  EXPECT_EQ(renamed[0].second, Bytes().u8(11).u8(1).raw(std::string("Momo\0\0\0\0\0\0", 10)).s);
  // Without a pet nothing is answered.
  TPetState none;
  EXPECT_TRUE(PetAnswer(Bytes().u8(151).u8(25).s, none).empty());
}

TEST(PetAnswers, ErrandsStartAndReportWithTheBagAndMoneyChanged) {
  TPetState pet;
  const auto arrival = testserver::PetErrandArrivalMessages(pet, 9000);
  ASSERT_GE(arrival.size(), 4u);
  EXPECT_EQ(
      arrival[arrival.size() - 2].second,
      Bytes().u8(35).u16(54006).u16(0).u8(0).u16(54001).u16(0).u8(0).u16(54010).u16(0).u8(0).s);
  EXPECT_EQ(arrival.back().second, Bytes().u8(39).u32(9000).u32(200000).s);

  // Buying two goods: started, then bought for 55 each.
  const std::string goods = Bytes().u16(54003).u16(0).u8(200).s;
  auto out = PetAnswer(Bytes().u8(151).u8(30).u8(2).raw(goods).raw(goods).s, pet);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].second, Bytes().u8(33).u32(0).u8(2).s);
  EXPECT_EQ(out[1].second, Bytes().u8(38).u8(2).u8(1).u32(199890).raw(goods).raw(goods).s);
  EXPECT_EQ(pet.Bag.size(), 5u);
  // Selling one brings 35 and leaves the bag.
  out = PetAnswer(Bytes().u8(151).u8(30).u8(1).raw(goods).s, pet);
  EXPECT_EQ(out[1].second, Bytes().u8(38).u8(1).u8(1).u32(199925).raw(goods).s);
  EXPECT_EQ(pet.Bag.size(), 4u);
  // Finding: the friend is in the same scene.
  out = PetAnswer(Bytes().u8(151).u8(30).u8(6).u32(77).s, pet);
  EXPECT_EQ(out[1].second, Bytes().u8(38).u8(6).u8(3).s);
  // The pet bank: the entries put on the pet come back as its answer.
  out = PetAnswer(Bytes().u8(151).u8(28).raw(goods).s, pet);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].second, Bytes().u8(36).raw(goods).s);
  EXPECT_EQ(pet.Bag.size(), 5u);
  out = PetAnswer(Bytes().u8(151).u8(29).raw(goods).s, pet);
  EXPECT_EQ(out[0].second, Bytes().u8(37).raw(goods).s);
  EXPECT_EQ(pet.Bag.size(), 4u);
  // A kind outside 1..6 or a body cut short: no answer.
  EXPECT_TRUE(PetAnswer(Bytes().u8(151).u8(30).u8(7).s, pet).empty());
  EXPECT_TRUE(PetAnswer(Bytes().u8(151).u8(30).u8(5).u16(1).s, pet).empty());
}

}  // namespace

namespace {

TEST(PetAnswers, TheShopSellsAPetToARoleWithoutOneAndRefusesASecond) {
  TPetState pet;
  const auto bought = testserver::PetShopAnswer(Bytes().u8(151).u8(7).u8(1).u8(4).s, pet, 5000);
  ASSERT_EQ(bought.size(), 3u);
  EXPECT_EQ(bought[0], (std::pair<int, std::string>{183, Bytes().u8(10).u8(0).u8(1).u32(4000).s}));
  EXPECT_EQ(bought[1].second.substr(0, 2), Bytes().u8(22).u8(1).s);
  EXPECT_EQ(bought[2].second, Bytes().u8(14).u8(1).s);
  EXPECT_TRUE(pet.Present);
  EXPECT_EQ(pet.Kind, 52004);
  EXPECT_EQ(testserver::PetShopAnswer(Bytes().u8(151).u8(7).u8(1).u8(2).s, pet, 5000),
            (testserver::TPetMessages{{183, Bytes().u8(10).u8(0).u8(2).u32(5000).s}}));
  // Another mode, a kind outside the shop or a short body: no answer.
  TPetState none;
  for (const std::string& body :
       {Bytes().u8(151).u8(7).u8(2).s, Bytes().u8(151).u8(7).u8(1).u8(15).s,
        Bytes().u8(151).u8(7).u8(1).s})
    EXPECT_TRUE(testserver::PetShopAnswer(body, none, 5000).empty());
  EXPECT_FALSE(none.Present);
}

}  // namespace

namespace {

TEST(PetAnswers, TheKeeperTakesThePetIntoCareListsItAndHandsItOutForItsFee) {
  TPetState pet;
  testserver::PetArrivalMessages(pet);
  pet.Tameness = 40;
  // Nothing in care yet: an empty list.
  EXPECT_EQ(PetAnswer(Bytes().u8(151).u8(9).s, pet, 5000),
            (testserver::TPetMessages{{183, Bytes().u8(12).u8(0).s}}));
  EXPECT_EQ(PetAnswer(Bytes().u8(151).u8(10).s, pet, 5000),
            (testserver::TPetMessages{{183, Bytes().u8(13).u8(1).s}}));
  EXPECT_FALSE(pet.Present);
  // A second boarding finds no pet to take.
  EXPECT_EQ(PetAnswer(Bytes().u8(151).u8(10).s, pet, 5000),
            (testserver::TPetMessages{{183, Bytes().u8(13).u8(2).s}}));

  // The list: one record, booked 15 days before the town's date.
  const auto listed = PetAnswer(Bytes().u8(151).u8(9).s, pet, 5000);
  ASSERT_EQ(listed.size(), 1u);
  const std::string& list = listed[0].second;
  ASSERT_EQ(list.size(), 3u + 2 + 1 + pet.Name.size() + 1 + 4 + 9 + 4 + 28);
  EXPECT_EQ(list.substr(0, 5), Bytes().u8(12).u8(1).u8(0).u16(52006).s);
  const size_t boardedAt = 5 + 1 + pet.Name.size() + 1 + 4 + 9;
  EXPECT_EQ(list.substr(boardedAt, 4), Bytes().u32(86451 - 15 * 96).s);

  // Only the list's first place is claimed; a cut body is not answered.
  EXPECT_TRUE(PetAnswer(Bytes().u8(151).u8(11).u8(2).s, pet, 5000).empty());
  EXPECT_TRUE(PetAnswer(Bytes().u8(151).u8(11).s, pet, 5000).empty());
  const auto claimed = PetAnswer(Bytes().u8(151).u8(11).u8(1).s, pet, 5000);
  ASSERT_EQ(claimed.size(), 3u);
  EXPECT_EQ(claimed[0].second.substr(0, 2), Bytes().u8(22).u8(1).s);
  EXPECT_EQ(claimed[1].second, Bytes().u8(14).u8(1).s);
  EXPECT_EQ(claimed[2].second, Bytes().u8(39).u32(5000 - 150).u32(0).s) << "a fee of 10 a day";
  EXPECT_TRUE(pet.Present);
  EXPECT_EQ(pet.Tameness, 50) << "tamer for its stay";
  EXPECT_TRUE(PetAnswer(Bytes().u8(151).u8(11).u8(1).s, pet, 5000).empty()) << "claimed once";
}

}  // namespace
