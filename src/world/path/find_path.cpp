#include "world/path/find_path.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <cstdlib>
#include <iterator>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Neighbour order of the wavefront and its backtrack: N, W, S, E, then the
// diagonals NW, SW, SE, NE, so straight moves win over diagonal ones.
constexpr int32_t kWaveDCol[8] = {0, -1, 0, 1, -1, -1, 1, 1};
constexpr int32_t kWaveDRow[8] = {-1, 0, 1, 0, -1, 1, 1, -1};

// Direction code of a grid step (screen directions, rows grow downwards).
int GridStepCode(int32_t dCol, int32_t dRow) {
  if (dCol == 0) return dRow < 0 ? 0 : 4;
  if (dCol < 0) return dRow < 0 ? 1 : (dRow == 0 ? 2 : 3);
  return dRow > 0 ? 5 : (dRow == 0 ? 6 : 7);
}

// Neighbour order of the diamond search, as (row, column) offsets.
constexpr int32_t kDiamondDRow[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
constexpr int32_t kDiamondDCol[8] = {0, 1, 1, 1, 0, -1, -1, -1};

// Direction code of a diamond step from a parent (row, column) to a node.
int DiamondStepCode(int32_t dRow, int32_t dCol) {
  if (dRow == 0) return dCol < 0 ? 0 : 4;
  if (dRow < 0) return dCol < 0 ? 1 : (dCol == 0 ? 2 : 3);
  return dCol < 0 ? 7 : (dCol == 0 ? 6 : 5);
}

// Writes wave into each of the first n cells whose bit is set; the 7 cells
// after them may be read and written back. The number of cells written.
[[gnu::always_inline]] inline int32_t WriteWaveCells(int16_t* cells, uint64_t bits, int32_t n,
                                                     int16_t wave) {
#if defined(__SSE2__)
  const __m128i lanes = _mm_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128);
  const __m128i value = _mm_set1_epi16(wave);
  // Only the chunks from the first cell's to the last one's.
  const int32_t last = 63 - std::countl_zero(bits);
  (void)n;
  for (int32_t c = std::countr_zero(bits) & ~7; c <= last; c += 8) {
    const __m128i chunk = _mm_set1_epi16(static_cast<int16_t>((bits >> c) & 0xFF));
    const __m128i mask = _mm_cmpeq_epi16(_mm_and_si128(chunk, lanes), lanes);
    __m128i* at = reinterpret_cast<__m128i*>(cells + c);
    _mm_storeu_si128(
        at, _mm_or_si128(_mm_and_si128(mask, value), _mm_andnot_si128(mask, _mm_loadu_si128(at))));
  }
#else
  for (uint64_t rest = bits; rest; rest &= rest - 1) cells[std::countr_zero(rest)] = wave;
  (void)n;
#endif
  // The set bits without a library call (the program is built for
  // processors that may lack the instruction).
  uint64_t v = bits - ((bits >> 1) & 0x5555555555555555u);
  v = (v & 0x3333333333333333u) + ((v >> 2) & 0x3333333333333333u);
  v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<int32_t>((v * 0x0101010101010101u) >> 56);
}

// Bit c set for each of the first n (up to 64) cells that holds 0; the 15
// cells after them may be read.
[[gnu::always_inline]] inline uint64_t FreeCellBits(const int16_t* cells, int32_t n) {
  uint64_t bits = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (int32_t c = 0; c < n; c += 16) {
    const __m128i lo =
        _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + c)), zero);
    const __m128i hi =
        _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + c + 8)), zero);
    bits |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(lo, hi))))
            << c;
  }
  if (n < 64) bits &= (uint64_t{1} << n) - 1;
#else
  for (int32_t c = 0; c < n; ++c) bits |= static_cast<uint64_t>(cells[c] == 0) << c;
#endif
  return bits;
}

// The set bits of a word, without a library call (the program is built
// for processors that may lack the instruction).
inline int32_t BitCount(uint64_t v) {
  v -= (v >> 1) & 0x5555555555555555u;
  v = (v & 0x3333333333333333u) + ((v >> 2) & 0x3333333333333333u);
  v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<int32_t>((v * 0x0101010101010101u) >> 56);
}

}  // namespace

// --- grid finder

void Tqel_FindPath::SetSize(int32_t width, int32_t height) {
  FWidth = width > 0 ? width : 0;
  FHeight = height > 0 ? height : 0;
  // Cells past the last row let a row be read 16 cells at a time.
  FGrid.assign(static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight) + 16, 0);
  const size_t frontier = static_cast<size_t>(FWidth + FHeight) * 4;
  FFrontA.assign(frontier, TPathCell{});
  FFrontB.assign(frontier, TPathCell{});
  FWords = (FWidth + 63) / 64;
  const size_t words = static_cast<size_t>(FHeight) * static_cast<size_t>(FWords);
  FRowOpen.assign(words, 0);
  FRowSeen.assign(words, 0);
  // A row of zeros before and after the wave rows.
  FRowWaveA.assign(words + 2 * static_cast<size_t>(FWords), 0);
  FRowWaveB.assign(words, 0);
  FPathLength = 0;
}

void Tqel_FindPath::SetMaxLength(int32_t n) {
  FMaxLength = n > 0 ? n : 0;
  FPath.assign(static_cast<size_t>(FMaxLength), TPathCell{});
  FTurns.assign(static_cast<size_t>(FMaxLength), 0);
  FPathLength = 0;
  FTurnCount = 0;
}

void Tqel_FindPath::SetRowWalls(int32_t row, uint64_t walls) {
  if (row < 0 || row >= FHeight || FWidth > 64) return;
  // Eight cells at a time from a table of every byte's cells.
  static const auto kByteCells = [] {
    std::array<std::array<int16_t, 8>, 256> t{};
    for (int b = 0; b < 256; ++b)
      for (int i = 0; i < 8; ++i)
        t[static_cast<size_t>(b)][static_cast<size_t>(i)] = (b >> i) & 1 ? -1 : 0;
    return t;
  }();
  int16_t* cells = &FGrid[static_cast<size_t>(row) * static_cast<size_t>(FWidth)];
  int32_t c = 0;
  for (; c + 8 <= FWidth; c += 8)
    std::memcpy(cells + c, kByteCells[(walls >> c) & 0xFF].data(), 8 * sizeof(int16_t));
  for (; c < FWidth; ++c) cells[c] = static_cast<int16_t>(-static_cast<int16_t>((walls >> c) & 1));
}

int16_t Tqel_FindPath::GetCell(int32_t col, int32_t row) const {
  if (!Inside(col, row)) return -1;
  return FGrid[static_cast<size_t>(row) * static_cast<size_t>(FWidth) + static_cast<size_t>(col)];
}

bool Tqel_FindPath::AppendPath(int32_t col, int32_t row) {
  if (FPathLength >= FMaxLength || GetCell(col, row) == -1) return false;
  FPath[static_cast<size_t>(FPathLength++)] = TPathCell{col, row};
  return true;
}

void Tqel_FindPath::TraceLine(int32_t startCol, int32_t startRow, int32_t targetRow,
                              int32_t targetCol) {
  FPathLength = 0;
  const int32_t dCol = targetCol - startCol, dRow = targetRow - startRow;
  const int32_t sCol = dCol < 0 ? -1 : 1, sRow = dRow < 0 ? -1 : 1;
  const int32_t aCol = std::abs(dCol), aRow = std::abs(dRow);
  // The row axis leads only when it is strictly longer.
  const bool rowMajor = aRow > aCol;
  const int32_t major = rowMajor ? aRow : aCol, minor = rowMajor ? aCol : aRow;
  int32_t col = startCol, row = startRow, error = 0;
  if (!AppendPath(col, row)) return;
  for (int32_t step = 0; step < major; ++step) {
    error += minor;
    const bool minorStep = error >= major;
    if (minorStep) error -= major;
    if (rowMajor) {
      row += sRow;
      if (minorStep) col += sCol;
    } else {
      col += sCol;
      if (minorStep) row += sRow;
    }
    if (!AppendPath(col, row)) return;
  }
}

bool Tqel_FindPath::FindPath(int32_t startCol, int32_t startRow, int32_t targetRow,
                             int32_t targetCol) {
  FPathLength = 0;
  if (!Inside(targetCol, targetRow) || !Inside(startCol, startRow)) return false;
  if (At(targetCol, targetRow) == -1) return false;
  if (FMaxLength < 1) return false;
  if (startCol == targetCol && startRow == targetRow) {
    FPath[0] = TPathCell{startCol, startRow};
    FPathLength = 1;
    return true;
  }
  At(targetCol, targetRow) = 1;
  const int32_t capacity = static_cast<int32_t>(FFrontA.size());
  if (capacity < 1) return false;
  int32_t wave = 1;
  const bool found = FWidth <= 64 && FHeight <= 64
                         ? SpreadRowWaves(startCol, startRow, targetCol, targetRow, wave)
                         : SpreadWideRowWaves(startCol, startRow, targetCol, targetRow, wave);
  return found && WalkBack(startCol, startRow, wave);
}

// The wave as a list of cells, for windows wider than a machine word.
bool Tqel_FindPath::SpreadCellWaves(int32_t startCol, int32_t startRow, int32_t targetCol,
                                    int32_t targetRow, int32_t& wave) {
  TPathCell* current = FFrontA.data();
  TPathCell* next = FFrontB.data();
  const int32_t capacity = static_cast<int32_t>(FFrontA.size());
  current[0] = TPathCell{targetCol, targetRow};
  int32_t currentCount = 1;
  for (int32_t round = 1; round < FMaxLength; ++round) {
    ++wave;
    int32_t nextCount = 0;
    for (int32_t e = currentCount - 1; e >= 0; --e) {
      const TPathCell cell = current[e];
      for (int k = 0; k < 8; ++k) {
        const int32_t c = cell.Col + kWaveDCol[k], r = cell.Row + kWaveDRow[k];
        if (!Inside(c, r)) continue;
        const bool isStart = c == startCol && r == startRow;
        int16_t& value = At(c, r);
        if (value != 0 && !isStart) continue;
        value = static_cast<int16_t>(wave);
        // The rest of this wave cannot change the way back.
        if (isStart) return true;
        // A wave wider than its frontier is given up rather than written
        // past the end.
        if (nextCount >= capacity) return false;
        next[nextCount++] = TPathCell{c, r};
      }
    }
    if (nextCount == 0) return false;
    std::swap(current, next);
    currentCount = nextCount;
  }
  return false;
}

// The same wave with a row of the window in one machine word: a wave is the
// last one grown by a cell in all eight directions, less walls and cells
// already reached. Every cell gets the same wave number as the list form
// gives it, so the walk back finds the same path; the search is several
// times cheaper, which matters when dozens of monsters search in one frame.
bool Tqel_FindPath::SpreadRowWaves(int32_t startCol, int32_t startRow, int32_t targetCol,
                                   int32_t targetRow, int32_t& wave) {
  const size_t rows = static_cast<size_t>(FHeight);
  // The grid, its sizes and the wave number in locals: the vector stores
  // of a wide row may alias any member, which would have the compiler
  // reload them for every row.
  int16_t* const grid = FGrid.data();
  const int32_t width = FWidth, height = FHeight;
  uint64_t* open = FRowOpen.data();
  uint64_t* current = FRowWaveA.data() + 1;  // rows -1 and height stay 0
  // Only cells of value 0 may be entered; the start may be entered
  // whatever it holds.
  current[-1] = current[height] = 0;
  for (size_t r = 0; r < rows; ++r) {
    open[r] = FreeCellBits(grid + r * static_cast<size_t>(width), width);
    current[r] = 0;
  }
  const uint64_t startBit = uint64_t{1} << startCol;
  open[startRow] |= startBit;
  current[targetRow] = uint64_t{1} << targetCol;
  open[targetRow] &= ~current[targetRow];
  const int32_t capacity = static_cast<int32_t>(FFrontA.size());
  int32_t top = targetRow, bottom = targetRow;  // rows the current wave holds
  for (int32_t round = 1; round < FMaxLength; ++round) {
    ++wave;
    const int16_t n = static_cast<int16_t>(wave);
    // The start joins this wave when the last one touches it; then no
    // other cell of the wave is written.
    uint64_t nearStart = current[startRow - 1] | current[startRow] | current[startRow + 1];
    nearStart |= (nearStart << 1) | (nearStart >> 1);
    if (nearStart & startBit) {
      grid[static_cast<size_t>(startRow) * static_cast<size_t>(width) +
           static_cast<size_t>(startCol)] = n;
      return true;
    }
    const int32_t from = std::max(top - 1, 0), to = std::min(bottom + 1, height - 1);
    int32_t count = 0;
    int32_t newTop = height, newBottom = -1;  // rows holding cells of the new wave
    // The last wave's rows above and at the row grown, kept in registers
    // as the round moves down, and the row's cells.
    uint64_t above = current[from - 1], here = current[from];
    int16_t* cells = grid + static_cast<size_t>(from) * static_cast<size_t>(width);
    for (int32_t r = from; r <= to; ++r, cells += width) {
      const uint64_t below = current[r + 1];
      uint64_t near = above | here | below;
      near |= (near << 1) | (near >> 1);
      const uint64_t grown = near & open[r];
      above = here;
      here = below;
      current[r] = grown;
      if (grown == 0) continue;
      // Open holds the cells not reached yet.
      open[r] ^= grown;
      newTop = std::min(newTop, r);
      newBottom = r;
      // Most rows of a wave hold one or two of its cells (the sides of a
      // ring); the others are written eight at a time.
      const uint64_t rest = grown & (grown - 1);
      if ((rest & (rest - 1)) == 0) {
        cells[std::countr_zero(grown)] = n;
        ++count;
        if (rest) {
          cells[std::countr_zero(rest)] = n;
          ++count;
        }
      } else
        count += WriteWaveCells(cells, grown, width, n);
    }
    if (newBottom < 0) return false;
    // A wave wider than the list form's frontier is given up as that form
    // gives it up.
    if (count > capacity) return false;
    top = newTop;
    bottom = newBottom;
  }
  return false;
}

// The word-wide wave for windows wider or taller than one word: a row is
// FWords words, and a round visits only the rows and words the last wave
// could grow into. Every cell gets the wave number the list form gives it.
// A wave wider than the list form's frontier is where the two could part
// (the list form gives up at its frontier's end, in the order of its list):
// there the cells written are cleared and the list form searches instead.
bool Tqel_FindPath::SpreadWideRowWaves(int32_t startCol, int32_t startRow, int32_t targetCol,
                                       int32_t targetRow, int32_t& wave) {
  const size_t words = static_cast<size_t>(FWords);
  const int32_t lastWord = FWords - 1;
  uint64_t* open = FRowOpen.data();
  uint64_t* seen = FRowSeen.data();
  uint64_t* current = FRowWaveA.data() + words;  // rows -1 and FHeight stay 0
  uint64_t* next = FRowWaveB.data();
  for (int32_t r = 0; r < FHeight; ++r) {
    const int16_t* cells = &FGrid[static_cast<size_t>(r) * static_cast<size_t>(FWidth)];
    for (int32_t w = 0; w < FWords; ++w)
      open[static_cast<size_t>(r) * words + static_cast<size_t>(w)] =
          FreeCellBits(cells + 64 * w, std::min(64, FWidth - 64 * w));
  }
  std::fill(FRowSeen.begin(), FRowSeen.end(), 0);
  std::fill(FRowWaveA.begin(), FRowWaveA.end(), 0);
  const size_t startWord =
      static_cast<size_t>(startRow) * words + static_cast<size_t>(startCol / 64);
  const uint64_t startBit = uint64_t{1} << (startCol % 64);
  open[startWord] |= startBit;
  const size_t targetWord =
      static_cast<size_t>(targetRow) * words + static_cast<size_t>(targetCol / 64);
  const uint64_t targetBit = uint64_t{1} << (targetCol % 64);
  seen[targetWord] = current[targetWord] = targetBit;
  const int32_t capacity = static_cast<int32_t>(FFrontA.size());
  // The rows and words the current wave holds.
  int32_t top = targetRow, bottom = targetRow, left = targetCol / 64, right = left;
  auto giveUpToCellList = [&] {
    for (size_t i = 0; i < words * static_cast<size_t>(FHeight); ++i) {
      uint64_t bits = seen[i];
      if (i == targetWord) bits &= ~targetBit;
      const size_t row = i / words, col = (i % words) * 64;
      while (bits) {
        FGrid[row * static_cast<size_t>(FWidth) + col +
              static_cast<size_t>(std::countr_zero(bits))] = 0;
        bits &= bits - 1;
      }
    }
    wave = 1;
    return SpreadCellWaves(startCol, startRow, targetCol, targetRow, wave);
  };
  for (int32_t round = 1; round < FMaxLength; ++round) {
    ++wave;
    const int32_t from = std::max(top - 1, 0), to = std::min(bottom + 1, FHeight - 1);
    const int32_t wl = std::max(left - 1, 0), wr = std::min(right + 1, lastWord);
    int32_t newTop = FHeight, newBottom = -1, newLeft = FWords, newRight = -1;
    for (int32_t r = from; r <= to; ++r) {
      const size_t row = static_cast<size_t>(r) * words;
      const uint64_t* up = current + row - words;
      const uint64_t* mid = current + row;
      const uint64_t* down = current + row + words;
      // Words left of wl and right of wr hold no cell of the wave.
      uint64_t before = 0, here = up[wl] | mid[wl] | down[wl];
      bool any = false;
      for (int32_t w = wl; w <= wr; ++w) {
        const uint64_t after = w < wr ? up[w + 1] | mid[w + 1] | down[w + 1] : 0;
        const uint64_t near = here | (here << 1) | (here >> 1) | (before >> 63) | (after << 63);
        const size_t i = row + static_cast<size_t>(w);
        const uint64_t grown = near & open[i] & ~seen[i];
        next[i] = grown;
        if (grown) {
          any = true;
          newLeft = std::min(newLeft, w);
          newRight = std::max(newRight, w);
        }
        before = here;
        here = after;
      }
      if (any) {
        newTop = std::min(newTop, r);
        newBottom = r;
      }
    }
    if (newBottom < 0) return false;
    if (startRow >= from && startRow <= to && startCol / 64 >= wl && startCol / 64 <= wr &&
        (next[startWord] & startBit)) {
      int32_t others = -1;
      for (int32_t r = from; r <= to; ++r)
        for (int32_t w = wl; w <= wr; ++w)
          others += std::popcount(next[static_cast<size_t>(r) * words + static_cast<size_t>(w)]);
      if (others > capacity) return giveUpToCellList();
      At(startCol, startRow) = static_cast<int16_t>(wave);
      return true;
    }
    int32_t count = 0;
    for (int32_t r = from; r <= to; ++r) {
      int16_t* cells = &FGrid[static_cast<size_t>(r) * static_cast<size_t>(FWidth)];
      for (int32_t w = wl; w <= wr; ++w) {
        const size_t i = static_cast<size_t>(r) * words + static_cast<size_t>(w);
        uint64_t grown = next[i];
        seen[i] |= grown;
        current[i] = grown;
        int16_t* wordCells = cells + 64 * w;
        while (grown) {
          wordCells[std::countr_zero(grown)] = static_cast<int16_t>(wave);
          grown &= grown - 1;
          ++count;
        }
      }
    }
    if (count > capacity) return giveUpToCellList();
    top = newTop;
    bottom = newBottom;
    left = newLeft;
    right = newRight;
  }
  return false;
}

bool Tqel_FindPath::WalkBack(int32_t startCol, int32_t startRow, int32_t wave) {
  // Back from the start along falling wave numbers.
  FPath[0] = TPathCell{startCol, startRow};
  int32_t col = startCol, row = startRow;
  const int16_t* grid = FGrid.data();
  const int32_t w = FWidth;
  // The neighbour order as steps of the grid's index, for cells off the
  // window's edge.
  const int32_t step[8] = {-w, -1, w, 1, -w - 1, w - 1, w + 1, -w + 1};
  for (int32_t n = wave - 1; n >= 1; --n) {
    bool stepped = false;
    if (col > 0 && row > 0 && col + 1 < FWidth && row + 1 < FHeight) {
      const int32_t i = row * w + col;
      int k = 0;
      while (k < 8 && grid[i + step[k]] != n) ++k;
      if (k < 8) {
        col += kWaveDCol[k];
        row += kWaveDRow[k];
        stepped = true;
      }
    } else
      for (int k = 0; k < 8; ++k) {
        const int32_t c = col + kWaveDCol[k], r = row + kWaveDRow[k];
        if (Inside(c, r) && At(c, r) == n) {
          col = c;
          row = r;
          stepped = true;
          break;
        }
      }
    if (!stepped) return false;
    FPath[static_cast<size_t>(wave - n)] = TPathCell{col, row};
  }
  FPathLength = wave;
  return true;
}

bool Tqel_FindPath::FindPathInWalls(const uint64_t* walls, int32_t startCol, int32_t startRow,
                                    int32_t targetRow, int32_t targetCol) {
  FPathLength = 0;
  if (FWidth > 64 || FHeight > 64) return false;
  if (!Inside(targetCol, targetRow) || !Inside(startCol, startRow)) return false;
  if ((walls[targetRow] >> targetCol) & 1) return false;
  if (FMaxLength < 1) return false;
  if (startCol == targetCol && startRow == targetRow) {
    FPath[0] = TPathCell{startCol, startRow};
    FPathLength = 1;
    return true;
  }
  const int32_t capacity = static_cast<int32_t>(FFrontA.size());
  if (capacity < 1) return false;
  const size_t rows = static_cast<size_t>(FHeight);
  const size_t waves = static_cast<size_t>(FMaxLength) + 1;
  // A row more than the window at the end of each (and of the kept waves):
  // the rows go two at a time, and one past the last holds nothing.
  if (FBitOpen.size() != rows + 1 || FBitWaves.size() != (waves + 1) * rows) {
    FBitOpen.assign(rows + 1, 0);
    FBitSeen.assign(rows + 1, 0);
    FBitWave.assign(rows + 3, 0);
    FBitNear.assign(rows + 1, 0);
    FBitWaves.assign((waves + 1) * rows, 0);
    FBitWaveTop.assign(waves, 0);
    FBitWaveBottom.assign(waves, -1);
  }
  // The row form of FindPath's wave, each round's rows kept instead of
  // written into the grid as wave numbers.
  uint64_t* open = FBitOpen.data();
  uint64_t* seen = FBitSeen.data();
  uint64_t* current = FBitWave.data() + 1;  // rows -1 and FHeight stay 0
  const uint64_t widthBits = WidthBits();
  current[-1] = current[FHeight] = current[FHeight + 1] = 0;
  open[rows] = seen[rows] = 0;
  for (size_t r = 0; r < rows; ++r) {
    open[r] = ~walls[r] & widthBits;
    seen[r] = 0;
    current[r] = 0;
  }
  const uint64_t startBit = uint64_t{1} << startCol;
  open[startRow] |= startBit;
  seen[targetRow] = current[targetRow] = uint64_t{1} << targetCol;
  FBitTargetCol = targetCol;
  FBitTargetRow = targetRow;
  int32_t top = targetRow, bottom = targetRow;
  int32_t wave = 1;
  bool found = false;
  for (int32_t round = 1; round < FMaxLength; ++round) {
    ++wave;
    uint64_t nearStart = current[startRow - 1] | current[startRow] | current[startRow + 1];
    nearStart |= (nearStart << 1) | (nearStart >> 1);
    if (nearStart & startBit) {
      found = true;
      break;
    }
    const int32_t from = std::max(top - 1, 0), to = std::min(bottom + 1, FHeight - 1);
    uint64_t* kept = &FBitWaves[static_cast<size_t>(wave) * rows];
    FBitWaveTop[static_cast<size_t>(wave)] = from;
    FBitWaveBottom[static_cast<size_t>(wave)] = to;
#if defined(__SSE2__) && defined(__x86_64__)
    // Two rows at a time: first every row's cells with those above and
    // below, from the last wave as it stands, then the growth.
    uint64_t* vertical = FBitNear.data();
    for (int32_t r = from; r <= to; r += 2) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(current + r - 1));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(current + r));
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(current + r + 1));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(vertical + r),
                       _mm_or_si128(a, _mm_or_si128(b, c)));
    }
    const __m128i m1 = _mm_set1_epi8(0x55), m2 = _mm_set1_epi8(0x33), m4 = _mm_set1_epi8(0x0F);
    const __m128i zero = _mm_setzero_si128();
    __m128i counts = zero;
    uint64_t held = 0;  // bit r: row r holds cells of the wave
    for (int32_t r = from; r <= to; r += 2) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(vertical + r));
      const __m128i near =
          _mm_or_si128(v, _mm_or_si128(_mm_slli_epi64(v, 1), _mm_srli_epi64(v, 1)));
      __m128i* seenAt = reinterpret_cast<__m128i*>(seen + r);
      const __m128i was = _mm_loadu_si128(seenAt);
      const __m128i grown = _mm_and_si128(
          near, _mm_andnot_si128(was, _mm_loadu_si128(reinterpret_cast<const __m128i*>(open + r))));
      _mm_storeu_si128(seenAt, _mm_or_si128(was, grown));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(current + r), grown);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(kept + r), grown);
      // The cells of each row: bits counted in pairs, nibbles and bytes,
      // the bytes of each half summed.
      __m128i x = _mm_sub_epi64(grown, _mm_and_si128(_mm_srli_epi64(grown, 1), m1));
      x = _mm_add_epi64(_mm_and_si128(x, m2), _mm_and_si128(_mm_srli_epi64(x, 2), m2));
      x = _mm_and_si128(_mm_add_epi64(x, _mm_srli_epi64(x, 4)), m4);
      counts = _mm_add_epi64(counts, _mm_sad_epu8(x, zero));
      const int empty = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(grown, zero)));
      held |= uint64_t{(empty & 3) != 3} << r;
      // The row past the last one of the window holds nothing.
      if (r + 1 <= to) held |= uint64_t{(empty & 12) != 12} << (r + 1);
    }
    const int64_t count =
        _mm_cvtsi128_si64(counts) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(counts, counts));
    if (held == 0) return false;
    if (count > capacity) return false;
    top = std::countr_zero(held);
    bottom = 63 - std::countl_zero(held);
#else
    int32_t count = 0, newTop = FHeight, newBottom = -1;
    uint64_t above = current[from - 1];
    for (int32_t r = from; r <= to; ++r) {
      const uint64_t here = current[r];
      uint64_t near = above | here | current[r + 1];
      near |= (near << 1) | (near >> 1);
      const uint64_t grown = near & open[r] & ~seen[r];
      above = here;
      current[r] = grown;
      kept[r] = grown;
      if (grown == 0) continue;
      seen[r] |= grown;
      newTop = std::min(newTop, r);
      newBottom = r;
      // Most rows of a wave hold one or two of its cells.
      const uint64_t rest = grown & (grown - 1);
      count += (rest & (rest - 1)) == 0 ? 1 + (rest != 0) : BitCount(grown);
    }
    if (newBottom < 0) return false;
    if (count > capacity) return false;
    top = newTop;
    bottom = newBottom;
#endif
  }
  if (!found) return false;
  // Back from the start along falling waves, the neighbours in WalkBack's
  // order.
  FPath[0] = TPathCell{startCol, startRow};
  int32_t col = startCol, row = startRow;
  for (int32_t n = wave - 1; n >= 1; --n) {
    int k = 0;
    while (k < 8 && !InBitWave(n, col + kWaveDCol[k], row + kWaveDRow[k])) ++k;
    if (k == 8) return false;
    col += kWaveDCol[k];
    row += kWaveDRow[k];
    FPath[static_cast<size_t>(wave - n)] = TPathCell{col, row};
  }
  FPathLength = wave;
  return true;
}

bool Tqel_FindPath::InBitWave(int32_t n, int32_t col, int32_t row) const {
  if (!Inside(col, row)) return false;
  if (n == 1) return col == FBitTargetCol && row == FBitTargetRow;
  if (row < FBitWaveTop[static_cast<size_t>(n)] || row > FBitWaveBottom[static_cast<size_t>(n)])
    return false;
  return (FBitWaves[static_cast<size_t>(n) * static_cast<size_t>(FHeight) +
                    static_cast<size_t>(row)] >>
          col) &
         1;
}

void Tqel_FindPath::MakeTurns() {
  FTurnCount = 0;
  int last = -1;
  for (int32_t i = 1; i < FPathLength; ++i) {
    const TPathCell& a = FPath[static_cast<size_t>(i - 1)];
    const TPathCell& b = FPath[static_cast<size_t>(i)];
    const int code = GridStepCode(b.Col - a.Col, b.Row - a.Row);
    if (code != last && FTurnCount < FMaxLength) FTurns[static_cast<size_t>(FTurnCount++)] = i - 1;
    last = code;
  }
}

// --- diamond finder

void Tqel_FindDiamondPath::SetSize(int32_t columns, int32_t rows) {
  FColumns = columns > 0 ? columns : 0;
  FRows = rows > 0 ? rows : 0;
  FStride = FColumns + 2;
  const size_t padded = static_cast<size_t>(FStride) * static_cast<size_t>(FRows + 2);
  FNodes.assign(padded, Node{});
  FGeneration = 1;
  FBlocked.assign(padded, 1);
  const int32_t st = FStride;
  const int32_t steps[8] = {-st, -st + 1, 1, st + 1, st, st - 1, -1, -st - 1};
  std::copy(std::begin(steps), std::end(steps), FStep);
  FRowOf.assign(padded, 0);
  FColOf.assign(padded, 0);
  for (int32_t r = 0; r < FRows; ++r)
    for (int32_t c = 0; c < FColumns; ++c) {
      FBlocked[Padded(r, c)] = 0;
      FRowOf[Padded(r, c)] = static_cast<int16_t>(r);
      FColOf[Padded(r, c)] = static_cast<int16_t>(c);
    }
  for (int32_t b = 0; b < kOpenBuckets; ++b) {
    FOpen[b].assign(64, OpenEntry{});
    FOpenHead[b] = FOpenSize[b] = 0;
  }
  FOpenFull = 0;
}

void Tqel_FindDiamondPath::SetMaxLength(int32_t n) {
  FMaxLength = n > 0 ? n : 0;
  FTurns.assign(static_cast<size_t>(FMaxLength), TDiamondCell{});
  FWaypoints.assign(static_cast<size_t>(FMaxLength), TWaypoint{});
  FTurnCount = 0;
  FWaypointCount = 0;
}

void Tqel_FindDiamondPath::Reset() {
  if (++FGeneration != 0) return;
  // Once in four billion resets every node is cleared for real.
  for (Node& n : FNodes) n.Generation = 0;
  FGeneration = 1;
}

void Tqel_FindDiamondPath::Insert(int32_t b, uint32_t order, int32_t index) {
  std::vector<OpenEntry>& room = FOpen[b];
  size_t& size = FOpenSize[b];
  if (size == room.size()) room.resize(room.size() * 2);
  OpenEntry* entries = room.data();
  OpenEntry* at = std::upper_bound(entries + FOpenHead[b], entries + size, order,
                                   [](uint32_t o, const OpenEntry& e) { return o < e.Order; });
  std::memmove(at + 1, at, static_cast<size_t>(entries + size - at) * sizeof(OpenEntry));
  *at = OpenEntry{order, index};
  ++size;
}

[[gnu::always_inline]] inline void Tqel_FindDiamondPath::Push(int32_t f, uint32_t order,
                                                              int32_t index) {
  const int32_t b = f & (kOpenBuckets - 1);
  FOpenFull |= uint32_t{1} << b;
  size_t& size = FOpenSize[b];
  // A new node joins last; a node made cheaper keeps its place.
  if (size < FOpen[b].size() && (size == FOpenHead[b] || FOpen[b][size - 1].Order < order)) {
    FOpen[b][size++] = OpenEntry{order, index};
    return;
  }
  Insert(b, order, index);
}

bool Tqel_FindDiamondPath::PopBest(int32_t& index) {
  while (FOpenFull != 0) {
    int32_t b = FOpenF & (kOpenBuckets - 1);
    // On to the next bucket that holds entries: the ring from here on is
    // in rising f.
    const int32_t skip = std::countr_zero(std::rotr(FOpenFull, b));
    FOpenF += skip;
    b = FOpenF & (kOpenBuckets - 1);
    const OpenEntry top = FOpen[b][FOpenHead[b]++];
    if (FOpenHead[b] == FOpenSize[b]) {
      FOpenHead[b] = FOpenSize[b] = 0;
      FOpenFull &= ~(uint32_t{1} << b);
    }
    const Node& node = FNodes[static_cast<size_t>(top.Index)];
    // Entries of closed nodes and of costs lowered since are stale.
    if (!node.Unclosed || node.F != FOpenF) continue;
    if (node.F >= 100000) continue;
    index = top.Index;
    return true;
  }
  return false;
}

void Tqel_FindDiamondPath::Expand(int32_t index) {
  // A parent is always a neighbour, so the step into a node tells its
  // direction.
  const int32_t* step = FStep;
  Node& n = FNodes[static_cast<size_t>(index)];
  const bool hasParent = n.Parent >= 0;
  const int32_t in = index - n.Parent;
  const int32_t row = FRowOf[static_cast<size_t>(index)], col = FColOf[static_cast<size_t>(index)];
  // Unrolled, each neighbour's tests have branches of their own, which
  // guess far better than one branch for all eight.
#pragma GCC unroll 8
  for (int k = 0; k < 8; ++k) {
    const int32_t m = index + step[k];
    if (FBlocked[static_cast<size_t>(m)] != 0) continue;
    Node& next = Touch(m);
    if (!next.Unclosed) continue;
    const bool straight = !hasParent || step[k] == in;
    const int32_t d = n.G + (straight ? 10 : 11);
    const int32_t r = row + kDiamondDRow[k], c = col + kDiamondDCol[k];
    const int32_t estimate = 10 * std::max(std::abs(FTargetRow - r), std::abs(FTargetCol - c));
    if (next.Parent < 0) {
      next.G = d;
      next.F = d + estimate;
      next.Parent = index;
      next.Order = FNextOrder++;
      Push(next.F, next.Order, m);
    } else if (d < next.G) {
      // Cheaper now; it keeps its place in the list order.
      next.G = d;
      next.F = d + estimate;
      next.Parent = index;
      Push(next.F, next.Order, m);
    }
  }
  n.Unclosed = false;
}

bool Tqel_FindDiamondPath::FindPath(int32_t startRow, int32_t startCol, int32_t targetRow,
                                    int32_t targetCol) {
  if (startRow == targetRow && startCol == targetCol) {
    FNodeCount = 0;
    return true;
  }
  if (startRow < 0 || startCol < 0 || startRow >= FRows || startCol >= FColumns) return false;
  if (targetRow < 0 || targetCol < 0 || targetRow >= FRows || targetCol >= FColumns) return false;
  FStartRow = startRow;
  FStartCol = startCol;
  FTargetRow = targetRow;
  FTargetCol = targetCol;
  FStartIndex = static_cast<int32_t>(Padded(startRow, startCol));
  FTargetIndex = static_cast<int32_t>(Padded(targetRow, targetCol));
  for (int32_t b = 0; b < kOpenBuckets; ++b) {
    FOpenHead[b] = FOpenSize[b] = 0;
  }
  FOpenFull = 0;
  FNextOrder = 0;
  Node& start = Touch(FStartIndex);
  start.G = 0;
  start.F = 10 * std::max(std::abs(targetRow - startRow), std::abs(targetCol - startCol));
  start.Parent = -1;
  FOpenF = start.F;
  Expand(FStartIndex);
  int32_t index = 0;
  while (PopBest(index)) {
    if (index == FTargetIndex) {
      MakeTurns();
      return true;
    }
    Expand(index);
  }
  return false;
}

void Tqel_FindDiamondPath::MakeTurns() {
  FTurnCount = 0;
  FNodeCount = 0;
  int32_t index = FTargetIndex;
  int last = -1;
  // At most one node per cell lies on the chain back to the start.
  const int32_t limit = FRows * FColumns;
  while (index != FStartIndex && FNodeCount < limit) {
    const Node& n = FNodes[static_cast<size_t>(index)];
    if (n.Parent < 0) break;
    ++FNodeCount;
    const int32_t row = FRowOf[static_cast<size_t>(index)],
                  col = FColOf[static_cast<size_t>(index)];
    const int code = DiamondStepCode(row - FRowOf[static_cast<size_t>(n.Parent)],
                                     col - FColOf[static_cast<size_t>(n.Parent)]);
    if (code != last && FTurnCount < FMaxLength)
      FTurns[static_cast<size_t>(FTurnCount++)] = TDiamondCell{row, col};
    last = code;
    index = n.Parent;
  }
}

void Tqel_FindDiamondPath::AddWaypoint(int32_t x, int32_t y) {
  if (FWaypointCount >= FMaxLength) return;
  FWaypoints[static_cast<size_t>(FWaypointCount++)] = TWaypoint{x, y};
}

void Tqel_FindDiamondPath::SetOnlyWaypoint(int32_t x, int32_t y) {
  if (FMaxLength < 1) return;
  FWaypoints[0] = TWaypoint{x, y};
  FWaypointCount = 1;
}

// --- the game stage's finders

Tqel_FindPath* qel_MapPath = nullptr;
Tqel_FindPath* qel_ScenePath = nullptr;
Tqel_FindDiamondPath* qel_DiamondPath = nullptr;
Tqel_FindPath* qel_ChildMapPath = nullptr;
Tqel_FindPath* qel_ChildScenePath = nullptr;
Tqel_FindDiamondPath* qel_ChildDiamondPath = nullptr;
Tqel_FindPath* qel_CreatureMapPath = nullptr;
Tqel_FindPath* qel_CreatureScenePath = nullptr;

namespace {
Tqel_FindPath* NewGridFinder(int32_t columns, int32_t rows) {
  auto f = std::make_unique<Tqel_FindPath>();
  f->SetSize(columns, rows);
  f->SetMaxLength((columns + rows) * 4);
  return f.release();
}
Tqel_FindDiamondPath* NewDiamondFinder() {
  auto f = std::make_unique<Tqel_FindDiamondPath>();
  f->SetSize(kDiamondPathSize, kDiamondPathSize);
  f->SetMaxLength(8 * kDiamondPathSize);
  return f.release();
}
template <class T>
void FreeFinder(T*& f) {
  delete f;
  f = nullptr;
}
}  // namespace

void CreatePathFinders() {
  FreePathFinders();
  qel_MapPath = NewGridFinder(kMapPathColumns, kMapPathRows);
  qel_ChildMapPath = NewGridFinder(kMapPathColumns, kMapPathRows);
  qel_CreatureMapPath = NewGridFinder(kMapPathColumns, kMapPathRows);
  qel_ScenePath = NewGridFinder(kScenePathColumns, kScenePathRows);
  qel_ChildScenePath = NewGridFinder(kScenePathColumns, kScenePathRows);
  qel_CreatureScenePath = NewGridFinder(kScenePathColumns, kScenePathRows);
  qel_DiamondPath = NewDiamondFinder();
  qel_ChildDiamondPath = NewDiamondFinder();
}

void FreePathFinders() {
  FreeFinder(qel_MapPath);
  FreeFinder(qel_ChildMapPath);
  FreeFinder(qel_CreatureMapPath);
  FreeFinder(qel_ScenePath);
  FreeFinder(qel_ChildScenePath);
  FreeFinder(qel_CreatureScenePath);
  FreeFinder(qel_DiamondPath);
  FreeFinder(qel_ChildDiamondPath);
}
