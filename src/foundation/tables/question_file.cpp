#include "foundation/tables/question_file.h"

#include <algorithm>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"

namespace {

// The field offsets of a record: the question's room, then four answers'.
constexpr size_t kFieldAt[5] = {0, 101, 132, 163, 194};

std::string ReadField(const std::string& bytes, size_t at, size_t room, uint8_t key) {
  const size_t n = std::min<size_t>(static_cast<uint8_t>(bytes[at]), room);
  std::string text = bytes.substr(at + 1, n);
  for (char& c : text) c = static_cast<char>(static_cast<uint8_t>(c) ^ key);
  return text;
}

}  // namespace

TQuestionFile QuestionFileOfKind(uint8_t kind) {
  switch (kind) {
    case 1:
      return {"dat\\stitch.dat", 0x5A};
    case 2:
      return {"dat\\lightQAs.dat", 0x3C};
    case 3:
      return {"dat\\PumpkinQA.dat", 0x6B};
    case 5:
      return {"dat\\LoverQA.dat", 0x27};
    case 6:
      return {"dat\\MedFall.dat", 0x49};
    case 7:
      return {"dat\\Olwen.dat", 0x71};
    default:
      return {"", 0};
  }
}

std::vector<TQuestionRecord> ParseQuestionFile(const std::string& bytes, uint8_t key) {
  std::vector<TQuestionRecord> out;
  if (bytes.size() < 4) return out;
  const uint32_t count = lebytes::U32(lebytes::Bytes(bytes), 0);
  // The count is checked against what the file holds before anything is
  // kept: a damaged count reads the whole records there are.
  const size_t present = (bytes.size() - 4) / kQuestionRecordBytes;
  const size_t n = std::min<size_t>(count, present);
  out.reserve(n);
  for (size_t r = 0; r < n; ++r) {
    const size_t at = 4 + r * kQuestionRecordBytes;
    TQuestionRecord rec;
    rec.Question = ReadField(bytes, at + kFieldAt[0], kQuestionTextBytes, key);
    for (size_t a = 0; a < 4; ++a)
      rec.Answers[a] = ReadField(bytes, at + kFieldAt[a + 1], kQuestionAnswerBytes, key);
    out.push_back(std::move(rec));
  }
  return out;
}

std::vector<TQuestionRecord> ReadQuestionFile(const TQuestionFile& file) {
  std::string bytes;
  if (!file.Name || !*file.Name) return {};
  if (!plat::ReadWholeFile(plat::ResolvePath(qel_SharePath + file.Name), bytes)) {
    WriteErrorLogLine(std::string("question file ") + file.Name + " cannot be read");
    return {};
  }
  return ParseQuestionFile(bytes, file.Key);
}
