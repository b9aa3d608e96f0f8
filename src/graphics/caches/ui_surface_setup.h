#pragma once
// What the shell does with the UI picture cache when the display surfaces are
// made and finalised: the pool sized by memory class, the cursor icon
// surface, the cache itself, and the surface budget and over-budget policy
// by video-memory class. The shell's own start-up calls these.
#include <cstdint>

class Tqel_CachePicDB;

// 1,000,000 pixels for class 0, 2,000,000 for class 1, 4,000,000 above.
int32_t UiPicPoolPixelsForMemoryClass(int32_t memoryClass);
// Class 0: 430080 bytes, copy by the processor over budget; class 1:
// 1572864 bytes and class 2: 5242880 bytes, releasing idle surfaces.
void SetSurfaceBudgetByVideoClass(Tqel_CachePicDB& cache, int32_t videoMemoryClass);

// Makes qel_CursorIcon (72x36, colour key 0), sets qel_UiPicPoolPixels and
// creates qel_CachePicDB from qel_SharePath + "pic\menu.mrg" with its budget.
void InitUiPictureSurfaces(int32_t memoryClass, int32_t videoMemoryClass);
// Frees the cache and the cursor icon.
void FinalizeUiPictureSurfaces();
