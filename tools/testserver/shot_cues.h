#pragma once
// Cues the demo arms with a screenshot: each --NAME-on-shot FILE option
// names a cue, which falls due once, when FILE exists.
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

template <class Cue>
struct TShotCues {
  std::vector<std::pair<Cue, std::string>> Armed;

  // True when the option is one of the table's (its cue then armed).
  template <std::size_t N>
  bool ParseFrom(const std::pair<const char*, Cue> (&options)[N], const std::string& option,
                 const char* value) {
    for (const auto& [name, cue] : options)
      if (option == name) {
        Armed.emplace_back(cue, value);
        return true;
      }
    return false;
  }
  // The cues whose file exists now, each handed out once.
  std::vector<Cue> Due() {
    std::vector<Cue> due;
    for (auto& [cue, file] : Armed)
      if (!file.empty() && std::filesystem::exists(file)) {
        due.push_back(cue);
        file.clear();
      }
    return due;
  }
};

}  // namespace testserver
