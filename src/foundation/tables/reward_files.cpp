#include "foundation/tables/reward_files.h"

#include <algorithm>
#include <cctype>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"

namespace {

// The records the file holds whole: the count says how many are meant, the
// file's length how many are there.
size_t WholeRecords(const std::string& bytes, size_t size, std::string& problem) {
  if (bytes.size() < 4) {
    if (!bytes.empty()) problem = "no record count";
    return 0;
  }
  const size_t count = lebytes::U16(lebytes::Bytes(bytes), 2);
  const size_t there = (bytes.size() - 4) / size;
  if (count > there)
    problem = std::to_string(count) + " records announced, " + std::to_string(there) + " present";
  return std::min(count, there);
}

// A length-prefixed text field of the given width: a length byte, then the
// characters; the length is bounded by the field.
std::string Field(const uint8_t* p, size_t at, size_t width) {
  const size_t n = std::min<size_t>(p[at], width - 1);
  return std::string(reinterpret_cast<const char*>(p) + at + 1, n);
}

}  // namespace

std::vector<ExchangeRecord> ParseExchangeFile(const std::string& bytes, std::string& problem) {
  std::vector<ExchangeRecord> out;
  const size_t n = WholeRecords(bytes, kExchangeRecordSize, problem);
  const uint8_t* p = lebytes::Bytes(bytes);
  for (size_t i = 0; i < n; ++i) {
    const size_t at = 4 + i * kExchangeRecordSize;
    ExchangeRecord r;
    r.Number = lebytes::U16(p, at);
    r.Category = p[at + 2];
    for (size_t k = 0; k < 5; ++k) {
      r.Conditions[k].Type = p[at + 3 + 5 * k];
      r.Conditions[k].Value = lebytes::I32(p, at + 4 + 5 * k);
    }
    r.Product = lebytes::U16(p, at + 28);
    r.ProductCount = p[at + 30];
    for (size_t k = 0; k < 4; ++k) {
      r.Materials[k].Item = lebytes::U16(p, at + 31 + 3 * k);
      r.Materials[k].Count = p[at + 33 + 3 * k];
    }
    r.Money = lebytes::I32(p, at + 43);
    out.push_back(r);
  }
  return out;
}

std::vector<ExchangeRecord> LoadExchangeFile() {
  const std::string path = qel_SharePath + "dat\\Exchange.dat";
  std::string bytes;
  if (!plat::FileExists(path) || !plat::ReadWholeFile(path, bytes)) return {};
  std::string problem;
  std::vector<ExchangeRecord> out = ParseExchangeFile(bytes, problem);
  if (!problem.empty()) WriteErrorLogLine("Exchange.dat: " + problem);
  return out;
}

int64_t CardFieldNumber(const std::string& text) {
  // Delphi-style conversion: optional blanks and sign, then digits only.
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return 0;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
    v = v * 10 + (text[i] - '0');
    if (v > 0x7FFFFFFF) return 0;
  }
  return negative ? -v : v;
}

std::vector<TCardSet> ParseCardSetFile(const std::string& bytes, std::string& problem) {
  std::vector<TCardSet> out;
  const size_t n = WholeRecords(bytes, kCardSetRecordSize, problem);
  const uint8_t* p = lebytes::Bytes(bytes);
  const auto number = [&](size_t at, size_t width) { return CardFieldNumber(Field(p, at, width)); };
  for (size_t i = 0; i < n; ++i) {
    const size_t at = 4 + i * kCardSetRecordSize;
    const int64_t setNumber = number(at, 6);
    if (setNumber < 1 || setNumber > kMaxCardSetNumber) {
      problem = "set number " + std::to_string(setNumber) + " outside 1.." +
                std::to_string(kMaxCardSetNumber);
      continue;
    }
    TCardSet s;
    s.Number = static_cast<uint16_t>(setNumber);
    s.Name = Field(p, at + 6, 21);
    for (size_t k = 0; k < kCardSetSlots; ++k)
      s.Cards[k] = static_cast<uint16_t>(number(at + 27 + 11 * k, 11));
    s.Reward1 = static_cast<uint16_t>(number(at + 181, 11));
    s.Count1 = static_cast<uint8_t>(number(at + 192, 11));
    s.Reward2 = static_cast<uint16_t>(number(at + 203, 11));
    s.Count2 = static_cast<uint8_t>(number(at + 214, 11));
    s.Money = static_cast<int32_t>(number(at + 225, 21));
    s.Description = Field(p, at + 246, 161);
    out.push_back(s);
  }
  return out;
}

std::vector<CardBonusRecord> ParseCardBonusFile(const std::string& bytes, std::string& problem) {
  std::vector<CardBonusRecord> out;
  const size_t n = WholeRecords(bytes, kCardBonusRecordSize, problem);
  const uint8_t* p = lebytes::Bytes(bytes);
  for (size_t i = 0; i < n; ++i) {
    const size_t at = 4 + i * kCardBonusRecordSize;
    CardBonusRecord b;
    b.Number = lebytes::U16(p, at);
    b.SetsNeeded = lebytes::U16(p, at + 2);
    b.Effect1 = p[at + 4];
    b.Value1 = lebytes::U16(p, at + 5);
    b.Effect2 = p[at + 7];
    b.Value2 = lebytes::U16(p, at + 8);
    out.push_back(b);
  }
  return out;
}
