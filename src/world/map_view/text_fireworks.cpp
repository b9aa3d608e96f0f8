#include "world/map_view/text_fireworks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/text/gb_big5.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "net/wire_constants.h"
#include "world/world_services.h"

TTextFireworkSlots TextFireworkSlots;

namespace {

// The glyph numbers of double-byte characters.
constexpr int32_t kLastDoubleGlyph = 13909;
constexpr uint32_t kBurstDelayMs = 2000;
constexpr uint32_t kStepMs = 60;
constexpr uint32_t kTwinkleMs = 300;
constexpr int32_t kLaunchesPerStep = 30;
// A show whose pages never pace themselves (a page without dots, or a first
// page whose only spark is spark 0) still ends: no show outlives this.
constexpr uint32_t kShowTimeLimitMs = 120000;
// Far beyond the largest map.
constexpr int32_t kTextFireworkMaxCoordinate = 1 << 20;

struct TSizeClass {
  int32_t Rows;
  int32_t DoubleColumns, SingleColumns;  // a dot record's C
  int32_t GlyphRows, DoubleBytesPerRow, SingleBytesPerRow;
  int32_t ColumnsPerByte;  // dot-row length per text byte
  int32_t FirstPageSpeed, LaunchOffset;
  int32_t FreesPerStep;
  int DoubleKind, SingleKind;  // CopyGlyphBits kinds
};
constexpr TSizeClass kSmall{17, 18, 10, 15, 2, 1, 10, 120, 170, 30, 1, 2};
constexpr TSizeClass kLarge{24, 24, 16, 24, 3, 2, 16, 250, 210, 50, 3, 4};

const TSizeClass& SizeOf(uint8_t size) {
  return size == 2 ? kLarge : kSmall;
}

// A random order of 0..n-1: values drawn one after another, each kept
// when it is not in the order yet, until all n are in.
std::vector<int32_t> RandomOrder(int32_t n) {
  std::vector<int32_t> order;
  if (n <= 0) return order;
  order.reserve(static_cast<size_t>(n));
  std::vector<bool> taken(static_cast<size_t>(n), false);
  while (static_cast<int32_t>(order.size()) < n) {
    const auto v = static_cast<int32_t>(wire::Random(static_cast<uint32_t>(n)));
    if (v < 0 || v >= n || taken[static_cast<size_t>(v)]) continue;
    taken[static_cast<size_t>(v)] = true;
    order.push_back(v);
  }
  return order;
}

}  // namespace

// ------------------------------------------------------------------ spark

TMorv_CharFire::TMorv_CharFire(uint8_t colour, uint8_t kind) : FKind(kind) {
  const bool large = kind >= 3;
  FColourRow = static_cast<uint8_t>(colour + 6 * (large ? kind - 3 : kind - 1));
  FPicture = UiPicIndex(large ? "cfr002" : "cfr001");
  const int32_t c = large ? 9 : 7;
  FFrameRect = plat::Rect(0, c * (FColourRow - 1), c, c * FColourRow);
}

void TMorv_CharFire::Move() {
  if (FState != 2) return;
  const double e = static_cast<double>(qel_NowTime - FStartTick);
  const int32_t dx = FTargetX - FStartX, dy = FTargetY - FStartY;
  if (dx == 0 && dy == 0) {
    FState = 1;
    return;
  }
  const double dist = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  const double speed = FSpeed;
  int32_t x = static_cast<int32_t>(std::trunc(FStartX + dx * speed * e / (2000.0 * dist)));
  int32_t y = static_cast<int32_t>(std::trunc(FStartY + dy * speed * e / (2000.0 * dist)));
  if ((x + y) % 2 != 0) ++x;
  if ((dx >= 0 && x >= FTargetX) || (dx <= 0 && x <= FTargetX)) x = FTargetX;
  if ((dy >= 0 && y >= FTargetY) || (dy <= 0 && y <= FTargetY)) y = FTargetY;
  FX = x;
  FY = y;
  if (x == FTargetX && y == FTargetY) FState = 1;
}

void TMorv_CharFire::Draw(int32_t pacing, int slot, int32_t viewX, int32_t viewY) {
  if (qel_CachePicDB && qel_BackSurface && FPicture >= 0)
    qel_CachePicDB->DrawPicRect(FPicture, *qel_BackSurface, FX - viewX, FY - viewY, FFrameRect,
                                PicKeying::Transparent);
  if (qel_NowTime - FLastFrameTick > kTwinkleMs) {
    FLastFrameTick = qel_NowTime;
    if (++FFrame >= FFrameCount) {
      FFrame = 0;
      if (pacing != 0 && slot >= 1 && slot <= kTextFireworkSlots)
        if (TMorv_LetCharFire* show = TextFireworkSlots.Show[static_cast<size_t>(slot - 1)].get())
          show->FPageSwitchPending ^= 1;
    }
  }
  const int32_t c = FKind >= 3 ? 9 : 7;
  FFrameRect = plat::Rect(c * FFrame, c * (FColourRow - 1), c * FFrame + c, c * FColourRow);
}

// ------------------------------------------------------------------- show

TMorv_LetCharFire::TMorv_LetCharFire() = default;
TMorv_LetCharFire::~TMorv_LetCharFire() = default;

void TMorv_LetCharFire::Place(uint8_t size, int32_t x, int32_t y) {
  const size_t textLength =
      FSlot >= 1 && FSlot <= kTextFireworkSlots
          ? static_cast<size_t>(std::max(TextFireworkSlots.TextLength[FSlot - 1u], 0))
          : 0;
  const size_t pages = std::max<size_t>(1, (textLength + 7) / 8);
  FPageCount = static_cast<uint8_t>(std::min<size_t>(pages, kTextFireworkMaxPages));
  if (size == 2) {
    FAnchorX = x - 250 < 1 ? x : x - 250;
    FAnchorY = y - 300 < 1 ? y : y - 300;
  } else {
    FAnchorX = x - 185;
    FAnchorY = y - 260;
  }
  const TSizeClass& s = SizeOf(size);
  FDotRows.assign(static_cast<size_t>(s.Rows),
                  std::vector<uint8_t>(static_cast<size_t>(s.ColumnsPerByte) * textLength, 0));
  FPageWidths.assign(FPageCount, 0);
  FPageLastSpark.assign(FPageCount, -1);
}

void TMorv_LetCharFire::ReadDoubleGlyph(uint16_t glyph) {
  const TSizeClass& s = SizeOf(FSizeClass);
  uint8_t bits[72] = {};
  std::vector<uint8_t> record(1 + static_cast<size_t>(s.Rows * s.DoubleColumns), 0);
  record[0] = static_cast<uint8_t>(FCharacterCount);
  if (Tqel_Chinese::CopyGlyphBits(bits, s.DoubleKind, glyph))
    for (int32_t r = 0; r < s.GlyphRows; ++r)
      for (int32_t k = 0; k < 8 * s.DoubleBytesPerRow; ++k)
        if (bits[r * s.DoubleBytesPerRow + k / 8] & (0x80 >> (k % 8)))
          record[1 + static_cast<size_t>(r * s.DoubleColumns + k)] = 1;
  FDoubleGlyphs.push_back(std::move(record));
}

void TMorv_LetCharFire::ReadSingleGlyph(uint8_t c) {
  const TSizeClass& s = SizeOf(FSizeClass);
  uint8_t bits[48] = {};
  std::vector<uint8_t> record(1 + static_cast<size_t>(s.Rows * s.SingleColumns), 0);
  record[0] = static_cast<uint8_t>(FCharacterCount);
  if (Tqel_Chinese::CopyGlyphBits(bits, s.SingleKind, c))
    for (int32_t r = 0; r < s.GlyphRows; ++r)
      for (int32_t k = 0; k < 8 * s.SingleBytesPerRow; ++k)
        if (bits[r * s.SingleBytesPerRow + k / 8] & (0x80 >> (k % 8)))
          record[1 + static_cast<size_t>(r * s.SingleColumns + k)] = 1;
  FSingleGlyphs.push_back(std::move(record));
}

void TMorv_LetCharFire::LaunchText(uint8_t colour, uint8_t size, const std::string& text) {
  FSizeClass = size == 2 ? 2 : 1;
  FColourKind = FSizeClass == 2 ? 5 : static_cast<uint8_t>(std::clamp<int>(colour, 1, 6));
  const TSizeClass& s = SizeOf(FSizeClass);
  const size_t length = std::min(text.size(), kTextFireworkMaxBytes);
  // Positions are 1-based as the pages count them: page p holds the
  // characters whose last byte lies in bytes 8(p-1)+1 .. 8p.
  size_t pos = 1;
  int32_t page = 1;
  while (pos <= length) {
    ++FCharacterCount;
    uint16_t glyph = kGlyphSingleByte;
    if (pos < length) {
      const std::string big5 = GBToBig5(text.substr(pos - 1, 2), true);
      if (big5.size() == 2)
        glyph = Tqel_Chinese::GlyphIndex(static_cast<uint8_t>(big5[0]),
                                         static_cast<uint8_t>(big5[1]));
    }
    int32_t advance = 0;
    if (glyph <= kLastDoubleGlyph) {
      ReadDoubleGlyph(glyph);
      pos += 2;
      advance = s.DoubleColumns;
    } else {
      ReadSingleGlyph(static_cast<uint8_t>(text[pos - 1]));
      pos += 1;
      advance = s.SingleColumns;
    }
    if (pos > static_cast<size_t>(8 * page + 1)) ++page;
    if (page <= FPageCount && pos <= static_cast<size_t>(8 * page + 1))
      FPageWidths[static_cast<size_t>(page - 1)] =
          static_cast<int16_t>(FPageWidths[static_cast<size_t>(page - 1)] + advance);
  }
  BuildDotRows();
  FSparks.clear();
  FSparks.reserve(static_cast<size_t>(CountDots()));
  BuildSparks();
  FStartTick = qel_NowTime;
  // Nothing to show: the next tick frees it.
  if (FSparks.empty()) FDone = 1;
}

const std::vector<uint8_t>* TMorv_LetCharFire::FindDoubleGlyph(int32_t i) const {
  for (const auto& d : FDoubleGlyphs)
    if (d[0] == static_cast<uint8_t>(i)) return &d;
  return nullptr;
}

const std::vector<uint8_t>* TMorv_LetCharFire::FindSingleGlyph(int32_t i) const {
  for (const auto& d : FSingleGlyphs)
    if (d[0] == static_cast<uint8_t>(i)) return &d;
  return nullptr;
}

void TMorv_LetCharFire::BuildDotRows() {
  const TSizeClass& s = SizeOf(FSizeClass);
  FColumnOffset = 0;
  for (int32_t i = 1; i <= FCharacterCount; ++i) {
    const std::vector<uint8_t>* record = FindDoubleGlyph(i);
    int32_t columns = s.DoubleColumns;
    if (!record) {
      record = FindSingleGlyph(i);
      columns = s.SingleColumns;
    }
    if (!record) continue;
    for (int32_t r = 0; r < s.Rows; ++r) {
      std::vector<uint8_t>& row = FDotRows[static_cast<size_t>(r)];
      for (int32_t c = 0; c < columns; ++c) {
        const auto at = static_cast<size_t>(FColumnOffset + c);
        if (at < row.size()) row[at] = (*record)[1 + static_cast<size_t>(r * columns + c)];
      }
    }
    FColumnOffset += columns;
  }
}

uint8_t TMorv_LetCharFire::Dot(int32_t row, int32_t column) const {
  if (row < 0 || static_cast<size_t>(row) >= FDotRows.size() || column < 0) return 0;
  const std::vector<uint8_t>& r = FDotRows[static_cast<size_t>(row)];
  return static_cast<size_t>(column) < r.size() ? r[static_cast<size_t>(column)] : 0;
}

int32_t TMorv_LetCharFire::SumOfPageWidths() const {
  int32_t sum = 0;
  for (int16_t w : FPageWidths) sum += w;
  return sum;
}

int32_t TMorv_LetCharFire::CountDots() const {
  const int32_t columns = SumOfPageWidths();
  int32_t n = 0;
  for (int32_t r = 0; r < Rows(); ++r)
    for (int32_t c = 0; c < columns; ++c) n += Dot(r, c) == 1 ? 1 : 0;
  return n;
}

void TMorv_LetCharFire::CreateSpark(int32_t i, int32_t row, int32_t column) {
  auto spark = std::make_unique<TMorv_CharFire>(FColourKind,
                                                static_cast<uint8_t>(1 + wire::Random(4)));
  spark->FTargetX = FAnchorX + 5 * column;
  spark->FTargetY = FAnchorY + 5 * row;
  spark->FX = spark->FStartX = spark->FTargetX;
  spark->FY = spark->FStartY = spark->FTargetY;
  spark->FVisible = 0;
  spark->FState = 1;
  spark->FLastFrameTick = qel_NowTime;
  if (static_cast<size_t>(i) >= FSparks.size()) FSparks.resize(static_cast<size_t>(i) + 1);
  FSparks[static_cast<size_t>(i)] = std::move(spark);
}

void TMorv_LetCharFire::BuildSparks() {
  const TSizeClass& s = SizeOf(FSizeClass);
  int32_t i = 0, e = 0;
  for (size_t j = 0; j < FPageWidths.size(); ++j) {
    for (int32_t r = 0; r < s.Rows; ++r)
      for (int32_t l = 0; l < FPageWidths[j]; ++l) {
        if (Dot(r, e + l) != 1) continue;
        CreateSpark(i, r, l);
        if (j == 0) {
          TMorv_CharFire& spark = *FSparks[static_cast<size_t>(i)];
          spark.FX = spark.FStartX = FAnchorX + s.LaunchOffset;
          spark.FY = spark.FStartY = FAnchorY - 20;
          spark.FVisible = 1;
          spark.FSpeed = s.FirstPageSpeed;
        }
        ++i;
      }
    FPageLastSpark[j] = i - 1;
    e += FPageWidths[j];
  }
  ShuffleOrders();
}

void TMorv_LetCharFire::ShuffleOrders() {
  FFreeOrder = RandomOrder(static_cast<int32_t>(FSparks.size()));
  FLaunchOrder = RandomOrder(FPageLastSpark.empty() ? 0 : FPageLastSpark[0] + 1);
}

void TMorv_LetCharFire::NextPage() {
  ++FCurrentPage;
  if (FCurrentPage > FPageCount - 1) FCurrentPage = 0;
  const int32_t first = FCurrentPage == 0 ? 0 : FPageLastSpark[static_cast<size_t>(FCurrentPage - 1)] + 1;
  const int32_t last = FPageLastSpark[static_cast<size_t>(FCurrentPage)];
  for (size_t i = 0; i < FSparks.size(); ++i)
    if (FSparks[i])
      FSparks[i]->FVisible = static_cast<int32_t>(i) >= first && static_cast<int32_t>(i) <= last;
}

void TMorv_LetCharFire::FreeSpark(int32_t i) {
  if (i >= 0 && static_cast<size_t>(i) < FSparks.size()) FSparks[static_cast<size_t>(i)].reset();
}

void TMorv_LetCharFire::Finish() {
  FSparks.clear();
  FDone = 1;
}

void TMorv_LetCharFire::Tick(int32_t viewX, int32_t viewY) {
  if (FDone) return;
  if (qel_NowTime - FStartTick > kShowTimeLimitMs) return Finish();
  if (qel_NowTime - FStartTick < kBurstDelayMs) return;
  const int32_t firstPageSparks = FPageLastSpark.empty() ? 0 : FPageLastSpark[0] + 1;
  if (!FAllArrived) {
    if (!FAllLaunched && FLaunchOrder.empty()) {
      FAllLaunched = 1;
      FOrderPosition = 0;
    }
    if (!FAllLaunched && qel_NowTime - FLastStepTick > kStepMs) {
      for (int32_t n = 0; n < kLaunchesPerStep; ++n) {
        const auto at = static_cast<size_t>(FLaunchOrder[static_cast<size_t>(FOrderPosition)]);
        if (at < FSparks.size() && FSparks[at]) {
          FSparks[at]->FState = 2;
          FSparks[at]->FStartTick = qel_NowTime;
        }
        if (static_cast<size_t>(FOrderPosition) + 1 >= FLaunchOrder.size()) {
          FAllLaunched = 1;
          FOrderPosition = 0;
          break;
        }
        ++FOrderPosition;
      }
      FLastStepTick = qel_NowTime;
    }
    int32_t idle = 0;
    for (int32_t i = 0; i < firstPageSparks && static_cast<size_t>(i) < FSparks.size(); ++i) {
      TMorv_CharFire* spark = FSparks[static_cast<size_t>(i)].get();
      if (!spark || !spark->FVisible) continue;
      spark->Move();
      spark->Draw(0, FSlot, viewX, viewY);
      if (spark->FState == 1) ++idle;
    }
    if (idle == firstPageSparks && FAllLaunched) FAllArrived = 1;
    return;
  }
  for (size_t i = 0; i < FSparks.size(); ++i) {
    TMorv_CharFire* spark = FSparks[i].get();
    if (!spark || !spark->FVisible) continue;
    const auto index = static_cast<int32_t>(i);
    const bool paces =
        std::find(FPageLastSpark.begin(), FPageLastSpark.end(), index) != FPageLastSpark.end();
    spark->Draw(paces ? index : 0, FSlot, viewX, viewY);
  }
  if (FPageSwitchPending) {
    FPageSwitchPending = 0;
    NextPage();
    ++FPageSteps;
  }
  const int32_t limit = FSizeClass == 2 ? 4 * FPageCount : 10;
  if (FPageSteps < limit || qel_NowTime - FLastStepTick <= kStepMs) return;
  if (FFreeOrder.empty()) return Finish();
  const int32_t frees = SizeOf(FSizeClass).FreesPerStep;
  for (int32_t n = 0; n < frees; ++n) {
    FreeSpark(FFreeOrder[static_cast<size_t>(FOrderPosition)]);
    if (static_cast<size_t>(FOrderPosition) + 1 >= FFreeOrder.size()) {
      FDone = 1;
      break;
    }
    ++FOrderPosition;
  }
  FLastStepTick = qel_NowTime;
}

// ------------------------------------------------------------------ slots

bool LaunchTextFirework(int32_t x, int32_t y, uint8_t size, uint8_t colour, int32_t burst,
                        const std::string& text) {
  return LaunchTextFireworkBurstAt(x, y, x, y, size, colour, burst, text);
}

bool LaunchTextFireworkBurstAt(int32_t x, int32_t y, int32_t burstX, int32_t burstY, uint8_t size,
                               uint8_t colour, int32_t burst, const std::string& text) {
  TTextFireworkSlots& slots = TextFireworkSlots;
  size_t slot = 0;
  while (slot < slots.Show.size() && slots.Show[slot]) ++slot;
  if (slot == slots.Show.size()) return false;
  // The server's point is a map pixel; one far off any map must not carry
  // the dot and flight arithmetic past the integers' range.
  x = std::clamp(x, 0, kTextFireworkMaxCoordinate);
  y = std::clamp(y, 0, kTextFireworkMaxCoordinate);
  burstX = std::clamp(burstX, 0, kTextFireworkMaxCoordinate);
  burstY = std::clamp(burstY, 0, kTextFireworkMaxCoordinate);
  if (qel_SceneService) qel_SceneService->SpawnFireworksBurst(burstX, burstY, 0, burst);
  const std::string shown = text.substr(0, std::min(text.size(), kTextFireworkMaxBytes));
  slots.TextLength[slot] = static_cast<int32_t>(shown.size());
  slots.Show[slot] = std::make_unique<TMorv_LetCharFire>();
  TMorv_LetCharFire& show = *slots.Show[slot];
  show.FSlot = static_cast<uint8_t>(slot + 1);
  show.Place(size, x, y);
  show.LaunchText(colour, size, shown);
  slots.Running = 1;
  return true;
}

void TickTextFireworks(int32_t viewX, int32_t viewY) {
  TTextFireworkSlots& slots = TextFireworkSlots;
  if (!slots.Running) return;
  bool any = false;
  for (size_t i = 0; i < slots.Show.size(); ++i) {
    std::unique_ptr<TMorv_LetCharFire>& show = slots.Show[i];
    if (!show) continue;
    if (show->FDone) {
      show.reset();
      slots.TextLength[i] = 0;
      continue;
    }
    show->Tick(viewX, viewY);
    any = true;
  }
  if (!any) slots.Running = 0;
}

void FreeTextFireworks() {
  for (auto& show : TextFireworkSlots.Show) show.reset();
  TextFireworkSlots.TextLength.fill(0);
  TextFireworkSlots.Running = 0;
}

int32_t LargeTextFireworkBurst(size_t textLength) {
  const size_t eighths = textLength / 8;
  if (eighths < 4) return 8;
  if (eighths < 8) return 16;
  if (eighths < 12) return 24;
  return 32;
}
