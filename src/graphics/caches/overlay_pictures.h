#pragma once
// The memory pictures the world drawing lays over the scene: the light masks
// merged into the light map around characters that carry a light, and the
// bones picture drawn where a body lies. Loaded once at start-up and never
// changed afterwards.
#include <memory>

#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"

// Pair k (light kind k + 1) holds entries 2k and 2k + 1 of "pic\mask.mrg",
// taken by position, not by name.
extern std::unique_ptr<Tqel_PlainPic> qel_LightMasks[4][2];
// "bone" of "FightPic\FightPic.mrg": four 160x72 frames side by side.
extern std::unique_ptr<Tqel_Mem8bit> qel_BonePic;
// The three-quarter copy: four 120x54 frames side by side (480x54).
extern std::unique_ptr<Tqel_PlainPic> qel_BonePicSmall;

constexpr int32_t kBoneStripWidth = 640;
constexpr int32_t kBoneStripHeight = 72;
constexpr int32_t kBoneSmallWidth = 480;
constexpr int32_t kBoneSmallHeight = 54;

// Creates and fills the globals. A missing or unreadable archive or entry is
// logged and leaves its picture empty (0x0), which draws nothing.
void LoadOverlayPictures();
void FreeOverlayPictures();

// Fills small (480x54) from the 640x72 strip by dropping every fourth row and
// column, starting with the fourth. Pixels the strip lacks stay 0.
void ShrinkBoneStrip(const Tqel_MemSur& strip, Tqel_PlainPic& small);
