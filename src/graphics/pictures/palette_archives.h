#pragma once
// Reading palette pictures out of picture archives that may be missing or
// damaged: an archive file that is not there counts as an archive without
// entries (and is not created), a damaged one is logged and counts the same.
#include <memory>
#include <string>

#include "graphics/pictures/qel_graph.h"

class Tqel_MrgFile;
class Tqel_Mem8bit;

std::unique_ptr<Tqel_MrgFile> OpenArchiveIfPresent(const std::string& path);
// Loads the named palette picture of the archive into picture; false (and the
// picture left empty) when the archive lacks it or its data is damaged.
bool LoadPalettePicture(const std::string& archivePath, const std::string& entry,
                        Tqel_Mem8bit& picture);
bool LoadPalettePicture(Tqel_MrgFile& archive, const std::string& entry, Tqel_Mem8bit& picture);
// A new picture of the named entry with its colour key (0) on, owned by the
// caller; empty (it draws nothing) when the archive or entry is missing or
// damaged.
std::unique_ptr<Tqel_Mem8bit> LoadPalettePicture(const std::string& archivePath,
                                                 const std::string& entry);
std::unique_ptr<Tqel_Mem8bit> LoadPalettePicture(Tqel_MrgFile& archive, const std::string& entry);

// Leaves the picture without pixels: a picture that could not be loaded
// draws nothing rather than what it showed before.
void ClearPalettePicture(Tqel_Mem8bit& picture);

// Draws the part of rect that lies inside source at the place the whole rect
// would go. The blits trust their source rectangle, and rectangles that come
// from data (cells, records, frame numbers) may reach past the picture.
void DrawSourceRect(Tqel_PlainPic& target, int32_t x, int32_t y, const Tqel_MemSur& source,
                    const TRect& rect, Keying keyed);
