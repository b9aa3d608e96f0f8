#pragma once
// Writers of the festival quizzes' question files under "dat": a 32-bit
// count, then 225-byte records (question: length byte and 100 bytes; four
// answers: length byte and 30 bytes each, the right one first), the text
// bytes scrambled with the file's key.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct SampleQuestion {
  std::string Question;                // GBK
  std::array<std::string, 4> Answers;  // GBK, the right one first
};

std::string EncodeQuestionFile(const std::vector<SampleQuestion>& questions, uint8_t key);
// The questions of a quiz kind's sample file (64 for the stitch quiz, all
// but two of its first 60 fitting any answer position; 12 for the others).
std::vector<SampleQuestion> SampleQuestionsOfKind(uint8_t kind);
// The six question files, under root + "dat/".
void WriteQuestionFiles(const std::string& root);

}  // namespace sampledata
