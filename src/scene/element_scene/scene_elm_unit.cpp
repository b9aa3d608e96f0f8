#include "scene/element_scene/scene_elm_unit.h"

#include <exception>

#include "foundation/files/program_logs.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/entry_source.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"

namespace {

// Homes and houses: furniture pictures whose drawing point is shifted.
struct HomeShift {
  int32_t Number, Dx, Dy;
};
constexpr HomeShift kHomeShifts[] = {
    {2100602, 5, 2},   {2100603, 10, 0}, {2100604, 10, 0}, {2100606, 10, 0},
    {2100605, 34, -6}, {2200607, 18, 0}, {2200608, 10, 0}, {2200609, 17, -8},
};

// Animated pictures whose frame width the picture itself gets wrong.
struct WidthOverride {
  const char* Name;
  uint16_t Width;
};
constexpr WidthOverride kWidthOverrides[] = {
    {"21031", 120}, {"21032", 76}, {"21033", 68}, {"21034", 68}, {"21035", 72}, {"21036", 72},
};

// The part of a source rectangle that lies on the picture: bands and frames
// from the scene data may reach past it, and the blits expect rectangles
// inside their source. False when nothing is left.
bool ClipToPicture(const Tqel_MemSur& pic, TRect& rect) {
  TRect clipped;
  if (!plat::IntersectRect(clipped, rect, pic.Bounds())) return false;
  rect = clipped;
  return true;
}

bool IsHomeOrHouseMap(uint16_t map) {
  const int32_t group = map / 1000;
  return group >= 21 && group <= 24;
}

// The shift of a home furniture picture named by its number; none for
// other names.
void HomeShiftOf(const std::string& name, int32_t& dx, int32_t& dy) {
  dx = dy = 0;
  int32_t number = 0;
  if (!TryDecimalToInt(name, number)) return;
  for (const HomeShift& h : kHomeShifts)
    if (h.Number == number) {
      dx = h.Dx;
      dy = h.Dy;
    }
}

}  // namespace

bool TryDecimalToInt(const std::string& text, int32_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i >= text.size()) return false;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > 2147483647LL) return false;
  value = static_cast<int32_t>(v);
  return true;
}

uint16_t ElementEffectColour(uint8_t effect) {
  static constexpr uint16_t kColours[10] = {0,      0x5000, 0x0640, 0x0014, 0x5640,
                                            0x5014, 0x194A, 0x5294, 0x5000, 0x0C80};
  return effect < 10 ? kColours[effect] : 0;
}

std::string TSceneElementArchives::ArchiveName(int32_t searchIndex) {
  if (searchIndex == kSceneElementArchiveCount - 1) return "pic\\ScenePic.mrg";
  return "pic\\Scene" + std::to_string(12 - searchIndex) + ".mrg";
}

TSceneElementArchives::TSceneElementArchives() {
  for (int32_t i = 0; i < kSceneElementArchiveCount; ++i) {
    try {
      FArchives[static_cast<size_t>(i)] = std::make_unique<Tqel_MrgFile>(ArchiveName(i));
    } catch (const std::exception& e) {
      // A damaged archive costs the pictures it holds, not the scene.
      WriteErrorLogLine(ArchiveName(i) + ": " + e.what());
    }
  }
}

TSceneElementArchives::~TSceneElementArchives() = default;

TElmHandle::TElmHandle(const TSceneElementArchives* archives)
    : FPicture(std::make_unique<Tqel_Mem8bit>()), FArchives(archives) {}

TElmHandle::~TElmHandle() = default;

void TElmHandle::LoadPicture(const std::string& name) {
  if (!FArchives) return;
  for (int32_t i = 0; i < kSceneElementArchiveCount; ++i) {
    Tqel_MrgFile* archive = FArchives->Archive(i);
    if (!archive) continue;
    const int32_t index = archive->IndexOf(name);
    if (index < 0) continue;
    try {
      archive->SeekEntry(index, 0);
      TMrgEntrySource entry(*archive, index);
      const Tqel_Mem8bit::TEntryFields fields = Tqel_Mem8bit::CheckEntry(entry);
      FPicture = std::make_unique<Tqel_Mem8bit>();
      FRuns.Clear();
      FWaitArchive = i;
      FWaitEntry = index;
      FWaitWidth = fields.Width;
      FWaitHeight = fields.Height;
    } catch (const std::exception& e) {
      // The picture loader leaves the picture empty when it fails; the
      // element then draws nothing and the scene goes on.
      WriteErrorLogLine("scene picture " + name + " in " + TSceneElementArchives::ArchiveName(i) +
                        ": " + e.what());
      ClearPicture();
    }
    return;
  }
}

void TElmHandle::ExpandPicture() const {
  if (FWaitArchive < 0) return;
  const int32_t i = FWaitArchive;
  FWaitArchive = -1;
  FRuns.Clear();
  Tqel_MrgFile* archive = FArchives ? FArchives->Archive(i) : nullptr;
  if (!archive) return;
  try {
    archive->SeekEntry(FWaitEntry, 0);
    FPicture->LoadFromMrg(*archive, FWaitEntry);
  } catch (const std::exception& e) {
    WriteErrorLogLine("scene picture " + FName + " in " + TSceneElementArchives::ArchiveName(i) +
                      ": " + e.what());
    FPicture = std::make_unique<Tqel_Mem8bit>();
  }
}

bool TElmHandle::WaitingPictureMayShow(int32_t x, int32_t y, const TElmDrawState& state) const {
  // Every draw stays inside the picture's rectangle at (x, y), or at the
  // shifted point a whole home furniture picture is drawn at.
  int32_t dx = 0, dy = 0;
  if (FAnimKind == kElmStill && state.Selector == 0 && IsHomeOrHouseMap(state.Map))
    HomeShiftOf(FName, dx, dy);
  const int64_t left = int64_t{x} + dx, top = int64_t{y} + dy;
  return left + FWaitWidth > 0 && top + FWaitHeight > 0 && left < qel_FrameBuffer.FWidth &&
         top < qel_FrameBuffer.FHeight;
}

void TElmHandle::ClearPicture() {
  FWaitArchive = -1;
  FPicture = std::make_unique<Tqel_Mem8bit>();
  FRuns.Clear();
}

const TKeyedRuns* TElmHandle::KeyedRuns() {
  const Tqel_Mem8bit& pic = *FPicture;
  if (FRuns.Empty() || FRunsKey != pic.FKeyColor) {
    if (!FRuns.Encode(pic.FPixels, pic.FWidth, pic.FHeight, pic.FPitch, pic.FKeyColor))
      return nullptr;
    FRunsKey = pic.FKeyColor;
  }
  return &FRuns;
}

void TElmHandle::DrawKeyed(int32_t x, int32_t y, const TRect& rect) {
  // Draw sets the picture's keying on, which the plain keyed draw needs and
  // the runs stand for.
  if (const TKeyedRuns* runs = FPicture->FTransparent ? KeyedRuns() : nullptr)
    qel_FrameBuffer.DrawRunsRect(x, y, *runs, rect);
  else
    qel_FrameBuffer.DrawRect(x, y, *FPicture, rect, Keying::On);
}

void TElmHandle::Draw(int32_t x, int32_t y, const TElmDrawState& state) {
  // A picture still waiting draws as the empty picture it is until a draw
  // could reach the frame.
  if (FWaitArchive >= 0 && WaitingPictureMayShow(x, y, state)) ExpandPicture();
  FPicture->SetTransparent(true);
  switch (FAnimKind) {
    case kElmStill:
      DrawStill(x, y, state);
      break;
    case kElmAnimated:
    case kElmAnimatedAdditive:
      if (FState == kElmStateHidden) return;
      DrawAnimated(x, y, FAnimKind == kElmAnimatedAdditive);
      StepFrame();
      break;
    default:
      break;
  }
}

void TElmHandle::DrawStill(int32_t x, int32_t y, const TElmDrawState& state) {
  Tqel_PlainPic& frame = qel_FrameBuffer;
  const Tqel_Mem8bit& pic = *FPicture;
  const uint8_t s = state.Selector, e = state.Effect;
  if (s != 0) {
    const int32_t w = FFrameWidth, b = FBandHeight;
    TRect rect{0, 0, 0, 0};
    if (s >= 1 && s <= 4)
      rect = TRect{0, (s - 1) * b, w, s * b};
    else if (s == 6)
      rect = TRect{0, 0, w, b};
    else if (s == 7)
      rect = TRect{0, b, w, FFrameHeight};
    else
      return;  // 5 and above 7 cut nothing
    // A rectangle cut short on the top or left keeps its place on screen.
    const TRect wanted = rect;
    if (!ClipToPicture(pic, rect)) return;
    x += rect.Left - wanted.Left;
    y += rect.Top - wanted.Top;
    if (e == 0)
      DrawKeyed(x, y, rect);
    else if (e <= 9)
      frame.DrawBrightenedRect(x, y, pic, rect, ElementEffectColour(e));
    return;
  }
  if (FState == kElmStateHidden) return;
  if (IsHomeOrHouseMap(state.Map)) {
    int32_t dx = 0, dy = 0;
    HomeShiftOf(FName, dx, dy);
    DrawKeyed(x + dx, y + dy, pic.Bounds());
    return;
  }
  if (e == 0)
    DrawKeyed(x, y, pic.Bounds());
  else if (e <= 9)
    frame.DrawBrightened(x, y, pic, ElementEffectColour(e));
}

void TElmHandle::DrawAnimated(int32_t x, int32_t y, bool additive) {
  if (FFrame >= FFrameCount) FFrame = 0;
  if (!additive)
    for (const WidthOverride& o : kWidthOverrides)
      if (FName == o.Name) FFrameWidth = o.Width;
  const int32_t top = FFrame * FFrameHeight;
  TRect rect{0, top, FFrameWidth, top + FFrameHeight};
  if (!ClipToPicture(*FPicture, rect)) return;
  y += rect.Top - top;
  if (additive)
    qel_FrameBuffer.DrawAdditiveRect(x, y, *FPicture, rect, Keying::On);
  else
    DrawKeyed(x, y, rect);
}

void TElmHandle::StepFrame() {
  FTimer.Start();
  if (!FTimer.IsTimeUp(FInterval)) return;
  ++FFrame;
  if (FFrame >= FFrameCount) FFrame = 0;
}
