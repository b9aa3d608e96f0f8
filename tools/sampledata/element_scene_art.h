#pragma once
// The painter behind the sample element scenes: pictures drawn in full
// colour, pixel by pixel, then reduced to the palette pictures the scenes
// store (index 0 is the transparent key colour).
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct ArtRgb {
  float r = 0, g = 0, b = 0;
};

class ArtCanvas {
 public:
  ArtCanvas(int32_t width, int32_t height)
      : w(width),
        h(height),
        px(static_cast<size_t>(width) * height),
        on(static_cast<size_t>(width) * height, 0) {}
  void Set(int32_t x, int32_t y, ArtRgb c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    px[static_cast<size_t>(y) * w + x] = c;
    on[static_cast<size_t>(y) * w + x] = 1;
  }
  bool IsSet(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < w && y < h && on[static_cast<size_t>(y) * w + x];
  }
  ArtRgb Get(int32_t x, int32_t y) const { return px[static_cast<size_t>(y) * w + x]; }

  int32_t w, h;
  std::vector<ArtRgb> px;
  std::vector<uint8_t> on;
};

// Smooth value noise in -1..1 over cells of the given size.
float ArtNoise(float x, float y, float cell, uint32_t salt);
ArtRgb ArtShade(ArtRgb c, float f);

// The palette picture entry of a canvas: at most 255 colours picked from
// the most used ones, every other colour mapped to the nearest of them.
std::string ArtToMem8bitEntry(const ArtCanvas& canvas, int32_t frameWidth, int32_t frameHeight);

// The pictures of the sample scenes, by kind (see element_scene_art.cpp).
ArtCanvas PaintStoneWall(int32_t w, int32_t h, uint32_t salt);
ArtCanvas PaintWoodWall(int32_t w, int32_t h, uint32_t salt);
ArtCanvas PaintRoof(int32_t w, int32_t h, ArtRgb tile, uint32_t salt);
ArtCanvas PaintTree(int32_t w, int32_t h, uint32_t salt);
ArtCanvas PaintTorch(int32_t frames);        // 24 x 56 frames
ArtCanvas PaintLanternGlow(int32_t frames);  // 48 x 48 frames
ArtCanvas PaintBarrel();
ArtCanvas PaintCrate();
ArtCanvas PaintFence();
ArtCanvas PaintWell();
ArtCanvas PaintStall(uint32_t salt);
ArtCanvas PaintPaving(uint32_t salt);
ArtCanvas PaintFlowerBed(uint32_t salt);
ArtCanvas PaintGatePosts();
ArtCanvas PaintPennants();
ArtCanvas PaintTable();
ArtCanvas PaintBench();
ArtCanvas PaintCounter();
ArtCanvas PaintShelf();
ArtCanvas PaintPillar();
ArtCanvas PaintBeam();
ArtCanvas PaintRug();
ArtCanvas PaintStairs();

// Grounds as RGB triples: the town's grass, streets and plaza, and the inn's
// plank floor.
std::vector<uint8_t> PaintTownGround(int32_t w, int32_t h);
std::vector<uint8_t> PaintInnFloor(int32_t w, int32_t h);

}  // namespace sampledata
