#pragma once
// The scene-number table: many maps share one scene entry (instances, copies
// and floors of one place), so a map number is changed into the number of
// the scene it loads. It is scene data, kept in a file so that new rows need
// no new program.
//
// File "dat\SceneNum.dat": runs of 6 bytes, each three unsigned 16-bit
// little-endian numbers
//   0  first map number of the run
//   2  last map number of the run (inclusive, not below the first)
//   4  scene number every map of the run loads
// in any order. A run whose last map lies below its first, or that overlaps
// an earlier run, is logged and skipped; bytes after the last whole run are
// logged and ignored. No file means no runs: every map loads its own scene.
#include <cstdint>
#include <string>
#include <vector>

constexpr const char* kSceneNumberTableFile = "dat\\SceneNum.dat";
constexpr int32_t kSceneNumberRunSize = 6;

class TSceneNumberTable {
 public:
  struct Run {
    uint16_t First = 0, Last = 0, Scene = 0;
  };

  // Replaces the runs by those of the file's bytes; returns how many were
  // kept. Faults are written to the error log.
  int32_t LoadFromBytes(const std::string& bytes);
  // Reads the file under qel_SharePath; a missing file leaves no runs.
  void LoadFromFile(const std::string& name = kSceneNumberTableFile);

  // The scene number of map n; n itself when no run holds it.
  int32_t Resolve(int32_t n) const;
  const std::vector<Run>& Runs() const { return FRuns; }

 private:
  std::vector<Run> FRuns;  // sorted by First, never overlapping
};
