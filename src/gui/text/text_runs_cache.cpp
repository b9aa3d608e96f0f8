#include "gui/text/text_runs_cache.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace {

// A text this large is drawn glyph by glyph and never kept.
constexpr int64_t kMaxSide = 2048;
constexpr int64_t kMaxArea = int64_t{1} << 20;

struct OwnedKey {
  std::string Text;
  int32_t WrapWidth, LineHeight;
  uint16_t TextColor, BackColor, Script;
  uint8_t Size, Style;
  bool Opaque;
  uintptr_t Plan;
};

size_t HashOf(const TTextRunsKey& k) {
  size_t h = std::hash<std::string_view>{}(k.Text);
  const uint64_t rest =
      (uint64_t{static_cast<uint32_t>(k.WrapWidth)} << 32 | static_cast<uint32_t>(k.LineHeight)) ^
      (uint64_t{k.TextColor} << 48 | uint64_t{k.BackColor} << 32 | uint64_t{k.Script} << 16 |
       uint64_t{k.Size} << 8 | k.Style | uint64_t{k.Opaque} << 12) *
          0x9E3779B97F4A7C15ull;
  return h ^ static_cast<size_t>((rest + k.Plan + (h << 6) + (h >> 2)) * 0xBF58476D1CE4E5B9ull);
}

TTextRunsKey ViewOf(const OwnedKey& k) {
  return TTextRunsKey{k.Text,   k.WrapWidth, k.LineHeight, k.TextColor, k.BackColor,
                      k.Script, k.Size,      k.Style,      k.Opaque,    k.Plan};
}

bool SameKey(const TTextRunsKey& a, const TTextRunsKey& b) {
  return a.Text == b.Text && a.WrapWidth == b.WrapWidth && a.LineHeight == b.LineHeight &&
         a.TextColor == b.TextColor && a.BackColor == b.BackColor && a.Script == b.Script &&
         a.Size == b.Size && a.Style == b.Style && a.Opaque == b.Opaque && a.Plan == b.Plan;
}

// Looked up by a view of the text, so that a lookup makes no string.
struct KeyHash {
  using is_transparent = void;
  size_t operator()(const TTextRunsKey& k) const { return HashOf(k); }
  size_t operator()(const OwnedKey& k) const { return HashOf(ViewOf(k)); }
};
struct KeyEqual {
  using is_transparent = void;
  bool operator()(const OwnedKey& a, const OwnedKey& b) const {
    return SameKey(ViewOf(a), ViewOf(b));
  }
  bool operator()(const TTextRunsKey& a, const OwnedKey& b) const { return SameKey(a, ViewOf(b)); }
  bool operator()(const OwnedKey& a, const TTextRunsKey& b) const { return SameKey(ViewOf(a), b); }
};

}  // namespace

struct TTextRunsCache::Map {
  std::unordered_map<OwnedKey, TTextRuns, KeyHash, KeyEqual> Entries;
};

TTextRunsCache::TTextRunsCache() : map_(std::make_unique<Map>()) {}
TTextRunsCache::~TTextRunsCache() = default;

TTextRuns* TTextRunsCache::Find(const TTextRunsKey& key) {
  const auto it = map_->Entries.find(key);
  if (it == map_->Entries.end()) return nullptr;
  it->second.Used = ++clock_;
  return &it->second;
}

TTextRuns& TTextRunsCache::Store(const TTextRunsKey& key) {
  auto& entries = map_->Entries;
  if (const auto it = entries.find(key); it != entries.end()) {
    it->second = TTextRuns{};
    it->second.Used = ++clock_;
    return it->second;
  }
  if (entries.size() >= kMaxTexts) {
    // The older half by last use goes.
    std::vector<uint64_t> used;
    used.reserve(entries.size());
    for (const auto& [k, e] : entries) used.push_back(e.Used);
    const auto middle = used.begin() + static_cast<ptrdiff_t>(used.size() / 2);
    std::nth_element(used.begin(), middle, used.end());
    const uint64_t cut = *middle;
    std::erase_if(entries, [cut](const auto& kv) { return kv.second.Used < cut; });
  }
  OwnedKey owned{std::string(key.Text),
                 key.WrapWidth,
                 key.LineHeight,
                 key.TextColor,
                 key.BackColor,
                 key.Script,
                 key.Size,
                 key.Style,
                 key.Opaque,
                 key.Plan};
  TTextRuns& e = entries.emplace(std::move(owned), TTextRuns{}).first->second;
  e.Used = ++clock_;
  return e;
}

void TTextRunsCache::Erase(const TTextRunsKey& key) {
  const auto it = map_->Entries.find(key);
  if (it != map_->Entries.end()) map_->Entries.erase(it);
}

size_t TTextRunsCache::Size() const {
  return map_->Entries.size();
}

bool TTextRunsCache::Compose(TTextRuns& entry, const std::vector<TPlacedGlyph>& glyphs) {
  entry.Runs.Clear();
  if (glyphs.empty()) return false;
  int64_t right = 0, top = INT64_MAX, bottom = INT64_MIN;
  for (const TPlacedGlyph& g : glyphs) {
    if (g.X < 0) return false;
    right = std::max(right, g.X + g.Runs->Width());
    top = std::min(top, g.Y);
    bottom = std::max(bottom, g.Y + g.Runs->Height());
  }
  const int64_t w = right, h = bottom - top;
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || w * h > kMaxArea) return false;
  // The glyph runs never copy a key pixel (0), so what stays 0 here is
  // exactly what no glyph covers.
  std::vector<uint16_t> pixels(static_cast<size_t>(w * h), 0);
  const int32_t pitch = static_cast<int32_t>(w) * 2;
  for (const TPlacedGlyph& g : glyphs) {
    const TRect all{0, 0, g.Runs->Width(), g.Runs->Height()};
    g.Runs->Draw(pixels.data(), pitch, all, static_cast<int32_t>(g.X),
                 static_cast<int32_t>(g.Y - top));
  }
  if (!entry.Runs.Encode(pixels.data(), static_cast<int32_t>(w), static_cast<int32_t>(h), pitch, 0))
    return false;
  entry.Top = static_cast<int32_t>(top);
  return true;
}

bool TTextRunsCache::ComposeBlocks(TTextRuns& entry, const std::vector<TPlacedBlock>& blocks) {
  entry.Runs.Clear();
  if (blocks.empty()) return false;
  int64_t right = 0, top = INT64_MAX, bottom = INT64_MIN;
  for (const TPlacedBlock& b : blocks) {
    if (b.X < 0 || b.W <= 0 || b.H <= 0) return false;
    right = std::max(right, b.X + b.W);
    top = std::min(top, b.Y);
    bottom = std::max(bottom, b.Y + b.H);
  }
  const int64_t w = right, h = bottom - top;
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || w * h > kMaxArea) return false;
  std::vector<uint16_t> pixels(static_cast<size_t>(w * h), 0);
  std::vector<uint8_t> covered(static_cast<size_t>(w * h), 0);
  for (const TPlacedBlock& b : blocks)
    for (int32_t y = 0; y < b.H; ++y) {
      const auto* src = reinterpret_cast<const uint16_t*>(
          reinterpret_cast<const uint8_t*>(b.Pixels) + static_cast<ptrdiff_t>(y) * b.Pitch);
      const size_t at = static_cast<size_t>((b.Y - top + y) * w + b.X);
      std::copy(src, src + b.W, pixels.begin() + static_cast<ptrdiff_t>(at));
      std::fill(covered.begin() + static_cast<ptrdiff_t>(at),
                covered.begin() + static_cast<ptrdiff_t>(at) + b.W, 1);
    }
  // What no cell covers takes a value no covered pixel holds, and that
  // value is the runs' key: every covered pixel is copied, 0 among them.
  std::vector<bool> used(65536, false);
  for (size_t i = 0; i < pixels.size(); ++i)
    if (covered[i]) used[pixels[i]] = true;
  uint32_t key = 0;
  while (key < 65536 && used[key]) ++key;
  if (key == 65536) return false;
  for (size_t i = 0; i < pixels.size(); ++i)
    if (!covered[i]) pixels[i] = static_cast<uint16_t>(key);
  if (!entry.Runs.Encode(pixels.data(), static_cast<int32_t>(w), static_cast<int32_t>(h),
                         static_cast<int32_t>(w) * 2, static_cast<uint16_t>(key)))
    return false;
  entry.Top = static_cast<int32_t>(top);
  return true;
}

void TTextRunsCache::Draw(const TTextRuns& entry, plat::Surface& target, int32_t x, int32_t y) {
  DrawRunsClipped(entry.Runs, target, x, int64_t{y} + entry.Top);
}

void DrawRunsClipped(const TKeyedRuns& runs, plat::Surface& target, int64_t x, int64_t y) {
  const int64_t left = std::max<int64_t>(0, -x), top = std::max<int64_t>(0, -y);
  const int64_t right = std::min<int64_t>(runs.Width(), int64_t{target.Width()} - x);
  const int64_t bottom = std::min<int64_t>(runs.Height(), int64_t{target.Height()} - y);
  if (left >= right || top >= bottom) return;
  const TRect part{static_cast<int32_t>(left), static_cast<int32_t>(top),
                   static_cast<int32_t>(right), static_cast<int32_t>(bottom)};
  const plat::SurfaceLock lock = target.Lock();
  runs.Draw(lock.Bits, lock.Pitch, part, static_cast<int32_t>(x + left),
            static_cast<int32_t>(y + top));
  target.Unlock();
}
