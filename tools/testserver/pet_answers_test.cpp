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

}  // namespace
