// The test server's answers to the monsters' requests, byte by byte.
#include "testserver/town_monsters.h"

#include <gtest/gtest.h>

namespace {

TEST(TownMonsterAnswers, EngagementsAreChasedAndGiveUpsRest) {
  using Answers = std::vector<std::pair<uint8_t, std::string>>;
  EXPECT_EQ(testserver::MonsterAnswer(std::string("\x82\x02\x00", 3)),
            (Answers{{162, std::string("\x02\x00", 2)}}));
  EXPECT_EQ(testserver::MonsterAnswer(std::string("\x83\x01\x00\x03\x00", 5)),
            (Answers{{161, std::string("\x01\x00\x03\x00\x00\x00\x00\x03\x00\x03\x00\x00\x00\x00",
                                       14)}}));
  EXPECT_TRUE(testserver::MonsterAnswer(std::string("\x82", 1)).empty());
  EXPECT_TRUE(testserver::MonsterAnswer(std::string("\x0F\x01\x00", 3)).empty());
}

}  // namespace
