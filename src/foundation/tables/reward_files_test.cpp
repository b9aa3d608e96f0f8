// The reward tables' layouts, checked against bytes laid out by hand from
// the file figures: the exchange's 47-byte offers and the card album's
// 407-byte sets (length-prefixed text fields) and 10-byte bonuses; and the
// sample writers against the same bytes.
#include "foundation/tables/reward_files.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "sampledata/reward_files_writer.h"

namespace {

std::string Le16(uint16_t v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
std::string Le32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return Le16(static_cast<uint16_t>(u & 0xFFFF)) + Le16(static_cast<uint16_t>(u >> 16));
}
std::string Byte(uint8_t v) {
  return std::string(1, static_cast<char>(v));
}
// A text field: the length byte, the text, zero filler to the width.
std::string Field(const std::string& text, size_t width) {
  return Byte(static_cast<uint8_t>(text.size())) + text +
         std::string(width - 1 - text.size(), '\0');
}

// One offer: number 7, category 3, conditions (1, 10) and (5, 44169) at
// positions 1 and 5, product 32101 x2, materials 44169 x3 in slot 1 only,
// money 250.
std::string OfferBytes() {
  std::string r = Le16(7) + Byte(3);
  r += Byte(1) + Le32(10);
  for (int k = 0; k < 3; ++k) r += Byte(0) + Le32(0);
  r += Byte(5) + Le32(44169);
  r += Le16(32101) + Byte(2);
  r += Le16(0) + Byte(0) + Le16(44169) + Byte(3) + Le16(0) + Byte(0) + Le16(0) + Byte(0);
  r += Le32(250);
  return r;
}

TEST(RewardFiles, ExchangeOffersReadByTheirOffsets) {
  const std::string offer = OfferBytes();
  ASSERT_EQ(offer.size(), kExchangeRecordSize);
  std::string problem;
  const auto records = ParseExchangeFile("\x55\x66" + Le16(2) + offer + offer, problem);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_TRUE(problem.empty());
  const ExchangeRecord& r = records[1];
  EXPECT_EQ(r.Number, 7);
  EXPECT_EQ(r.Category, 3);
  EXPECT_EQ(r.Conditions[0].Type, 1);
  EXPECT_EQ(r.Conditions[0].Value, 10);
  EXPECT_EQ(r.Conditions[4].Type, 5);
  EXPECT_EQ(r.Conditions[4].Value, 44169);
  EXPECT_EQ(r.Product, 32101);
  EXPECT_EQ(r.ProductCount, 2);
  EXPECT_EQ(r.Materials[0].Item, 0);
  EXPECT_EQ(r.Materials[1].Item, 44169);
  EXPECT_EQ(r.Materials[1].Count, 3);
  EXPECT_EQ(r.Money, 250);

  sampledata::ExchangeSpec sampleOffer;
  sampleOffer.Number = 7;
  sampleOffer.Category = 3;
  sampleOffer.Conditions[0] = {1, 10};
  sampleOffer.Conditions[4] = {5, 44169};
  sampleOffer.Product = 32101;
  sampleOffer.ProductCount = 2;
  sampleOffer.Materials[1] = {44169, 3};
  sampleOffer.Money = 250;
  EXPECT_EQ(sampledata::EncodeExchangeFile({sampleOffer}), std::string(2, '\0') + Le16(1) + offer);
}

TEST(RewardFiles, OnlyWholeRecordsAreRead) {
  const std::string offer = OfferBytes();
  struct Case {
    const char* what;
    std::string bytes;
    size_t records;
    bool problem;
  } cases[] = {
      {"empty file", "", 0, false},
      {"no count", std::string("\0\0\1", 3), 0, true},
      {"count above the records", std::string(2, '\0') + Le16(3) + offer + offer.substr(0, 20), 1,
       true},
      {"count below the records", std::string(2, '\0') + Le16(1) + offer + offer, 1, false},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_EQ(ParseExchangeFile(c.bytes, problem).size(), c.records) << c.what;
    EXPECT_EQ(!problem.empty(), c.problem) << c.what;
  }
}

std::string CardSetBytes(const std::string& number, const std::string& name) {
  std::string r = Field(number, 6) + Field(name, 21);
  for (int s = 1; s <= 14; ++s) r += Field(s <= 13 ? std::to_string(16100 + s) : "0", 11);
  r += Field("32101", 11) + Field("2", 11) + Field("abc", 11) + Field("9", 11);
  r += Field("123456", 21) + Field("DESC", 161);
  return r;
}

TEST(RewardFiles, CardSetsReadTheirTextFieldsAsNumbers) {
  const std::string set = CardSetBytes("12", "NAME");
  ASSERT_EQ(set.size(), kCardSetRecordSize);
  std::string problem;
  const auto sets = ParseCardSetFile(std::string(2, '\0') + Le16(1) + set, problem);
  ASSERT_EQ(sets.size(), 1u);
  const TCardSet& s = sets[0];
  EXPECT_EQ(s.Number, 12);
  EXPECT_EQ(s.Name, "NAME");
  EXPECT_EQ(s.Cards[0], 16101);
  EXPECT_EQ(s.Cards[12], 16113);
  EXPECT_EQ(s.Cards[13], 0);
  EXPECT_EQ(s.Reward1, 32101);
  EXPECT_EQ(s.Count1, 2);
  EXPECT_EQ(s.Reward2, 0) << "text that is not a number reads 0";
  EXPECT_EQ(s.Count2, 9);
  EXPECT_EQ(s.Money, 123456);
  EXPECT_EQ(s.Description, "DESC");

  sampledata::CardSetSpec sampleSet;
  sampleSet.Number = "12";
  sampleSet.Name = "NAME";
  for (int k = 0; k < 13; ++k)
    sampleSet.Cards[static_cast<size_t>(k)] = static_cast<uint16_t>(16101 + k);
  sampleSet.Reward1 = 32101;
  sampleSet.Count1 = 2;
  sampleSet.Count2 = 9;
  sampleSet.Money = 123456;
  sampleSet.Description = "DESC";
  const std::string written = sampledata::EncodeCardSetFile({sampleSet});
  ASSERT_EQ(written.size(), 4 + kCardSetRecordSize);
  // The writer writes "0" where the hand-made record holds "abc".
  EXPECT_EQ(written.substr(4, 203), set.substr(0, 203));
  EXPECT_EQ(written.substr(4 + 214), set.substr(214));
}

TEST(RewardFiles, CardSetNumbersOutsideTheFlagsAreLeftOut) {
  std::string problem;
  const std::string bytes = std::string(2, '\0') + Le16(4) + CardSetBytes("1", "A") +
                            CardSetBytes("0", "B") + CardSetBytes("401", "C") +
                            CardSetBytes("400", "D");
  const auto sets = ParseCardSetFile(bytes, problem);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].Name, "A");
  EXPECT_EQ(sets[1].Number, 400);
  EXPECT_FALSE(problem.empty());
  // A length byte past its field reads only the field.
  std::string wide = CardSetBytes("2", "E");
  wide[6] = static_cast<char>(200);
  const auto cut = ParseCardSetFile(std::string(2, '\0') + Le16(1) + wide, problem);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].Name.size(), 20u);
}

TEST(RewardFiles, CardBonusesReadByTheirOffsets) {
  const std::string bonus = Le16(3) + Le16(5) + Byte(6) + Le16(2) + Byte(15) + Le16(300);
  ASSERT_EQ(bonus.size(), kCardBonusRecordSize);
  std::string problem;
  const auto bonuses = ParseCardBonusFile(std::string(2, '\0') + Le16(1) + bonus, problem);
  ASSERT_EQ(bonuses.size(), 1u);
  EXPECT_EQ(bonuses[0].Number, 3);
  EXPECT_EQ(bonuses[0].SetsNeeded, 5);
  EXPECT_EQ(bonuses[0].Effect1, 6);
  EXPECT_EQ(bonuses[0].Value1, 2);
  EXPECT_EQ(bonuses[0].Effect2, 15);
  EXPECT_EQ(bonuses[0].Value2, 300);
  EXPECT_EQ(sampledata::EncodeCardBonusFile({{3, 5, 6, 2, 15, 300}}),
            std::string(2, '\0') + Le16(1) + bonus);
}

TEST(RewardFiles, FieldNumbers) {
  struct Case {
    const char* text;
    int64_t value;
  } cases[] = {{"0", 0}, {"16101", 16101}, {"-5", -5}, {" 7", 7},
               {"", 0},  {"12a", 0},       {"-", 0},   {"99999999999", 0}};
  for (const Case& c : cases) EXPECT_EQ(CardFieldNumber(c.text), c.value) << c.text;
}

}  // namespace
