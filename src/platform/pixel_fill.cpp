#include "platform/pixel_fill.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QEL_FILL_X86 1
#else
#define QEL_FILL_X86 0
#endif

namespace plat {

namespace {

#if QEL_FILL_X86
// 32-byte stores, four to a loop step; the head up to the first aligned
// address and the tail are written pixel by pixel.
__attribute__((target("avx2"))) void FillAvx2(uint16_t* p, size_t n, uint16_t colour) {
  while (n > 0 && (reinterpret_cast<uintptr_t>(p) & 31) != 0) {
    *p++ = colour;
    --n;
  }
  const __m256i v = _mm256_set1_epi16(static_cast<short>(colour));
  for (; n >= 64; n -= 64, p += 64) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(p), v);
    _mm256_store_si256(reinterpret_cast<__m256i*>(p + 16), v);
    _mm256_store_si256(reinterpret_cast<__m256i*>(p + 32), v);
    _mm256_store_si256(reinterpret_cast<__m256i*>(p + 48), v);
  }
  for (; n >= 16; n -= 16, p += 16) _mm256_store_si256(reinterpret_cast<__m256i*>(p), v);
  while (n-- > 0) *p++ = colour;
}

void FillSse2(uint16_t* p, size_t n, uint16_t colour) {
  while (n > 0 && (reinterpret_cast<uintptr_t>(p) & 15) != 0) {
    *p++ = colour;
    --n;
  }
  const __m128i v = _mm_set1_epi16(static_cast<short>(colour));
  for (; n >= 32; n -= 32, p += 32) {
    _mm_store_si128(reinterpret_cast<__m128i*>(p), v);
    _mm_store_si128(reinterpret_cast<__m128i*>(p + 8), v);
    _mm_store_si128(reinterpret_cast<__m128i*>(p + 16), v);
    _mm_store_si128(reinterpret_cast<__m128i*>(p + 24), v);
  }
  for (; n >= 8; n -= 8, p += 8) _mm_store_si128(reinterpret_cast<__m128i*>(p), v);
  while (n-- > 0) *p++ = colour;
}

bool HasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}
#endif

}  // namespace

void FillPixels16(uint16_t* p, size_t n, uint16_t colour) {
  if (n == 0) return;
  // A colour whose two bytes agree (black, white) is a byte fill: the C
  // library's memset is the fastest fill there is for it.
  if ((colour & 0xFF) == (colour >> 8)) {
    std::memset(p, colour & 0xFF, n * 2);
    return;
  }
#if QEL_FILL_X86
  static const bool avx2 = HasAvx2();
  if (avx2)
    FillAvx2(p, n, colour);
  else
    FillSse2(p, n, colour);
#else
  for (size_t i = 0; i < n; ++i) p[i] = colour;
#endif
}

void CopyKeyedPixels16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t key) {
  size_t i = 0;
#if QEL_FILL_X86
  // Eight pixels at a time: groups of key pixels only are not written, groups
  // without one are stored whole, the others merged with the destination.
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  for (; i + 8 <= n; i += 8) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i m = _mm_cmpeq_epi16(s, k);
    const int bits = _mm_movemask_epi8(m);
    if (bits == 0xFFFF) continue;
    __m128i out = s;
    if (bits != 0) {
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
      out = _mm_or_si128(_mm_and_si128(m, d), _mm_andnot_si128(m, s));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
#endif
  for (; i < n; ++i)
    if (src[i] != key) dst[i] = src[i];
}

}  // namespace plat
