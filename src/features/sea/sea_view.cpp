#include "features/sea/sea_view.h"

#include <cmath>
#include <cstdlib>

#include "platform/codepage.h"

namespace {

constexpr float kSin60 = 0.866f;
constexpr float kM[3][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 0.5f, kSin60}, {0.0f, -kSin60, 0.5f}};

class TSeaGroundView : public TGroundView {
 public:
  TGroundVec WorldToView(const TGroundVec& world) const override { return ::WorldToView(world); }
  TGroundVec ViewToWorld(const TGroundVec& view) const override { return ::ViewToWorld(view); }
};

}  // namespace

TGroundView& SeaGroundView() {
  static TSeaGroundView view;
  return view;
}

TGroundVec WorldToView(const TGroundVec& s) {
  // The sums in double, each result stored as a single.
  TGroundVec r;
  r.X =
      static_cast<float>(double{kM[0][0]} * s.X + double{kM[0][1]} * s.Y + double{kM[0][2]} * s.Z);
  r.Y =
      static_cast<float>(double{kM[1][0]} * s.X + double{kM[1][1]} * s.Y + double{kM[1][2]} * s.Z);
  r.Z =
      static_cast<float>(double{kM[2][0]} * s.X + double{kM[2][1]} * s.Y + double{kM[2][2]} * s.Z);
  return r;
}

TGroundVec ViewToWorld(const TGroundVec& s) {
  const float det = static_cast<float>(double{kM[0][0]} * kM[1][1] - double{kM[0][1]} * kM[1][0]);
  TGroundVec r;
  r.X = static_cast<float>((double{s.X} * kM[1][1] - double{s.Y} * kM[0][1]) / det);
  r.Y = static_cast<float>((double{s.Y} * kM[0][0] - double{s.X} * kM[1][0]) / det);
  r.Z = 0;
  return r;
}

TSeaRect ClampedSeaRect(int32_t x, int32_t y, int32_t dx, int32_t dy) {
  TSeaRect r{x - dx, y - dy, x + dx, y + dy};
  if (r.Left < 0) r.Left = 0;
  if (r.Top < 0) r.Top = 0;
  if (r.Right >= kSeaMapWidth) r.Right = kSeaRectRight;
  if (r.Bottom >= kSeaMapHeight) r.Bottom = kSeaRectBottom;
  return r;
}

namespace {

int SignOf(long double v) {
  // Each value is stored as a double before it is compared with 0.
  const double d = static_cast<double>(v);
  return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

struct TTangentTable {
  uint16_t T[91] = {};
  TTangentTable() {
    const long double pi = 3.14159265358979323846264338327950288L;
    for (int i = 1; i <= 89; ++i)
      T[i] = static_cast<uint16_t>(std::lround(static_cast<double>(100 * std::tan(i * pi / 180))));
    // The table was written by hand; its entry at 75 degrees is one low.
    T[75] = 372;
    T[90] = 65535;
  }
};

const TTangentTable& Tangents() {
  static const TTangentTable table;
  return table;
}

struct TSafeArea {
  uint16_t Map;
  TSeaRect Rect;
};
constexpr TSafeArea kSafeAreas[] = {
    {9801, {10320, 1776, 10512, 2016}}, {9804, {1200, 4704, 1487, 5072}},
    {9812, {10944, 8736, 11088, 9120}}, {9813, {9936, 720, 10176, 912}},
    {9823, {11616, 4752, 11808, 5040}},
};

const char* const kNumerals[10] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

std::string Numeral(int n) {
  return plat::Utf8ToGbk(kNumerals[n - 1]);
}

}  // namespace

uint8_t GetDir8(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const long double k = 0.41421L;
  const long double dx = static_cast<long double>(x1) - x2;
  const long double dy = static_cast<long double>(y2) - y1;
  const int s1 = SignOf(k * dx - dy), s2 = SignOf(dx - k * dy), s3 = SignOf(dx + k * dy),
            s4 = SignOf(k * dx + dy);
  int raw = 0;
  if (s4 >= 0 && s3 < 0) raw = 1;
  if (s1 <= 0 && s4 < 0) raw = 2;
  if (s2 <= 0 && s1 > 0) raw = 3;
  if (s3 <= 0 && s2 > 0) raw = 4;
  if (s4 <= 0 && s3 > 0) raw = 5;
  if (s1 >= 0 && s4 > 0) raw = 6;
  if (s2 >= 0 && s1 < 0) raw = 7;
  return static_cast<uint8_t>((raw + 4) % 8);
}

uint16_t SeaTangent(int i) {
  return i >= 1 && i <= 90 ? Tangents().T[i] : 0;
}

uint16_t GetHeadingTo(uint8_t d, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (y0 == y1) return x0 > x1 ? 270 : 90;
  const float r = static_cast<float>(std::llabs(int64_t{x0} - x1)) /
                  static_cast<float>(std::llabs(int64_t{y0} - y1));
  if (r == 0) return 0;
  // The first angle whose tangent reaches the ratio, compared in single
  // precision, as the ratio is held. The table rises with the angle, so a
  // binary search finds the same angle as a walk from 1 (every move of
  // every boat asks).
  const TTangentTable& t = Tangents();
  int lo = 1, hi = 91;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (r <= static_cast<float>(t.T[mid]) / 100.0f)
      hi = mid;
    else
      lo = mid + 1;
  }
  const int i = lo <= 90 ? lo : 0;
  if (i == 0) return 0;
  const auto h = [](int v) { return static_cast<uint16_t>(v); };
  switch (d) {
    case 0: return x1 > x0 ? h(i) : h(360 - i);
    case 1: return h(360 - i);
    case 2: return y1 > y0 ? h(i + 180) : h(360 - i);
    case 3: return h(i + 180);
    case 4: return x1 > x0 ? h(180 - i) : h(i + 180);
    case 5: return h(180 - i);
    case 6: return y1 > y0 ? h(180 - i) : h(i);
    case 7: return h(i);
    default: return 0;
  }
}

uint8_t GetSector(uint8_t d, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const int h = GetHeadingTo(d, x0, y0, x1, y1);
  if (h <= 15 || h >= 346) return 0;
  return static_cast<uint8_t>((h - 16) / 30 + 1);
}

bool SeaSafeRect(uint16_t map, TSeaRect& rect) {
  for (const TSafeArea& a : kSafeAreas)
    if (a.Map == map) {
      rect = a.Rect;
      return true;
    }
  return false;
}

bool IsInSeaSafeArea(uint16_t map, int32_t x, int32_t y) {
  TSeaRect r;
  return SeaSafeRect(map, r) && r.Contains(x, y);
}

std::string GetSeaAreaName(uint16_t map) {
  if (map == 9853) return plat::Utf8ToGbk("艋舯港");
  if (map == 9854) return plat::Utf8ToGbk("赤嵌港");
  const int n = map % 9800;
  const std::string first = plat::Utf8ToGbk("第"), last = plat::Utf8ToGbk("海域");
  if (n >= 1 && n <= 10) return first + Numeral(n) + last;
  if (n >= 11 && n <= 30) return first + Numeral(n / 10) + Numeral(n % 10 == 0 ? 10 : n % 10) + last;
  return std::string();
}

int IndexOfNumeral(const std::string& text) {
  for (int i = 1; i <= 10; ++i)
    if (text == Numeral(i)) return i;
  return 0;
}
