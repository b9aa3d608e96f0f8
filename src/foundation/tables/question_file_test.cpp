// The question files against the record layout laid out by hand: the count,
// the five fields at offsets 0, 101, 132, 163 and 194 of each 225-byte
// record, the text bytes scrambled with the file's key and the length
// bytes plain; and the damaged files that must read no further than they
// hold.
#include "foundation/tables/question_file.h"

#include <gtest/gtest.h>

#include <set>

#include "sampledata/question_file_writer.h"

namespace {

// One record by hand: field f's text at its offset, each byte XOR key.
std::string HandRecord(const std::array<std::string, 5>& texts, uint8_t key,
                       const std::array<uint8_t, 5>& lengths) {
  static constexpr size_t kAt[5] = {0, 101, 132, 163, 194};
  std::string r(225, '\0');
  for (size_t f = 0; f < 5; ++f) {
    r[kAt[f]] = static_cast<char>(lengths[f]);
    for (size_t i = 0; i < texts[f].size(); ++i)
      r[kAt[f] + 1 + i] = static_cast<char>(static_cast<uint8_t>(texts[f][i]) ^ key);
  }
  return r;
}

std::string Count(uint32_t n) {
  return std::string{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                     static_cast<char>(n >> 24)};
}

TEST(QuestionFile, RecordsAreReadFieldByFieldAndUnscrambled) {
  const std::string file = Count(2) +
                           HandRecord({"Q1", "a", "bb", "ccc", "dddd"}, 0x5A, {2, 1, 2, 3, 4}) +
                           HandRecord({"", "w", "x", "y", "z"}, 0x5A, {0, 1, 1, 1, 1});
  const auto records = ParseQuestionFile(file, 0x5A);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Question, "Q1");
  EXPECT_EQ(records[0].Answers, (std::array<std::string, 4>{"a", "bb", "ccc", "dddd"}));
  EXPECT_EQ(records[1].Question, "");
  EXPECT_EQ(records[1].Answers[3], "z");
  // The writer lays its records out the same way.
  const std::string written = sampledata::EncodeQuestionFile(
      {{"Q1", {"a", "bb", "ccc", "dddd"}}, {"", {"w", "x", "y", "z"}}}, 0x5A);
  EXPECT_EQ(written, file);
}

TEST(QuestionFile, DamagedCountsAndLengthsReadNoFurtherThanTheFileHolds) {
  const std::string rec = HandRecord({std::string(100, 'q'), std::string(30, 'a'), "b", "c", "d"},
                                     0x11, {255, 31, 1, 1, 1});
  // A length beyond the room is cut to it; a count beyond the records reads
  // the whole records there are; a cut record and a cut count are not read.
  const auto one = ParseQuestionFile(Count(1000000) + rec + rec.substr(0, 100), 0x11);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].Question, std::string(100, 'q'));
  EXPECT_EQ(one[0].Answers[0], std::string(30, 'a'));
  EXPECT_TRUE(ParseQuestionFile("\x01\x00", 0x11).empty());
  EXPECT_TRUE(ParseQuestionFile(Count(0) + rec, 0x11).empty());
}

TEST(QuestionFile, EachQuizKindHasItsOwnFileAndKey) {
  const char* names[] = {"dat\\stitch.dat",  "dat\\lightQAs.dat", "dat\\PumpkinQA.dat",
                         "dat\\LoverQA.dat", "dat\\MedFall.dat",  "dat\\Olwen.dat"};
  const uint8_t kinds[] = {1, 2, 3, 5, 6, 7};
  std::set<uint8_t> keys;
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_STREQ(QuestionFileOfKind(kinds[i]).Name, names[i]);
    keys.insert(QuestionFileOfKind(kinds[i]).Key);
  }
  EXPECT_EQ(keys.size(), 6u);
  EXPECT_STREQ(QuestionFileOfKind(4).Name, "");
}

}  // namespace
