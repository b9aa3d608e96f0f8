#pragma once
// The lines of a text file as the game's readers take them: a line ends at
// '\n' and a '\r' before it is dropped, a last line without '\n' counts, and
// an empty text has no line. Lines are views into the text.
#include <string_view>
#include <type_traits>

namespace plat {

// Calls visit(line) for each line in order; a visit that answers a bool
// stops the walk by answering false.
template <class Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = end + 1;
    if constexpr (std::is_same_v<decltype(visit(line)), bool>) {
      if (!visit(line)) return;
    } else {
      visit(line);
    }
  }
}

}  // namespace plat
