#pragma once
// The small pictures many men show at once, one copy for all: the state
// icons, the marks over the head, the aura halos. The men list makes it and
// the men's drawing borrows from it. Picture names and archives live in the
// table of man_pictures.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "world/man/man_overlay_pictures.h"

class TManPictures {
 public:
  // Looks up the UI pictures of the state icons and makes the aura halos.
  TManPictures();
  ~TManPictures();
  TManPictures(const TManPictures&) = delete;
  TManPictures& operator=(const TManPictures&) = delete;

  // A flash effect's record: picture, frames, kind, frame size and delay;
  // an effect whose entry is missing keeps an empty record.
  struct FlashEffect {
    Tqel_Mem8bit Picture;
    uint8_t FrameCount = 0;
    uint8_t Kind = 0;
    int32_t FrameWidth = 0, FrameHeight = 0;
    int32_t FrameDelay = 0;
  };

  Tqel_PlainPic FHighlight;  // 16 x 16 of colour 520

  // The overlay strips ("king", "kings"; "1".."6"; "610".."623") and the
  // guardian strips ("God_bmp1".."God_bmp6") are read one picture at a time
  // on its first use: together they hold about 11 MB of pixels, and a man
  // shows one of them only in a rare state. A missing entry stays empty and
  // is not looked for again.
  const Tqel_Mem8bit* Guardian(size_t i);

  // The large strips few men show are read on first use, each group from
  // its archive at once: the sect titles and the flash effects alone hold
  // about 24 MB of pixels, which most sessions never draw, and reading them
  // when the list is made stalled the frame that enters the game.
  // The martial-art pictures: "076"; "217", "238", "217", "218", "184".
  const Tqel_Mem8bit& MartialArt(size_t i);
  // Sect title strips 0..9 (the first three empty, then kinds 4..10).
  const Tqel_Mem8bit& SectTitle(size_t i);
  // Flash effects 1..7 (record 0 stays empty).
  const FlashEffect& Flash(size_t n);

  // The shared picture an overlay choice names; null for an index outside
  // its group.
  const Tqel_Mem8bit* OverlayPicture(const TOverlayPictureChoice& choice);

  // UI picture number of a state-icon kind, -1 when the kind has none.
  int32_t StateIconPic(int kind) const;
  int32_t TopOrgPic() const { return FTopOrgPic; }

  // Each mark's pictures are read once, on first use; an entry missing from
  // its archive stays empty and draws nothing.
  void LoadMarkA();
  void LoadMarkB();
  void LoadMarkC();
  // The pair flight's two heart pictures, read on the first flight.
  void LoadFlight();
  // Style 1 or 2 of mark A, 1..4 of mark B; null for another style.
  const Tqel_Mem8bit* MarkA(int style) const;
  const Tqel_Mem8bit* MarkB(int style) const;
  const Tqel_Mem8bit& MarkC() const { return FMarkC; }
  // Heart picture 1 or 2 of the flight (the first drawn over the man).
  const Tqel_Mem8bit& FlightPicture(int n) const { return FFlight[n == 2 ? 1 : 0]; }
  // Archive reads so far: each mark group and strip group counts once, each
  // overlay or guardian picture once.
  int32_t FLoadCount = 0;

  // Aura kind 1..4, the first picture for even frames, the second for odd;
  // null for other kinds. Light values, not colours.
  const Tqel_PlainPic* AuraPicture(int kind, int frame) const;

 private:
  std::array<int32_t, 16> FStateIconPics{};
  int32_t FTopOrgPic = -1;
  bool FMarkALoaded = false, FMarkBLoaded = false, FMarkCLoaded = false, FFlightLoaded = false;
  bool FKongFu3Loaded = false, FFlashEffectsLoaded = false;
  void LoadKongFu3();
  void LoadFlashEffects();
  // A group's pictures and whether each was looked for yet.
  template <size_t N>
  struct LazyGroup {
    std::array<Tqel_Mem8bit, N> Pics;
    std::array<bool, N> Read{};
  };
  LazyGroup<2> FKing;
  LazyGroup<6> FTenth;
  LazyGroup<6> FGuardians;
  LazyGroup<14> FFlashes;
  std::array<Tqel_Mem8bit, 6> FMartialArts;
  std::array<Tqel_Mem8bit, 10> FSectTitles;
  std::array<FlashEffect, 8> FFlashEffects;
  std::array<Tqel_Mem8bit, 2> FMarkA;
  std::array<Tqel_Mem8bit, 4> FMarkB;
  Tqel_Mem8bit FMarkC;
  std::array<Tqel_Mem8bit, 2> FFlight;
};
