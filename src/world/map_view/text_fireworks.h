#pragma once
// Text fireworks: a short message written into the sky with sparks. A burst
// of ordinary particles goes up first; two seconds later the sparks of the
// first page (eight bytes of text) fly from one point into the dots of the
// characters' glyphs and twinkle, the pages then show in turn, and at last
// the sparks go out in random order. Up to ten shows run at once, each in a
// slot of TextFireworkSlots; the particle system ticks them every frame.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"

constexpr int kTextFireworkSlots = 10;
// The longest text laid out: twelve pages of eight bytes.
constexpr size_t kTextFireworkMaxBytes = 96;
constexpr int kTextFireworkMaxPages = 12;

class TMorv_CharFire {
 public:
  // Colour kind 1..6, spark kind 1..4.
  TMorv_CharFire(uint8_t colour, uint8_t kind);

  // One flight step towards the target (only while flying).
  void Move();
  // The spark at its place in the view; a twinkle cycle's end toggles the
  // page switch of the show in slot when pacing is not 0.
  void Draw(int32_t pacing, int slot, int32_t viewX, int32_t viewY);

  int32_t FX = 0, FY = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  int32_t FStartX = 0, FStartY = 0;
  uint32_t FStartTick = 0;
  uint8_t FState = 1;  // 1 idle, 2 flying
  uint32_t FLastFrameTick = 0;
  uint8_t FFrame = 0;
  int32_t FSpeed = 120;
  uint8_t FFrameCount = 4;
  plat::TRect FFrameRect{};
  uint8_t FColourRow = 1;
  uint8_t FKind = 1;
  uint8_t FVisible = 0;
  int32_t FPicture = -1;
};

class TMorv_LetCharFire {
 public:
  TMorv_LetCharFire();
  ~TMorv_LetCharFire();

  // Size class 1 (small) or 2 (large) at a map point, sized for the text
  // length its slot of TextFireworkSlots holds (the launcher writes it
  // first; a show in no slot lays out nothing).
  void Place(uint8_t size, int32_t x, int32_t y);
  void LaunchText(uint8_t colour, uint8_t size, const std::string& text);
  void Tick(int32_t viewX, int32_t viewY);

  // Dot rows: R rows, each as long as the text allows.
  int32_t Rows() const { return FSizeClass == 2 ? 24 : 17; }
  uint8_t Dot(int32_t row, int32_t column) const;
  int32_t CountDots() const;
  int32_t SumOfPageWidths() const;

  int32_t FCharacterCount = 0;
  std::vector<int16_t> FPageWidths;
  std::vector<int32_t> FPageLastSpark;
  int32_t FColumnOffset = 0;
  int32_t FAnchorX = 0, FAnchorY = 0;
  // Dot records: byte 0 the character number, then R rows of C bytes.
  std::vector<std::vector<uint8_t>> FDoubleGlyphs, FSingleGlyphs;
  std::vector<std::vector<uint8_t>> FDotRows;
  std::vector<std::unique_ptr<TMorv_CharFire>> FSparks;
  uint8_t FPageSteps = 0;
  uint8_t FPageSwitchPending = 0;
  std::vector<int32_t> FFreeOrder, FLaunchOrder;
  int32_t FOrderPosition = 0;
  int32_t FCurrentPage = -1;
  uint8_t FAllArrived = 0;
  uint8_t FDone = 0;
  uint8_t FAllLaunched = 0;
  uint32_t FLastStepTick = 0;
  uint32_t FStartTick = 0;
  uint8_t FSizeClass = 1;
  uint8_t FColourKind = 1;
  uint8_t FPageCount = 1;
  uint8_t FSlot = 0;

 private:
  void ReadDoubleGlyph(uint16_t glyph);
  void ReadSingleGlyph(uint8_t c);
  // The dot record of character number i, null when it has none of that
  // width.
  const std::vector<uint8_t>* FindDoubleGlyph(int32_t i) const;
  const std::vector<uint8_t>* FindSingleGlyph(int32_t i) const;
  void BuildDotRows();
  void BuildSparks();
  void CreateSpark(int32_t i, int32_t row, int32_t column);
  void ShuffleOrders();
  void NextPage();
  void FreeSpark(int32_t i);
  void Finish();
};

struct TTextFireworkSlots {
  uint8_t Running = 0;
  std::array<int32_t, kTextFireworkSlots> TextLength{};
  std::array<std::unique_ptr<TMorv_LetCharFire>, kTextFireworkSlots> Show;
};
extern TTextFireworkSlots TextFireworkSlots;

// A show at the map point in the first free slot, after a burst of burst
// particles there: false (no burst either) when all ten slots are taken.
// Texts are cut to 96 bytes, colours kept within 1..6.
bool LaunchTextFirework(int32_t x, int32_t y, uint8_t size, uint8_t colour, int32_t burst,
                        const std::string& text);
// The same with the burst at a point of its own.
bool LaunchTextFireworkBurstAt(int32_t x, int32_t y, int32_t burstX, int32_t burstY, uint8_t size,
                               uint8_t colour, int32_t burst, const std::string& text);
// One frame of every show while any runs.
void TickTextFireworks(int32_t viewX, int32_t viewY);
// Every show ends (the game stage's end).
void FreeTextFireworks();
// The burst of a large text show: 8, 16, 24 or 32 by its length.
int32_t LargeTextFireworkBurst(size_t textLength);
