// The light layer and the frame composition: light sources stamped into the
// light map, the uniform and striped fills, and the step that multiplies the
// frame buffer by the light map into the display's back surface once a frame.
#include <algorithm>
#include <cstring>

#include "graphics/pictures/blit_path.h"
#include "graphics/pictures/blit_rows.h"
#include "graphics/pictures/blit_simd.h"
#include "platform/pixel_fill.h"

namespace blit {
namespace {

// ---- Light stamps: the larger of two signed 16-bit values -------------------

enum class Doubling { Off, On };

struct MaxRows {
  static void Scalar(const uint16_t* s, uint16_t* d, int32_t n, Doubling doubling) {
    for (int32_t i = 0; i < n; ++i) {
      const int16_t sv = static_cast<int16_t>(doubling == Doubling::On ? s[i] << 1 : s[i]);
      const int16_t dv = static_cast<int16_t>(d[i]);
      d[i] = static_cast<uint16_t>(std::max(sv, dv));
    }
  }

#if QEL_BLIT_X86
  static int32_t Sse2(const uint16_t* s, uint16_t* d, int32_t n, Doubling doubling) {
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
      __m128i v = simd::Load(s + i);
      if (doubling == Doubling::On) v = _mm_slli_epi16(v, 1);
      simd::Store(d + i, _mm_max_epi16(v, simd::Load(d + i)));
    }
    return i;
  }

  QEL_AVX2 static int32_t Avx2(const uint16_t* s, uint16_t* d, int32_t n, Doubling doubling) {
    int32_t i = 0;
    for (; i + 16 <= n; i += 16) {
      __m256i v = simd::Load256(s + i);
      if (doubling == Doubling::On) v = _mm256_slli_epi16(v, 1);
      simd::Store256(d + i, _mm256_max_epi16(v, simd::Load256(d + i)));
    }
    return i + Sse2(s + i, d + i, n - i, doubling);
  }
#endif
};

// ---- Composition ------------------------------------------------------------

enum class Format { Rgb565, Rgb555 };

// Light factors above 256 are taken as 256 (values past the documented range
// would otherwise overflow the 16-bit products of the vector paths).
inline uint32_t LightOf(uint16_t l) {
  return l > 256 ? 256 : l;
}

void ComposeRowScalar(const uint16_t* s, uint16_t* d, const uint16_t* light, int32_t n,
                      uint16_t tint, Format format) {
  const uint32_t tr = R5(tint), tg = G6(tint), tb = B5(tint);
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t l = LightOf(light[i]);
    const uint16_t p = s[i];
    const uint32_t r = Min(31, ((R5(p) * l) >> 6) + tr);
    const uint32_t b = Min(31, ((B5(p) * l) >> 6) + tb);
    if (format == Format::Rgb565) {
      d[i] = Pack565(r, Min(63, ((G6(p) * l) >> 6) + tg), b);
    } else {
      const uint32_t g = Min(31, ((G6(p) * l) >> 7) + (tg >> 1));
      d[i] = static_cast<uint16_t>((r << 10) | (g << 5) | b);
    }
  }
}

#if QEL_BLIT_X86
int32_t ComposeRowSse2(const uint16_t* s, uint16_t* d, const uint16_t* light, int32_t n,
                       uint16_t tint, Format format) {
  const simd::Ch128 t = simd::Split565(_mm_set1_epi16(static_cast<short>(tint)));
  const __m128i m5 = _mm_set1_epi16(31), m6 = _mm_set1_epi16(63), lmax = _mm_set1_epi16(256);
  const __m128i tg2 = _mm_srli_epi16(t.g, 1);
  int32_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const simd::Ch128 p = simd::Split565(simd::Load(s + i));
    const __m128i l = simd::MinU16(simd::Load(light + i), lmax);
    const __m128i r =
        _mm_min_epi16(_mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(p.r, l), 6), t.r), m5);
    const __m128i b =
        _mm_min_epi16(_mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(p.b, l), 6), t.b), m5);
    __m128i out;
    if (format == Format::Rgb565) {
      const __m128i g =
          _mm_min_epi16(_mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(p.g, l), 6), t.g), m6);
      out = simd::Join565(r, g, b);
    } else {
      const __m128i g =
          _mm_min_epi16(_mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(p.g, l), 7), tg2), m5);
      out = _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 10), _mm_slli_epi16(g, 5)), b);
    }
    simd::Store(d + i, out);
  }
  return i;
}

QEL_AVX2 int32_t ComposeRowAvx2(const uint16_t* s, uint16_t* d, const uint16_t* light, int32_t n,
                                uint16_t tint, Format format) {
  const simd::Ch256 t = simd::Split565(_mm256_set1_epi16(static_cast<short>(tint)));
  const __m256i m5 = _mm256_set1_epi16(31), m6 = _mm256_set1_epi16(63),
                lmax = _mm256_set1_epi16(256);
  const __m256i tg2 = _mm256_srli_epi16(t.g, 1);
  int32_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const simd::Ch256 p = simd::Split565(simd::Load256(s + i));
    const __m256i l = simd::MinU16(simd::Load256(light + i), lmax);
    const __m256i r = _mm256_min_epi16(
        _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(p.r, l), 6), t.r), m5);
    const __m256i b = _mm256_min_epi16(
        _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(p.b, l), 6), t.b), m5);
    __m256i out;
    if (format == Format::Rgb565) {
      const __m256i g = _mm256_min_epi16(
          _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(p.g, l), 6), t.g), m6);
      out = simd::Join565(r, g, b);
    } else {
      const __m256i g = _mm256_min_epi16(
          _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(p.g, l), 7), tg2), m5);
      out = _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(r, 10), _mm256_slli_epi16(g, 5)), b);
    }
    simd::Store256(d + i, out);
  }
  return i + ComposeRowSse2(s + i, d + i, light + i, n - i, tint, format);
}
#endif

void RunCompose(const uint16_t* src, uint16_t* dst, const uint16_t* light, uint16_t tint,
                int32_t rows, int32_t dstPitch, Format format) {
  const Path path = ActivePath();
  auto* out = reinterpret_cast<uint8_t*>(dst);
  for (int32_t j = 0; j < rows; ++j) {
    const ptrdiff_t at = static_cast<ptrdiff_t>(j) * kFrameRowPixels;
    const uint16_t* s = src + at;
    const uint16_t* l = light + at;
    uint16_t* d = reinterpret_cast<uint16_t*>(out + static_cast<ptrdiff_t>(j) * dstPitch);
    const int32_t done =
        QEL_VECTOR_ROW(path, ComposeRowAvx2(s, d, l, kFrameRowPixels, tint, format),
                       ComposeRowSse2(s, d, l, kFrameRowPixels, tint, format));
    ComposeRowScalar(s + done, d + done, l + done, kFrameRowPixels - done, tint, format);
  }
}

}  // namespace
}  // namespace blit

using namespace blit;

void BlitMax16(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX, int32_t dstY,
               int32_t srcPitch, int32_t dstPitch) {
  RunRowsOnPath<MaxRows>(src, dst, rect, dstX, dstY, srcPitch, dstPitch, Doubling::Off);
}

void BlitMaxDoubled16(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                      int32_t dstY, int32_t srcPitch, int32_t dstPitch) {
  RunRowsOnPath<MaxRows>(src, dst, rect, dstX, dstY, srcPitch, dstPitch, Doubling::On);
}

void FillRows565(uint16_t* buffer, uint16_t colour, int32_t rows) {
  if (rows <= 0) return;
  const size_t n = static_cast<size_t>(rows) * kFrameRowPixels;
  if (ActivePath() == Path::Scalar) {
    for (size_t i = 0; i < n; ++i) buffer[i] = colour;
    return;
  }
  plat::FillPixels16(buffer, n, colour);
}

void FillStripes16(uint16_t* buffer, uint16_t value, int32_t rows) {
  const uint16_t half = value / 2;
  const uint16_t pattern[4] = {value, half, half, 0};
  // Column c of row i takes pattern[(c - i) mod 4], so a row repeats every
  // 4 pixels and the rows every 4 rows: the first four rows are built pixel
  // by pixel and the rest copied from them. The fill runs every frame while
  // the own role lies in a coma, over the whole light map.
  constexpr size_t kRowBytes = kFrameRowPixels * sizeof(uint16_t);
  for (int32_t i = 0; i < rows; ++i) {
    uint16_t* row = buffer + static_cast<ptrdiff_t>(i) * kFrameRowPixels;
    if (i >= 4) {
      std::memcpy(row, buffer + static_cast<ptrdiff_t>(i % 4) * kFrameRowPixels, kRowBytes);
      continue;
    }
    uint16_t shifted[4];
    for (int c = 0; c < 4; ++c) shifted[c] = pattern[((c - i) % 4 + 4) % 4];
    for (int32_t c = 0; c < kFrameRowPixels; c += 4)
      for (int k = 0; k < 4; ++k) row[c + k] = shifted[k];
  }
}

void ComposeLight565(const uint16_t* src, uint16_t* dst, const uint16_t* light, uint16_t tint,
                     int32_t rows, int32_t dstPitch) {
  RunCompose(src, dst, light, tint, rows, dstPitch, Format::Rgb565);
}

void ComposeLight555(const uint16_t* src, uint16_t* dst, const uint16_t* light, uint16_t tint,
                     int32_t rows, int32_t dstPitch) {
  RunCompose(src, dst, light, tint, rows, dstPitch, Format::Rgb555);
}
