// Colour-keyed and plain copies: the most frequent blits (every interface,
// item and sprite picture goes through them).
#include <cstring>

#include "graphics/pictures/blit_rows.h"
#include "graphics/pictures/blit_simd.h"

namespace blit {
namespace {

#if QEL_BLIT_X86
using namespace simd;

inline __m128i To555(__m128i p) {
  return _mm_or_si128(_mm_and_si128(p, _mm_set1_epi16(31)),
                      _mm_and_si128(_mm_srli_epi16(p, 1), _mm_set1_epi16(0x7FE0)));
}
QEL_AVX2 inline __m256i To555(__m256i p) {
  return _mm256_or_si256(_mm256_and_si256(p, _mm256_set1_epi16(31)),
                         _mm256_and_si256(_mm256_srli_epi16(p, 1), _mm256_set1_epi16(0x7FE0)));
}
#endif

// The row kernels of the keyed copy. Groups whose pixels all equal the key
// are not written at all; groups without any key pixel are stored without
// reading the destination.
struct KeyedRows {
  static void Scalar(const uint16_t* s, uint16_t* d, int32_t n, uint16_t key) {
    for (int32_t i = 0; i < n; ++i)
      if (s[i] != key) d[i] = s[i];
  }

#if QEL_BLIT_X86
  static int32_t Sse2(const uint16_t* s, uint16_t* d, int32_t n, uint16_t key) {
    const __m128i k = _mm_set1_epi16(static_cast<short>(key));
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
      const __m128i v = Load(s + i);
      const __m128i m = KeyMask(v, k);
      const int bits = _mm_movemask_epi8(m);
      if (bits == 0xFFFF) continue;
      if (bits == 0)
        Store(d + i, v);
      else
        Store(d + i, Select(m, Load(d + i), v));
    }
    return i;
  }

  QEL_AVX2 static int32_t Avx2(const uint16_t* s, uint16_t* d, int32_t n, uint16_t key) {
    const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
    int32_t i = 0;
    for (; i + 16 <= n; i += 16) {
      const __m256i v = Load256(s + i);
      const __m256i m = KeyMask(v, k);
      const uint32_t bits = static_cast<uint32_t>(_mm256_movemask_epi8(m));
      if (bits == 0xFFFFFFFFu) continue;
      if (bits == 0)
        Store256(d + i, v);
      else
        Store256(d + i, Select(m, Load256(d + i), v));
    }
    return i + Sse2(s + i, d + i, n - i, key);
  }
#endif
};

// The same, converting to RGB555; the key test compares converted pixels.
struct Keyed555Rows {
  static void Scalar(const uint16_t* s, uint16_t* d, int32_t n, uint16_t key) {
    const uint16_t key555 = Rgb565To555(key);
    for (int32_t i = 0; i < n; ++i) {
      const uint16_t p = Rgb565To555(s[i]);
      if (p != key555) d[i] = p;
    }
  }

#if QEL_BLIT_X86
  static int32_t Sse2(const uint16_t* s, uint16_t* d, int32_t n, uint16_t key) {
    const __m128i k = _mm_set1_epi16(static_cast<short>(Rgb565To555(key)));
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
      const __m128i v = To555(Load(s + i));
      const __m128i m = KeyMask(v, k);
      const int bits = _mm_movemask_epi8(m);
      if (bits == 0xFFFF) continue;
      Store(d + i, bits == 0 ? v : Select(m, Load(d + i), v));
    }
    return i;
  }

  QEL_AVX2 static int32_t Avx2(const uint16_t* s, uint16_t* d, int32_t n, uint16_t key) {
    const __m256i k = _mm256_set1_epi16(static_cast<short>(Rgb565To555(key)));
    int32_t i = 0;
    for (; i + 16 <= n; i += 16) {
      const __m256i v = To555(Load256(s + i));
      const __m256i m = KeyMask(v, k);
      const uint32_t bits = static_cast<uint32_t>(_mm256_movemask_epi8(m));
      if (bits == 0xFFFFFFFFu) continue;
      Store256(d + i, bits == 0 ? v : Select(m, Load256(d + i), v));
    }
    return i + Sse2(s + i, d + i, n - i, key);
  }
#endif
};

}  // namespace
}  // namespace blit

using namespace blit;

void BlitKeyed565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX, int32_t dstY,
                  uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  RunRowsOnPath<KeyedRows>(src, dst, rect, dstX, dstY, srcPitch, dstPitch, key);
}

void BlitKeyed565To555(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                       int32_t dstY, uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  RunRowsOnPath<Keyed555Rows>(src, dst, rect, dstX, dstY, srcPitch, dstPitch, key);
}

void BlitCopy565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX, int32_t dstY,
                 int32_t srcPitch, int32_t dstPitch) {
  // Whole rows of two pictures of the same row length are one block: one
  // copy instead of one a row (a row of a small picture costs the copy's
  // set-up more than its bytes). Blocks that overlap keep the copy by rows.
  if (!rect.IsEmpty() && srcPitch == dstPitch && rect.Width() * 2 == srcPitch) {
    const auto* s = reinterpret_cast<const uint8_t*>(src) +
                    static_cast<ptrdiff_t>(rect.Top) * srcPitch +
                    static_cast<ptrdiff_t>(rect.Left) * 2;
    auto* d = reinterpret_cast<uint8_t*>(dst) + static_cast<ptrdiff_t>(dstY) * dstPitch +
              static_cast<ptrdiff_t>(dstX) * 2;
    const size_t bytes = static_cast<size_t>(rect.Height()) * static_cast<size_t>(srcPitch);
    if (d + bytes <= s || s + bytes <= d) {
      std::memcpy(d, s, bytes);
      return;
    }
  }
  ForEachRow(src, dst, rect, dstX, dstY, srcPitch, dstPitch,
             [](const uint16_t* s, uint16_t* d, int32_t n, int32_t) {
               std::memmove(d, s, static_cast<size_t>(n) * 2);
             });
}
