#pragma once
// One element of an element scene: a picture placed on the scene (a house,
// a tree, a door, a torch, a piece of furniture), either still (optionally cut
// into horizontal bands and tinted) or a strip of animation frames stacked
// vertically and played at a fixed interval. The scene creates its elements
// once and refills them on every load; home-layout and battle-mode handlers
// rewrite an element's name, state, frame width and band height and reload
// its picture directly.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "graphics/pictures/keyed_runs.h"
#include "net/net_utils.h"

class Tqel_MrgFile;
class Tqel_Mem8bit;

// The element picture archives, searched in this order: "pic\Scene12.mrg"
// down to "pic\Scene2.mrg", then "pic\ScenePic.mrg", so a picture in a
// higher-numbered archive hides one of the same name in a lower one.
constexpr int32_t kSceneElementArchiveCount = 12;

class TSceneElementArchives {
 public:
  // Opens the twelve archives under qel_SharePath; a damaged one is logged
  // and searched as empty.
  TSceneElementArchives();
  ~TSceneElementArchives();
  TSceneElementArchives(const TSceneElementArchives&) = delete;
  TSceneElementArchives& operator=(const TSceneElementArchives&) = delete;

  static std::string ArchiveName(int32_t searchIndex);
  // The archive at that place of the search order; null when it could not
  // be opened.
  Tqel_MrgFile* Archive(int32_t searchIndex) const {
    return FArchives[static_cast<size_t>(searchIndex)].get();
  }

 private:
  std::array<std::unique_ptr<Tqel_MrgFile>, kSceneElementArchiveCount> FArchives;
};

// Element states.
constexpr uint8_t kElmStateReset = 0;
constexpr uint8_t kElmStateLaidOut = 1;  // picture given by a layout handler
constexpr uint8_t kElmStateHidden = 5;

// Animation kinds.
constexpr uint8_t kElmStill = 0;
constexpr uint8_t kElmAnimated = 1;
constexpr uint8_t kElmAnimatedAdditive = 2;

// What the scene gives every element draw: the band selector and colour
// effect of the element being drawn, and the own man's map number (homes and
// houses shift some furniture).
struct TElmDrawState {
  uint8_t Selector = 0;
  uint8_t Effect = 0;
  uint16_t Map = 0;
};

// The RGB565 colour that effect e adds per channel (0 for effect 0 and for
// effects above 9, which draw nothing).
uint16_t ElementEffectColour(uint8_t effect);

class TElmHandle {
 public:
  // archives: where LoadPicture looks; null finds nothing.
  explicit TElmHandle(const TSceneElementArchives* archives = nullptr);
  ~TElmHandle();
  TElmHandle(const TElmHandle&) = delete;
  TElmHandle& operator=(const TElmHandle&) = delete;

  // Loads the picture of that name from the first archive that holds it;
  // when none does the picture stays as it is. An entry that cannot be read
  // is logged and leaves the picture empty. The entry's fields are checked
  // here, its pixels expanded when a draw first reaches the frame (or the
  // picture is asked for): a scene holds far more pictures than one view
  // shows, and expanding them all stalled the frame that entered it.
  void LoadPicture(const std::string& name);
  // Puts an empty picture in place of the old one.
  void ClearPicture();
  // Draws the element with its top-left corner at screen point (x, y) of
  // qel_FrameBuffer; an animated element then advances its frame when its
  // interval has passed since the frame was first drawn.
  void Draw(int32_t x, int32_t y, const TElmDrawState& state);

  const Tqel_Mem8bit& Picture() const {
    ExpandPicture();
    return *FPicture;
  }
  // Bytes the picture's runs hold (none until a keyed draw reached the
  // frame).
  size_t RunsBytes() const { return FRuns.Bytes(); }

  TlornTime FTimer;
  int32_t FFrame = 0;
  mutable std::unique_ptr<Tqel_Mem8bit> FPicture;
  uint16_t FInterval = 0;
  std::string FName;  // up to 50 bytes
  uint16_t FFrameWidth = 0;
  uint16_t FFrameHeight = 0;
  uint16_t FBandHeight = 0;
  uint8_t FState = kElmStateReset;
  uint16_t FX = 0, FY = 0;
  uint16_t FReserved = 0;
  int16_t FDepthRow = 0;
  uint8_t FAnimKind = kElmStill;
  uint8_t FFrameCount = 0;
  uint8_t FMaskW = 1, FMaskH = 1;

 private:
  void DrawStill(int32_t x, int32_t y, const TElmDrawState& state);
  void DrawAnimated(int32_t x, int32_t y, bool additive);
  void StepFrame();
  // Whether a picture of the waiting size drawn at (x, y) could reach the
  // frame.
  bool WaitingPictureMayShow(int32_t x, int32_t y, const TElmDrawState& state) const;
  void ExpandPicture() const;
  // The keyed draw of rect of the picture with its top-left corner at
  // (x, y), from the runs when they can be had.
  void DrawKeyed(int32_t x, int32_t y, const TRect& rect);
  // The picture's runs, encoded on first use; null for a picture of no
  // pixels.
  const TKeyedRuns* KeyedRuns();

  const TSceneElementArchives* FArchives;
  // The checked entry whose pixels are not expanded yet; FWaitArchive < 0
  // when none waits.
  mutable int32_t FWaitArchive = -1;
  int32_t FWaitEntry = -1;
  int32_t FWaitWidth = 0, FWaitHeight = 0;
  // The picture's pixels as runs of skipped key pixels and copied ones, for
  // its keyed draws: nothing writes into an element picture after it is
  // expanded, so the runs stay its pixels until the picture is replaced
  // (a load, a clear or an expansion drops them). The brightened and
  // additive draws read the picture itself.
  mutable TKeyedRuns FRuns;
  uint16_t FRunsKey = 0;  // the key colour the runs were encoded with
};

// A decimal number with an optional sign and nothing else, within 32 bits;
// false for anything else (empty, spaces, letters, overflow).
bool TryDecimalToInt(const std::string& text, int32_t& value);
