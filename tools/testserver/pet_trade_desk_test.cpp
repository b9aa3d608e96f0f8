#include "testserver/pet_trade_desk.h"

#include <gtest/gtest.h>

#include <map>

namespace testserver {
namespace {

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b & 0xFF);
  return s;
}

constexpr int32_t kA = 10003, kB = 10006;  // 0x2713, 0x2716

struct Sent {
  int32_t to;
  int code;
  std::string body;
  bool operator==(const Sent&) const = default;
};
std::vector<Sent> Of(const TTradeMessages& m) {
  std::vector<Sent> out;
  for (const TTradeOut& o : m) out.push_back({o.To, o.Code, o.Body});
  return out;
}

// Two roles in the game: A with the sample pet (kind 52006, 0xCB26), B
// without one; each holds 5000.
class PetTradeDeskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pets_[kA].Present = true;
    pets_[kA].Name = "Mimi";
    pets_[kB];
    roles_.PetOf = [this](int32_t id) -> TPetState* {
      const auto it = pets_.find(id);
      return it == pets_.end() ? nullptr : &it->second;
    };
    roles_.MoneyOf = [](int32_t) { return uint32_t{5000}; };
  }
  std::vector<Sent> Ask(int32_t own, const std::string& body) {
    return Of(desk_.Answer(own, body, roles_));
  }
  // The pet's block as 183/27 carries it after the two ids.
  static std::string PetBlock() {
    return B({45, 0x80, 0x0C, 0, 0, 28, 124, 12, 15, 18, 9, 60, 0, 2, 0x26, 0xCB}) + "Mimi";
  }
  std::map<int32_t, TPetState> pets_;
  TPetTradeDesk::TRoles roles_;
  TPetTradeDesk desk_;
};

TEST_F(PetTradeDeskTest, TheOwnerGivesHisPetAndTheBuyerPaysWithItemsAndMoney) {
  const std::string opened = B({27, 0x13, 0x27, 0, 0, 0x16, 0x27, 0, 0}) + PetBlock();
  EXPECT_EQ(Ask(kA, B({151, 21, 0x16, 0x27, 0, 0})),
            (std::vector<Sent>{{kA, 183, opened}, {kB, 183, opened}}));
  // The owner's pet, and a second offer of it or of anything else, ignored.
  const std::string pet = B({28, 0x13, 0x27, 0, 0, 1, 0x26, 0xCB, 0, 0, 200, 1});
  EXPECT_EQ(Ask(kA, B({151, 23, 1, 0x26, 0xCB, 0, 0, 200, 1})),
            (std::vector<Sent>{{kA, 183, pet}, {kB, 183, pet}}));
  EXPECT_TRUE(Ask(kA, B({151, 23, 1, 0x26, 0xCB, 0, 0, 200, 1})).empty());
  EXPECT_TRUE(Ask(kA, B({151, 23, 1, 0x34, 0x12, 0, 0, 0, 1})).empty());
  // The buyer's offer window sends all its places: the empty ones drop out.
  const std::string items = B({28, 0x16, 0x27, 0, 0, 1, 0x34, 0x12, 2, 0, 7, 1});
  EXPECT_EQ(Ask(kB, B({151, 23, 1, 0, 0, 0, 0, 0, 1, 0x34, 0x12, 2, 0, 7, 1, 0, 0, 0, 0, 0, 1})),
            (std::vector<Sent>{{kB, 183, items}, {kA, 183, items}}));
  // Money above what the buyer holds is not taken; the owner offers none.
  EXPECT_TRUE(Ask(kB, B({151, 24, 0x89, 0x13, 0, 0})).empty());
  EXPECT_TRUE(Ask(kA, B({151, 24, 100, 0, 0, 0})).empty());
  const std::string paid = B({29, 0x16, 0x27, 0, 0, 0xE8, 0x03, 0, 0});
  EXPECT_EQ(Ask(kB, B({151, 24, 0xE8, 0x03, 0, 0})),
            (std::vector<Sent>{{kB, 183, paid}, {kA, 183, paid}}));

  const std::string aConfirmed = B({31, 1, 0x13, 0x27, 0, 0});
  EXPECT_EQ(Ask(kA, B({151, 22, 1})),
            (std::vector<Sent>{{kA, 183, aConfirmed}, {kB, 183, aConfirmed}}));
  // After a confirmation the offers stand.
  EXPECT_TRUE(Ask(kB, B({151, 23, 2, 0x34, 0x12, 2, 0, 7, 1})).empty());
  EXPECT_TRUE(Ask(kB, B({151, 24, 1, 0, 0, 0})).empty());

  const std::vector<Sent> done = Ask(kB, B({151, 22, 1}));
  const std::string bConfirmed = B({31, 1, 0x16, 0x27, 0, 0});
  ASSERT_GE(done.size(), 6u);
  EXPECT_EQ(done[0], (Sent{kB, 183, bConfirmed}));
  EXPECT_EQ(done[1], (Sent{kA, 183, bConfirmed}));
  EXPECT_EQ(done[2], (Sent{kA, 183, B({30})}));
  EXPECT_EQ(done[3], (Sent{kB, 183, B({30})}));
  EXPECT_EQ(done[4], (Sent{kA, 183, B({15, 1})})) << "the pet leaves its owner";
  EXPECT_EQ(done[5], (Sent{kB, 183, B({10, 0, 1, 0xA0, 0x0F, 0, 0})})) << "5000 - 1000";
  // Then its record (183/22) and the pet made active (183/14) for the buyer.
  ASSERT_EQ(done.size(), 8u);
  EXPECT_EQ(done[6].to, kB);
  EXPECT_EQ(done[6].body.substr(0, 6), B({22, 1, 0, 0x26, 0xCB, 4}));
  EXPECT_EQ(done[7], (Sent{kB, 183, B({14, 1})}));
  EXPECT_FALSE(pets_[kA].Present);
  EXPECT_TRUE(pets_[kB].Present);
  EXPECT_EQ(pets_[kB].Kind, 52006);
  EXPECT_FALSE(desk_.Trading(kA));
  EXPECT_FALSE(desk_.Trading(kB));
}

TEST_F(PetTradeDeskTest, ATradeEndsForBothOnACancelOrWhenASideLeaves) {
  Ask(kA, B({151, 21, 0x16, 0x27, 0, 0}));
  // Close (0) and cancel (2) both end it.
  for (int button : {0, 2}) {
    if (!desk_.Trading(kA)) Ask(kA, B({151, 21, 0x16, 0x27, 0, 0}));
    const std::string cancelled = B({31, 0, 0x16, 0x27, 0, 0});
    EXPECT_EQ(Ask(kB, B({151, 22, button})),
              (std::vector<Sent>{{kB, 183, cancelled}, {kA, 183, cancelled}}))
        << button;
    EXPECT_FALSE(desk_.Trading(kA));
  }
  Ask(kA, B({151, 21, 0x16, 0x27, 0, 0}));
  EXPECT_EQ(Of(desk_.Leave(kA)), (std::vector<Sent>{{kB, 183, B({31, 0, 0x13, 0x27, 0, 0})}}));
  EXPECT_FALSE(desk_.Trading(kB));
  EXPECT_TRUE(pets_[kA].Present) << "nothing moved";
}

TEST_F(PetTradeDeskTest, NoTradeWithoutAPetAndNoneForABuyerWhoHasOne) {
  // A buyer who keeps a pet: the owner hears that the buyer has no room.
  pets_[kB].Present = true;
  EXPECT_EQ(Ask(kA, B({151, 21, 0x16, 0x27, 0, 0})), (std::vector<Sent>{{kA, 183, B({31, 4})}}));
  pets_[kB].Present = false;
  // No pet, oneself, someone not online, a cut body: nothing.
  EXPECT_TRUE(Ask(kB, B({151, 21, 0x13, 0x27, 0, 0})).empty());
  EXPECT_TRUE(Ask(kA, B({151, 21, 0x13, 0x27, 0, 0})).empty());
  EXPECT_TRUE(Ask(kA, B({151, 21, 0x99, 0x27, 0, 0})).empty());
  EXPECT_TRUE(Ask(kA, B({151, 21, 0x16, 0x27})).empty());
  // Without a trade the other requests go unanswered.
  for (const std::string& body :
       {B({151, 22, 1}), B({151, 23, 1, 1, 0, 0, 0, 0, 1}), B({151, 24, 1, 0, 0, 0}), B({151, 22})})
    EXPECT_TRUE(Ask(kA, body).empty());
  EXPECT_FALSE(desk_.Trading(kA));
}

TEST_F(PetTradeDeskTest, TheTownsBuyerAnswersThePetWithHisGoodsAndConfirmsAfterTheOwner) {
  const std::string opened = B({27, 0x13, 0x27, 0, 0, 0x31, 0x75, 0, 0}) + PetBlock();
  EXPECT_EQ(Ask(kA, B({151, 21, 0x31, 0x75, 0, 0})), (std::vector<Sent>{{kA, 183, opened}}));
  // The pet, then his roast chicken (31003, 0x791B) and 300.
  EXPECT_EQ(Ask(kA, B({151, 23, 1, 0x26, 0xCB, 0, 0, 200, 1})),
            (std::vector<Sent>{{kA, 183, B({28, 0x13, 0x27, 0, 0, 1, 0x26, 0xCB, 0, 0, 200, 1})},
                               {kA, 183, B({28, 0x31, 0x75, 0, 0, 1, 0x1B, 0x79, 0, 0, 0, 1})},
                               {kA, 183, B({29, 0x31, 0x75, 0, 0, 0x2C, 0x01, 0, 0})}}));
  EXPECT_EQ(Ask(kA, B({151, 22, 1})), (std::vector<Sent>{{kA, 183, B({31, 1, 0x13, 0x27, 0, 0})},
                                                         {kA, 183, B({31, 1, 0x31, 0x75, 0, 0})},
                                                         {kA, 183, B({30})},
                                                         {kA, 183, B({15, 1})}}));
  EXPECT_FALSE(pets_[kA].Present);
  EXPECT_FALSE(desk_.Trading(kA));
}

}  // namespace
}  // namespace testserver
