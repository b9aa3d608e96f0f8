#pragma once
// The shared shape of the keyed per-pixel blits: for each source pixel that is
// not the key, the destination becomes Op(s, d). An Op gives Apply for one
// pixel and, on x86, for 8 (SSE2) and 16 (AVX2) pixels at once; the drivers
// here walk the rows, skip groups that are all key, and finish each row with
// the plain loop so that nothing past the row's end is read or written.
// Only included by the blitter sources.
#include "graphics/pictures/blit_rows.h"

namespace blit {

// The row kernels of RunRowsOnPath for Op.
template <class Op>
struct KeyedOpRows {
  static void Scalar(const uint16_t* s, uint16_t* d, int32_t n, uint16_t key, const Op& op) {
    for (int32_t i = 0; i < n; ++i)
      if (s[i] != key) d[i] = op.Apply(s[i], d[i]);
  }

#if QEL_BLIT_X86
  static int32_t Sse2(const uint16_t* s, uint16_t* d, int32_t n, uint16_t key, const Op& op) {
    const __m128i k = _mm_set1_epi16(static_cast<short>(key));
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
      const __m128i v = simd::Load(s + i);
      const __m128i m = simd::KeyMask(v, k);
      if (_mm_movemask_epi8(m) == 0xFFFF) continue;
      const __m128i dv = simd::Load(d + i);
      simd::Store(d + i, simd::Select(m, dv, op.Apply(v, dv)));
    }
    return i;
  }

  QEL_AVX2 static int32_t Avx2(const uint16_t* s, uint16_t* d, int32_t n, uint16_t key,
                               const Op& op) {
    const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
    int32_t i = 0;
    for (; i + 16 <= n; i += 16) {
      const __m256i v = simd::Load256(s + i);
      const __m256i m = simd::KeyMask(v, k);
      if (static_cast<uint32_t>(_mm256_movemask_epi8(m)) == 0xFFFFFFFFu) continue;
      const __m256i dv = simd::Load256(d + i);
      simd::Store256(d + i, simd::Select(m, dv, op.Apply(v, dv)));
    }
    return i + Sse2(s + i, d + i, n - i, key, op);
  }
#endif
};

template <class Op>
void RunKeyedOp(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX, int32_t dstY,
                uint16_t key, int32_t srcPitch, int32_t dstPitch, const Op& op) {
  RunRowsOnPath<KeyedOpRows<Op>>(src, dst, rect, dstX, dstY, srcPitch, dstPitch, key, op);
}

}  // namespace blit
