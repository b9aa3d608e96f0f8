#include "world/rules/shuffled_digits.h"

#include <random>
#include <vector>

namespace {
std::minstd_rand& Shuffler() {
  static std::minstd_rand engine{std::random_device{}()};
  return engine;
}
}  // namespace

void MakeShuffledDigitString(uint8_t n, uint8_t mode, std::string& text) {
  text.clear();
  std::vector<std::string> left;
  for (int i = 1; i <= n; ++i) left.push_back(std::to_string(i));
  std::vector<std::string> picked;
  while (!left.empty()) {
    std::uniform_int_distribution<size_t> pick(0, left.size() - 1);
    const size_t k = pick(Shuffler());
    picked.push_back(left[k]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
  }
  if (mode > 1) return;
  for (const std::string& s : picked) {
    if (mode == 1 && s.size() < 2) text.append(2 - s.size(), ' ');
    text += s;
  }
}
