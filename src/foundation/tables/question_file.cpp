#include "foundation/tables/question_file.h"

#include <algorithm>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"

namespace {

// The field offsets of a record: the question's room, then four answers'.
constexpr size_t kFieldAt[5] = {0, 101, 132, 163, 194};

// The stored bytes of a field, cut to its room.
std::string StoredField(const std::string& bytes, size_t at, size_t room) {
  const size_t n = std::min<size_t>(static_cast<uint8_t>(bytes[at]), room);
  return bytes.substr(at + 1, n);
}

template <typename Descramble>
std::vector<TQuestionRecord> ParseRecords(const std::string& bytes, Descramble descramble) {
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
    rec.Question = descramble(StoredField(bytes, at + kFieldAt[0], kQuestionTextBytes));
    for (size_t a = 0; a < 4; ++a)
      rec.Answers[a] = descramble(StoredField(bytes, at + kFieldAt[a + 1], kQuestionAnswerBytes));
    out.push_back(std::move(rec));
  }
  return out;
}

bool ReadDataFile(const char* name, std::string& bytes) {
  if (!name || !*name) return false;
  if (!plat::ReadWholeFile(plat::ResolvePath(qel_SharePath + name), bytes)) {
    WriteErrorLogLine(std::string("question file ") + name + " cannot be read");
    return false;
  }
  return true;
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
  return ParseRecords(bytes, [key](std::string text) {
    for (char& c : text) c = static_cast<char>(static_cast<uint8_t>(c) ^ key);
    return text;
  });
}

std::vector<TQuestionRecord> ParseQuestionFile(const std::string& bytes,
                                               TQuestionTextDescrambler descramble) {
  return ParseRecords(bytes, descramble);
}

std::vector<TQuestionRecord> ReadQuestionFile(const TQuestionFile& file) {
  std::string bytes;
  return ReadDataFile(file.Name, bytes) ? ParseQuestionFile(bytes, file.Key)
                                        : std::vector<TQuestionRecord>{};
}

std::vector<TQuestionRecord> ReadQuestionFile(const char* name,
                                              TQuestionTextDescrambler descramble) {
  std::string bytes;
  return ReadDataFile(name, bytes) && descramble ? ParseQuestionFile(bytes, descramble)
                                                 : std::vector<TQuestionRecord>{};
}
