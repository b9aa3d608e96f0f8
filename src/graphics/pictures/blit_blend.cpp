// Brightening, scaling, alpha and additive blends of RGB565 pixels. Each
// channel is worked on in its own 16-bit lane, so no channel can overflow
// into its neighbour.
#include "graphics/pictures/blit_keyed_op.h"

namespace blit {
namespace {

#if QEL_BLIT_X86
using simd::Ch128;
using simd::Ch256;
#endif

// Per channel min(max, s + k).
struct BrightenOp {
  uint16_t k;
  uint16_t Apply(uint16_t s, uint16_t) const {
    return Pack565(Min(31, R5(s) + R5(k)), Min(63, G6(s) + G6(k)), Min(31, B5(s) + B5(k)));
  }
#if QEL_BLIT_X86
  __m128i Apply(__m128i s, __m128i) const {
    const Ch128 a = simd::Split565(s), c = simd::Split565(_mm_set1_epi16(static_cast<short>(k)));
    const __m128i m5 = _mm_set1_epi16(31), m6 = _mm_set1_epi16(63);
    return simd::Join565(_mm_min_epi16(_mm_add_epi16(a.r, c.r), m5),
                         _mm_min_epi16(_mm_add_epi16(a.g, c.g), m6),
                         _mm_min_epi16(_mm_add_epi16(a.b, c.b), m5));
  }
  QEL_AVX2 __m256i Apply(__m256i s, __m256i) const {
    const Ch256 a = simd::Split565(s), c = simd::Split565(_mm256_set1_epi16(static_cast<short>(k)));
    const __m256i m5 = _mm256_set1_epi16(31), m6 = _mm256_set1_epi16(63);
    return simd::Join565(_mm256_min_epi16(_mm256_add_epi16(a.r, c.r), m5),
                         _mm256_min_epi16(_mm256_add_epi16(a.g, c.g), m6),
                         _mm256_min_epi16(_mm256_add_epi16(a.b, c.b), m5));
  }
#endif
};

// Per channel min(max, (s * f) >> 6); f is at most 256, so s * f fits 16 bits.
struct ScaleOp {
  uint16_t f;
  uint16_t Apply(uint16_t s, uint16_t) const {
    return Pack565(Min(31, (R5(s) * f) >> 6), Min(63, (G6(s) * f) >> 6), Min(31, (B5(s) * f) >> 6));
  }
#if QEL_BLIT_X86
  __m128i Apply(__m128i s, __m128i) const {
    const Ch128 a = simd::Split565(s);
    const __m128i fv = _mm_set1_epi16(static_cast<short>(f));
    const __m128i m5 = _mm_set1_epi16(31), m6 = _mm_set1_epi16(63);
    return simd::Join565(_mm_min_epi16(_mm_srli_epi16(_mm_mullo_epi16(a.r, fv), 6), m5),
                         _mm_min_epi16(_mm_srli_epi16(_mm_mullo_epi16(a.g, fv), 6), m6),
                         _mm_min_epi16(_mm_srli_epi16(_mm_mullo_epi16(a.b, fv), 6), m5));
  }
  QEL_AVX2 __m256i Apply(__m256i s, __m256i) const {
    const Ch256 a = simd::Split565(s);
    const __m256i fv = _mm256_set1_epi16(static_cast<short>(f));
    const __m256i m5 = _mm256_set1_epi16(31), m6 = _mm256_set1_epi16(63);
    return simd::Join565(_mm256_min_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(a.r, fv), 6), m5),
                         _mm256_min_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(a.g, fv), 6), m6),
                         _mm256_min_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(a.b, fv), 6), m5));
  }
#endif
};

// Per channel d + (((s + 64 - d) * a) >> 8) - (a >> 2). The bias of 64 keeps
// the product positive; a is at most 256, so it stays below 32768.
struct AlphaOp {
  uint16_t a;
  static uint32_t Mix(uint32_t s, uint32_t d, uint32_t a) {
    return d + (((s + 64 - d) * a) >> 8) - (a >> 2);
  }
  uint16_t Apply(uint16_t s, uint16_t d) const {
    return Pack565(Mix(R5(s), R5(d), a), Mix(G6(s), G6(d), a), Mix(B5(s), B5(d), a));
  }
#if QEL_BLIT_X86
  __m128i Apply(__m128i s, __m128i d) const {
    const Ch128 x = simd::Split565(s), y = simd::Split565(d);
    const __m128i av = _mm_set1_epi16(static_cast<short>(a));
    const __m128i bias = _mm_set1_epi16(64), quarter = _mm_set1_epi16(static_cast<short>(a >> 2));
    auto mix = [&](__m128i sc, __m128i dc) {
      const __m128i t =
          _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(_mm_add_epi16(sc, bias), dc), av), 8);
      return _mm_sub_epi16(_mm_add_epi16(dc, t), quarter);
    };
    return simd::Join565(mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b));
  }
  QEL_AVX2 __m256i Apply(__m256i s, __m256i d) const {
    const Ch256 x = simd::Split565(s), y = simd::Split565(d);
    const __m256i av = _mm256_set1_epi16(static_cast<short>(a));
    const __m256i bias = _mm256_set1_epi16(64),
                  quarter = _mm256_set1_epi16(static_cast<short>(a >> 2));
    const __m256i r = _mm256_sub_epi16(
        _mm256_add_epi16(
            y.r,
            _mm256_srli_epi16(
                _mm256_mullo_epi16(_mm256_sub_epi16(_mm256_add_epi16(x.r, bias), y.r), av), 8)),
        quarter);
    const __m256i g = _mm256_sub_epi16(
        _mm256_add_epi16(
            y.g,
            _mm256_srli_epi16(
                _mm256_mullo_epi16(_mm256_sub_epi16(_mm256_add_epi16(x.g, bias), y.g), av), 8)),
        quarter);
    const __m256i b = _mm256_sub_epi16(
        _mm256_add_epi16(
            y.b,
            _mm256_srli_epi16(
                _mm256_mullo_epi16(_mm256_sub_epi16(_mm256_add_epi16(x.b, bias), y.b), av), 8)),
        quarter);
    return simd::Join565(r, g, b);
  }
#endif
};

// Per channel min(max, s + d).
struct AddOp {
  uint16_t Apply(uint16_t s, uint16_t d) const {
    return Pack565(Min(31, R5(s) + R5(d)), Min(63, G6(s) + G6(d)), Min(31, B5(s) + B5(d)));
  }
#if QEL_BLIT_X86
  __m128i Apply(__m128i s, __m128i d) const {
    const Ch128 x = simd::Split565(s), y = simd::Split565(d);
    const __m128i m5 = _mm_set1_epi16(31), m6 = _mm_set1_epi16(63);
    return simd::Join565(_mm_min_epi16(_mm_add_epi16(x.r, y.r), m5),
                         _mm_min_epi16(_mm_add_epi16(x.g, y.g), m6),
                         _mm_min_epi16(_mm_add_epi16(x.b, y.b), m5));
  }
  QEL_AVX2 __m256i Apply(__m256i s, __m256i d) const {
    const Ch256 x = simd::Split565(s), y = simd::Split565(d);
    const __m256i m5 = _mm256_set1_epi16(31), m6 = _mm256_set1_epi16(63);
    return simd::Join565(_mm256_min_epi16(_mm256_add_epi16(x.r, y.r), m5),
                         _mm256_min_epi16(_mm256_add_epi16(x.g, y.g), m6),
                         _mm256_min_epi16(_mm256_add_epi16(x.b, y.b), m5));
  }
#endif
};

// Alphas and factors are compared as unsigned 16-bit values: above 256
// counts as 256.
uint16_t Limit256(uint16_t v) {
  return v > 256 ? 256 : v;
}

}  // namespace

uint16_t BrightenPixel(uint16_t s, uint16_t k) {
  return BrightenOp{k}.Apply(s, 0);
}

}  // namespace blit

using namespace blit;

void BlitBrightened565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                       int32_t dstY, uint16_t key, uint16_t colour, int32_t srcPitch,
                       int32_t dstPitch) {
  RunKeyedOp(src, dst, rect, dstX, dstY, key, srcPitch, dstPitch, BrightenOp{colour});
}

void BlitScaled565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                   int32_t dstY, uint16_t factor, uint16_t key, int32_t srcPitch,
                   int32_t dstPitch) {
  RunKeyedOp(src, dst, rect, dstX, dstY, key, srcPitch, dstPitch, ScaleOp{Limit256(factor)});
}

void BlitAlpha565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX, int32_t dstY,
                  uint16_t alpha, uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  RunKeyedOp(src, dst, rect, dstX, dstY, key, srcPitch, dstPitch, AlphaOp{Limit256(alpha)});
}

void BlitAdditive565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                     int32_t dstY, uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  RunKeyedOp(src, dst, rect, dstX, dstY, key, srcPitch, dstPitch, AddOp{});
}
