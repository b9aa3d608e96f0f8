#pragma once
// The recent whisper partners the control bar offers for the next whisper.
// SEAM: the list is kept; its pop-up comes with the core windows.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class Tqel_TalkerPop {
 public:
  static constexpr size_t kMaxTalkers = 10;
  // The partner moves to the front; the oldest falls off past ten.
  static void AddTalker(int32_t roleId, const std::string& name);
  static const std::vector<std::pair<int32_t, std::string>>& Talkers();
  static void Clear();
};
