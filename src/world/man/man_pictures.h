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

class TManPictures {
 public:
  // Looks up the UI pictures of the state icons and makes the aura halos.
  TManPictures();
  ~TManPictures();
  TManPictures(const TManPictures&) = delete;
  TManPictures& operator=(const TManPictures&) = delete;

  // UI picture number of a state-icon kind, -1 when the kind has none.
  int32_t StateIconPic(int kind) const;
  int32_t TopOrgPic() const { return FTopOrgPic; }

  // Each mark's pictures are read once, on first use; an entry missing from
  // its archive stays empty and draws nothing.
  void LoadMarkA();
  void LoadMarkB();
  void LoadMarkC();
  // Style 1 or 2 of mark A, 1..4 of mark B; null for another style.
  const Tqel_Mem8bit* MarkA(int style) const;
  const Tqel_Mem8bit* MarkB(int style) const;
  const Tqel_Mem8bit& MarkC() const { return FMarkC; }
  // Archive reads so far (each mark group counts once).
  int32_t FLoadCount = 0;

  // Aura kind 1..4, the first picture for even frames, the second for odd;
  // null for other kinds. Light values, not colours.
  const Tqel_PlainPic* AuraPicture(int kind, int frame) const;

 private:
  std::array<int32_t, 16> FStateIconPics{};
  int32_t FTopOrgPic = -1;
  bool FMarkALoaded = false, FMarkBLoaded = false, FMarkCLoaded = false;
  std::array<Tqel_Mem8bit, 2> FMarkA;
  std::array<Tqel_Mem8bit, 4> FMarkB;
  Tqel_Mem8bit FMarkC;
  std::array<std::array<Tqel_PlainPic, 2>, 4> FAuras;
};
