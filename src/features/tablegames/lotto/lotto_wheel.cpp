#include "features/tablegames/lotto/lotto_wheel.h"

#include <algorithm>
#include <cstdio>

uint32_t CombinationCount(uint8_t n, uint8_t k) {
  if (n == 0 || k == 0 || k > n) return 0;
  if (k == n) return 1;
  const uint32_t r = std::max<uint32_t>(k, n - k), s = std::min<uint32_t>(k, n - k);
  uint64_t num = 1, den = 1;
  for (uint32_t i = n; i > r; --i) {
    num *= i;
    if (num > (uint64_t{1} << 56)) return 0;
  }
  for (uint32_t i = 2; i <= s; ++i) den *= i;
  const uint64_t c = num / den;
  return c > UINT32_MAX ? 0 : static_cast<uint32_t>(c);
}

bool ForEachCombination(const LottoNumbers& list, size_t m,
                        const std::function<bool(const uint8_t*)>& visit) {
  const size_t len = list.size();
  if (m == 0 || m > len) return true;
  std::vector<size_t> pos(m);
  for (size_t i = 0; i < m; ++i) pos[i] = i;
  uint8_t chosen[49];
  for (;;) {
    for (size_t i = 0; i < m; ++i) chosen[i] = list[pos[i]];
    if (!visit(chosen)) return false;
    // The rightmost position that can still move on, then the ones after it.
    size_t i = m;
    while (i > 0 && pos[i - 1] == len - m + i - 1) --i;
    if (i == 0) return true;
    ++pos[i - 1];
    for (size_t j = i; j < m; ++j) pos[j] = pos[j - 1] + 1;
  }
}

bool EnumerateWheel(uint8_t kind, const LottoNumbers& first, const LottoNumbers& second,
                    uint8_t take, const std::function<bool(const LottoGroup&)>& sink) {
  LottoGroup g{};
  switch (kind) {
    case kWheelFull:
      if (first.size() < 6) return true;
      return ForEachCombination(first, 6, [&](const uint8_t* c) {
        std::copy(c, c + 6, g.begin());
        return sink(g);
      });
    case kWheelSmart: {
      const size_t p = first.size();
      if (p < 1 || p > 5) return true;
      std::copy(first.begin(), first.end(), g.begin());
      return ForEachCombination(second, 6 - p, [&](const uint8_t* c) {
        std::copy(c, c + (6 - p), g.begin() + static_cast<std::ptrdiff_t>(p));
        return sink(g);
      });
    }
    case kWheelCompose: {
      if (take < 1 || take > 6) return true;
      if (take == 6) return EnumerateWheel(kWheelFull, first, {}, 0, sink);
      return ForEachCombination(first, take, [&](const uint8_t* a) {
        std::copy(a, a + take, g.begin());
        return ForEachCombination(second, 6u - take, [&](const uint8_t* b) {
          std::copy(b, b + (6 - take), g.begin() + take);
          return sink(g);
        });
      });
    }
    default:
      return true;
  }
}

std::string LottoGroupLine(const LottoGroup& g) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02u ,%02u ,%02u ,%02u ,%02u ,%02u", g[0], g[1], g[2], g[3], g[4],
                g[5]);
  return buf;
}

// ------------------------------------------------------------ the worker

TB_AddComposeNums::~TB_AddComposeNums() {
  Terminate();
}

void TB_AddComposeNums::Resume() {
  if (FStarted) return;
  FStarted = true;
  FThread = std::thread([this] { Execute(); });
}

void TB_AddComposeNums::Terminate() {
  FTerminated = true;
  if (FThread.joinable()) FThread.join();
}

void TB_AddComposeNums::Execute() {
  // Groups go over in small batches so that the lock is taken rarely and
  // the frame thread sees steady progress.
  std::vector<LottoGroup> batch;
  batch.reserve(4096);
  const auto flush = [&] {
    std::lock_guard<std::mutex> lock(FLock);
    FPending.insert(FPending.end(), batch.begin(), batch.end());
    batch.clear();
  };
  EnumerateWheel(FKind, FFirst, FSecond, FTake, [&](const LottoGroup& g) {
    if (FTerminated.load(std::memory_order_relaxed)) return false;
    batch.push_back(g);
    if (batch.size() == batch.capacity()) flush();
    return true;
  });
  if (!FTerminated) flush();
  std::lock_guard<std::mutex> lock(FLock);
  FEnded = true;
}

bool TB_AddComposeNums::TakeGroups(std::vector<LottoGroup>& out) {
  std::lock_guard<std::mutex> lock(FLock);
  if (out.empty()) {
    out.swap(FPending);
  } else {
    out.insert(out.end(), FPending.begin(), FPending.end());
    FPending.clear();
  }
  return FEnded;
}
