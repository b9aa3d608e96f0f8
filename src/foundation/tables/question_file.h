#pragma once
// The festival quizzes' question files: a 32-bit record count, then records
// of a question and four answers, each a length byte and a fixed room of
// text. The text bytes are kept scrambled on disk (a one-byte XOR key per
// file, shared with the tool that writes them) so that the answers cannot
// be read off the data folder; the length bytes are plain.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kQuestionRecordBytes = 225;
constexpr size_t kQuestionTextBytes = 100, kQuestionAnswerBytes = 30;

struct TQuestionRecord {
  std::string Question;
  // Answer 0 is the right one as stored; the quiz rearranges them.
  std::array<std::string, 4> Answers;
};

// The file of a quiz kind and its key; kinds without a file give an empty
// name.
struct TQuestionFile {
  const char* Name;
  uint8_t Key;
};
TQuestionFile QuestionFileOfKind(uint8_t kind);

// Every whole record of the bytes, unscrambled with the key. A count larger
// than the records present reads the records that are there; a length byte
// beyond its room is cut to the room.
std::vector<TQuestionRecord> ParseQuestionFile(const std::string& bytes, uint8_t key);
// The same from a file under the data folder ("dat\..."); a file that
// cannot be read gives no record.
std::vector<TQuestionRecord> ReadQuestionFile(const TQuestionFile& file);

// A file whose owner unscrambles each stored text itself (the text's bytes
// without their length byte in, the plain bytes out).
using TQuestionTextDescrambler = std::string (*)(const std::string& stored);
std::vector<TQuestionRecord> ParseQuestionFile(const std::string& bytes,
                                               TQuestionTextDescrambler descramble);
std::vector<TQuestionRecord> ReadQuestionFile(const char* name,
                                              TQuestionTextDescrambler descramble);
