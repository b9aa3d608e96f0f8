#pragma once
// Trimming a byte text at its ends, for the readers that each take their own
// set of blanks (the settings files, the game's dialogs and tables).
#include <string>
#include <string_view>

namespace plat {

// `text` without the bytes of `front` at its start and those of `back` at
// its end.
inline std::string TrimChars(std::string_view text, std::string_view front, std::string_view back) {
  const size_t b = text.find_first_not_of(front);
  if (b == std::string_view::npos) return std::string();
  const size_t e = text.find_last_not_of(back);
  if (e == std::string_view::npos || e < b) return std::string();
  return std::string(text.substr(b, e - b + 1));
}

inline std::string TrimChars(std::string_view text, std::string_view chars) {
  return TrimChars(text, chars, chars);
}

}  // namespace plat
