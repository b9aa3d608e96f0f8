#include "sampledata/mrg_writer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

#include "graphics/archive/qel_file.h"
#include "platform/fs.h"

namespace sampledata {
namespace {

void PutInt32(std::string& out, int64_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

}  // namespace

std::string BuildMrg(std::vector<MrgEntryData> entries, MrgNameOrder order) {
  if (order == MrgNameOrder::kSorted) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const MrgEntryData& a, const MrgEntryData& b) {
                       return MrgCompareNames(a.name, b.name) < 0;
                     });
  }
  std::string names;
  for (const MrgEntryData& e : entries) names += e.name + "\r\n";
  const int64_t count = static_cast<int64_t>(entries.size());
  const int64_t dataStart = 8 + kMrgIndexRecordSize * count + static_cast<int64_t>(names.size());

  std::string out;
  PutInt32(out, count);
  PutInt32(out, static_cast<int64_t>(names.size()));
  int64_t offset = 0;
  for (const MrgEntryData& e : entries) {
    PutInt32(out, static_cast<int64_t>(e.bytes.size()));
    PutInt32(out, offset);
    PutInt32(out, dataStart + offset);
    out.push_back('\0');
    offset += static_cast<int64_t>(e.bytes.size());
  }
  out += names;
  for (const MrgEntryData& e : entries) out += e.bytes;
  return out;
}

void WriteMrg(const std::string& path, std::vector<MrgEntryData> entries, MrgNameOrder order) {
  if (!plat::WriteWholeFile(path, BuildMrg(std::move(entries), order)))
    throw std::runtime_error("cannot write archive " + path);
}

void AddToMrg(const std::string& path, std::vector<MrgEntryData> entries) {
  static std::map<std::string, std::map<std::string, std::string>> written;
  std::map<std::string, std::string>& archive = written[path];
  for (MrgEntryData& e : entries) archive[e.name] = std::move(e.bytes);
  std::vector<MrgEntryData> all;
  for (const auto& [name, bytes] : archive) all.push_back({name, bytes});
  WriteMrg(path, std::move(all));
}

}  // namespace sampledata
