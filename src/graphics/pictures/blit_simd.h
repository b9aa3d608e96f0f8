#pragma once
// Shared helpers of the SSE2 and AVX2 blit paths: splitting RGB565 pixels into
// their channels (one channel per 16-bit lane) and joining them again. Only
// included by the blitter sources.
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#define QEL_BLIT_X86 1
#include <immintrin.h>
// AVX2 code is compiled per function, so the library still runs on
// processors without it; the blitters pick the path at run time.
#define QEL_AVX2 __attribute__((target("avx2")))
#else
#define QEL_BLIT_X86 0
#endif

// How many pixels of a row the vector kernel of the active path did: the
// AVX2 or SSE2 call as the path says, 0 on the plain path. The plain loop
// then finishes the row from there. Off x86 the vector calls are never
// compiled, since their kernels do not exist there.
#if QEL_BLIT_X86
#define QEL_VECTOR_ROW(path, avx2Call, sse2Call)                  \
  ((path) == ::blit::Path::Avx2   ? static_cast<int32_t>(avx2Call) \
   : (path) == ::blit::Path::Sse2 ? static_cast<int32_t>(sse2Call) \
                                  : int32_t{0})
#else
#define QEL_VECTOR_ROW(path, avx2Call, sse2Call) ((void)(path), int32_t{0})
#endif

#if QEL_BLIT_X86
namespace blit::simd {

struct Ch128 {
  __m128i r, g, b;
};

inline Ch128 Split565(__m128i p) {
  const __m128i m6 = _mm_set1_epi16(63), m5 = _mm_set1_epi16(31);
  return {_mm_srli_epi16(p, 11), _mm_and_si128(_mm_srli_epi16(p, 5), m6), _mm_and_si128(p, m5)};
}
inline __m128i Join565(__m128i r, __m128i g, __m128i b) {
  return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b);
}
// Lanes where the pixel equals the key are all ones.
inline __m128i KeyMask(__m128i s, __m128i key) {
  return _mm_cmpeq_epi16(s, key);
}
// Keeps d where mask is set, takes v elsewhere.
inline __m128i Select(__m128i mask, __m128i d, __m128i v) {
  return _mm_or_si128(_mm_and_si128(mask, d), _mm_andnot_si128(mask, v));
}
// The smaller of v and limit as unsigned 16-bit values (SSE2 has no unsigned min).
inline __m128i MinU16(__m128i v, __m128i limit) {
  return _mm_sub_epi16(v, _mm_subs_epu16(v, limit));
}
inline __m128i Load(const uint16_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store(uint16_t* p, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

struct Ch256 {
  __m256i r, g, b;
};

QEL_AVX2 inline Ch256 Split565(__m256i p) {
  const __m256i m6 = _mm256_set1_epi16(63), m5 = _mm256_set1_epi16(31);
  return {_mm256_srli_epi16(p, 11), _mm256_and_si256(_mm256_srli_epi16(p, 5), m6),
          _mm256_and_si256(p, m5)};
}
QEL_AVX2 inline __m256i Join565(__m256i r, __m256i g, __m256i b) {
  return _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(r, 11), _mm256_slli_epi16(g, 5)), b);
}
QEL_AVX2 inline __m256i KeyMask(__m256i s, __m256i key) {
  return _mm256_cmpeq_epi16(s, key);
}
QEL_AVX2 inline __m256i Select(__m256i mask, __m256i d, __m256i v) {
  return _mm256_blendv_epi8(v, d, mask);
}
QEL_AVX2 inline __m256i MinU16(__m256i v, __m256i limit) {
  return _mm256_min_epu16(v, limit);
}
QEL_AVX2 inline __m256i Load256(const uint16_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
QEL_AVX2 inline void Store256(uint16_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

}  // namespace blit::simd
#endif
