#include "foundation/files/effect_table.h"

#include <charconv>

#include "foundation/files/program_logs.h"
#include "platform/fs.h"

namespace {

// Offsets of the record's fields.
constexpr int kListNameAt = 8, kListNameCapacity = 65;
constexpr int kNoticeNameAt = 74;
constexpr int kMessageAt = 396;
constexpr int kParamTextAt[kEffectParamLists] = {652, 913, 1169, 1425};
constexpr int kParamCountAt = 1681;
constexpr int kParamsAt[kEffectParamLists] = {1697, 1761, 1829, 1893};
constexpr int kTextCapacity = 255;

const char* const kParamNames[] = {"nil",
                                   "NewKuangBaoDan",
                                   "SuperKuangBaoDan",
                                   "NewTieJiaDan",
                                   "SuperTieJiaDan",
                                   "AddMaxLife",
                                   "AddNowLife",
                                   "ChangeBody",
                                   "AddFightExpRate",
                                   "AddPotentRate",
                                   "JinGeTieMa",
                                   "LiuYangZhengQi",
                                   "ChangeTrainWuGongState",
                                   "AddTrainWuGongExp",
                                   "ResistCondition",
                                   "OddsResistLv",
                                   "OddsResistValue",
                                   "ReliefDamageValue",
                                   "ReliefDamageRate",
                                   "ReliefDamageMaxValue",
                                   "KaiTypeAddDefendValue",
                                   "KaiTypeAddAttackValue",
                                   "Wugon_HuaXueValue",
                                   "Wugon_HuaXueRate",
                                   "Wugon_HuaneiValue",
                                   "Wugon_HuaneiRate",
                                   "CheckMaxLife",
                                   "CheckPlayTime",
                                   "CheckPlayTimeLowTo"};

int32_t ReadI32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) |
                              (static_cast<uint32_t>(p[3]) << 24));
}

// A short string: a length byte, then at most `capacity` bytes.
std::string ReadShortString(const uint8_t* p, int capacity) {
  int len = p[0] < capacity ? p[0] : capacity;
  return std::string(reinterpret_cast<const char*>(p + 1), static_cast<std::size_t>(len));
}

// A whole decimal number in 32 bits, or 0.
int32_t DecimalOrZero(const std::string& text) {
  int32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last || first == last) return 0;
  return value;
}

}  // namespace

TEffectRecord ParseEffectRecord(const uint8_t* p) {
  TEffectRecord r;
  r.Id = ReadI32(p);
  r.Kind = ReadI32(p + 4);
  r.ListName = ReadShortString(p + kListNameAt, kListNameCapacity);
  r.NoticeName = ReadShortString(p + kNoticeNameAt, kTextCapacity);
  r.Message = ReadShortString(p + kMessageAt, kTextCapacity);
  for (int k = 0; k < kEffectParamLists; ++k) {
    r.ParamText[k] = ReadShortString(p + kParamTextAt[k], kTextCapacity);
    r.ParamCount[k] = ReadI32(p + kParamCountAt + 4 * k);
    for (int i = 0; i < kEffectParamSlots; ++i) {
      r.Params[k][i].Kind = ReadI32(p + kParamsAt[k] + 8 * i);
      r.Params[k][i].Value = ReadI32(p + kParamsAt[k] + 8 * i + 4);
    }
  }
  return r;
}

int TEffectTBManager::ParamKindOf(const std::string& name) {
  int kind = 0;
  for (int i = 0; i < static_cast<int>(std::size(kParamNames)); ++i)
    if (name == kParamNames[i]) kind = i;
  return kind & 0x7F;
}

void TEffectTBManager::ParseRecordParams(TEffectRecord& record) {
  for (int k = 0; k < kEffectParamLists; ++k) {
    record.ParamCount[k] = 0;
    const std::string& text = record.ParamText[k];
    std::size_t start = 0;
    for (int i = 0; i < kEffectParamSlots && start <= text.size(); ++i) {
      std::size_t semi = text.find(';', start);
      std::string field =
          text.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
      if (field.empty()) break;  // an empty entry ends the list
      std::size_t colon = field.find(':');
      std::string name = field.substr(0, colon);
      std::string value;
      if (colon != std::string::npos) {
        std::size_t next = field.find(':', colon + 1);
        value = field.substr(colon + 1,
                             next == std::string::npos ? std::string::npos : next - colon - 1);
      }
      record.Params[k][i].Kind = ParamKindOf(name);
      record.Params[k][i].Value = DecimalOrZero(value);
      ++record.ParamCount[k];
      if (semi == std::string::npos) break;
      start = semi + 1;
    }
  }
}

void TEffectTBManager::ParseParams() {
  for (auto& record : records_) ParseRecordParams(record);
}

void TEffectTBManager::LoadFromBytes(const std::string& bytes, const std::string& source) {
  records_.clear();
  if (bytes.size() < 4) {
    WriteErrorLogLine(source + ": the record count is missing");
    return;
  }
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  int32_t declared = ReadI32(p);
  // The count is believed only as far as the file holds whole records.
  std::size_t available = (bytes.size() - 4) / kEffectRecordSize;
  std::size_t wanted = declared > 0 ? static_cast<std::size_t>(declared) : 0;
  std::size_t n = wanted < available ? wanted : available;
  if (declared < 0 || wanted > available)
    WriteErrorLogLine(source + ": the file holds " + std::to_string(available) + " of " +
                      std::to_string(declared) + " records");
  records_.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    records_.push_back(ParseEffectRecord(p + 4 + i * kEffectRecordSize));
  ParseParams();
}

bool TEffectTBManager::LoadFromFile(const std::string& fileName) {
  std::string path = plat::ResolvePath(fileName);
  if (!plat::FileExists(path)) return false;
  std::string bytes;
  if (!plat::ReadWholeFile(path, bytes)) {
    WriteErrorLogLine(fileName + ": the file cannot be read");
    records_.clear();
    return true;
  }
  LoadFromBytes(bytes, fileName);
  return true;
}

const TEffectRecord* TEffectTBManager::FindEffect(int32_t id) const {
  for (const auto& record : records_)
    if (record.Id == id) return &record;
  return nullptr;
}
