// Arbitrary question files: the reader keeps no more records than the bytes
// hold, whatever the count says, and no text longer than its room.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/tables/question_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto records = ParseQuestionFile(bytes, data[0]);
  if (!records.empty() && records.size() * kQuestionRecordBytes + 4 > bytes.size()) std::abort();
  for (const TQuestionRecord& r : records) {
    if (r.Question.size() > kQuestionTextBytes) std::abort();
    for (const std::string& a : r.Answers)
      if (a.size() > kQuestionAnswerBytes) std::abort();
  }
  return 0;
}
