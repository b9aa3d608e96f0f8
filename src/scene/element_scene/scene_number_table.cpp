#include "scene/element_scene/scene_number_table.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"

int32_t TSceneNumberTable::LoadFromBytes(const std::string& bytes) {
  FRuns.clear();
  const auto* p = lebytes::Bytes(bytes);
  const size_t whole = bytes.size() / kSceneNumberRunSize;
  if (bytes.size() % kSceneNumberRunSize != 0)
    WriteErrorLogLine("scene numbers: " + std::to_string(bytes.size() % kSceneNumberRunSize) +
                      " bytes after the last run ignored");
  std::vector<Run> runs;
  runs.reserve(whole);
  for (size_t i = 0; i < whole; ++i) {
    const size_t at = i * kSceneNumberRunSize;
    Run r{lebytes::U16(p, at), lebytes::U16(p, at + 2), lebytes::U16(p, at + 4)};
    if (r.Last < r.First) {
      WriteErrorLogLine("scene numbers: run " + std::to_string(i) + " ends before it starts");
      continue;
    }
    runs.push_back(r);
  }
  // Taken in file order, so the earlier row wins an overlap.
  for (const Run& r : runs) {
    const auto at = std::upper_bound(FRuns.begin(), FRuns.end(), r.First,
                                     [](uint16_t v, const Run& x) { return v < x.First; });
    const bool hitsBefore = at != FRuns.begin() && std::prev(at)->Last >= r.First;
    const bool hitsAfter = at != FRuns.end() && at->First <= r.Last;
    if (hitsBefore || hitsAfter) {
      WriteErrorLogLine("scene numbers: run " + std::to_string(r.First) + ".." +
                        std::to_string(r.Last) + " overlaps another and is skipped");
      continue;
    }
    FRuns.insert(at, r);
  }
  return static_cast<int32_t>(FRuns.size());
}

void TSceneNumberTable::LoadFromFile(const std::string& name) {
  FRuns.clear();
  const std::string path = plat::ResolvePath(qel_SharePath + name);
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LoadFromBytes(bytes);
}

int32_t TSceneNumberTable::Resolve(int32_t n) const {
  if (n < 0 || n > 0xFFFF) return n;
  const auto at = std::upper_bound(FRuns.begin(), FRuns.end(), n,
                                   [](int32_t v, const Run& x) { return v < x.First; });
  if (at == FRuns.begin()) return n;
  const Run& r = *std::prev(at);
  return n <= r.Last ? r.Scene : n;
}
