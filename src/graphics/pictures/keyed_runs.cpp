#include "graphics/pictures/keyed_runs.h"

#include <algorithm>
#include <cstring>

#include "graphics/pictures/blit_path.h"
#include "platform/draw_cut.h"

namespace {

constexpr int32_t kMaxRunWidth = 65535;
// How much of a picture's runs a draw asks for before it starts copying.
constexpr size_t kPrefetchBytes = 2048;

#if defined(__x86_64__) || defined(__i386__)
#define QEL_RUNS_X86 1
#include <immintrin.h>
#else
#define QEL_RUNS_X86 0
#endif

// The draw's loops copy every picture and text of every frame. In the
// fuzzing build libFuzzer's comparison hooks in them took a third of the
// sanitizer client's frame behind many open windows, and they tell a fuzz
// target nothing of its input (the runs come from pictures already
// decoded): the draw goes without them. The sanitizers' own checks stay.
#if defined(__clang__)
#define QEL_RUNS_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define QEL_RUNS_NO_COVERAGE
#endif

struct RunsView {
  const uint32_t* rows;
  const uint16_t* ops;
  int32_t width;
};

// The same rows loop twice: plain, and compiled for AVX2 processors tuned so
// that the 32-byte moves stay single moves (the generic tuning splits each
// unaligned one in two).
// Each function of the loop carries its variant's target attribute (a
// pragma would be read by one compiler and ignored by the other). Clang's
// generic tuning already keeps the 32-byte moves whole.
namespace plain {
#define QEL_RUNS_TARGET QEL_RUNS_NO_COVERAGE
#define QEL_RUNS_MOVE32(d, s) std::memcpy(d, s, 32)
#include "graphics/pictures/keyed_runs_rows.inc"
#undef QEL_RUNS_MOVE32
#undef QEL_RUNS_TARGET
}  // namespace plain

#if QEL_RUNS_X86
namespace avx2 {
#if defined(__clang__)
#define QEL_RUNS_TARGET __attribute__((target("avx2"))) QEL_RUNS_NO_COVERAGE
#else
#define QEL_RUNS_TARGET __attribute__((target("avx2,tune=haswell")))
#endif
#define QEL_RUNS_MOVE32(d, s)                        \
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), \
                      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)))
#include "graphics/pictures/keyed_runs_rows.inc"
#undef QEL_RUNS_MOVE32
#undef QEL_RUNS_TARGET
}  // namespace avx2
#endif

// Calls run(skip, start, count) for each opaque stretch of a row, left to
// right: skip key pixels lead to it, it begins at column start.
template <class RunFn>
void ForEachOpaqueRun(const uint16_t* row, int32_t width, uint16_t key, RunFn&& run) {
  int32_t x = 0;
  while (x < width) {
    const int32_t skipStart = x;
    while (x < width && row[x] == key) ++x;
    if (x == width) return;
    const int32_t copyStart = x;
    while (x < width && row[x] != key) ++x;
    run(copyStart - skipStart, copyStart, x - copyStart);
  }
}

}  // namespace

bool TKeyedRuns::Encode(const uint16_t* pixels, int32_t width, int32_t height, int32_t pitch,
                        uint16_t key) {
  Clear();
  if (width <= 0 || height <= 0 || width > kMaxRunWidth || !pixels) return false;
  const auto rowAt = [&](int32_t y) {
    return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                             static_cast<ptrdiff_t>(y) * pitch);
  };
  // Sized first so that the runs take one block of their exact size: the
  // pictures a cache loads one after another then keep their runs next to
  // each other in the order they are first drawn, which the processor's
  // prefetching follows from one draw into the next.
  size_t total = 0;
  for (int32_t y = 0; y < height; ++y) {
    ++total;
    ForEachOpaqueRun(rowAt(y), width, key,
                     [&](int32_t, int32_t, int32_t n) { total += 2 + static_cast<size_t>(n); });
  }
  ops_.reserve(total);
  rows_.reserve(static_cast<size_t>(height) + 1);
  for (int32_t y = 0; y < height; ++y) {
    rows_.push_back(static_cast<uint32_t>(ops_.size()));
    const uint16_t* row = rowAt(y);
    // The row's run count goes first; it is filled in when the row is done.
    const size_t countAt = ops_.size();
    ops_.push_back(0);
    ForEachOpaqueRun(row, width, key, [&](int32_t skip, int32_t start, int32_t n) {
      ops_.push_back(static_cast<uint16_t>(skip));
      ops_.push_back(static_cast<uint16_t>(n));
      ops_.insert(ops_.end(), row + start, row + start + n);
      ++ops_[countAt];
    });
  }
  rows_.push_back(static_cast<uint32_t>(ops_.size()));
  width_ = width;
  height_ = height;
  return true;
}

void TKeyedRuns::Clear() {
  width_ = height_ = 0;
  // Given back, not kept: the next encoding reserves its own exact size.
  rows_ = {};
  ops_ = {};
}

bool TKeyedRuns::OpaqueAt(int32_t x, int32_t y) const {
  if (Empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  const uint16_t* p = ops_.data() + rows_[static_cast<size_t>(y)] + 1;
  const uint16_t* end = ops_.data() + rows_[static_cast<size_t>(y) + 1];
  int32_t at = 0;
  while (p < end) {
    at += p[0];
    if (x < at) return false;
    const int32_t n = p[1];
    if (x < at + n) return true;
    at += n;
    p += 2 + n;
  }
  return false;
}

QEL_RUNS_NO_COVERAGE void TKeyedRuns::Draw(uint16_t* dst, int32_t dstPitch, const TRect& whole,
                                           int32_t wholeX, int32_t wholeY) const {
  if (whole.IsEmpty() || Empty()) return;
  // Texts and pictures alike come here: what a later draw of the frame
  // covers whole is left out (platform/draw_cut.h).
  const TRect dest{wholeX, wholeY, wholeX + whole.Width(), wholeY + whole.Height()};
  const TRect shown = plat::FrameCut().Visible(dst, dest);
  if (shown.IsEmpty()) return;
  const TRect rect{whole.Left + shown.Left - dest.Left, whole.Top + shown.Top - dest.Top,
                   whole.Right + shown.Right - dest.Right,
                   whole.Bottom + shown.Bottom - dest.Bottom};
  const int32_t dstX = shown.Left, dstY = shown.Top;
  const RunsView view{rows_.data(), ops_.data(), width_};
  // Where row rect.Top begins. Row 0 begins the ops: a draw from the top
  // reads no row table, so the first memory it waits for is what it copies.
  const size_t firstAt = rect.Top == 0 ? 0 : rows_[static_cast<size_t>(rect.Top)];
  const uint16_t* first = view.ops + firstAt;
  // The first rows are asked for together rather than one after another: a
  // cache that draws many pictures a frame finds most of them out of the
  // nearer caches, and would otherwise wait for each row in turn until the
  // processor's own prefetching caught on.
  const size_t ahead = std::min(kPrefetchBytes, (ops_.size() - firstAt) * 2);
  for (size_t at = 64; at < ahead; at += 64)
    __builtin_prefetch(reinterpret_cast<const char*>(first) + at);
#if QEL_RUNS_X86
  if (blit::ActivePath() == blit::Path::Avx2) {
    avx2::DrawRows(view, first, dst, dstPitch, rect, dstX, dstY);
    return;
  }
#endif
  plain::DrawRows(view, first, dst, dstPitch, rect, dstX, dstY);
}
